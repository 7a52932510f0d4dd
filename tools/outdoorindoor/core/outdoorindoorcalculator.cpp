/*
 * Turns the incident level, the facade elements and the room data in Model into the room level,
 * D2m,nT and the single-number values. CompositeCalc has to run before Calculate, which takes
 * Results.FacadeArea and Model.Rcombined from it; CalculateElement needs neither and works from
 * the element's own area and R. Each of them fills local copies and stores them after its last
 * check, so slots outside the band window keep their old values. Recalculate runs the whole chain
 * on a copy of the calculator.
 */
#include "outdoorindoorcalculator.h"

#include "noisecriteria.h"
#include "numeric.h"
#include "numtext.h"
#include "ratings.h"

#include <QCoreApplication>

#include <cmath>

namespace sorvo {

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw CalcError(message.toStdString());
}

QString BandText(int bandwidth, int slot) {
    return QString::fromStdString(FormatGeneral(SlotCentre(bandwidth, slot), 5, '.'));
}

// 10 lg x of a value the checks have found positive.
double Lg10(double x) {
    return 10.0 * CheckedLog10(x);
}

void CheckVolume(const TSimpleRoom& room) {
    // The negated comparison also refuses a NaN, which a test for <= 0 would let through.
    if (!(room.Volume > 0))
        Fail(QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                         "The room volume must be greater than 0."));
}

void CheckReverberationTimes(const TOutdoorIndoorCalc& m, const TBandWindow& w) {
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        if (!(m.TheRoom.ReverberationTimes[static_cast<size_t>(b)] > 0))
            Fail(QCoreApplication::translate(
                     "TFmIndoorOutDoorCalc",
                     "The reverberation time at %1 Hz must be greater than 0.")
                     .arg(BandText(m.Bandwidth, b)));
    }
}

OctSpectrum WindowOctaves(const spectrum& level, const TBandWindow& w) {
    // Used in octave mode only, where a band has the same slot number in both arrays.
    OctSpectrum oct{};
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b)
        oct[static_cast<size_t>(b)] = level[static_cast<size_t>(b)];
    return oct;
}

bool RateOctaves(const OctSpectrum& oct, int noiseCriteria, double& value) {
    switch (noiseCriteria) {
    case CriterionALevel:
        value = OctaveALevel(oct);
        return true;
    case CriterionNC:
        value = RateNC(oct).Value;
        return true;
    case CriterionPNC:
        value = RatePNC(oct).Value;
        return true;
    case CriterionNR:
        value = RateNR(oct).Value;
        return true;
    default:
        return false;
    }
}

} // namespace

bool RateOutdoorLevel(const spectrum& level, const TBandWindow& w, int bandwidth, int noiseCriteria,
                      double& value) {
    if (noiseCriteria < CriterionALevel || noiseCriteria > CriterionNR) return false;
    if (bandwidth != BandwidthThirdOctave)
        return RateOctaves(WindowOctaves(level, w), noiseCriteria, value);
    // Zeroing the slots outside the window keeps leftovers out of the rating, such as the
    // single-number value in slot 0 of an element's share.
    spectrum bands{};
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b)
        bands[static_cast<size_t>(b)] = level[static_cast<size_t>(b)];
    if (noiseCriteria == CriterionALevel) {
        value = ThirdOctaveALevel(bands);
        return true;
    }
    OctSpectrum oct{};
    ThirdsToOctavesLevel(bands, oct);
    return RateOctaves(oct, noiseCriteria, value);
}

void TOutdoorIndoorCalculator::Initialise() {
    Model = TOutdoorIndoorCalc{};
    Model.Facade[0].Area = 10.0;
    Results = TOutdoorIndoorResults{};
    CurrentElement = 0;
    SaveAsPending = true;
}

void TOutdoorIndoorCalculator::CompositeCalc() {
    const TBandWindow w = Window();
    double s = 0;
    for (const TFacadeElement& e : Model.Facade) s += e.Area;
    if (!std::isfinite(s) || !(s > 0))
        Fail(QCoreApplication::translate(
            "TFmIndoorOutDoorCalc",
            "The total area of the facade elements must be greater than 0."));
    spectrum r = Model.Rcombined;
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        double sum = 0;
        for (const TFacadeElement& e : Model.Facade) {
            // Skipping an area of exactly 0 keeps 0 times an infinite power, which is NaN, out of
            // the sum.
            if (e.Area == 0) continue;
            const double exponent = -(e.R[k] + e.FacadeShapeLevelDifference[k]) / 10.0;
            sum += e.Area * std::pow(10.0, exponent);
        }
        if (!std::isfinite(sum) || !(sum > 0))
            Fail(QCoreApplication::translate(
                     "TFmIndoorOutDoorCalc",
                     "At %1 Hz the elements' areas weighted by their transmission add up to 0 or "
                     "below (or beyond any number): check the areas and the sound reduction "
                     "indices.")
                     .arg(BandText(Model.Bandwidth, b)));
        // The area-weighted mean transmission, back in dB. With 10 m2 at 40 dB, 2 m2 at 20 dB and
        // no shape differences, sum is 0.001 + 0.02 = 0.021, and 0.021 / 12 gives about 27.6 dB:
        // the small weak element dominates.
        r[k] = CheckFinite(-Lg10(sum / s));
    }
    Results.FacadeArea = s;
    Model.Rcombined = r;
}

void TOutdoorIndoorCalculator::Calculate(int noiseCriteria) {
    const TBandWindow w = Window();
    // Still 0 after Initialise, so a call without CompositeCalc before it fails here.
    const double s = Results.FacadeArea;
    if (!(s > 0))
        Fail(QCoreApplication::translate(
            "TFmIndoorOutDoorCalc",
            "The total area of the facade elements must be greater than 0."));
    CheckVolume(Model.TheRoom);
    CheckReverberationTimes(Model, w);
    const double v = Model.TheRoom.Volume;
    spectrum lprev = Model.Lprev;
    spectrum d2mnt = Results.D2mnT;
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        const double t = Model.TheRoom.ReverberationTimes[k];
        // For 70 dB outside, R' 30 dB, S 10 m2, V 50 m3 and T 0.5 s: 70 - 30 + 10 - 16.99 - 3.01 +
        // 10.93 = 40.93 dB.
        lprev[k] = CheckFinite(Model.Lpinc[k] - Model.Rcombined[k] + Lg10(s) - Lg10(v) + Lg10(t) +
                               7.93 + 3.0);
        // The level difference equals R' when V is three times S: for 30 m3 and 10 m2 the terms
        // 14.77 - 10 - 4.77 cancel.
        d2mnt[k] = CheckFinite(Model.Rcombined[k] + Lg10(v) - Lg10(s) + Lg10(1.0 / 3.0));
    }
    // Start from the previous results, because RateOutdoorLevel leaves its output alone when the
    // criterion is outside its range.
    double lpincOverall = Results.LpincOverall;
    double lprevOverall = Results.LprevOverall;
    OctSpectrum lpincOct = Model.LpincOct;
    OctSpectrum lprevOct = Model.LprevOct;
    if (Model.Bandwidth != BandwidthThirdOctave) {
        for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
            const auto k = static_cast<size_t>(b);
            lpincOct[k] = Model.Lpinc[k];
            lprevOct[k] = lprev[k];
        }
    }
    RateOutdoorLevel(Model.Lpinc, w, Model.Bandwidth, noiseCriteria, lpincOverall);
    RateOutdoorLevel(lprev, w, Model.Bandwidth, noiseCriteria, lprevOverall);
    Model.Lprev = lprev;
    Model.LpincOct = lpincOct;
    Model.LprevOct = lprevOct;
    Results.D2mnT = d2mnt;
    Results.LpincOverall = lpincOverall;
    Results.LprevOverall = lprevOverall;
}

void TOutdoorIndoorCalculator::CalculateElement(int e, int noiseCriteria) {
    if (e < 0 || e >= kFacadeElementCount) return;
    TFacadeElement& element = Model.Facade[static_cast<size_t>(e)];
    if (!(element.Area > 0)) return;
    const TBandWindow w = Window();
    CheckVolume(Model.TheRoom);
    CheckReverberationTimes(Model, w);
    const double v = Model.TheRoom.Volume;
    spectrum share = element.LprevElement;
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        const double t = Model.TheRoom.ReverberationTimes[k];
        // The formula of Calculate with the element's own area, R and shape difference in place of
        // S and R'. The energy sum of the shares of all elements with an area therefore gives the
        // room level.
        share[k] =
            CheckFinite(Model.Lpinc[k] - element.R[k] - element.FacadeShapeLevelDifference[k] +
                        Lg10(element.Area) - Lg10(v) + Lg10(t) + 7.93 + 3.0);
    }
    double overall = Results.LprevElementOverall;
    RateOutdoorLevel(share, w, Model.Bandwidth, noiseCriteria, overall);
    // LprevElementOct belongs to the model, not to the element, so each call overwrites the
    // octaves of the element before.
    if (Model.Bandwidth != BandwidthThirdOctave) {
        for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b)
            Model.LprevElementOct[static_cast<size_t>(b)] = share[static_cast<size_t>(b)];
    }
    // Set only after the rating; slot 0 lies outside the band window and is free for the
    // single-number value.
    share[0] = overall;
    element.LprevElement = share;
    Results.LprevElementOverall = overall;
}

void TOutdoorIndoorCalculator::Recalculate(int noiseCriteria) {
    TOutdoorIndoorCalculator next = *this;
    next.CompositeCalc();
    next.Calculate(noiseCriteria);
    // The current element waits until last because LprevElementOverall and LprevElementOct hold
    // just one element, the last one calculated.
    for (int e = 0; e < kFacadeElementCount; ++e)
        if (e != next.CurrentElement) next.CalculateElement(e, noiseCriteria);
    next.CalculateElement(next.CurrentElement, noiseCriteria);
    *this = std::move(next);
}

} // namespace sorvo
