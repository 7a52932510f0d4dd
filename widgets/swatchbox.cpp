/*
 * Paints a swatch in two layers, the library colour and the texture's hatch over it, and turns a
 * left press and release inside the box into clicked(). The setters store the values as given and
 * ask for a repaint; codes and colours are made drawable only while painting.
 */
#include "swatchbox.h"

#include "texturecodes.h"

#include <QMouseEvent>
#include <QPainter>

namespace sorvo {

QBrush TextureBrush(int code, const QColor& hatch) {
    switch (DrawableTexture(code)) {
    case 0:
        return QBrush(hatch, Qt::SolidPattern);
    case 2:
        return QBrush(hatch, Qt::HorPattern);
    case 3:
        return QBrush(hatch, Qt::VerPattern);
    case 4:
        return QBrush(hatch, Qt::FDiagPattern);
    case 5:
        return QBrush(hatch, Qt::BDiagPattern);
    case 6:
        return QBrush(hatch, Qt::CrossPattern);
    case 7:
        return QBrush(hatch, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

QColor LibraryColour(TColour colour) {
    const TColour c = DrawableColour(colour);
    // Red is the lowest byte: a drawn value of 0x0000FF gives QColor(255, 0, 0).
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TSwatchBox::TSwatchBox(QWidget* parent) : QWidget(parent) {
    // Qt need not erase the background, since paintEvent fills the whole box whether enabled or
    // not.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSwatchBox::SetColour(TColour colour) {
    colour_ = colour;
    update();
}

void TSwatchBox::SetTexture(int code) {
    texture_ = code;
    update();
}

void TSwatchBox::SetHatchColour(const QColor& colour) {
    hatch_ = colour;
    update();
}

void TSwatchBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A one-pixel outline reaches one pixel past its rectangle, so a 40 by 24 box is outlined at
    // 39 by 23.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor grey = LibraryColour(kPanelGrey);
    if (!isEnabled()) {
        p.fillRect(rect(), grey);
        return;
    }
    p.fillRect(rect(), LibraryColour(colour_));
    // A clear brush leaves the colour as it is; a solid one covers it.
    p.fillRect(rect(), TextureBrush(texture_, hatch_));
    p.setPen(grey);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void TSwatchBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TSwatchBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Reset on every release, so a press dragged out of the box does not count later.
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click && isEnabled()) emit clicked();
}

} // namespace sorvo
