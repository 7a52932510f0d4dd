// The page of the help window: a text browser that reads the guide's pages and pictures out
// of the help collection (qthelp:// URLs), keeps the back and forward history, and leaves
// links outside the guide to the system's browser. A page shown at an anchor brings the
// anchor's heading to the top, the last section of a page too.
#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace sorvo {

class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget* parent = nullptr);

    void SetEngine(QHelpEngineCore* engine) { engine_ = engine; }
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Leaves room below the end of the page, as much as it takes for the anchor shown to be
    // scrolled to the top of the view (none without an anchor).
    void MakeRoomForAnchor();

    QHelpEngineCore* engine_ = nullptr;
    QString anchor_;
    bool fitting_ = false;
};

} // namespace sorvo
