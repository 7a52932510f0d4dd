#include "changelanguage.h"
#include "uitexts.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace sorvo;

namespace {

struct Texts {
    TUiTexts ui;
    TReportTexts report;
};

Texts English(const TLanguageInputs& in = {}) {
    Texts t;
    SetEnglish(in, t.ui, t.report);
    return t;
}

TLanguageInputs Imperial() {
    TLanguageInputs in;
    in.Units = SetUnitSystem(static_cast<std::uint8_t>(Units::inches));
    return in;
}

// Every text set to a marker, as if another language had been applied before.
Texts Stale() {
    Texts t;
    for (const auto& key : UiTextKeys) t.ui.*key.Member = QStringLiteral("stale");
    for (const auto& key : ReportTextKeys) t.report.*key.Member = QStringLiteral("stale");
    return t;
}

} // namespace

TEST(UiTexts, KeyTableNamesEveryMemberOnce) {
    // A member missing from the table would escape the coverage checks below.
    EXPECT_EQ(sizeof(TUiTexts), UiTextKeys.size() * sizeof(QString));
    EXPECT_EQ(sizeof(TReportTexts), ReportTextKeys.size() * sizeof(QString));
    std::set<std::string> names;
    TUiTexts probe;
    for (std::size_t i = 0; i < UiTextKeys.size(); ++i) {
        EXPECT_TRUE(names.insert(UiTextKeys[i].Name).second) << UiTextKeys[i].Name;
        EXPECT_EQ(std::string(UiTextKeys[i].Name).rfind("Txt", 0), 0u) << UiTextKeys[i].Name;
        probe.*UiTextKeys[i].Member = QString::number(i);
    }
    // Distinct members: each still holds its own mark.
    for (std::size_t i = 0; i < UiTextKeys.size(); ++i)
        EXPECT_EQ(probe.*UiTextKeys[i].Member, QString::number(i)) << UiTextKeys[i].Name;
}

TEST(UiTexts, EmptyUntilALanguageIsApplied) {
    const TUiTexts ui;
    const TReportTexts report;
    for (const auto& key : UiTextKeys) EXPECT_TRUE((ui.*key.Member).isEmpty()) << key.Name;
    for (const auto& key : ReportTextKeys) EXPECT_TRUE((report.*key.Member).isEmpty()) << key.Name;
}

TEST(EnglishTexts, SetEveryKeyAndReportTextForEveryStandardAndRainType) {
    for (bool criteria : {false, true}) {
        for (std::uint8_t rain = 0; rain <= 3; ++rain) {
            TLanguageInputs in;
            in.Criteria = criteria;
            in.RainOutPut = rain;
            for (const TLanguageInputs& units : {in, [&] {
                                                     TLanguageInputs imp = Imperial();
                                                     imp.Criteria = criteria;
                                                     imp.RainOutPut = rain;
                                                     return imp;
                                                 }()}) {
                const Texts t = English(units);
                for (const auto& key : UiTextKeys)
                    EXPECT_FALSE((t.ui.*key.Member).isEmpty())
                        << key.Name << " criteria " << criteria << " rain " << int(rain);
                for (const auto& key : ReportTextKeys)
                    EXPECT_FALSE((t.report.*key.Member).isEmpty()) << key.Name;
            }
        }
    }
}

TEST(EnglishTexts, ExactTexts) {
    const Texts t = English();
    const TUiTexts& T = t.ui;
    struct Case {
        const char* name;
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {"TxtSoundInsulationPrediction", T.TxtSoundInsulationPrediction,
         "Sound Insulation Prediction"},
        {"TxtImpactSoundPrediction", T.TxtImpactSoundPrediction, "Impact Sound Prediction"},
        {"TxtRainfallNoisePrediction", T.TxtRainfallNoisePrediction, "Rainfall Noise Prediction"},
        {"TxtPanel2", T.TxtPanel2, "Panel 2"},
        {"TxtPanel3", T.TxtPanel3, "Panel 3"},
        {"TxtArea", T.TxtArea, "Area"},
        {"TxtArea2", T.TxtArea2, "Area"},
        {"TxtPleaseInputElementArea", T.TxtPleaseInputElementArea, "Please input element area"},
        {"TxtLeakDepthMustBeGreaterThanZero", T.TxtLeakDepthMustBeGreaterThanZero,
         "Leak depth must be greater than zero"},
        {"TxtLaboratoryRainfallISO14018", T.TxtLaboratoryRainfallISO14018,
         "Laboratory rainfall (ISO 140-18)"},
        {"TxtNaturalRain", T.TxtNaturalRain, "Natural Rain"},
        {"TxtInputCaption", T.TxtInputCaption, "Input caption"},
        {"TxtCaptionForConstruction", T.TxtCaptionForConstruction, "caption for construction"},
        {"TxtSaveAs", T.TxtSaveAs, "Save As"},
        {"TxtPDFSaveAs", T.TxtPDFSaveAs, "PDF Save As"},
        {"TxtFrequencyHz", T.TxtFrequencyHz, "frequency (Hz)"},
        {"TxtRegions", T.TxtRegions, "Regions"},
        {"TxtAllRegions", T.TxtAllRegions, "All regions"},
        {"TxtAlwaysShowThisMessage", T.TxtAlwaysShowThisMessage, "Always show this message"},
        {"TxtNoElasticOrStiffCoreInLayer", T.TxtNoElasticOrStiffCoreInLayer,
         "Sorry, you can not have Elastic or Stiff core materials in this layer"},
        {"TxtJoistDepthLinkedToAirGap", T.TxtJoistDepthLinkedToAirGap,
         "Joist deph is linked to air gap depth.  Joist depth will not be updated."},
        {"TxtUncheckHideMessageChangeRainType", T.TxtUncheckHideMessageChangeRainType,
         "(Uncheck to hide message and change rain type)"},
        {"TxtGlazingPageCaption", T.TxtGlazingPageCaption, "Glazing"},
        {"TxtPorousMaterialPageCaption", T.TxtPorousMaterialPageCaption, "Porous Material"},
        {"TxtSettings", T.TxtSettings, "Settings..."},
        {"TxtPoissonsRatio", T.TxtPoissonsRatio, "Poissons Ratio"},
        {"TxtSorvoMaterialsEditor", T.TxtSorvoMaterialsEditor, "SORVO Materials Editor"},
        {"TxtOutdoorToIndoorSoundTransmissionCalculation",
         T.TxtOutdoorToIndoorSoundTransmissionCalculation,
         "Outdoor To Indoor Sound Transmission Calculation"},
        // The seventeen regions.
        {"TxtAustralia", T.TxtAustralia, "Australia"},
        {"TxtBelgium", T.TxtBelgium, "Belgium"},
        {"TxtChile", T.TxtChile, "Chile"},
        {"TxtChina", T.TxtChina, "China"},
        {"TxtFrance", T.TxtFrance, "France"},
        {"TxtGermany", T.TxtGermany, "Germany"},
        {"TxtHongKong", T.TxtHongKong, "Hong Kong"},
        {"TxtIndia", T.TxtIndia, "India"},
        {"TxtItaly", T.TxtItaly, "Italy"},
        {"TxtKorea", T.TxtKorea, "Korea"},
        {"TxtTheNetherlands", T.TxtTheNetherlands, "The Netherlands"},
        {"TxtNewZealand", T.TxtNewZealand, "New Zealand"},
        {"TxtPoland", T.TxtPoland, "Poland"},
        {"TxtSpain", T.TxtSpain, "Spain"},
        {"TxtSweden", T.TxtSweden, "Sweden"},
        {"TxtUK", T.TxtUK, "U.K."},
        {"TxtUSA", T.TxtUSA, "U.S.A"},
        // Leading and trailing blanks that readers join on.
        {"TxtLeakArea", T.TxtLeakArea, "Leak area  "},
        {"TxtPanelArea", T.TxtPanelArea, "Panel area  "},
        {"TxtFlowResistivity", T.TxtFlowResistivity, "Flow Resistivity  "},
        {"TxtFlowResistivity2", T.TxtFlowResistivity2, "Flow Resistivity  "},
        {"TxtThickness", T.TxtThickness, "Thickness "},
        {"TxtSurfaceMass", T.TxtSurfaceMass, "Surface Mass "},
        {"TxtCriticalFreq", T.TxtCriticalFreq, "Critical Freq "},
        {"TxtMassAirMass", T.TxtMassAirMass, "Mass-air-mass "},
        {"TxtYoungsModulus", T.TxtYoungsModulus, "Youngs Modulus "},
        {"TxtList", T.TxtList, " list"},
        {"TxtMustBeGreaterThan", T.TxtMustBeGreaterThan, " must be greater than"},
        {"TxtWith", T.TxtWith, "With "},
        {"TxtWarningNumberOfItemsCannotExceed", T.TxtWarningNumberOfItemsCannotExceed,
         "Warning: Number of items cannot exceed "},
        {"TxtIncidentAngle", T.TxtIncidentAngle, QString::fromUtf8("Incident Angle \u00B0")},
        // Line breaks inside texts.
        {"TxtTripleGlazingNotValidated", T.TxtTripleGlazingNotValidated,
         "Triple glazing has not been validated with glazing thickness > 7.5 mm\r"
         "Treat answers with caution"},
        {"TxtFloorCoversNotValidatedLightweight", T.TxtFloorCoversNotValidatedLightweight,
         "Floor covers not yet validated \r for light weight floors"},
        {"TxtCompositeTLCalculatorFull", T.TxtCompositeTLCalculatorFull,
         "The Composite TL Calculator is full.\nAll 14 rows contain data."},
        {"TxtCompositeTLNewCalculationNextTime", T.TxtCompositeTLNewCalculationNextTime,
         "Next time the Composite TL Calculator is opened,\na new calculation will be started"},
        {"TxtNaturalRainDropsNote", T.TxtNaturalRainDropsNote,
         "Natural rain comprises a range of different drop sizes.\n\n"
         "The area of Natural rainfall is equal to the area of the Roof."},
        // Texts composed from other keys.
        {"TxtPleaseNoteLessAccurateForThickFloors", T.TxtPleaseNoteLessAccurateForThickFloors,
         "Please note: Impact Sound Prediction is less accurate for thick light weight floors."},
        {"TxtChangeToLaboratoryRainQuestion", T.TxtChangeToLaboratoryRainQuestion,
         "Would you like to change to Laboratory rainfall (ISO 140-18)?"},
        {"TxtChangeToNaturalRainQuestion", T.TxtChangeToNaturalRainQuestion,
         "Would you like to change to Natural Rain?"},
        {"TxtLaboratoryRainDropsNote", T.TxtLaboratoryRainDropsNote,
         "Laboratory rainfall (ISO 140-18) comprises drops which are the same size.\n\n"
         "The area of Laboratory rainfall (ISO 140-18) is standardised to "},
        {"TxtWelcomeSelectRegions", T.TxtWelcomeSelectRegions,
         "Welcome to SORVO Version 7.0.13\nPlease select your region(s):"},
        {"TxtZGirtJoistSelected", T.TxtZGirtJoistSelected,
         "ZGirt Joist selected.  Joist width is now set to 19  mm "},
        {"TxtJoistWidthMustBeGreaterThan", T.TxtJoistWidthMustBeGreaterThan,
         "Joist width must be greater than 19  mm and less than 300  mm "},
        {"TxtFileName", T.TxtFileName, "File Name"},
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
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(T.TxtIncidentAngle.size(), 16); // the degree sign is one character
    EXPECT_FALSE(t.report.CopyrightText.contains('\n'));
}

TEST(EnglishTexts, RatingStandardChoosesItsTexts) {
    TLanguageInputs astm;
    astm.Criteria = true;
    const Texts a = English(astm);
    EXPECT_EQ(a.ui.TxtTransmissionLossDB, "Transmission Loss(dB)");
    EXPECT_EQ(a.ui.TxtReferenceCurve, "Reference Curve");
    EXPECT_EQ(a.ui.TxtNormalisedImpactSoundPressureLevelDB,
              "Normalised Impact Sound Pressure level (dB)");

    const Texts i = English();
    EXPECT_EQ(i.ui.TxtTransmissionLossDB, "Sound Reduction Index(dB)");
    EXPECT_EQ(i.ui.TxtReferenceCurve, "Reference curve");
    EXPECT_EQ(i.ui.TxtNormalisedImpactSoundPressureLevelDB,
              "Normalised Impact Sound Pressure level (dB)");
}

TEST(EnglishTexts, RainLevelTitleFollowsRainResultType) {
    const char* expected[] = {"Sound Intensity Level (dB)", "Sound Power Level (Input dB)",
                              "Sound Power Level (Output dB)", "Sound Pressure Level (Lprev dB)"};
    for (std::uint8_t rain = 0; rain <= 3; ++rain) {
        TLanguageInputs in;
        in.RainOutPut = rain;
        EXPECT_EQ(English(in).ui.TxtRainLevelTitle, expected[rain]) << int(rain);
    }
    // An unknown type keeps the title the texts had: empty at start, else the previous one.
    TLanguageInputs unknown;
    unknown.RainOutPut = 4;
    EXPECT_TRUE(English(unknown).ui.TxtRainLevelTitle.isEmpty());
    Texts t;
    TLanguageInputs lprev;
    lprev.RainOutPut = 3;
    SetEnglish(lprev, t.ui, t.report);
    unknown.RainOutPut = 255;
    SetEnglish(unknown, t.ui, t.report);
    EXPECT_EQ(t.ui.TxtRainLevelTitle, "Sound Pressure Level (Lprev dB)");
}

TEST(EnglishTexts, ImperialLengthsAndUnitText) {
    const Texts t = English(Imperial());
    // 0.019 m and 0.3 m in inches with no decimals; two blanks before "in", one after.
    EXPECT_EQ(t.ui.TxtJoistWidthMustBeGreaterThan,
              "Joist width must be greater than 1  in and less than 12  in ");
    EXPECT_EQ(t.ui.TxtZGirtJoistSelected,
              "ZGirt Joist selected.  Joist width is now set to 1  in ");
}

TEST(EnglishTexts, InsertedTextsAreTakenLiterally) {
    // A '%' inside an inserted value must not be read as a further placeholder.
    TLanguageInputs in;
    in.Version = "%2";
    in.Release = 7;
    in.Units.ThicknessUnitText = " %1 ";
    const Texts t = English(in);
    EXPECT_EQ(t.ui.TxtWelcomeSelectRegions,
              "Welcome to SORVO Version %2.7\nPlease select your region(s):");
    EXPECT_EQ(t.ui.TxtJoistWidthMustBeGreaterThan,
              "Joist width must be greater than 19  %1 and less than 300  %1 ");
}

TEST(EnglishTexts, ApplyingAgainGivesTheSameTexts) {
    for (const TLanguageInputs& in : {TLanguageInputs{}, Imperial()}) {
        const Texts once = English(in);
        Texts twice = once;
        SetEnglish(in, twice.ui, twice.report);
        EXPECT_TRUE(twice.ui == once.ui);
        EXPECT_TRUE(twice.report == once.report);

        // Over another language's texts English leaves nothing of them behind.
        Texts over = Stale();
        SetEnglish(in, over.ui, over.report);
        EXPECT_TRUE(over.ui == once.ui);
        EXPECT_TRUE(over.report == once.report);
    }
}

TEST(EnglishTexts, ReportTitleIsResetAndCopiesAreCopies) {
    Texts t = English();
    t.report.ReportTitle = t.ui.TxtRainfallNoisePrediction; // a roof was shown since
    t.ui.TxtSoundInsulationPrediction += "!";               // a copy does not follow its source
    EXPECT_EQ(t.report.ReportTitle, "Rainfall Noise Prediction");
    SetEnglish({}, t.ui, t.report);
    EXPECT_EQ(t.report.ReportTitle, "Sound Insulation Prediction");
    EXPECT_EQ(t.ui.TxtFileName, t.report.FileNameLabel);
}

TEST(ChangeLanguage, EnglishIndexAppliesTheEnglishTable) {
    Texts t = Stale();
    TLanguageSwitch language;
    ChangeLanguage(LanguageEnglish, {}, t.ui, t.report, language);
    const Texts english = English();
    EXPECT_TRUE(t.ui == english.ui);
    EXPECT_TRUE(t.report == english.report);
}

TEST(ChangeLanguage, IndexWithoutATableChangesNothing) {
    for (int index : {-1, 7, 8, 127, 128, 255, 256}) {
        TLanguageSwitch language;
        Texts fresh;
        ChangeLanguage(index, {}, fresh.ui, fresh.report, language);
        EXPECT_TRUE(fresh.ui == TUiTexts{}) << index;
        EXPECT_TRUE(fresh.report == TReportTexts{}) << index;

        Texts applied = English();
        const Texts before = applied;
        ChangeLanguage(index, {}, applied.ui, applied.report, language);
        EXPECT_TRUE(applied.ui == before.ui) << index;
        EXPECT_TRUE(applied.report == before.report) << index;
    }
}
