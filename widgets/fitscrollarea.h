// A scroll area that asks for the whole size of what it holds, so a layout gives it that
// room whenever the window has it, and that can still shrink to a strip with a scroll bar on
// a small screen. (A plain scroll area asks for its last size, so once squeezed it stays
// squeezed when the window grows again.)
#pragma once

#include <QScrollArea>

namespace sorvo {

class TFitScrollArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // What it holds asks for another size (a page switched, a group shown): the layout
    // around it asks again.
    bool event(QEvent* event) override;
};

} // namespace sorvo
