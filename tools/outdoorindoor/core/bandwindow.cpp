/*
 * Chooses the band window by bandwidth and finds a band's label by grid column and its centre
 * frequency by slot.
 */
#include "bandwindow.h"

#include "bands.h"

namespace sorvo {

TBandWindow BandWindowFor(int bandwidth) {
    // Third-octave column 1 is slot 4 and column 21 is slot 24.
    if (bandwidth == 1) return {1, 21, 3};
    return {1, 7, 1};
}

QString BandColumnLabel(int bandwidth, int column) {
    const int slot = BandWindowFor(bandwidth).Slot(column);
    if (bandwidth == 1)
        return QString::fromUtf8(BandLabel(slot).data(),
                                 static_cast<qsizetype>(BandLabel(slot).size()));
    return QString::fromUtf8(OctaveLabels[static_cast<size_t>(slot)]);
}

double SlotCentre(int bandwidth, int slot) {
    if (bandwidth == 1) return BandCentres[static_cast<size_t>(slot)];
    return OctaveCentres[static_cast<size_t>(slot)];
}

} // namespace sorvo
