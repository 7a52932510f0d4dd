// The page of the help window: a text browser that reads the guide's pages and pictures out
// of the help collection (qthelp:// URLs), keeps the back and forward history, and leaves
// links outside the guide to the system's browser.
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

private:
    QHelpEngineCore* engine_ = nullptr;
};

} // namespace sorvo
