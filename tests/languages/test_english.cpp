/*
 * Checks that the English texts are complete and correct, from the key tables that list them up to
 * the finished wording. Most tests call English(), which runs SetEnglish on empty texts, so a text
 * that was left out shows up as an empty string; Stale() gives texts filled with a marker, so
 * leftovers show up as well. The coverage tests walk the texts through ForEachUiText and
 * ReportTextKeys and see only what those tables list, which is why the tables themselves are
 * checked against the sizes of the structures. The tests at the end go through ChangeLanguage and
 * compare its result with that of SetEnglish, or with the texts as they were before the call.
 */
#include "changelanguage.h"
#include "uitexts.h"
#include "uitexts_calculation.h"
#include "uitexts_calculators.h"
#include "uitexts_mainwindow.h"
#include "uitexts_materials.h"
#include "uitexts_properties.h"
#include "uitexts_regions.h"
#include "uitexts_reportpages.h"
#include "uitexts_settings.h"
#include "uitexts_shared.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

using namespace sorvo;

namespace {

// SetEnglish and ChangeLanguage fill both halves in one call, so the tests keep and compare them
// as a pair. Copying the struct takes a snapshot that later calls on the original must not alter.
struct Texts {
    TUiTexts ui;
    TReportTexts report;
};

// Starts from default-constructed texts, so whatever SetEnglish does not write stays empty instead
// of holding an earlier value. The default inputs measure in millimetres, which is why ExactTexts
// expects "19  mm ".
Texts English(const TLanguageInputs& in = {}) {
    Texts t;
    SetEnglish(in, t.ui, t.report);
    return t;
}

// SetUnitSystem takes the raw number of the unit system, hence the cast. Only Units differs from
// the default inputs, so a difference from the result of English() comes from the units alone.
TLanguageInputs Imperial() {
    TLanguageInputs in;
    in.Units = SetUnitSystem(static_cast<std::uint8_t>(Units::inches));
    return in;
}

// Every text set to a marker, as if another language had been applied before.
Texts Stale() {
    Texts t;
    // The key tables drive the filling: a member without a row would stay empty here and be passed
    // over by the coverage checks too, so those tables have to be complete for this helper to be
    // of use.
    ForEachUiText(t.ui, [](const char*, QString& text) { text = QStringLiteral("stale"); });
    // key.Member is a pointer to a member, and the plain dot binds tighter than .*, so this reads
    // as t.report.*(key.Member) and writes to the field of this object.
    for (const auto& key : ReportTextKeys) t.report.*key.Member = QStringLiteral("stale");
    return t;
}

} // namespace

// A part's member missing from its key table would escape the coverage checks below.
template <class TPart, std::size_t N>
std::size_t ExpectEveryMemberKeyed(const std::array<TUiTextKey<TPart>, N>& keys) {
    // Relies on a part holding nothing but QString members: ten of them take ten times
    // sizeof(QString), and a table with nine rows is then one QString short. A duplicate row that
    // stands in for a missing one keeps the size right, so the caller has to look for duplicates
    // itself.
    EXPECT_EQ(sizeof(TPart), keys.size() * sizeof(QString));
    // Returned so that the caller can add up the parts and compare the sum with the number of
    // different names found.
    return keys.size();
}

// A key table that lacks a row fails the check each table's header makes of itself.
TEST(UiTexts, AKeyTableLackingARowFailsItsCheck) {
    // Drops the first row: row i of the copy is row i + 1 of the table, so the last index read is
    // SettingsTextKeys.size() - 1. The lambda is evaluated while compiling because static_assert
    // needs a constant.
    constexpr auto lacking = [] {
        std::array<TUiTextKey<TSettingsTexts>, SettingsTextKeys.size() - 1> keys{};
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = SettingsTextKeys[i + 1];
        return keys;
    }();
    // A failure here stops the build, so nothing is left to check at run time. The second
    // assertion shows that KeysEveryText does not simply turn down whatever it is given.
    static_assert(!KeysEveryText(lacking));
    static_assert(KeysEveryText(SettingsTextKeys));
}

// Three checks work together: the sizes show that a table has as many rows as its part has
// members, the set shows that no name occurs twice, and the marks show that no two rows lead to
// the same member. Leave one out and a duplicate row could hide a forgotten member.
TEST(UiTexts, KeyTableNamesEveryMemberOnce) {
    const std::size_t keys =
        ExpectEveryMemberKeyed(CalculationTextKeys) + ExpectEveryMemberKeyed(MainWindowTextKeys) +
        ExpectEveryMemberKeyed(MaterialsTextKeys) + ExpectEveryMemberKeyed(PropertiesTextKeys) +
        ExpectEveryMemberKeyed(CalculatorsTextKeys) + ExpectEveryMemberKeyed(SettingsTextKeys) +
        ExpectEveryMemberKeyed(RegionsTextKeys) + ExpectEveryMemberKeyed(ReportPagesTextKeys) +
        ExpectEveryMemberKeyed(SharedTextKeys);
    // The report texts have a table of their own that ForEachUiText does not walk here, so they
    // are checked by size alone and stay out of the sum in keys.
    EXPECT_EQ(sizeof(TReportTexts), ReportTextKeys.size() * sizeof(QString));
    std::set<std::string> names;
    TUiTexts probe;
    int mark = 0;
    ForEachUiText(probe, [&](const char* key, QString& text) {
        // The second value returned by insert is false when the name is already in the set, so a
        // duplicate is reported at the key that repeats it.
        EXPECT_TRUE(names.insert(key).second) << key;
        // With position 0, rfind can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(std::string(key).rfind("Txt", 0), 0u) << key;
        // The texts receive "0", "1", "2" and so on in the order of the walk. If two rows shared a
        // member, the later mark would overwrite the earlier one and the second walk would find
        // it.
        text = QString::number(mark++);
    });
    // A part that ForEachUiText skipped would leave fewer names here than the tables have rows.
    EXPECT_EQ(names.size(), keys);
    // Distinct members: each still holds its own mark.
    mark = 0;
    // as_const makes the walk hand out const texts, so reading is tested as well as writing. The
    // marks agree only if both walks go in the same order.
    ForEachUiText(std::as_const(probe), [&](const char* key, const QString& text) {
        EXPECT_EQ(text, QString::number(mark++)) << key;
    });
}

// The parts are reached through ->, so a copy that took over only the pointers would share its
// texts with the original. Copy construction and copy assignment are tried separately, since each
// could go wrong alone.
TEST(UiTexts, ACopyHoldsItsOwnTexts) {
    TUiTexts a;
    TReportTexts report;
    SetEnglish({}, a, report);
    TUiTexts b = a;
    EXPECT_TRUE(b == a);
    b.Shared->TxtOK = QStringLiteral("changed");
    b.Regions->TxtKorea.clear();
    EXPECT_FALSE(b == a);
    // The expected texts are spelled out because the inequality above shows only that the two
    // differ, not that a was left alone.
    EXPECT_EQ(a.Shared->TxtOK, QStringLiteral("OK"));
    EXPECT_EQ(a.Regions->TxtKorea, QStringLiteral("Korea"));
    TUiTexts c;
    // c exists already, so this takes the assignment operator, whereas b was made by the copy
    // constructor.
    c = b;
    EXPECT_TRUE(c == b);
    c.Regions->TxtKorea = QStringLiteral("again");
    // The Korean text was cleared in b before the assignment. If c shared its part with b, this
    // text would now read "again".
    EXPECT_TRUE(b.Regions->TxtKorea.isEmpty());
}

// A default-constructed object can be walked at once, so its parts have to exist before a language
// is applied.
TEST(UiTexts, EmptyUntilALanguageIsApplied) {
    const TUiTexts ui;
    const TReportTexts report;
    ForEachUiText(ui,
                  [](const char* key, const QString& text) { EXPECT_TRUE(text.isEmpty()) << key; });
    // The parentheses are needed: without them .isEmpty() would be applied to key.Member, the
    // pointer, and not to the text it selects.
    for (const auto& key : ReportTextKeys) EXPECT_TRUE((report.*key.Member).isEmpty()) << key.Name;
}

// Two standards, four rain types and two unit systems make 16 combinations. A text that depends on
// one of these inputs could be empty in a single combination, so all of them are run.
TEST(EnglishTexts, SetEveryKeyAndReportTextForEveryStandardAndRainType) {
    for (bool criteria : {false, true}) {
        for (std::uint8_t rain = 0; rain <= 3; ++rain) {
            TLanguageInputs in;
            in.Criteria = criteria;
            in.RainOutPut = rain;
            // The list holds the current inputs and the same ones in imperial units. It lives
            // until the inner loop ends, so the reference stays valid throughout.
            for (const TLanguageInputs& units : {in, [&] {
                                                     TLanguageInputs imp = Imperial();
                                                     imp.Criteria = criteria;
                                                     imp.RainOutPut = rain;
                                                     return imp;
                                                 }()}) {
                const Texts t = English(units);
                // The rain type is a std::uint8_t, which a stream would print as a character, so
                // the message converts it to int.
                ForEachUiText(t.ui, [&](const char* key, const QString& text) {
                    EXPECT_FALSE(text.isEmpty())
                        << key << " criteria " << criteria << " rain " << int(rain);
                });
                for (const auto& key : ReportTextKeys)
                    EXPECT_FALSE((t.report.*key.Member).isEmpty()) << key.Name;
            }
        }
    }
}

TEST(EnglishTexts, ExactTexts) {
    const Texts t = English();
    const TUiTexts& T = t.ui;
    // The name serves only the failure message. Actual and expected are paired by hand, so a new
    // row must name the same member in both places.
    struct Case {
        const char* name;
        QString actual;
        QString expected;
    };
    // The comparison is exact: a blank at either end, or \r where another text has \n, is part of
    // the expected value. Expected texts are typed out and not taken from the tables, so a change
    // of wording has to be made here as well.
    const Case cases[] = {
        {"TxtSoundInsulationPrediction", T.Shared->TxtSoundInsulationPrediction,
         "Sound Insulation Prediction"},
        {"TxtImpactSoundPrediction", T.Calculation->TxtImpactSoundPrediction,
         "Impact Sound Prediction"},
        {"TxtRainfallNoisePrediction", T.Calculation->TxtRainfallNoisePrediction,
         "Rainfall Noise Prediction"},
        {"TxtPanel2", T.Shared->TxtPanel2, "Panel 2"},
        {"TxtPanel3", T.Shared->TxtPanel3, "Panel 3"},
        {"TxtArea", T.Calculation->TxtArea, "Area"},
        {"TxtArea2", T.Shared->TxtArea2, "Area"},
        {"TxtPleaseInputElementArea", T.Calculation->TxtPleaseInputElementArea,
         "Please input element area"},
        {"TxtLeakDepthMustBeGreaterThanZero", T.Calculation->TxtLeakDepthMustBeGreaterThanZero,
         "Leak depth must be greater than zero"},
        {"TxtLaboratoryRainfallISO14018", T.Shared->TxtLaboratoryRainfallISO14018,
         "Laboratory rainfall (ISO 140-18)"},
        {"TxtNaturalRain", T.Shared->TxtNaturalRain, "Natural Rain"},
        {"TxtInputCaption", T.MainWindow->TxtInputCaption, "Input caption"},
        {"TxtCaptionForConstruction", T.MainWindow->TxtCaptionForConstruction,
         "caption for construction"},
        {"TxtSaveAs", T.MainWindow->TxtSaveAs, "Save As"},
        {"TxtPDFSaveAs", T.ReportPages->TxtPDFSaveAs, "PDF Save As"},
        {"TxtFrequencyHz", T.Shared->TxtFrequencyHz, "frequency (Hz)"},
        {"TxtRegions", T.Shared->TxtRegions, "Regions"},
        {"TxtAllRegions", T.Shared->TxtAllRegions, "All regions"},
        {"TxtAlwaysShowThisMessage", T.Calculation->TxtAlwaysShowThisMessage,
         "Always show this message"},
        {"TxtNoElasticOrStiffCoreInLayer", T.Calculation->TxtNoElasticOrStiffCoreInLayer,
         "Sorry, you can not have Elastic or Stiff core materials in this layer"},
        {"TxtJoistDepthLinkedToAirGap", T.Properties->TxtJoistDepthLinkedToAirGap,
         "Joist deph is linked to air gap depth.  Joist depth will not be updated."},
        {"TxtUncheckHideMessageChangeRainType", T.Calculation->TxtUncheckHideMessageChangeRainType,
         "(Uncheck to hide message and change rain type)"},
        {"TxtGlazingPageCaption", T.Materials->TxtGlazingPageCaption, "Glazing"},
        {"TxtPorousMaterialPageCaption", T.Materials->TxtPorousMaterialPageCaption,
         "Porous Material"},
        {"TxtSettings", T.MainWindow->TxtSettings, "Settings..."},
        {"TxtPoissonsRatio", T.Materials->TxtPoissonsRatio, "Poissons Ratio"},
        {"TxtSorvoMaterialsEditor", T.Shared->TxtSorvoMaterialsEditor, "SORVO Materials Editor"},
        {"TxtOutdoorToIndoorSoundTransmissionCalculation",
         T.ReportPages->TxtOutdoorToIndoorSoundTransmissionCalculation,
         "Outdoor To Indoor Sound Transmission Calculation"},
        // The seventeen regions.
        {"TxtAustralia", T.Regions->TxtAustralia, "Australia"},
        {"TxtBelgium", T.Regions->TxtBelgium, "Belgium"},
        {"TxtChile", T.Regions->TxtChile, "Chile"},
        {"TxtChina", T.Regions->TxtChina, "China"},
        {"TxtFrance", T.Regions->TxtFrance, "France"},
        {"TxtGermany", T.Regions->TxtGermany, "Germany"},
        {"TxtHongKong", T.Regions->TxtHongKong, "Hong Kong"},
        {"TxtIndia", T.Regions->TxtIndia, "India"},
        {"TxtItaly", T.Regions->TxtItaly, "Italy"},
        {"TxtKorea", T.Regions->TxtKorea, "Korea"},
        {"TxtTheNetherlands", T.Regions->TxtTheNetherlands, "The Netherlands"},
        {"TxtNewZealand", T.Regions->TxtNewZealand, "New Zealand"},
        {"TxtPoland", T.Regions->TxtPoland, "Poland"},
        {"TxtSpain", T.Regions->TxtSpain, "Spain"},
        {"TxtSweden", T.Regions->TxtSweden, "Sweden"},
        {"TxtUK", T.Regions->TxtUK, "U.K."},
        {"TxtUSA", T.Regions->TxtUSA, "U.S.A"},
        // Leading and trailing blanks that readers join on.
        {"TxtLeakArea", T.Calculation->TxtLeakArea, "Leak area  "},
        {"TxtPanelArea", T.Calculation->TxtPanelArea, "Panel area  "},
        {"TxtFlowResistivity", T.Shared->TxtFlowResistivity, "Flow Resistivity  "},
        {"TxtFlowResistivity2", T.Shared->TxtFlowResistivity2, "Flow Resistivity  "},
        {"TxtThickness", T.Shared->TxtThickness, "Thickness "},
        {"TxtSurfaceMass", T.Shared->TxtSurfaceMass, "Surface Mass "},
        {"TxtCriticalFreq", T.Shared->TxtCriticalFreq, "Critical Freq "},
        {"TxtMassAirMass", T.Calculation->TxtMassAirMass, "Mass-air-mass "},
        {"TxtYoungsModulus", T.Shared->TxtYoungsModulus, "Youngs Modulus "},
        {"TxtList", T.Materials->TxtList, " list"},
        {"TxtMustBeGreaterThan", T.Calculation->TxtMustBeGreaterThan, " must be greater than"},
        {"TxtWith", T.Calculation->TxtWith, "With "},
        {"TxtWarningNumberOfItemsCannotExceed", T.Materials->TxtWarningNumberOfItemsCannotExceed,
         "Warning: Number of items cannot exceed "},
        {"TxtIncidentAngle", T.Shared->TxtIncidentAngle,
         QString::fromUtf8("Incident Angle \u00B0")},
        // Line breaks inside texts.
        {"TxtTripleGlazingNotValidated", T.Calculation->TxtTripleGlazingNotValidated,
         "Triple glazing has not been validated with glazing thickness > 7.5 mm\r"
         "Treat answers with caution"},
        {"TxtFloorCoversNotValidatedLightweight",
         T.Calculation->TxtFloorCoversNotValidatedLightweight,
         "Floor covers not yet validated \r for light weight floors"},
        {"TxtCompositeTLCalculatorFull", T.Calculation->TxtCompositeTLCalculatorFull,
         "The Composite TL Calculator is full.\nAll 14 rows contain data."},
        {"TxtCompositeTLNewCalculationNextTime",
         T.Calculators->TxtCompositeTLNewCalculationNextTime,
         "Next time the Composite TL Calculator is opened,\na new calculation will be started"},
        {"TxtNaturalRainDropsNote", T.Calculation->TxtNaturalRainDropsNote,
         "Natural rain comprises a range of different drop sizes.\n\n"
         "The area of Natural rainfall is equal to the area of the Roof."},
        // Texts composed from other keys.
        {"TxtPleaseNoteLessAccurateForThickFloors",
         T.Calculation->TxtPleaseNoteLessAccurateForThickFloors,
         "Please note: Impact Sound Prediction is less accurate for thick light weight floors."},
        {"TxtChangeToLaboratoryRainQuestion", T.Calculation->TxtChangeToLaboratoryRainQuestion,
         "Would you like to change to Laboratory rainfall (ISO 140-18)?"},
        {"TxtChangeToNaturalRainQuestion", T.Calculation->TxtChangeToNaturalRainQuestion,
         "Would you like to change to Natural Rain?"},
        {"TxtLaboratoryRainDropsNote", T.Calculation->TxtLaboratoryRainDropsNote,
         "Laboratory rainfall (ISO 140-18) comprises drops which are the same size.\n\n"
         "The area of Laboratory rainfall (ISO 140-18) is standardised to "},
        {"TxtWelcomeSelectRegions", T.Materials->TxtWelcomeSelectRegions,
         "Welcome to SORVO Version 7.0.13\nPlease select your region(s):"},
        {"TxtZGirtJoistSelected", T.Calculation->TxtZGirtJoistSelected,
         "ZGirt Joist selected.  Joist width is now set to 19  mm "},
        {"TxtJoistWidthMustBeGreaterThan", T.Properties->TxtJoistWidthMustBeGreaterThan,
         "Joist width must be greater than 19  mm and less than 300  mm "},
        {"TxtFileName", T.Calculators->TxtFileName, "File Name"},
        // The twelve report texts, but the owner line whose wording is ours.
        {"ReportTitle", t.report.ReportTitle, "Sound Insulation Prediction"},
        {"ErrorMarginAirborne", t.report.ErrorMarginAirborne,
         "Margin of error is generally within "},
        {"ErrorMarginImpact", t.report.ErrorMarginImpact,
         "Margin of error for Impact Sound Prediction is generally within "},
        {"ErrorMarginRain", t.report.ErrorMarginRain,
         "Margin of error for Rainfall Noise Prediction is generally within "},
        {"JobNameLabel", t.report.JobNameLabel, "Job Name"},
        {"JobNoLabel", t.report.JobNoLabel, "Job No."},
        {"DateLabel", t.report.DateLabel, "Date"},
        {"FileNameLabel", t.report.FileNameLabel, "File Name"},
        {"PageNoLabel", t.report.PageNoLabel, "Page No."},
        {"InitialsLabel", t.report.InitialsLabel, "Initials"},
        {"NotesLabel", t.report.NotesLabel, "Notes"},
    };
    // EXPECT_EQ lets the loop run on after a mismatch, so one run lists all the texts that differ.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    // "Incident Angle " has 15 characters and the sign makes 16. Its UTF-8 form takes two bytes,
    // so a text converted byte by byte would come to 17.
    EXPECT_EQ(T.Shared->TxtIncidentAngle.size(), 16); // the degree sign is one character
    // The wording is left out of the table above, so only the shape is checked: no line feed.
    EXPECT_FALSE(t.report.CopyrightText.contains('\n'));
}

// Criteria switches between two sets of captions. The transmission loss caption changes completely
// and the reference curve only by a capital letter, while the impact caption is expected to be the
// same in both, so a mix-up of the sets shows even in a single letter.
TEST(EnglishTexts, RatingStandardChoosesItsTexts) {
    TLanguageInputs astm;
    astm.Criteria = true;
    const Texts a = English(astm);
    EXPECT_EQ(a.ui.Calculation->TxtTransmissionLossDB, "Transmission Loss(dB)");
    EXPECT_EQ(a.ui.Calculation->TxtReferenceCurve, "Reference Curve");
    EXPECT_EQ(a.ui.Calculation->TxtNormalisedImpactSoundPressureLevelDB,
              "Normalised Impact Sound Pressure level (dB)");

    const Texts i = English();
    EXPECT_EQ(i.ui.Calculation->TxtTransmissionLossDB, "Sound Reduction Index(dB)");
    EXPECT_EQ(i.ui.Calculation->TxtReferenceCurve, "Reference curve");
    EXPECT_EQ(i.ui.Calculation->TxtNormalisedImpactSoundPressureLevelDB,
              "Normalised Impact Sound Pressure level (dB)");
}

TEST(EnglishTexts, RainLevelTitleFollowsRainResultType) {
    // The position in this list is the RainOutPut value, so 2 stands for the output power title. A
    // further type needs an entry here and a higher limit in the loop.
    const char* expected[] = {"Sound Intensity Level (dB)", "Sound Power Level (Input dB)",
                              "Sound Power Level (Output dB)", "Sound Pressure Level (Lprev dB)"};
    for (std::uint8_t rain = 0; rain <= 3; ++rain) {
        TLanguageInputs in;
        in.RainOutPut = rain;
        EXPECT_EQ(English(in).ui.Calculation->TxtRainLevelTitle, expected[rain]) << int(rain);
    }
    // An unknown type keeps the title the texts had: empty at start, else the previous one.
    TLanguageInputs unknown;
    // 4 is the first value after the known types, and 255, used further down, is the largest a
    // std::uint8_t can hold.
    unknown.RainOutPut = 4;
    EXPECT_TRUE(English(unknown).ui.Calculation->TxtRainLevelTitle.isEmpty());
    Texts t;
    TLanguageInputs lprev;
    lprev.RainOutPut = 3;
    // SetEnglish is called directly and twice on the same object, because English() begins with
    // empty texts and could not show that an earlier title survives.
    SetEnglish(lprev, t.ui, t.report);
    unknown.RainOutPut = 255;
    SetEnglish(unknown, t.ui, t.report);
    EXPECT_EQ(t.ui.Calculation->TxtRainLevelTitle, "Sound Pressure Level (Lprev dB)");
}

TEST(EnglishTexts, ImperialLengthsAndUnitText) {
    // 0.019 m is 0.748 in and 0.3 m is 11.81 in, so the expected 1 and 12 need rounding to the
    // nearest whole number; cutting off the decimals would give 0 and 11.
    const Texts t = English(Imperial());
    // 0.019 m and 0.3 m in inches with no decimals; two blanks before "in", one after.
    EXPECT_EQ(t.ui.Properties->TxtJoistWidthMustBeGreaterThan,
              "Joist width must be greater than 1  in and less than 12  in ");
    EXPECT_EQ(t.ui.Calculation->TxtZGirtJoistSelected,
              "ZGirt Joist selected.  Joist width is now set to 1  in ");
}

TEST(EnglishTexts, InsertedTextsAreTakenLiterally) {
    // A '%' inside an inserted value must not be read as a further placeholder.
    TLanguageInputs in;
    // If a pattern such as "%1.%2" were filled by two chained arg() calls, the second would find
    // "%2.%2" and produce "7.7". The expected result is "%2.7".
    in.Version = "%2";
    in.Release = 7;
    // The unit occurs twice in the joist text, so a "%1" taken for a placeholder at the first
    // place would disturb the values that follow. The blanks around it belong to the unit text, as
    // they do with the real units.
    in.Units.ThicknessUnitText = " %1 ";
    const Texts t = English(in);
    EXPECT_EQ(t.ui.Materials->TxtWelcomeSelectRegions,
              "Welcome to SORVO Version %2.7\nPlease select your region(s):");
    EXPECT_EQ(t.ui.Properties->TxtJoistWidthMustBeGreaterThan,
              "Joist width must be greater than 19  %1 and less than 300  %1 ");
}

TEST(EnglishTexts, ApplyingAgainGivesTheSameTexts) {
    // Both unit systems are tried because the texts with lengths are built anew at each call.
    for (const TLanguageInputs& in : {TLanguageInputs{}, Imperial()}) {
        const Texts once = English(in);
        Texts twice = once;
        SetEnglish(in, twice.ui, twice.report);
        EXPECT_TRUE(twice.ui == once.ui);
        EXPECT_TRUE(twice.report == once.report);

        // Over another language's texts English leaves nothing of them behind.
        Texts over = Stale();
        // This needs a known rain type, which the default is. With RainOutPut at 4 the rain level
        // title would still read "stale", since an unknown type leaves that text alone.
        SetEnglish(in, over.ui, over.report);
        EXPECT_TRUE(over.ui == once.ui);
        EXPECT_TRUE(over.report == once.report);
    }
}

// The report title is a text of its own: it can be overwritten without touching the interface
// texts, and it returns to the standard title only when SetEnglish runs again.
TEST(EnglishTexts, ReportTitleIsResetAndCopiesAreCopies) {
    Texts t = English();
    t.report.ReportTitle = t.ui.Calculation->TxtRainfallNoisePrediction; // a roof was shown since
    t.ui.Shared->TxtSoundInsulationPrediction += "!"; // a copy does not follow its source
    EXPECT_EQ(t.report.ReportTitle, "Rainfall Noise Prediction");
    // The source of the title now ends in "!". The title must still come out without it, so
    // SetEnglish may not build the title from the old value.
    SetEnglish({}, t.ui, t.report);
    EXPECT_EQ(t.report.ReportTitle, "Sound Insulation Prediction");
    EXPECT_EQ(t.ui.Calculators->TxtFileName, t.report.FileNameLabel);
}

TEST(ChangeLanguage, EnglishIndexAppliesTheEnglishTable) {
    // Starting from the marker shows that the texts were really written: one that ChangeLanguage
    // missed would still read "stale" and differ from English().
    Texts t = Stale();
    TLanguageSwitch language;
    ChangeLanguage(LanguageEnglish, {}, t.ui, t.report, language);
    const Texts english = English();
    EXPECT_TRUE(t.ui == english.ui);
    EXPECT_TRUE(t.report == english.report);
}

TEST(ChangeLanguage, IndexWithoutATableChangesNothing) {
    // The list takes a negative index, the values around the end of the language list, and the
    // edges of a signed and an unsigned byte. An index squeezed into eight bits would turn 256
    // into 0.
    for (int index : {-1, 7, 8, 127, 128, 255, 256}) {
        TLanguageSwitch language;
        // Empty texts must stay empty, so an index without a table may not fall back to English.
        Texts fresh;
        ChangeLanguage(index, {}, fresh.ui, fresh.report, language);
        EXPECT_TRUE(fresh.ui == TUiTexts{}) << index;
        EXPECT_TRUE(fresh.report == TReportTexts{}) << index;

        // Filled texts must stay filled, so the index may not clear them either. Both cases are
        // needed, as each would let the other's mistake pass.
        Texts applied = English();
        const Texts before = applied;
        ChangeLanguage(index, {}, applied.ui, applied.report, language);
        EXPECT_TRUE(applied.ui == before.ui) << index;
        EXPECT_TRUE(applied.report == before.report) << index;
    }
}
