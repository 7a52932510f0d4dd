// A break in a cross-section: rows (or columns) From..To of a drawing are left out and a band
// of Band drawing units with two break marks stands in for them. The picture window breaks a
// wall's bay in a low window; the report page breaks a cavity too wide or too deep for the
// room its section has.
#pragma once

#include <QPointF>

#include <array>
#include <vector>

namespace sorvo {

// The band a break leaves, in drawing units (a millimetre of a wall on the screen).
inline constexpr double kBreakBand = 12;

struct TSectionBreak {
    double From = 0;
    double To = 0;
    double Band = kBreakBand;
    bool Active() const { return To > From; }
    // How far what lies beyond the break moves back.
    double Shift() const { return Active() ? To - From - Band : 0.0; }
};

// A break of `rows` rows (its band included) from the middle of from..to.
TSectionBreak BreakInMiddle(double from, double to, double rows, double band = kBreakBand);

// Where a coordinate of the drawing lands with the breaks (in order along the axis, apart
// from each other): beyond a break it moves back by the break's shift, left out it is
// squeezed into the break's band.
double BrokenCoordinate(const std::vector<TSectionBreak>& breaks, double v);
// The coordinate of the drawing that lands at `v`; a place in a band stands for a coordinate
// left out.
double UnbrokenCoordinate(const std::vector<TSectionBreak>& breaks, double v);

// The two marks in the band that begins at `from` (once broken) and is `band` wide: lines
// across the element from `across0` to `across1`, each with a zig-zag in the middle, one at
// each edge of the band. Points as (along, across).
using TBreakMark = std::array<QPointF, 6>;
std::array<TBreakMark, 2> BreakMarks(double from, double band, double across0, double across1);

} // namespace sorvo
