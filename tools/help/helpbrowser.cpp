#include "helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace sorvo {

namespace {

bool InCollection(const QUrl& url) {
    return url.scheme() == QLatin1String("qthelp");
}

} // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (engine_ != nullptr && InCollection(url)) return engine_->fileData(url);
    return QTextBrowser::loadResource(type, name);
}

void THelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type) {
    const QUrl target = url.isRelative() ? source().resolved(url) : url;
    // A link out of the guide (a web page, an e-mail address) opens outside the program and
    // leaves the page and its history as they are.
    if (!InCollection(target) && !target.isEmpty()) {
        QDesktopServices::openUrl(target);
        return;
    }
    QTextBrowser::doSetSource(target, type);
}

} // namespace sorvo
