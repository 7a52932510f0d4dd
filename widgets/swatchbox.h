// A box painted in a library colour under a hatch of a texture code: the colour panels of
// the materials editor and the swatches of the texture pickers. A disabled box is grey.
#pragma once

#include "entries.h"

#include <QColor>
#include <QWidget>

namespace sorvo {

// The brush of a texture code over `hatch` (clear for codes outside 0..7).
QBrush TextureBrush(int code, const QColor& hatch);
// A library colour as drawn (DrawableColour).
QColor LibraryColour(TColour colour);

class TSwatchBox : public QWidget {
    Q_OBJECT
public:
    explicit TSwatchBox(QWidget* parent = nullptr);

    void SetColour(TColour colour);
    TColour Colour() const { return colour_; }
    void SetTexture(int code);
    int Texture() const { return texture_; }
    // The hatch is black unless set (the layer properties' picker draws it silver).
    void SetHatchColour(const QColor& colour);

    QSize sizeHint() const override { return {40, 24}; }

signals:
    // A click of the user on an enabled box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColour colour_ = 16777215;
    int texture_ = 1;
    QColor hatch_ = Qt::black;
    bool pressed_ = false;
};

} // namespace sorvo
