// The band window of the outdoor-to-indoor calculator: which slots of every spectrum field
// hold the calculation. Octave values live in slots 2..8 of the 28-slot spectra (the slots
// an OctSpectrum gives those octaves), third-octave values in slots 4..24 (50 Hz to 5 kHz).
// A grid column c (First..Last) shows slot c + Offset.
#pragma once

#include <QString>

namespace sorvo {

struct TBandWindow {
    int First = 1;
    int Last = 7;
    int Offset = 1;

    int FirstSlot() const { return First + Offset; }
    int LastSlot() const { return Last + Offset; }
    int Slot(int column) const { return column + Offset; }
    int Count() const { return Last - First + 1; }
    // The grid column of the totals.
    int TotalColumn() const { return Last + 1; }
    friend bool operator==(const TBandWindow&, const TBandWindow&) = default;
};

// Octave (1, 7, 1) for bandwidth 0, third-octave (1, 21, 3) for 1; another value gives the
// octave window.
TBandWindow BandWindowFor(int bandwidth);

// The label of a band column: "63" .. " 4k" (octaves, with their leading blank) or
// "50" .. "5k".
QString BandColumnLabel(int bandwidth, int column);
// The nominal centre frequency of a slot in Hz, for messages.
double SlotCentre(int bandwidth, int slot);

} // namespace sorvo
