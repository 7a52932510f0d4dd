#include "resultsview.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "calculate.h"
#include "checkmessages.h"
#include "drawingbridge.h"
#include "floors.h"
#include "inputcheck.h"
#include "leaks.h"
#include "noisecriteria.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"
#include "porous.h"
#include "profiled.h"
#include "ranges.h"
#include "ratings.h"
#include "section.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvo {

const spectrum AirborneContourCurve = {-19, -19, -19, -19, -19, -19, -19, -19, -16, -13,
                                       -10, -7,  -4,  -1,  0,   1,   2,   3,   4,   4,
                                       4,   4,   4,   4,   4,   0,   0,   0};
const spectrum ImpactContourCurve = {0,   0,   0,   0,   0,   0,   0,   112, 112, 112,
                                     112, 112, 112, 111, 110, 109, 108, 107, 104, 101,
                                     98,  95,  92,  89,  86,  0,   0,   0};
const spectrum LnwReferenceCurve = {0, 0,  0,  0,  0,  0,  0,   2,   2,   2,   2,   2, 2, 1,
                                    0, -1, -2, -3, -6, -9, -12, -15, -18, -21, -24, 0, 0, 0};

namespace {

QString Fixed(const TAppSettings& s, double v, int d) {
    return FixedText(v, d, Sep(s));
}
QString Int(long long v) {
    return IntText(v);
}
QString Std(const std::string& s) {
    return QString::fromStdString(s);
}

const char* kFreqRangeTexts[] = {"100-3150", " 50-5000", " 50-3150", "100-5000", " 50-2500"};
const char* kCiRangeTexts[] = {"100-2500", "50-2500"};

// The DnT correction 10 log10(0.32 V / (H L)); none without a room volume or element size.
bool DnTCorrectionOf(const TProjectData& project, double& correction) {
    const double V = project.ReceivingRoom.Volume;
    const double H = project.PartitionDimensions.Height;
    const double L = project.PartitionDimensions.Length;
    if (!(V > 0 && H > 0 && L > 0)) return false;
    correction = 10.0 * CheckedLog10(0.32 * V / H / L);
    return true;
}

void LeakStep(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    const std::uint8_t type = s.Calc.PartitionType;
    if (!s.Project.PartitionHasLeaks || type == PtFloor || type == PtRoof) return;
    TLeakageParameters& leak = s.Project.LeakInputs;
    const double height = leak.height; // as typed: the model caps it
    const TLeakCalcOutcome out = CalcLeakTL(leak, s.Calc.LeakModel, s.Engine.PartitionDimensions);
    if (out.SlitHeightCapped) {
        const TControl field = TControl::LeLeakHeight;
        const QString unit = Std(s.Settings.Units.ThicknessUnitText);
        const double lf = LF(s.Settings);
        const char sep = Sep(s.Settings);
        const QString shown = Std(SlitHeightFieldText(s.Settings.Units, sep));
        fx.Message(TMessageKind::Plain,
                   CorrectedText(AboveLargestText(FieldDescription(field),
                                                  MeasureText(height * lf, unit, sep),
                                                  MeasureText(kSlitHeightLimit * lf, unit, sep)),
                                 TCorrection::SetTo, ValueWithUnit(shown, unit)));
        RewriteField(in, fx, field, shown);
    }
    // The leak's picture is drawn in both cases, through the callback of its window.
    const TLeakPictureCallback& picture = s.Calc.LeakModel.DrawLeakPicture;
    if (in.CBApertureleakonly || in.CBSlitleakonly) {
        s.Results.ResultSpectrum = leak.LeakTL;
        DrawLeakPicture(leak, picture);
    } else {
        CombineLeakWithPartition(leak, s.Results.ResultSpectrum, picture);
    }
    const TUnitSystem& u = s.Settings.Units;
    const double area2 = u.MetreFactor * u.MetreFactor;
    const QString leakArea = s.Texts.Calculation->TxtLeakArea +
                             AreaFixedText(area2 * leak.LeakArea, 5, Sep(s.Settings)) +
                             Std(u.AreaLabel);
    const QString panelArea = s.Texts.Calculation->TxtPanelArea +
                              AreaFixedText(area2 * leak.PartitionArea, 1, Sep(s.Settings)) +
                              Std(u.AreaLabel);
    auto& C = fx.Presentation.Captions;
    C[TControl::Apertureleakarealabel] = leakArea;
    C[TControl::Slitleakarealabel] = leakArea;
    C[TControl::Aperturepanelarealabel] = panelArea;
    C[TControl::Slitpanelarealabel] = panelArea;
}

bool LeakShownAlone(const TMainInputs& in, const TProjectData& project) {
    return project.PartitionHasLeaks && (in.CBApertureleakonly || in.CBSlitleakonly);
}

// "50, 63, 80": the shown bands among `bands`, once each and in order, by their centres; with
// `runs`, three or more bands in a row as the first and the last ("50, 500-5000"), as a bound
// from above takes every band from one on and the warning must fit under the report's box.
QString BandList(const TAppSettings& settings, std::vector<int> bands, bool runs = false) {
    std::sort(bands.begin(), bands.end());
    bands.erase(std::unique(bands.begin(), bands.end()), bands.end());
    std::erase_if(bands, [](int b) { return b < kFirstShownBand || b > kLastShownBand; });
    const auto centre = [&settings](int b) {
        return Fixed(settings, BandCentres[static_cast<size_t>(b)], 0);
    };
    QStringList centres;
    for (size_t i = 0; i < bands.size();) {
        size_t last = i;
        while (last + 1 < bands.size() && bands[last + 1] == bands[last] + 1) ++last;
        if (runs && last >= i + 2) {
            centres << centre(bands[i]) + QLatin1Char('-') + centre(bands[last]);
            i = last + 1;
        } else {
            centres << centre(bands[i]);
            ++i;
        }
    }
    return centres.join(QStringLiteral(", "));
}

// The sentence of a porous facing whose bands were bounded at kFacingBandBound; none when
// none was. `what` names the construction.
QString FacingBoundText(const TAppState& s, const QString& what) {
    const QString bands = BandList(s.Settings, s.Results.FacingBoundedBands, true);
    if (bands.isEmpty()) return {};
    const QString bound = Fixed(s.Settings, kFacingBandBound, 0);
    // A floor or a roof is lowered by the facing's insertion loss, which is what is bounded.
    if (s.Results.ConstructionKind >= KindSingleFloor)
        return QCoreApplication::translate(
                   "TForm1", "%1: the insertion loss of the porous facing is bounded at %2 dB at "
                             "%3 Hz, where its model gives more: the model holds for facings "
                             "far less dense or thick.")
            .arg(what, bound, bands);
    return QCoreApplication::translate(
               "TForm1", "%1: the sound reduction index with the porous facing is bounded at %2 "
                         "dB at %3 Hz, where the facing's model gives more: the model holds for "
                         "facings far less dense or thick.")
        .arg(what, bound, bands);
}

// Bands of `r` above `most` set to it; those bands.
std::vector<int> BoundAbove(spectrum& r, double most) {
    std::vector<int> bounded;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        if (r[static_cast<size_t>(b)] > most) {
            r[static_cast<size_t>(b)] = most;
            bounded.push_back(b);
        }
    }
    return bounded;
}

// Keeps the warning of a bounded result for the reports and tells it when `tell`.
void KeepBoundedWarning(TAppState& s, const QStringList& sentences, bool tell, TCalcEffects& fx) {
    if (sentences.isEmpty()) return;
    s.Results.BoundedBandsWarning = sentences.join(QStringLiteral(" "));
    if (tell) fx.Message(TMessageKind::Warning, s.Results.BoundedBandsWarning);
}

// The result after its leak, and the single-angle result where it was computed, bounded at
// 0 dB as the construction's was (`bounded`, its bands); so is the leak's own loss where it is
// the result, as the chart draws it, and at the most a composite line takes (a deep, dense
// fill gives thousands of dB). A warning names the construction, or the leak shown alone, and
// every band bounded, and then the bands its porous facing was bounded in; it is told when
// `tell`, and kept for the reports.
void BoundResults(const TMainInputs& in, TAppState& s, std::vector<int> bounded, bool tell,
                  TCalcEffects& fx) {
    const auto add = [&bounded](const std::vector<int>& more) {
        bounded.insert(bounded.end(), more.begin(), more.end());
    };
    add(BoundTransmissionLoss(s.Results.ResultSpectrum));
    TAngleResult& angle = s.Engine.AngleResult;
    if (!angle.Pending()) {
        spectrum values = angle.Spectrum();
        add(BoundTransmissionLoss(values));
        angle.Assign(values);
    }
    const bool leakAlone = LeakShownAlone(in, s.Project);
    std::vector<int> leakBounded;
    if (leakAlone) {
        const double most = RangeOf(TQuantity::TransmissionLoss).Max;
        BoundTransmissionLoss(s.Project.LeakInputs.LeakTL);
        BoundAbove(s.Project.LeakInputs.LeakTL, most);
        leakBounded = BoundAbove(s.Results.ResultSpectrum, most);
    }
    const QString leak = QCoreApplication::translate("TForm1", "The leak");
    const QString construction = ConstructionKindName(s.Results.ConstructionKind);
    QStringList sentences;
    if (const QString bands = BandList(s.Settings, bounded); !bands.isEmpty())
        sentences << QCoreApplication::translate(
                         "TForm1", "%1: the sound reduction index is bounded at 0 dB at %2 Hz, "
                                   "where the model gives less: no construction lets through "
                                   "more sound than falls on it.")
                         .arg(leakAlone ? leak : construction, bands);
    if (const QString facing = FacingBoundText(s, construction); !facing.isEmpty())
        sentences << facing;
    if (const QString bands = BandList(s.Settings, leakBounded, true); !bands.isEmpty())
        sentences << QCoreApplication::translate(
                         "TForm1", "%1: the sound reduction index is bounded at %2 dB at %3 Hz, "
                                   "where the model gives more: no sound reduction index above "
                                   "it is taken anywhere in the program.")
                         .arg(leak, Fixed(s.Settings, RangeOf(TQuantity::TransmissionLoss).Max, 0),
                              bands);
    KeepBoundedWarning(s, sentences, tell, fx);
}

// A layer's critical frequency (or another property, its surface mass with one decimal) as its
// label shows it. A layer slot without sheets (or any of the six behind a glazing or a facing)
// takes no part in the construction and may hold values its property cannot be taken of: its
// label shows no number. A layer with sheets that fails stops the calculation and names the
// layer.
template <class F>
QString LayerFrequencyText(const TAppSettings& s, const TConstructionDoc& doc, int i, F frequency,
                           int decimals = 0) {
    const TLayerRecord& layer = doc.Project().LayerRecords[static_cast<size_t>(i)];
    try {
        return Fixed(s, frequency(layer), decimals);
    } catch (const CalcError& e) {
        const std::uint8_t type = doc.Page().PartitionType;
        if (layer.NumberOfLinings > 0 && type != PtGlazing && type != PtFacingOnly)
            throw CalcError(QCoreApplication::translate("TForm1", "Layer %1 (%2)")
                                .arg(i + 1)
                                .arg(QString::fromStdString(layer.Name.str()))
                                .toStdString() +
                            ": " + e.what());
        return QStringLiteral("-");
    }
}

void LayerLabels(const TSession& s, const TConstructionDoc& doc, TCalcEffects& fx) {
    auto& C = fx.Presentation.Captions;
    const TUnitSystem& u = s.Settings.Units;
    for (int i = 0; i < 6; ++i) {
        const TLayerRecord& layer = doc.Project().LayerRecords[static_cast<size_t>(i)];
        const TControl fcLabel = ControlAt(TControl::Lbfc1, i);
        const TControl massLabel = ControlAt(TControl::LbSurfaceMass1, i);
        // A lining without sheets is not there: neither its frequency nor its mass.
        if (layer.NumberOfLinings <= 0) {
            C[fcLabel] = QString();
            C[massLabel] = QString();
            continue;
        }
        const MatType kind = LayerKind(layer);
        QString fc;
        if (kind == MatType::Orthotropic || kind == MatType::Trapezoidal ||
            kind == MatType::Corrugated)
            fc = s.Texts.Shared->TxtCriticalFreq +
                 LayerFrequencyText(s.Settings, doc, i, CriticalFrequencyStiff) +
                 QStringLiteral(" Hz") + QStringLiteral(" ,") +
                 LayerFrequencyText(s.Settings, doc, i, CriticalFrequencySoft) +
                 QStringLiteral(" Hz");
        else
            fc = s.Texts.Shared->TxtCriticalFreq +
                 LayerFrequencyText(s.Settings, doc, i, CriticalFrequency) + QStringLiteral(" Hz");
        C[fcLabel] = fc;
        const auto mass = [&u](const TLayerRecord& l) {
            return SurfaceMass(l) * u.SurfaceMassFactor;
        };
        C[massLabel] = s.Texts.Shared->TxtSurfaceMass +
                       LayerFrequencyText(s.Settings, doc, i, mass, 1) + Std(u.SurfaceMassLabel);
    }
    C[TControl::Lbfs] = QCoreApplication::translate("Sorvo", "Shear Freq. ", "Lbfs") +
                        LayerFrequencyText(s.Settings, doc, 0, ShearFrequency) +
                        QStringLiteral(" Hz");
}

// The mass-air-mass resonances of the construction calculated: the two-leaf one on the first
// frame page, the three-leaf pair on the second frame page and the third panel's page. A
// construction without such a resonance (one leaf, the other arrangement, a triple roof that
// has no result, a frequency the model did not reach) shows nothing there.
void ResonanceLabels(const TSession& s, const TCalcOutput& output, TCalcEffects& fx) {
    const TCalcRecords& calc = output.Calc;
    const int kind = output.Results.ConstructionKind;
    const bool wall = calc.PartitionType == PtWall;
    const TTriplePanelRecord& tp = calc.TriplePanels[wall ? 1 : 2];
    double pair = 0;
    if (kind == KindDoubleWall || kind == KindDoubleCeiling || kind == KindDoubleFloor)
        pair = calc.DoublePanels[wall ? 0 : 1].ResonanceFreq;
    else if (kind == KindDoubleRoof)
        pair = RoofResonance(calc, output.Engine);
    const bool triple =
        kind == KindTripleWall || kind == KindTripleCeiling || kind == KindTripleFloor;
    auto text = [&](double f) {
        if (!(f > 0)) return QString();
        return s.Texts.Calculation->TxtMassAirMass + Fixed(s.Settings, f, 0) + QStringLiteral("Hz");
    };
    auto& C = fx.Presentation.Captions;
    C[TControl::Lbfo] = text(pair);
    C[TControl::LbfoA] = text(triple ? tp.ResonanceFreq1 : 0);
    C[TControl::LbfoAA] = text(triple ? tp.ResonanceFreq1 : 0);
    C[TControl::LbfoB] = text(triple ? tp.ResonanceFreq2 : 0);
    C[TControl::LbfoBB] = text(triple ? tp.ResonanceFreq2 : 0);
}

void DataLabels(const TSession& s, const TConstructionDoc& doc, const TCalcRecords& calc,
                TCalcEffects& fx) {
    auto& C = fx.Presentation.Captions;
    for (int k = 0; k < 3; ++k)
        C[ControlAt(TControl::Lbfc1Data, k)] =
            s.Texts.Shared->TxtCriticalFreq + QStringLiteral(" ") + Int(k + 1) +
            QStringLiteral(" =") + LayerFrequencyText(s.Settings, doc, 2 * k, CriticalFrequency) +
            QStringLiteral(" Hz");
    C[TControl::Lbfl1] = QCoreApplication::translate("Sorvo", "Wave motion cavity 1 ") +
                         Fixed(s.Settings, calc.TriplePanels[1].LimitFreq1, 0) +
                         QStringLiteral(" Hz");
    C[TControl::Lbfl2] = QCoreApplication::translate("Sorvo", "Wave motion cavity 2 ") +
                         Fixed(s.Settings, calc.TriplePanels[1].LimitFreq2, 0) +
                         QStringLiteral(" Hz");
}

// The figures of the layers calculated last: their critical frequencies and surface masses,
// the data page's values and the status bar's mass.
void HideLayerFigures(TCalcEffects& fx) {
    auto& C = fx.Presentation.Captions;
    for (int i = 0; i < 6; ++i) {
        C[ControlAt(TControl::Lbfc1, i)] = QString();
        C[ControlAt(TControl::LbSurfaceMass1, i)] = QString();
    }
    for (int k = 0; k < 3; ++k) C[ControlAt(TControl::Lbfc1Data, k)] = QString();
    for (const TControl c : {TControl::Lbfs, TControl::Lbfl1, TControl::Lbfl2}) C[c] = QString();
    fx.Presentation.StatusPanels[2] = QString();
}

// A triple roof has no rain model: nothing is presented as its result.
void PresentNoResultNumbers(TCalcEffects& fx) {
    auto& P = fx.Presentation;
    using enum TControl;
    for (const TControl c : {LbCp, LbCtr, LbDntw, LbDnTAtr}) P.Captions[c] = QString();
    for (int col = 0; col < kOctTableColumns; ++col) P.OctTable.Set(col, 1, QString());
    for (int row = 1; row < kThirdOctTableRows; ++row) {
        for (int col = 1; col < 4; ++col) P.SgThirdOctTable.Set(col, row, QString());
        for (int col = 1; col < 3; ++col) P.ThirdOctaveTable2.Set(col, row, QString());
    }
    P.HideChart = true;
}

void PresentNoResult(TCalcResults& results, TCalcEffects& fx) {
    results.BoundedSubject.reset();
    auto& P = fx.Presentation;
    PresentNoResultNumbers(fx);
    for (const TControl c : {TControl::TxtSTC, TControl::LbFreqRange}) P.Captions[c] = QString();
    for (int row = 1; row < kThirdOctTableRows; ++row) {
        P.SgThirdOctTable.Set(0, row, QString());
        P.ThirdOctaveTable2.Set(0, row, QString());
    }
    results.Chart.InLegend[1] = false;
    P.ChartTextsChanged = true;
}

// The drawing's state (its layout code and the construction's overall thickness) and the
// description; the window paints the drawing from the same input.
void RefreshDrawingAndDescription(const TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    s.Results.Drawing = LayoutSection(DrawingInputOf(s.Settings, s.Project, s.Output, in));
    s.Project.PartitionDimensions.ElementThickness = s.Results.Drawing.ElementThickness;
    s.Engine.PartitionDimensions.ElementThickness = s.Results.Drawing.ElementThickness;
    fx.Presentation.Captions[TControl::MmDescription] =
        DescriptionOf(s.Session, s.Project, s.Output, in);
    fx.Presentation.RedrawPicture = true;
}

} // namespace

TSpectrumRating RateSpectrum(const spectrum& r, int kind, int freqRange, int ciRange) {
    TSpectrumRating out;
    switch (kind) {
    case RatingSTC:
        out.Value = RateSTC(r);
        break;
    case RatingRw: {
        const TRwRating rw = RateRwCCtr(r, freqRange);
        out.Value = rw.Rw;
        out.C = rw.C;
        out.Ctr = rw.Ctr;
        break;
    }
    case RatingIIC:
        out.Value = RateIIC(r);
        break;
    case RatingLnw:
        out.Value = RateLnw(r);
        out.CI = RoundInt(ImpactCI(r, out.Value, ciRange));
        break;
    case RatingALevel:
        out.Value = RoundInt(ThirdOctaveALevel(r));
        break;
    case RatingNC:
    case RatingPNC:
    case RatingNR: {
        OctSpectrum oct{};
        ThirdsToOctavesLevel(r, oct);
        const TCriterionRating c = kind == RatingNC    ? RateNC(oct)
                                   : kind == RatingPNC ? RatePNC(oct)
                                                       : RateNR(oct);
        out.Value = RoundInt(c.Value);
        break;
    }
    default:
        break;
    }
    return out;
}

void SetEvaluationCriteria(TSession& s, const TProjectData& project, TCalcOutput& output,
                           TCalcEffects& fx) {
    TRatingState& r = output.Results.Rating;
    TChartTexts& chart = output.Results.Chart;
    auto& C = fx.Presentation.Captions;
    const spectrum& R = output.Results.ResultSpectrum;
    // The single-angle rating takes the single-angle result, which carries no leak.
    const spectrum& rated =
        project.SoundFieldSettings.TypeOfSoundField == 1 ? output.Engine.AngleResult.Spectrum() : R;
    chart.InLegend[1] = true;
    fx.Presentation.ChartTextsChanged = true;
    r.RatingName = RatingNameOf(r.RatingKind);
    const QString none;
    auto labels = [&](const QString& cp, const QString& ctr, const QString& range,
                      const QString& dntw, const QString& dnta) {
        C[TControl::LbCp] = cp;
        C[TControl::LbCtr] = ctr;
        C[TControl::LbFreqRange] = range;
        C[TControl::LbDntw] = dntw;
        C[TControl::LbDnTAtr] = dnta;
    };
    auto contour = [&](int first, int last) {
        r.ContourFirstBand = first;
        r.ContourLastBand = last;
    };
    switch (r.RatingKind) {
    case RatingSTC:
        r.RatingValue = RateSTC(rated);
        r.RatingOITC = RateOITC(R);
        labels(QStringLiteral("OITC"), Int(r.RatingOITC), none, none, none);
        contour(5, 20);
        chart.SeriesTitles[1] = QStringLiteral("     STC");
        break;
    case RatingRw: {
        const int range = s.Settings.ISOcorrectionsFreqRange;
        const TRwRating rw = RateRwCCtr(rated, range);
        r.RatingValue = rw.Rw;
        r.RatingC = rw.C;
        r.RatingCtr = rw.Ctr;
        r.RatedFreqRange = range;
        QString dntw;
        QString dnta;
        r.DnTDefined = DnTCorrectionOf(project, r.DnTCorrection);
        if (r.DnTDefined) {
            const TDnTARating a = RateAWeightedReductions(R, r.DnTCorrection);
            r.DnTAPink = a.DnTAPink;
            r.DnTATraffic = a.DnTATraffic;
            if (s.Regions.CurrentRegion == CountrySetting::Chile) {
                dntw = QStringLiteral("DnTA pink    ") + Int(r.DnTAPink);
                dnta = QStringLiteral("DnTA traffic ") + Int(r.DnTATraffic);
            } else {
                dntw = QStringLiteral("DnTw ") + Int(r.RatingValue + RoundInt(r.DnTCorrection));
            }
        }
        const QString rangeText = range >= 0 && range < kFreqRangeCount
                                      ? QString::fromLatin1(kFreqRangeTexts[range])
                                      : QString();
        labels(QStringLiteral("C ") + Int(r.RatingC), QStringLiteral("Ctr ") + Int(r.RatingCtr),
               rangeText, dntw, dnta);
        contour(4, 19);
        chart.SeriesTitles[1] = s.Texts.Calculation->TxtReferenceCurve;
        break;
    }
    case RatingIIC:
        r.RatingValue = RateIIC(R);
        labels(none, none, none, none, none);
        contour(4, 19);
        chart.SeriesTitles[1] = QStringLiteral("     IIC");
        break;
    case RatingLnw: {
        r.RatingValue = RateLnw(R);
        r.RatingCI = ImpactCI(R, r.RatingValue, s.Settings.CiRange);
        const int ci = s.Settings.CiRange;
        labels(none, QStringLiteral("CI ") + Int(RoundInt(r.RatingCI)),
               ci >= 0 && ci < kCiRangeCount ? QString::fromLatin1(kCiRangeTexts[ci]) : none, none,
               none);
        contour(4, 19);
        chart.SeriesTitles[1] = s.Texts.Calculation->TxtReferenceCurve;
        break;
    }
    case RatingALevel:
        r.RatingValue = RoundInt(ThirdOctaveALevel(R));
        labels(none, none, none, none, none);
        chart.InLegend[1] = false;
        break;
    case RatingNC:
    case RatingPNC:
    case RatingNR: {
        ThirdsToOctavesLevel(R, output.Results.ResultOctaves);
        const OctSpectrum& oct = output.Results.ResultOctaves;
        TCriterionRating c;
        if (r.RatingKind == RatingNC) {
            c = RateNC(oct);
            r.NCValue = c.Value;
            r.NCInRange = c.InRange;
        } else if (r.RatingKind == RatingPNC) {
            c = RatePNC(oct);
            r.PNCValue = c.Value;
            r.PNCInRange = c.InRange;
        } else {
            c = RateNR(oct);
            r.NRValue = c.Value;
            r.NRInRange = c.InRange;
        }
        r.RatingValue = RoundInt(c.Value);
        labels(none, none, none, c.InRange ? none : QStringLiteral("Out of range"), none);
        chart.InLegend[1] = false;
        break;
    }
    default:
        break;
    }
    // Sweden's 50-2500 Hz range applies to one calculation and then reverts to 50-3150 Hz;
    // kept as the program has always done it.
    if (s.Regions.CurrentRegion == CountrySetting::Sweden &&
        s.Settings.ISOcorrectionsFreqRange == 4)
        s.Settings.ISOcorrectionsFreqRange = 2;
}

QString DeviationText(const TCalcResults& results, int b) {
    const TRatingState& r = results.Rating;
    const double v = results.ResultSpectrum[static_cast<size_t>(b)];
    const size_t i = static_cast<size_t>(b);
    switch (r.RatingKind) {
    case RatingSTC:
    case RatingRw:
        return Int(ClampInt(RoundInt(v - (r.RatingValue + AirborneContourCurve[i])), -30, 0));
    case RatingIIC:
        return Int(ClampInt(RoundInt(v - (ImpactContourCurve[i] - r.RatingValue)), 0, 30));
    case RatingLnw:
        return Int(ClampInt(RoundInt(v - (r.RatingValue + LnwReferenceCurve[i])), 0, 30));
    case RatingALevel:
        return QStringLiteral("0");
    default:
        return {};
    }
}

void WriteToStringGrid(const TAppSettings& s, const TProjectData& project,
                       const TCalcOutput& output, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    const TRatingState& r = output.Results.Rating;
    const spectrum& R = output.Results.ResultSpectrum;
    for (int col = 0; col < kOctTableColumns; ++col) {
        P.OctTable.Set(col, 0, QString::fromLatin1(OctaveLabels[static_cast<size_t>(col + 2)]));
        P.OctTable.Set(
            col, 1,
            FixedText(output.Results.ResultOctaves[static_cast<size_t>(col + 2)], 0, Sep(s), 4));
    }
    TGridCells& G = P.SgThirdOctTable;
    TGridCells& G2 = P.ThirdOctaveTable2;
    QString heading;
    switch (r.RatingKind) {
    case RatingSTC:
        heading = QStringLiteral("TL");
        break;
    case RatingRw:
        heading = QStringLiteral("R");
        break;
    case RatingIIC:
    case RatingLnw:
        heading = QStringLiteral("Ln");
        break;
    case RatingALevel:
        // The rain level's own symbol (Li, Lw, Lp), else L.
        heading = output.Results.RainLevelPrefix.isEmpty() ? QStringLiteral("L")
                                                           : output.Results.RainLevelPrefix;
        break;
    default:
        heading = r.RatingName;
        break;
    }
    G.Set(0, 0, QCoreApplication::translate("Sorvo", "freq", "result table"));
    G.Set(1, 0, heading);
    G.Set(2, 0, QCoreApplication::translate("Sorvo", "Devs", "result table"));
    G.Set(3, 0, QCoreApplication::translate("Sorvo", "Rext", "result table"));
    G.Set(4, 0, QCoreApplication::translate("Sorvo", "Ref", "result table"));
    G.Set(5, 0, QCoreApplication::translate("Sorvo", "Ref2", "result table"));
    G2.Set(0, 0, QCoreApplication::translate("Sorvo", "freq", "result table"));
    G2.Set(1, 0, r.RatingKind >= RatingNC ? QStringLiteral("Ln") : heading);
    G2.Set(2, 0, QCoreApplication::translate("Sorvo", "Devs", "result table"));
    G2.Set(4, 0, QCoreApplication::translate("Sorvo", "Ref", "result table"));
    G.Set(0, 22, r.RatingName);
    G.Set(1, 22, Int(r.RatingValue));
    for (int row = 23; row <= 25; ++row) {
        G.Set(0, row, QString());
        G.Set(1, row, QString());
    }
    const bool angle = project.SoundFieldSettings.TypeOfSoundField == 1;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        const int row = b - 3;
        const QString centre = FixedText(BandCentres[static_cast<size_t>(b)], 0, Sep(s), 4);
        const QString value = FixedText(R[static_cast<size_t>(b)], 0, Sep(s), 3);
        const QString dev = DeviationText(output.Results, b);
        G.Set(0, row, centre);
        G.Set(1, row, value);
        G.Set(2, row, dev);
        G.Set(3, row, angle ? FixedText(output.Engine.AngleResult[b], 0, Sep(s), 3) : QString());
        G2.Set(0, row, centre);
        G2.Set(1, row, value);
        G2.Set(2, row, dev);
    }
    if (r.RatingKind == RatingRw) {
        if (r.DnTDefined) {
            G.Set(0, 23, QStringLiteral("Dntw"));
            G.Set(1, 23, Int(r.RatingValue + RoundInt(r.DnTCorrection)));
        }
        G.Set(0, 24, QStringLiteral("C"));
        G.Set(1, 24, Int(r.RatingC));
        G.Set(0, 25, QStringLiteral("Ctr"));
        G.Set(1, 25, Int(r.RatingCtr));
    } else if (r.RatingKind == RatingLnw) {
        G.Set(0, 23, QStringLiteral("CI"));
        G.Set(1, 23, Int(RoundInt(r.RatingCI)));
    }
}

void HideResultNumbers(const TCalcResults& results, TCalcEffects& fx) {
    PresentNoResultNumbers(fx);
    fx.Presentation.Captions[TControl::TxtSTC] = results.Rating.RatingName + QStringLiteral(" ");
    // The resonances belong to the construction calculated last, as the ratings do, and so do
    // the figures of its layers.
    using enum TControl;
    for (const TControl c : {Lbfo, LbfoA, LbfoAA, LbfoB, LbfoBB, LbfoGA, LbfoGB})
        fx.Presentation.Captions[c] = QString();
    HideLayerFigures(fx);
}

double RoofResonance(const TCalcRecords& calc, const TEngineContext& engine) {
    try {
        return FloorResonance(calc.RainRoofSystem.RoofFloorView, engine);
    } catch (const CalcError&) {
        return 0; // a roof without a cavity has no resonance
    }
}

// A band of a shown reference spectrum typed outside its range is emptied, with a message
// that names it: the spectrum is drawn where it has values and is not rated.
void CheckReferenceBands(TMainInputs& in, const TAppSettings& settings, const TProjectData& project,
                         TCalcEffects& fx) {
    const char sep = Sep(settings);
    for (int ref = 1; ref <= 2; ++ref) {
        const bool shown =
            ref == 1 ? project.ShowReferenceSpectrum : project.ShowReferenceSpectrum2;
        if (!shown) continue;
        auto& column = ref == 1 ? in.RefColumn1 : in.RefColumn2;
        for (int row = 1; row <= kShownBandCount; ++row) {
            QString& cell = column[static_cast<size_t>(row - 1)];
            double v = 0;
            if (!TryPlainRead(cell, sep, v) || InRange(TQuantity::ReferenceLevel, v)) continue;
            const QString field =
                QCoreApplication::translate("TForm1", "Reference %1, %2 Hz")
                    .arg(ref)
                    .arg(GeneralText(BandCentres[static_cast<size_t>(row + 3)], 7, sep));
            fx.Message(TMessageKind::Plain,
                       EmptiedText(OutsideQuantityRangeText(field, TQuantity::ReferenceLevel, v,
                                                            1.0, QStringLiteral("dB"), sep)));
            cell.clear();
            fx.Presentation.SgThirdOctTable.Set(ref == 1 ? 4 : 5, row, QString());
        }
    }
}

void SetUpReferenceSpectra(const TMainInputs& in, const TAppSettings& s, TProjectData& project,
                           TCalcResults& results, TCalcEffects& fx) {
    TChartTexts& chart = results.Chart;
    const TRatingState& r = results.Rating;
    TGridCells& G = fx.Presentation.SgThirdOctTable;
    fx.Presentation.ChartTextsChanged = true;
    for (int ref = 1; ref <= 2; ++ref) {
        const bool shown =
            ref == 1 ? project.ShowReferenceSpectrum : project.ShowReferenceSpectrum2;
        spectrum& S = ref == 1 ? project.ReferenceSpectrum1 : project.ReferenceSpectrum2;
        const auto& column = ref == 1 ? in.RefColumn1 : in.RefColumn2;
        const int col = ref == 1 ? 4 : 5;
        const size_t series = ref == 1 ? 3 : 4;
        // The rating cells of a shown spectrum are empty unless it is rated.
        for (int row = 22; row <= 25 && shown; ++row) G.Set(col, row, QString());
        int values = 0;
        for (int row = 1; row <= kShownBandCount && shown; ++row) {
            double v = kNoSpectrumValue;
            if (TryPlainRead(column[static_cast<size_t>(row - 1)], Sep(s), v))
                ++values;
            else
                v = kNoSpectrumValue;
            S[static_cast<size_t>(row + 3)] = v;
        }
        if (values == 0) {
            // Nothing typed: neither drawn nor rated.
            ClearShownBands(S);
            chart.InLegend[series] = false;
            continue;
        }
        const QString name = ref == 1 ? QStringLiteral("ref1") : QStringLiteral("ref 2");
        chart.InLegend[series] = true;
        if (values < kShownBandCount) {
            // A spectrum with gaps is drawn where it has values, but has no rating.
            chart.SeriesTitles[series] = name;
            continue;
        }
        const TSpectrumRating rating =
            RateSpectrum(S, r.RatingKind, s.ISOcorrectionsFreqRange, s.CiRange);
        if (r.RatingKind == RatingRw) {
            G.Set(col, 24, Int(rating.C));
            G.Set(col, 25, Int(rating.Ctr));
        } else if (r.RatingKind == RatingLnw) {
            G.Set(col, 23, Int(rating.CI));
        }
        G.Set(col, 22, Int(rating.Value));
        chart.SeriesTitles[series] =
            name + QStringLiteral(" ") + r.RatingName + QStringLiteral(" ") + Int(rating.Value);
    }
}

void SetComparison(const TAppSettings& s, TCalcResults& results, int which, const QString& name) {
    if (which != 1 && which != 2) return;
    spectrum& copy = which == 1 ? results.ComparisonSpectrum1 : results.ComparisonSpectrum2;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        copy[static_cast<size_t>(b)] = results.ResultSpectrum[static_cast<size_t>(b)];
    const TRatingState& r = results.Rating;
    // The frozen copy is rated on its own; the rating state stays the calculation's.
    int value = r.RatingValue;
    if (r.RatingKind >= RatingSTC && r.RatingKind <= RatingLnw)
        value = RateSpectrum(copy, r.RatingKind, s.ISOcorrectionsFreqRange, s.CiRange).Value;
    QString title = name;
    if (title.isEmpty())
        title = which == 1 ? QCoreApplication::translate("TForm1", "comparison 1")
                           : QCoreApplication::translate("TForm1", "comparison 2");
    const size_t series = which == 1 ? 2 : 6;
    results.Chart.SeriesTitles[series] =
        title + QStringLiteral(" ") + r.RatingName + QStringLiteral(" ") + Int(value);
    results.Chart.InLegend[series] = true;
}

void ClearComparisons(TCalcResults& results) {
    ClearShownBands(results.ComparisonSpectrum1);
    ClearShownBands(results.ComparisonSpectrum2);
    results.Chart.InLegend[2] = false;
    results.Chart.InLegend[6] = false;
}

void PresentNoMaterial(TCalcResults& results, TCalcEffects& fx) {
    results.HasResult = false;
    results.NoResultReason = QCoreApplication::translate(
        "TForm1", "No lining has a material: there is nothing to calculate.");
    results.NoResultReasonShown = false;
    PresentNoResult(results, fx);
    // The figures of the layers and the description have nothing to show either.
    HideLayerFigures(fx);
    fx.Presentation.Captions[TControl::MmDescription] = QString();
}

void RefreshResults(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    if (!s.Results.HasResult) {
        PresentNoResult(s.Results, fx);
    } else {
        CheckSpectrumFinite(s.Results.ResultSpectrum);
        // An airborne sound reduction index is bounded at 0 dB before it is rated: the
        // construction's before its leak is added, the result after.
        const bool airborne = s.Results.ConstructionKind < KindSingleFloor;
        TBoundedSubject subject{.Kind = s.Results.ConstructionKind,
                                .LeakAlone = LeakShownAlone(in, s.Project),
                                .Construction = s.Results.ResultSpectrum};
        std::vector<int> bounded;
        if (airborne) bounded = BoundTransmissionLoss(s.Results.ResultSpectrum);
        try {
            LeakStep(in, s, fx);
        } catch (const CalcError& e) {
            // Says what it was calculating, as the models of the construction do.
            throw CalcError(QCoreApplication::translate("TForm1", "The leak").toStdString() + ": " +
                            e.what());
        }
        // The bounded-band warning is told once for each construction: when the subject
        // differs from the last calculation's, never for a calculation that changes nothing
        // (a language switch, a report).
        if (airborne) {
            subject.Result = s.Results.ResultSpectrum;
            if (!s.Engine.AngleResult.Pending()) subject.Angle = s.Engine.AngleResult.Spectrum();
            const bool tell = s.Results.BoundedSubject != subject;
            s.Results.BoundedSubject = subject;
            BoundResults(in, s, bounded, tell, fx);
        } else if (const QString facing =
                       FacingBoundText(s, ConstructionKindName(s.Results.ConstructionKind));
                   !facing.isEmpty()) {
            // A floor or roof has only its facing to bound.
            const bool tell = s.Results.BoundedSubject != subject;
            s.Results.BoundedSubject = subject;
            KeepBoundedWarning(s, {facing}, tell, fx);
        } else {
            s.Results.BoundedSubject.reset();
        }
        SetEvaluationCriteria(s.Session, s.Project, s.Output, fx);
        P.Captions[TControl::TxtSTC] = RatingText(s.Results);
    }
    LayerLabels(s.Session, s.Doc, fx);
    ResonanceLabels(s.Session, s.Output, fx);
    DataLabels(s.Session, s.Doc, s.Calc, fx);
    // The status bar's mass in the unit system's surface-mass unit, as the layer labels.
    const TUnitSystem& units = s.Settings.Units;
    P.StatusPanels[2] =
        QCoreApplication::translate("Sorvo", "Mass ", "status bar") +
        Fixed(s.Settings, s.Project.PartitionDimensions.TotalSurfaceMass * units.SurfaceMassFactor,
              1) +
        QString::fromStdString(units.SurfaceMassLabel).trimmed();
    P.StatusPanels[3] = s.Results.PanelSizeText;
    P.Captions[TControl::FloordeltaLn] = Std(s.Engine.FloorRoof.ImpactImprovementText);
    P.Captions[TControl::LbFloorCover] = s.Texts.Shared->TxtFloorCover;
    if (!s.Results.HasResult) {
        RefreshDrawingAndDescription(in, s, fx);
        return;
    }
    if (s.Results.Rating.RatingKind <= RatingRw)
        ThirdsToOctavesTL(s.Results.ResultSpectrum, s.Results.ResultOctaves);
    else
        ThirdsToOctavesLevel(s.Results.ResultSpectrum, s.Results.ResultOctaves);
    WriteToStringGrid(s.Settings, s.Project, s.Output, fx);
    CheckReferenceBands(in, s.Settings, s.Project, fx);
    SetUpReferenceSpectra(in, s.Settings, s.Project, s.Results, fx);
    P.ShowChart = true;
    RefreshDrawingAndDescription(in, s, fx);
}

} // namespace sorvo
