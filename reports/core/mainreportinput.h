// Everything the main report draws, as one plain value. The values the page shows beside the
// records (frame captions, profile names, the floor covering, the leak fields as typed, the
// leak's seals and fill, the layout code, the result symbol) are made here from the program's
// plain types, so the window and sorvo-calc make the same page from the same construction.
#pragma once

#include "calcoutput.h"
#include "chartdata.h"
#include "constructiondoc.h"
#include "maininputs.h"
#include "session.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace sorvo {

// Title line, logo and the header of the main and composite reports.
struct TPageHeaderInput {
    TReportTexts Texts;
    QString VersionText = QString::fromLatin1(sorvo::VersionText);
    int ReleaseNumber = sorvo::ReleaseNumber;
    TJobInfo Job;
    QString DateText;        // today, "d mmm yy"
    QString ProjectFileName; // the project's file name without its folder
    std::uint8_t ConstructionLayout = 0;
    QString RatingName;
    bool UseCustomLogo = false;
    QString ProgramFolder; // where a custom "Logo.bmp" is looked for
};

// The construction as the section drawing and the construction text read it.
struct TReportConstruction {
    std::uint8_t Layout = 0; // ConstructionLayout of the last drawing
    std::uint8_t PartitionType = PtWall;
    std::uint8_t GlazingType = 0;
    std::array<TLayerRecord, kLayerCount> LayerRecords{};
    std::array<TCavityRecord, kCavityCount> CavityRecords{};
    TFacingRecord FacingRecord;
    std::array<TPanelRecord, 3> PanelRecords{};
    std::array<TDoublePanelRecord, 2> DoublePanels{};
    std::array<TTriplePanelRecord, 3> TriplePanels{};
    std::array<TJoist, kJoistCount> Joists{};
    TFloorCoverEntry FloorCovering;
    double FrameAirgap = 0;      // m, the frame air-gap field
    double FloorJoistDepth = 0;  // m, the joist-depth fields
    double FloorJoistDepth2 = 0; // m
    // The calculation takes a leak: one exists and the element is not a floor or a roof.
    bool LeakApplies = false;
};

// What the construction text reads besides the construction.
struct TConstructionTextInput {
    std::array<QString, 3> ProfileLabels; // profile names of panels 1 to 3
    QString WallFrameText1;               // captions of the wall frames chosen
    QString WallFrameText2;
    QString CeilingFrameText1; // texts of the ceiling frames chosen
    QString CeilingFrameText2;
    QString FlooringText; // the floor covering chosen (empty when none)
    QString PanelSizeText;
    std::uint8_t TypeOfRain = 0;
    std::uint8_t RainOutPut = 0;
    double NaturalRainRate = 0;        // mm/h
    double LaboratoryRainRate = 0;     // mm/h
    double LaboratoryDropDiameter = 0; // m
    double LaboratoryVelocity = 0;     // m/s
    double RoofResonance = 0;          // Hz, mass-air-mass resonance of a double roof
    double RoomVolume = 0;             // m3
    double ReverberationTime = 0;      // s, band 1 of the receiving room
};

// The results box and the band table.
struct TMainResultsInput {
    TRatingState Rating;
    QString RainLevelPrefix;
    int CiRange = 0;
    std::uint8_t TypeOfSoundField = 0;
    double IncidentAngle = 0; // radians
    spectrum ResultSpectrum{};
    OctSpectrum ResultOctaves{};
    QString ResultSymbol;
    // The calculation's warning of bands bounded at 0 dB; empty when none was.
    QString BoundedBandsWarning;
};

// The leak: its symbol in the section and the block that replaces the construction text in
// leak-only mode.
struct TLeakReportInput {
    std::uint8_t LeakType = LeakAperture;
    std::uint8_t Model = LeakModelGomperts; // model of the leak's kind
    bool Sealed = false;                    // the leak's seals (Mechel)
    int PositionItem = 0;                   // position of the leak's kind
    QString Mass1Label;
    QString Mass2Label;
    QString Mass1Text; // the seals' masses as the leak dialog shows them
    QString Mass2Text;
    QString AbsorberText; // the absorber that fills the leak
    // The leak symbol's text parts: page captions and the leak fields as typed.
    QString ApertureCaption;
    QString SlitCaption;
    QString ApertureRadius;
    QString ApertureDepth;
    QString SlitHeight;
    QString SlitLength;
    QString SlitDepth;
};

struct TMainReportInput {
    TPageHeaderInput Header;
    TReportConstruction Construction;
    TConstructionTextInput Text;
    TMainResultsInput Results;
    TLeakReportInput Leak;
    TChartData Chart;
    // The report shows the leak alone: a leak the calculation takes, shown alone.
    bool LeakOnly = false;
    TUiTexts Texts;
    TUnitSystem Units;
    char DecimalSeparator = '.';
};

// What the report takes from outside the program's state.
struct TReportEnvironment {
    QDate Today;
    QString ProjectFileName; // full path or name of the project; only its name is printed
    QString ProgramFolder;
};

// The main report of the construction document as the last calculation left it. `chart`
// is the chart of that calculation (PlotResults); the job header is the project's.
TMainReportInput MainReportInputOf(const TSession& session, const TConstructionDoc& doc,
                                   const TCalcOutput& output, const TChartData& chart,
                                   const TReportEnvironment& environment);

// Today's date as the report prints it: day without leading zero, the short month name in the
// report's language (LanguageIndexValue), two-digit year: "14 déc. 26" in French.
QString ReportDateText(const QDate& date, int languageIndex);

} // namespace sorvo
