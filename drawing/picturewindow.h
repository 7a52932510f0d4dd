// The picture window around the cross-section: which part of the drawing it shows and how
// that part is fitted into the window (so a pointer position can be turned back into a point
// of the drawing), and the text colour that stays readable on the drawing's background.
#pragma once

#include "drawinginput.h"
#include "entries.h"
#include "sectionbreak.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace sorvo {

// The part of the drawing the picture window shows, in pixels of the drawing: everything the
// drawing of `input` paints, with a margin of 10 pixels. A vertical section (its studs run the
// whole height) shows the height that the drawing copy takes. The copy area when nothing is
// drawn.
QRect PictureArea(const TDrawingInput& input);

// An area of the drawing scaled uniformly to fit a window of `width` x `height` and centred in
// it: window = Offset + Scale * drawing. With `cropAlong` (a vertical section, whose studs
// repeat down the window) the area's width fits and its height may not: it is shown at no
// less than 0.6 of its size. When its height does not fit and `bay` (the open bay between the
// first two studs, drawing rows) is given, rows in the middle of the bay are left out and a
// band with break marks stands in for them, so the first stud, both ends of the bay and the
// second stud stay in the window; the scale goes down to 0.5 for that. Otherwise the area is
// shown from its top as far down as the window reaches.
struct TPictureFit {
    double Scale = 1;
    QPointF Offset;
    // Drawing rows BreakFrom..BreakTo left out (none when equal); they show as a band of
    // kBreakBand drawing pixels.
    double BreakFrom = 0;
    double BreakTo = 0;
    bool HasBreak() const { return BreakTo > BreakFrom; }
    // How far rows below the break move up, drawing pixels.
    double BreakShift() const;
    TSectionBreak Break() const { return {BreakFrom, BreakTo, kBreakBand}; }
};
struct TBay {
    int From = 0;
    int To = 0;
};
TPictureFit PictureFit(const QRect& area, double width, double height, bool cropAlong = false,
                       TBay bay = {});
// Room a listen box takes in the picture window, with its gaps, pixels.
inline constexpr int kListenBoxRoom = 52;
// The fit of the picture window for the drawing of `input`. A horizontal section in a strip
// too low for a listen box above and below it is fitted beside a free column of
// kListenBoxRoom pixels on the right.
TPictureFit PictureFitOf(const TDrawingInput& input, double width, double height);

// The window position of a point of the drawing (a row left out maps into the break's band).
QPointF WindowPointOf(const TPictureFit& fit, QPointF drawingPoint);
// The point of the drawing under a window position.
QPoint DrawingPointAt(const TPictureFit& fit, QPointF windowPosition);

// Black (0) on light colours, white on dark ones: black when 2 R + 5 G + B >= 1024.
TColour ContrastTextColour(TColour colour);

} // namespace sorvo
