/*
 * Paints the leak picture and holds the view and window that show it. SetPicture stores a picture
 * and asks for a repaint; paintEvent centres the picture's box in the view and calls
 * DrawLeakPicture, which works in box coordinates from the painter's origin.
 */
#include "leakpicture.h"

#include "ui_leakpicture.h"

#include <QEvent>
#include <QPainter>
#include <QPolygon>

namespace sorvo {

namespace {

// Room around the picture's box for labels that reach past it in a wider font.
constexpr int kViewMargin = 24;

QColor ColourOf(const TPictureRGB& c) {
    return QColor(c.r, c.g, c.b);
}

QPoint PointOf(const TPicturePoint& p) {
    return QPoint(p.x, p.y);
}

void DrawLabel(QPainter& painter, const TPictureLabel& label) {
    if (label.Text.empty()) return;
    const QString text = QString::fromStdString(label.Text);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    int x = label.At.x;
    // With a text 41 pixels wide and the anchor at x = 100, a centred label starts at 80 and a
    // right-aligned one at 59.
    if (label.Align == PictureAlign::Centre) x -= width / 2;
    if (label.Align == PictureAlign::Right) x -= width;
    // The anchor is the text's top edge.
    painter.drawText(QPoint(x, label.At.y + metrics.ascent()), text);
}

} // namespace

void DrawLeakPicture(QPainter& painter, const TLeakPicture& picture) {
    // Paired with the restore at the end, so the caller's pen and brush come back unchanged.
    painter.save();
    painter.fillRect(QRect(0, 0, kLeakPictureWidth, kLeakPictureHeight), Qt::white);
    if (!picture.Empty) {
        // The order is the stacking: faces cover the dimension lines, and labels lie on top of
        // both.
        for (const TPictureLine& line : picture.DimensionLines) {
            painter.setPen(ColourOf(line.Colour));
            painter.drawLine(PointOf(line.From), PointOf(line.To));
        }
        painter.setPen(Qt::black);
        for (const TPictureFace& face : picture.Faces) {
            QPolygon polygon;
            for (const TPicturePoint& p : face.Corners) polygon << PointOf(p);
            painter.setBrush(ColourOf(face.Fill));
            painter.drawPolygon(polygon);
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        DrawLabel(painter, picture.LengthLabel);
        DrawLabel(painter, picture.DepthLabel);
        DrawLabel(painter, picture.HeightLabel);
    }
    painter.restore();
}

TLeakPictureView::TLeakPictureView(QWidget* parent) : QWidget(parent) {
    // The margin counts on both sides, so each dimension is 48 pixels larger than the box.
    setMinimumSize(kLeakPictureWidth + 2 * kViewMargin, kLeakPictureHeight + 2 * kViewMargin);
}

void TLeakPictureView::SetPicture(const TLeakPicture& picture) {
    // An equal picture costs no repaint, so calling this after each calculation is cheap.
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

QSize TLeakPictureView::sizeHint() const {
    return minimumSize();
}

void TLeakPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole view is cleared here because DrawLeakPicture clears no more than its own box.
    painter.fillRect(rect(), Qt::white);
    // The picture's box in the middle of the view.
    painter.translate((width() - kLeakPictureWidth) / 2, (height() - kLeakPictureHeight) / 2);
    DrawLeakPicture(painter, picture_);
}

TFmLeakPicture::TFmLeakPicture(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmLeakPicture>()) {
    ui_->setupUi(this);
}

// Defined here, where Ui::TFmLeakPicture is complete; the header just declares it, and unique_ptr
// needs the full type to delete it.
TFmLeakPicture::~TFmLeakPicture() = default;

// Kept for the run once made, so it follows a language switch like the windows made afresh.
void TFmLeakPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    QDialog::changeEvent(event);
}

TLeakPictureView& TFmLeakPicture::View() {
    return *ui_->LeakPicture;
}

} // namespace sorvo
