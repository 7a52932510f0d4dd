#include "helpbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QTextBlock>
#include <QTextFrame>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sorvo {

namespace {

bool InCollection(const QUrl& url) {
    return url.scheme() == QLatin1String("qthelp");
}

bool Names(const QTextCharFormat& format, const QString& anchor) {
    return format.isAnchor() && format.anchorNames().contains(anchor);
}

// The top of the block that holds the anchor, in the document's coordinates.
std::optional<qreal> AnchorTop(const QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool found = Names(block.charFormat(), anchor);
        for (auto it = block.begin(); !found && !it.atEnd(); ++it)
            found = Names(it.fragment().charFormat(), anchor);
        if (found) return document.documentLayout()->blockBoundingRect(block).top();
    }
    return std::nullopt;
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
    anchor_ = target.fragment();
    MakeRoomForAnchor();
    // Scrolled to again with the room made; a browser not yet shown scrolls when it is.
    if (!anchor_.isEmpty()) scrollToAnchor(anchor_);
}

void THelpBrowser::MakeRoomForAnchor() {
    if (fitting_) return;
    fitting_ = true;
    QTextDocument* page = document();
    QTextFrame* root = page->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    qreal room = page->documentMargin();
    if (!anchor_.isEmpty())
        if (const std::optional<qreal> top = AnchorTop(*page, anchor_)) {
            const qreal end =
                page->documentLayout()->documentSize().height() - format.bottomMargin();
            room = std::max(room, viewport()->height() - (end - *top));
        }
    // A pixel either way changes nothing the user sees and would lay the page out again.
    if (std::abs(format.bottomMargin() - room) >= 1) {
        format.setBottomMargin(room);
        root->setFrameFormat(format);
    }
    fitting_ = false;
}

void THelpBrowser::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    MakeRoomForAnchor();
}

void THelpBrowser::showEvent(QShowEvent* event) {
    MakeRoomForAnchor();
    QTextBrowser::showEvent(event);
}

} // namespace sorvo
