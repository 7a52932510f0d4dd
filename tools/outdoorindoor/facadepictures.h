// The drawings of the facade shape dialog, made for Sorvo: the cross section of each facade
// shape (the receiving room behind the facade on the left, outdoors on the right) and the
// illustration of the height of the line of sight and the absorbing roof above a balcony.
#pragma once

#include <QRectF>

class QPainter;

namespace sorvo {

// The cross section of shape button 1..9 (9, the terrace, with an open fence or a closed
// parapet) in `cell`.
void PaintFacadeShape(QPainter& p, const QRectF& cell, int button, bool openFence);

// The line of sight from the road over a balcony's parapet to the facade, its height h above
// the balcony floor, and the absorbing underside of the roof.
void PaintLineOfSightIllustration(QPainter& p, const QRectF& area);

} // namespace sorvo
