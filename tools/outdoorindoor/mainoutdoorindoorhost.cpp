#include "mainoutdoorindoorhost.h"

namespace sorvo {

void TMainOutdoorIndoorHost::SetNoiseCriteria(int criteria) {
    // The rain rating of roofs takes it at the main window's next calculation.
    if (criteria >= RatingALevel && criteria <= RatingNR)
        host_.Session().Settings.NoiseCriteria = static_cast<std::uint8_t>(criteria);
}

TMainResult TMainOutdoorIndoorHost::MainResult() const {
    const TResultSummary r = host_.CurrentResult();
    TMainResult m;
    m.HasResult = r.HasResult;
    m.ConstructionKind = r.ConstructionKind;
    m.ResultSpectrum = r.ResultSpectrum;
    m.ResultOctaves = r.ResultOctaves;
    return m;
}

} // namespace sorvo
