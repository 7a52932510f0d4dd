/*
 * Converts positions between the full drawing and one shortened by breaks, the two conversions
 * undoing each other for the same break list, and works out the marks for a band.
 */
#include "sectionbreak.h"

namespace sorvo {

TSectionBreak BreakInMiddle(double from, double to, double rows, double band) {
    const double middle = (from + to) / 2.0;
    return {middle - rows / 2.0, middle + rows / 2.0, band};
}

double BrokenCoordinate(const std::vector<TSectionBreak>& breaks, double v) {
    // From the last break back, so each break's own coordinates are still the drawing's.
    for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
        // Skipping an inactive break also keeps the division below from a zero length.
        if (!b->Active() || v <= b->From) continue;
        // With From 100, To 200 and Band 12, 150 lands at 106 and 250 at 162.
        v = v >= b->To ? v - b->Shift() : b->From + (v - b->From) * b->Band / (b->To - b->From);
    }
    return v;
}

double UnbrokenCoordinate(const std::vector<TSectionBreak>& breaks, double v) {
    double before = 0; // the shift of the breaks passed
    for (const TSectionBreak& b : breaks) {
        if (!b.Active()) continue;
        const double from = b.From - before; // where the band begins once broken
        if (v <= from) break;
        // Strictly inside the band, so Band is above zero here; 106 goes back to 150.
        if (v < from + b.Band) return b.From + (v - from) * (b.To - b.From) / b.Band;
        before += b.Shift();
    }
    return v + before;
}

std::array<TBreakMark, 2> BreakMarks(double from, double band, double across0, double across1) {
    const double middle = (across0 + across1) / 2.0;
    std::array<TBreakMark, 2> marks;
    for (size_t i = 0; i < marks.size(); ++i) {
        // For from 100 and band 12 the marks stand at 102 and 110.
        const double at = i == 0 ? from + 2.0 : from + band - 2.0;
        marks[i] = {QPointF(at, across0),        QPointF(at, middle - 4),
                    QPointF(at - 4, middle - 1), QPointF(at + 4, middle + 1),
                    QPointF(at, middle + 4),     QPointF(at, across1)};
    }
    return marks;
}

} // namespace sorvo
