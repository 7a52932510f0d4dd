// The help window: the guide's contents, its index and its full-text search beside the page.
// One window for the whole run (TProgramHelp makes it); Back and Forward walk the pages shown.
#pragma once

#include <QHelpLink>
#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QHelpEngine;

// The form is outside the program's namespace (its texts keep the context "THelpWindow").
namespace Ui {
class THelpWindow;
}

namespace sorvo {

class THelpBrowser;

class THelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit THelpWindow(QHelpEngine& engine, QWidget* parent = nullptr);
    ~THelpWindow() override;

    // Shows a page of the collection (qthelp://...), kept in the history.
    void ShowUrl(const QUrl& url);
    THelpBrowser& Browser() const;
    // The search index is made: the search can be used.
    bool SearchReady() const { return searchReady_; }

    // An index keyword on several pages: the page the user picks, none when cancelled. A list
    // to choose from unless replaced (tests).
    std::function<std::optional<QUrl>(const QString& keyword, const QList<QHelpLink>& pages)>
        ChooseTopic;
    // Called with the window's size when it is hidden or destroyed, to be remembered.
    std::function<void(const QSize&)> SizeToKeep;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowIndexPages(const QList<QHelpLink>& pages, const QString& keyword);
    void Search();

    QHelpEngine& engine_;
    std::unique_ptr<::Ui::THelpWindow> ui_;
    bool searchReady_ = false;
};

} // namespace sorvo
