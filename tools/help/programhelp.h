// The run's help: finds the compiled guide, opens it in the one help window and shows the
// topic asked for: the contents (the Help menus), a window's own topic (its Help button) or
// the topic around the keyboard focus (F1, in every window of the program). A help that
// cannot be found or read gives a message naming the file; nothing else of the program
// changes.
//
// app/ makes one for the run and hands its openers to the windows:
//
//     auto* help = new TProgramHelp(candidates, workFolder, session.Store, &window);
//     help->CatchHelpKey(*qApp);
//     openers.ShowHelpContents = [help] { help->ShowContents(); };
#pragma once

#include "helptopics.h"
#include "settingsstore.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QCoreApplication;
class QHelpEngine;
class QWidget;

namespace sorvo {

class THelpWindow;

// Where the focus is, for the table of topics: the focused widget and its parents, window by
// window out to the owners. Focus on the tab bar of a page control counts as focus on the
// page it shows (the innermost page, for pages within pages).
THelpFocus HelpFocusOf(const QWidget* focused);

class TProgramHelp : public QObject {
    Q_OBJECT
public:
    // `candidates`: the collections to look for, in order (HelpCollectionCandidates);
    // `workFolder`: where the working copy and its search index go (HelpWorkFolder).
    TProgramHelp(QStringList candidates, QString workFolder, TSettingsStore store,
                 QObject* parent = nullptr);
    ~TProgramHelp() override;

    // Each shows its page in the help window and brings the window up; false, after the
    // message, when the help cannot be opened.
    bool ShowTopic(const QString& topic);
    bool ShowContents();
    bool ShowWindowHelp(const QWidget* window);
    bool ShowFocusHelp(const QWidget* focused);

    // F1 anywhere in the program shows the topic around the focus.
    void CatchHelpKey(QCoreApplication& app);

    // The partition the main window shows (PtWall...), for the main window's topics.
    std::function<int()> PartitionType;
    // Says why the help cannot be shown; a warning box over the active window unless
    // replaced (tests).
    std::function<void(const QString& text)> ShowMessage;

    // The help window and the engine once the help was opened; null before.
    THelpWindow* Window() const { return window_.get(); }
    QHelpEngine* Engine() const { return engine_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Open();
    void Fail(const QString& text);
    int Partition() const;

    QStringList candidates_;
    QString workFolder_;
    TSettingsStore store_;
    std::unique_ptr<QHelpEngine> engine_;
    std::unique_ptr<THelpWindow> window_;
};

} // namespace sorvo
