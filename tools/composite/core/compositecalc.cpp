/*
 * Combines the lines by the sound power they transmit, weighted by area, and rates the lines and
 * the composite. CompositeCalculate runs the whole sequence on copies: octaves, total area,
 * composite bands, labels, then ratings, which read the kind the labels step sets.
 */
#include "compositecalc.h"

#include "numeric.h"
#include "ratings.h"

namespace sorvo {

namespace {

// TotalArea over sum S_i 10^(-TL_i/10) of one band, 0 when the sum is 0.
template <class Spectra>
double InverseTau(const std::array<double, kCompositeLines>& areas, double totalArea,
                  const Spectra& spectra, int band) {
    // Areas 9 and 1 with 20 and 10 dB give 0.09 + 0.1 = 0.19, and 10 / 0.19 = 52.6, or 17.2 dB:
    // the small weak element dominates.
    double sum = 0;
    for (int i = 0; i < kCompositeLines; ++i) {
        const double area = areas[static_cast<size_t>(i)];
        // A line without area is skipped, so whatever its spectrum holds cannot disturb the sum.
        if (area != 0)
            sum += area * DbToPower(-spectra[static_cast<size_t>(i)][static_cast<size_t>(band)]);
    }
    // Checked before dividing, since an infinite sum would give a quotient of 0 and hide the
    // overflow.
    CheckFinite(sum);
    return sum != 0 ? CheckFinite(totalArea / sum) : 0;
}

double InverseTauToDb(double inverse) {
    return inverse > 0 ? PowerToDb(inverse) : 0;
}

} // namespace

void CTLSetRatingLabels(TCompositeTLData& data, TCompositeTLLineInfo& lines,
                        const TCompositeStandard& standard) {
    data.CompositeRatingKind = standard.Criteria ? CompositeRatingASTM : CompositeRatingISO;
    lines.SecondRatingName = standard.Criteria ? "OITC" : "C ";
}

void CTLCalcRatings(TCompositeTLData& d, int range) {
    const auto rate = [&d, range](int k, const spectrum& thirds, const OctSpectrum& octaves) {
        const size_t i = static_cast<size_t>(k);
        // ASTM returns early and leaves the Ctr and octave ratings at their earlier values.
        if (d.CompositeRatingKind == CompositeRatingASTM) {
            d.MainRating[i] = RateSTC(thirds);
            d.SecondRating[i] = RateOITC(thirds);
            return;
        }
        const TRwRating r = RateRwCCtr(thirds, range);
        d.MainRating[i] = r.Rw;
        d.SecondRating[i] = r.C;
        d.CtrRating[i] = r.Ctr;
        const TRwRating o = RateRwCCtrOctave(octaves, range);
        d.OctaveRw[i] = o.Rw;
        d.OctaveC[i] = o.C;
        d.OctaveCtr[i] = o.Ctr;
    };
    for (int k = 0; k < kCompositeLines; ++k)
        rate(k, d.ThirdOctaveTL[static_cast<size_t>(k)], d.OctaveTL[static_cast<size_t>(k)]);
    rate(kCompositeIndex, d.CompositeThirdOctaveTL, d.CompositeOctaveTL);
}

void CompositeCalculate(TCompositeTLData& data, TCompositeTLLineInfo& lines,
                        const TCompositeStandard& standard) {
    // Checked under either standard, before anything is computed.
    if (standard.ISOcorrectionsFreqRange < 0 || standard.ISOcorrectionsFreqRange >= kFreqRangeCount)
        throw CalcError(kInvalidFreqRange);
    TCompositeTLData d = data;
    if (d.EntryMode == EntryThirdOctaves)
        for (int i = 0; i < kCompositeLines; ++i)
            ThirdsToOctavesTL(d.ThirdOctaveTL[static_cast<size_t>(i)],
                              d.OctaveTL[static_cast<size_t>(i)]);

    d.TotalArea = 0;
    for (double a : d.Areas) d.TotalArea += a;
    // Cleared first, so bands the loops below don't reach, or all of them when the total area is
    // 0, hold no earlier result.
    d.InverseTauOctave = {};
    d.InverseTauThird = {};
    d.CompositeOctaveTL = {};
    d.CompositeThirdOctaveTL = {};
    if (d.TotalArea != 0) {
        for (int k = 0; k < kCompositeOctaves; ++k) {
            const double inv =
                InverseTau(d.Areas, d.TotalArea, d.OctaveTL, kFirstCompositeOctave + k);
            // The inverse is stored from index 0, the level at its place in the full octave array,
            // hence the offset on one side.
            d.InverseTauOctave[static_cast<size_t>(k)] = inv;
            d.CompositeOctaveTL[static_cast<size_t>(kFirstCompositeOctave + k)] =
                InverseTauToDb(inv);
        }
        for (int b = 0; b < kBandCount; ++b) {
            const double inv = InverseTau(d.Areas, d.TotalArea, d.ThirdOctaveTL, b);
            d.InverseTauThird[static_cast<size_t>(b)] = inv;
            d.CompositeThirdOctaveTL[static_cast<size_t>(b)] = InverseTauToDb(inv);
        }
    }
    TCompositeTLLineInfo l = lines;
    CTLSetRatingLabels(d, l, standard);
    CTLCalcRatings(d, standard.ISOcorrectionsFreqRange);
    // Reached once nothing has thrown, so a failed calculation leaves both of the caller's records
    // unchanged.
    data = d;
    lines.SecondRatingName = l.SecondRatingName;
}

} // namespace sorvo
