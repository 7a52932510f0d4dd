// The calculation output: what one calculation builds from the session and the construction
// document. A window reads it after a calculation (results, ratings, chart texts, where the
// drawing put things) and never writes it; what has to outlast a calculation lives in the
// construction document (TConstructionDoc) or the session (TSession).
//
//   Engine   the engine's shared tables, filled from the construction before each model
//   Calc     the working records of the construction (panels, double and triple leaves,
//            floor and roof systems, the thicknesses and spacings as read)
//   Results  the result spectra, the rating state and the chart texts
#pragma once

#include "bands.h"
#include "constructionkind.h"
#include "context.h"
#include "doublepanel.h"
#include "drawinginput.h"
#include "floorrecords.h"
#include "leaks.h"
#include "panelrecord.h"
#include "project.h"
#include "triplepanel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace sorvo {

// Rating kinds (how a construction kind is rated; the kinds are in constructionkind.h).
enum RatingKindValue : std::uint8_t {
    RatingSTC = 0,
    RatingRw = 1,
    RatingIIC = 2,
    RatingLnw = 3,
    RatingALevel = 4,
    RatingNC = 5,
    RatingPNC = 6,
    RatingNR = 7,
};
inline constexpr int kRatingKindCount = 8;

// "no value" of the comparison and reference spectra.
inline constexpr double kNoSpectrumValue = -50.0;

// The working records of a calculation, rebuilt from the inputs every time.
struct TCalcRecords {
    std::array<TPanelRecord, 3> PanelRecords{};
    std::array<TDoublePanelRecord, 2> DoublePanels{};
    std::array<TTriplePanelRecord, 3> TriplePanels{};
    TFloorSystem FloorSystem;
    TRainRoofSystem RainRoofSystem;
    TLeakModelState LeakModel;

    std::array<int, kLayerCount> LayerSheetCounts{};    // slots 0..5 used
    std::array<double, kLayerCount> LayerThicknesses{}; // display units
    double StudSpacingInput = 0;                        // m
    std::array<double, 2> JoistDepths{};                // m
    double JoistSpacing = 0;                            // m
    double FloorAirGap = 0;                             // m
    double RoofJoistDepth = 0;                          // m
    double RoofJoistSpacing = 0;                        // m
    double RoofAirGap = 0;                              // m
    // The floor covering's improvement the impact calculation takes: none on a light floor.
    spectrum FloorCoverImprovement{};
    QString FrameTypeText; // caption of the chosen wall frame (for the report)
    QString FrameType2Text;

    // The partition type this calculation worked on (the document's page state holds the
    // lasting one).
    std::uint8_t PartitionType = PtWall;
    int PanelCountIndex = 0;
    QString ResultSymbol = QStringLiteral("R");
};

// The rating state of the last calculation.
struct TRatingState {
    int RatingKind = RatingRw;
    QString RatingName = QStringLiteral("Rw");
    int RatingValue = 0;
    int RatingC = 0;
    int RatingCtr = 0;
    int RatedFreqRange = 0; // the C and Ctr range the Rw rating was made with (0..4)
    int RatingOITC = 0;
    double RatingCI = 0;
    double DnTCorrection = 0;
    bool DnTDefined = false; // room volume and element size allow a DnT correction
    int DnTAPink = 0;
    int DnTATraffic = 0;
    double NCValue = 0;
    double PNCValue = 0;
    double NRValue = 0;
    bool NCInRange = false;
    bool PNCInRange = false;
    bool NRInRange = false;
    int ContourFirstBand = 4; // chart positions, 1 is 50 Hz
    int ContourLastBand = 19;
};

// Titles and legend flags of the chart's series that the ratings and the comparison and
// reference spectra decide; the chart itself reads them.
inline constexpr int kChartSeriesCount = 18;
struct TChartTexts {
    QString LeftAxisTitle;
    QString BottomAxisTitle;
    std::array<QString, kChartSeriesCount> SeriesTitles{};
    std::array<bool, kChartSeriesCount> InLegend{};
};

// What an airborne result was bounded from: the construction kind, whether the leak was shown
// alone, and the spectra the models gave before they were bounded at 0 dB (the construction's,
// the result after its leak, the single-angle result). Two calculations of the same
// construction give the same.
struct TBoundedSubject {
    int Kind = KindSinglePanel;
    bool LeakAlone = false;
    spectrum Construction{};
    spectrum Result{};
    spectrum Angle{};
    bool operator==(const TBoundedSubject&) const = default;
};

struct TCalcResults {
    spectrum ResultSpectrum{};
    spectrum LeafResultSpectrum{};
    OctSpectrum ResultOctaves{};
    spectrum ComparisonSpectrum1{};
    spectrum ComparisonSpectrum2{};
    int ConstructionKind = KindSinglePanel;
    QString RainLevelPrefix;
    QString PanelSizeText;
    TRatingState Rating;
    TChartTexts Chart;
    // The last calculation produced a result to present (false for a triple roof, which
    // has no rain model, and before the first calculation).
    bool HasResult = false;
    // Why a calculation that completed has no result (the triple roof's message); what the
    // reports and sorvo-calc say when they refuse. Empty while there is a result.
    QString NoResultReason;
    // The calculation said why in a message of its own (the triple roof's), so the reports
    // do not say it again.
    bool NoResultReasonShown = false;
    // The warning of a result bounded in some bands (a sound reduction index at 0 dB, a
    // porous facing's bands at kFacingBandBound, a leak shown alone at the most a composite
    // line takes), naming the construction or the leak and the bands; empty when none was.
    QString BoundedBandsWarning;
    // The bands the porous facing of this calculation was bounded in (ApplyFacing).
    std::vector<int> FacingBoundedBands;
    // The last airborne result's subject; none after a result of another kind or none.
    std::optional<TBoundedSubject> BoundedSubject;
    // Where the last drawing put things; its overall thickness is also the element size's
    // ElementThickness in Project.
    TDrawingState Drawing;
    // The seed of the rain drops of the drawing, from the clock at start-up.
    std::uint32_t RainSeed = 1;
};

struct TCalcOutput {
    TEngineContext Engine;
    TCalcRecords Calc;
    TCalcResults Results;
};

} // namespace sorvo
