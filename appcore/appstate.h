// The program's state: one object made at start-up and passed by reference to everything
// that reads or writes it. A plain aggregate of plain structs; nothing here is global.
//
//  - Project: what a project file holds (one source of truth for the construction).
//  - Engine: the engine's shared tables; the controller copies the element size, the sound
//    field, the facing, the joists and the rain inputs from Project into it before each
//    calculation.
//  - Calc: the working records a calculation builds from the inputs.
//  - Results: the result spectra, the rating state and the chart texts they carry.
//  - Settings, Regions, Lists, Texts, Files: the run's settings, region choice, working
//    library lists, interface texts and data folders.
#pragma once

#include "bands.h"
#include "doublepanel.h"
#include "drawinginput.h"
#include "enginerecords.h"
#include "entries.h"
#include "filelocations.h"
#include "floorrecords.h"
#include "leaks.h"
#include "panelrecord.h"
#include "programflags.h"
#include "project.h"
#include "regions.h"
#include "triplepanel.h"
#include "uitexts.h"
#include "units.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace sorvo {

// Construction kinds (what the controller computes) and rating kinds (how it is rated).
enum ConstructionKindValue : std::uint8_t {
    KindSinglePanel = 0,
    KindDoubleWall = 1,
    KindDoubleCeiling = 2,
    KindTripleWall = 3,
    KindTripleCeiling = 4,
    KindGlazing = 5,
    KindFacingOnly = 6,
    KindSingleFloor = 7,
    KindDoubleFloor = 8,
    KindTripleFloor = 9,
    KindSingleRoof = 10,
    KindDoubleRoof = 11,
    KindTripleRoof = 12,
};
inline constexpr int kConstructionKindCount = 13;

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

// The run's settings: the stored values of the settings table and what the settings dialog
// changes for the run.
struct TAppSettings {
    bool Criteria = false;               // ASTM ratings (STC, IIC) when true
    std::uint8_t NoiseCriteria = 4;      // rain rating of roofs, 4..7
    std::uint8_t UnitsOfMeasurement = 0; // 0 mm, 1 inches
    TUnitSystem Units;
    int LanguageIndex = 0;
    bool DoubleGlazing = true; // read and kept; nothing uses it
    bool ShowFlanking = true;
    bool UseCustomLogo = false;
    TColour BackgroundColour = 8421440;
    int MainFlankingPath = 0;
    int ISOcorrectionsFreqRange = 0;    // C and Ctr range 0..4
    int CiRange = 0;                    // CI range 0..1
    std::array<QString, 5> RecentFiles; // File1 (newest) .. File5
    char DecimalSeparator = '.';        // the user's number format
    QString UserInitials;               // the job header's initials at start-up and after New
    TProgramFlags Flags;
    bool ShowAuralisationButtons = true;
};

// The library as the pickers offer it: user entries first, then the factory entries of the
// selected regions. Each list's used slots are 0 .. size - 1.
struct TWorkingLists {
    std::vector<TLayerRecord> MaterialsTable;
    std::vector<TLayerRecord> CoresTable;
    std::vector<TMaterialEntry> GlazingTable;
    std::vector<TAbsorptionEntry> AbsorptionTable;
    std::vector<TProfileEntry> ProfilesTable;
    std::vector<TFloorCoverEntry> FloorCoverings;
    // The empty second lining of a one-lining panel: the first material with no sheets.
    TLayerRecord BlankLayer;
    // A list the library offered nothing for holds its built-in entry alone: the construction
    // takes it, but no picker offers it.
    struct TBuiltIn {
        bool Materials = false;
        bool Glazing = false;
        bool Absorbers = false;
        bool FloorCoverings = false;
        bool Profiles = false;
    } BuiltIn;
    // Changes with every load, so a picker filled from older lists is recognised.
    std::uint64_t Generation = 0;
};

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

    std::uint8_t PartitionType = PtWall;
    int PanelCountIndex = 0;
    int SavedConstructionPage = PagePanel1;    // kept while the Glazing tab is in use
    int PreviousConstructionPage = PagePanel1; // page before the last page change
    QString ResultSymbol = QStringLiteral("R");

    // Set once a ceiling frame or the link box was chosen (the joist dialog reads it).
    bool CeilingFrameChosen = false;
    // The Z-girt notice of the ceiling frame group shows when the group moves onto it.
    bool ZGirtNoticeArmed = true;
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
    // Where the last drawing put things; its overall thickness is also the element size's
    // ElementThickness in Project.
    TDrawingState Drawing;
    // The seed of the rain drops of the drawing, from the clock at start-up.
    std::uint32_t RainSeed = 1;
};

struct TAppState {
    TProjectData Project;
    TEngineContext Engine;
    TCalcRecords Calc;
    TCalcResults Results;
    TAppSettings Settings;
    TRegionState Regions;
    TWorkingLists Lists;
    TUiTexts Texts;
    TReportTexts ReportTexts;
    TFileLocations Files;
};

// The part of the state a calculation writes; Calculate restores it when a calculation
// stops, so a failed calculation leaves the previous construction and results intact.
struct TCalcSnapshot {
    TProjectData Project;
    TEngineContext Engine;
    TCalcRecords Calc;
    TCalcResults Results;
    TAppSettings Settings;
};
TCalcSnapshot TakeSnapshot(const TAppState& state);
void RestoreSnapshot(TAppState& state, const TCalcSnapshot& snapshot);

// The comparison and reference spectra in bands 4 to 24 with "no value".
void ClearShownBands(spectrum& s);

// The display factor of lengths and the user's decimal separator, which most texts of the
// window's core need.
inline double LF(const TAppState& s) { return s.Settings.Units.LengthFactor; }
inline char Sep(const TAppState& s) { return s.Settings.DecimalSeparator; }

} // namespace sorvo
