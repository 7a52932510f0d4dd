/*
 * Sets the starting reverberation times; octave slots outside 2 to 8 stay zero.
 */
#include "outdoorindoorcalc.h"

namespace sorvo {

TOutdoorIndoorCalc::TOutdoorIndoorCalc() {
    T.fill(0.5);
    for (int k = 2; k <= 8; ++k) TOct[static_cast<size_t>(k)] = 0.5;
    InitSimpleRoom(TheRoom, 0.5, 50.0);
}

} // namespace sorvo
