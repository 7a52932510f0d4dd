// The English table. Plain texts first, in the order of the vocabulary's groups; then the
// texts built from other keys, the rating standard, the rain result type, the unit system
// and the version, each after the keys it copies; then the report texts.
#include "changelanguage.h"
#include "numtext.h"
#include "uitexts_calculation.h"
#include "uitexts_calculators.h"
#include "uitexts_mainwindow.h"
#include "uitexts_materials.h"
#include "uitexts_properties.h"
#include "uitexts_regions.h"
#include "uitexts_reportpages.h"
#include "uitexts_settings.h"
#include "uitexts_shared.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

// A length given in metres, shown in the current unit with no decimals ("19" mm, "1" in).
QString LengthText(double metres, const TUnitSystem& units) {
    // The product is the length in the user's unit, rounded to a whole number. With a factor of
    // 1000 the 0.019 m limit gives 19, and with about 39.37 it gives 0.748, which shows as 1. The
    // 0.3 m limit gives 300 or, from 11.81, 12. The result holds digits only, so the caller has to
    // add the unit text itself. It serves messages alone: the rounded figure must not be read back
    // as a limit.
    return QString::fromStdString(FormatFixed(metres * units.LengthFactor, 15, 0, '.'));
}

} // namespace

// Fills both tables in the language installed at the moment of the call, whatever the function's
// name suggests: QCoreApplication::translate returns the translation, or the English source when
// there is none. ChangeLanguage therefore calls it after Install and before Deliver. The groups of
// T are reached through pointers and must exist beforehand. Calling it again is harmless, since
// each field is simply assigned anew; the rain level title is the one field that some inputs leave
// as it was. It tells no window that the texts have changed.
void SetEnglish(const TLanguageInputs& inputs, TUiTexts& T, TReportTexts& R) {
    // Main window and its calculation
    T.Shared->TxtSoundInsulationPrediction = QCoreApplication::translate(
        "Sorvo", "Sound Insulation Prediction", "TxtSoundInsulationPrediction");
    // Two later texts insert this key, the note on thick floors and the error margin for impact
    // sound. It has to be assigned before them, or they would carry the name in the language used
    // before.
    T.Calculation->TxtImpactSoundPrediction =
        QCoreApplication::translate("Sorvo", "Impact Sound Prediction", "TxtImpactSoundPrediction");
    // The error margin for rain inserts this name near the end of the function, so this assignment
    // has to stay ahead of it.
    T.Calculation->TxtRainfallNoisePrediction = QCoreApplication::translate(
        "Sorvo", "Rainfall Noise Prediction", "TxtRainfallNoisePrediction");
    // The source text and the key's name are written as literals in each call because Qt's lupdate
    // tool collects them by reading the source code. With a variable in their place it would find
    // nothing to hand to the translators. The key's name also tells apart entries that share an
    // English text.
    T.Calculation->TxtArea = QCoreApplication::translate("Sorvo", "Area", "TxtArea");
    T.Calculation->TxtPleaseInputElementArea = QCoreApplication::translate(
        "Sorvo", "Please input element area", "TxtPleaseInputElementArea");
    // The space at the end belongs to the source text, and Qt looks a translation up by the exact
    // text. Trimming it here alone would no longer match the translated entry, and the English
    // text would show in the other languages. The same holds for the other texts below that begin
    // or end with spaces.
    T.Shared->TxtSurfaceMass =
        QCoreApplication::translate("Sorvo", "Surface Mass ", "TxtSurfaceMass");
    T.Shared->TxtCriticalFreq =
        QCoreApplication::translate("Sorvo", "Critical Freq ", "TxtCriticalFreq");
    T.Calculation->TxtMassAirMass =
        QCoreApplication::translate("Sorvo", "Mass-air-mass ", "TxtMassAirMass");
    // The two adjacent literals are joined by the compiler, so the lookup uses one text, "...
    // glazing thickness > 7.5 mm\rTreat answers with caution". The \r is part of it, and a
    // translation has to carry its own line break. The 7.5 mm is plain wording, tied to no
    // constant here.
    T.Calculation->TxtTripleGlazingNotValidated =
        QCoreApplication::translate("Sorvo",
                                    "Triple glazing has not been validated with glazing thickness "
                                    "> 7.5 mm\rTreat answers with caution",
                                    "TxtTripleGlazingNotValidated");
    // The 3mm is fixed wording and does not pass through LengthText, so it reads the same in each
    // unit system. Changing the figure changes the source text, and with it the entry that the
    // translations are found by.
    T.Calculation->TxtMinimumAirGapIs3mm =
        QCoreApplication::translate("Sorvo", "Minimum air gap is 3mm", "TxtMinimumAirGapIs3mm");
    T.ReportPages->TxtPDFSaveAs =
        QCoreApplication::translate("Sorvo", "PDF Save As", "TxtPDFSaveAs");
    T.MainWindow->TxtSaveAs = QCoreApplication::translate("Sorvo", "Save As", "TxtSaveAs");
    T.MainWindow->TxtInputCaption =
        QCoreApplication::translate("Sorvo", "Input caption", "TxtInputCaption");
    T.MainWindow->TxtCaptionForConstruction = QCoreApplication::translate(
        "Sorvo", "caption for construction", "TxtCaptionForConstruction");
    T.Calculation->TxtPanelSize =
        QCoreApplication::translate("Sorvo", "Panel Size ", "TxtPanelSize");
    T.Calculation->TxtLeakArea = QCoreApplication::translate("Sorvo", "Leak area  ", "TxtLeakArea");
    T.Calculation->TxtPanelArea =
        QCoreApplication::translate("Sorvo", "Panel area  ", "TxtPanelArea");
    // TxtFlowResistivity2 is assigned from this key further down and has no translation of its
    // own. A change to this text, including its two closing spaces, therefore reaches both keys.
    T.Shared->TxtFlowResistivity =
        QCoreApplication::translate("Sorvo", "Flow Resistivity  ", "TxtFlowResistivity");
    T.Calculation->TxtLeakDepthMustBeGreaterThanZero = QCoreApplication::translate(
        "Sorvo", "Leak depth must be greater than zero", "TxtLeakDepthMustBeGreaterThanZero");
    T.Calculation->TxtTimberJoists =
        QCoreApplication::translate("Sorvo", "Timber Joists", "TxtTimberJoists");
    T.Calculation->TxtZGirtJoists =
        QCoreApplication::translate("Sorvo", "ZGirt Joists", "TxtZGirtJoists");
    T.Shared->TxtCustomJoists =
        QCoreApplication::translate("Sorvo", "Custom Joists", "TxtCustomJoists");
    T.Calculation->TxtMustBeGreaterThan =
        QCoreApplication::translate("Sorvo", " must be greater than", "TxtMustBeGreaterThan");
    // The text begins with a space so that it can follow the name of a quantity directly: "Joist
    // spacing" with this text after it reads "Joist spacing must be greater than zero". Without
    // the space the two words would run together. TxtMustBeGreaterThan above begins the same way
    // but stops before the limit.
    T.Calculation->TxtMustBeGreaterThanZero = QCoreApplication::translate(
        "Sorvo", " must be greater than zero", "TxtMustBeGreaterThanZero");
    T.Calculation->TxtJoistSpacing =
        QCoreApplication::translate("Sorvo", "Joist spacing", "TxtJoistSpacing");
    T.Materials->TxtAbsorptionThickness =
        QCoreApplication::translate("Sorvo", "Absorption thickness", "TxtAbsorptionThickness");
    T.Calculation->TxtWith = QCoreApplication::translate("Sorvo", "With ", "TxtWith");
    T.Calculation->TxtNoElasticOrStiffCoreInLayer = QCoreApplication::translate(
        "Sorvo", "Sorry, you can not have Elastic or Stiff core materials in this layer",
        "TxtNoElasticOrStiffCoreInLayer");
    // The number of rows is spelled out in the sentence and is not taken from a constant. If the
    // calculator's capacity changes, this text and its translations have to change with it.
    T.Calculation->TxtCompositeTLCalculatorFull = QCoreApplication::translate(
        "Sorvo", "The Composite TL Calculator is full.\nAll 14 rows contain data.",
        "TxtCompositeTLCalculatorFull");
    // The words "Natural rain" are written out here, while the laboratory counterpart further down
    // inserts its rain name through %1. Rewording TxtNaturalRain therefore leaves this note as it
    // is, and the two have to be kept in step by hand.
    T.Calculation->TxtNaturalRainDropsNote = QCoreApplication::translate(
        "Sorvo",
        "Natural rain comprises a range of different drop sizes.\n\nThe area of Natural rainfall "
        "is equal to the area of the Roof.",
        "TxtNaturalRainDropsNote");
    T.Calculation->TxtUncheckHideMessageChangeRainType =
        QCoreApplication::translate("Sorvo", "(Uncheck to hide message and change rain type)",
                                    "TxtUncheckHideMessageChangeRainType");
    T.Calculation->TxtFloorCoversNotValidatedLightweight = QCoreApplication::translate(
        "Sorvo", "Floor covers not yet validated \r for light weight floors",
        "TxtFloorCoversNotValidatedLightweight");
    // Each region has a field of its own, so the order of these assignments carries no meaning.
    // This is true of all the plain texts down to the rating standard block: none of them reads
    // another key, and they can be moved freely as long as they stay above the texts that copy
    // them.
    T.Regions->TxtAustralia = QCoreApplication::translate("Sorvo", "Australia", "TxtAustralia");
    T.Regions->TxtChile = QCoreApplication::translate("Sorvo", "Chile", "TxtChile");
    T.Regions->TxtChina = QCoreApplication::translate("Sorvo", "China", "TxtChina");
    T.Regions->TxtFrance = QCoreApplication::translate("Sorvo", "France", "TxtFrance");
    T.Regions->TxtGermany = QCoreApplication::translate("Sorvo", "Germany", "TxtGermany");
    T.Regions->TxtHongKong = QCoreApplication::translate("Sorvo", "Hong Kong", "TxtHongKong");
    T.Regions->TxtIndia = QCoreApplication::translate("Sorvo", "India", "TxtIndia");
    T.Regions->TxtItaly = QCoreApplication::translate("Sorvo", "Italy", "TxtItaly");
    T.Regions->TxtNewZealand = QCoreApplication::translate("Sorvo", "New Zealand", "TxtNewZealand");
    T.Regions->TxtPoland = QCoreApplication::translate("Sorvo", "Poland", "TxtPoland");
    T.Regions->TxtSpain = QCoreApplication::translate("Sorvo", "Spain", "TxtSpain");
    T.Regions->TxtSweden = QCoreApplication::translate("Sorvo", "Sweden", "TxtSweden");
    T.Regions->TxtUK = QCoreApplication::translate("Sorvo", "U.K.", "TxtUK");
    T.Regions->TxtUSA = QCoreApplication::translate("Sorvo", "U.S.A", "TxtUSA");
    T.Regions->TxtBelgium = QCoreApplication::translate("Sorvo", "Belgium", "TxtBelgium");
    T.Regions->TxtTheNetherlands =
        QCoreApplication::translate("Sorvo", "The Netherlands", "TxtTheNetherlands");
    T.Regions->TxtKorea = QCoreApplication::translate("Sorvo", "Korea", "TxtKorea");

    // Materials editor and property dialogs
    T.Shared->TxtCancel = QCoreApplication::translate("Sorvo", "Cancel", "TxtCancel");
    T.Properties->TxtMaterialType =
        QCoreApplication::translate("Sorvo", "Material Type", "TxtMaterialType");
    T.Shared->TxtNumberOfLinings =
        QCoreApplication::translate("Sorvo", "Number of Linings", "TxtNumberOfLinings");
    // Each state of a switch has a complete text of its own, here and for edge damping, and no
    // shared stem with "enabled" or "disabled" added. A translation can then inflect the whole
    // phrase as its grammar needs.
    T.Properties->TxtSewellsCorrectionEnabled = QCoreApplication::translate(
        "Sorvo", "Sewell's correction enabled", "TxtSewellsCorrectionEnabled");
    T.Properties->TxtSewellsCorrectionDisabled = QCoreApplication::translate(
        "Sorvo", "Sewell's correction disabled", "TxtSewellsCorrectionDisabled");
    T.Properties->TxtEdgeDampingEnabled =
        QCoreApplication::translate("Sorvo", "Edge damping enabled", "TxtEdgeDampingEnabled");
    T.Properties->TxtEdgeDampingDisabled =
        QCoreApplication::translate("Sorvo", "Edge damping disabled", "TxtEdgeDampingDisabled");
    T.Properties->TxtJoistWidth =
        QCoreApplication::translate("Sorvo", "Joist width", "TxtJoistWidth");
    T.Properties->TxtJoistLength =
        QCoreApplication::translate("Sorvo", "Joist length", "TxtJoistLength");
    T.Properties->TxtJoistDepthLinkedToAirGap = QCoreApplication::translate(
        "Sorvo", "Joist deph is linked to air gap depth.  Joist depth will not be updated.",
        "TxtJoistDepthLinkedToAirGap");
    T.Materials->TxtCopy = QCoreApplication::translate("Sorvo", "Copy", "TxtCopy");
    T.Shared->TxtOK = QCoreApplication::translate("Sorvo", "OK", "TxtOK");
    T.Properties->TxtHide = QCoreApplication::translate("Sorvo", "Hide", "TxtHide");
    T.Properties->TxtShow = QCoreApplication::translate("Sorvo", "Show", "TxtShow");
    // The English text is the same as that of TxtTrapezoidal in the report section. The differing
    // key names, passed as disambiguation, keep them as two entries, so a language may word them
    // differently. Merging the keys would lose that choice.
    T.Shared->TxtTrapezoidal2 =
        QCoreApplication::translate("Sorvo", "Trapezoidal", "TxtTrapezoidal2");
    T.Properties->TxtBeamBendingStiffness =
        QCoreApplication::translate("Sorvo", "beam bending stiffness", "TxtBeamBendingStiffness");
    T.Properties->TxtTexture = QCoreApplication::translate("Sorvo", "Texture", "TxtTexture");
    // The first "Sorvo" is the translation context shared by all the calls, and the second is the
    // text to translate. Only the second may be reworded: a changed context would find no entry in
    // the translations.
    T.Materials->TxtSorvo = QCoreApplication::translate("Sorvo", "Sorvo", "TxtSorvo");
    T.Materials->TxtAdvanced = QCoreApplication::translate("Sorvo", "advanced", "TxtAdvanced");
    T.Materials->TxtLocked = QCoreApplication::translate("Sorvo", "Locked ", "TxtLocked");
    T.Materials->TxtSorvoProtected =
        QCoreApplication::translate("Sorvo", "Sorvo protected ", "TxtSorvoProtected");
    // The captions of the main window's glazing and porous-material pages.
    T.Materials->TxtGlazingPageCaption =
        QCoreApplication::translate("Sorvo", "Glazing", "TxtGlazingPageCaption");
    T.Materials->TxtPorousMaterialPageCaption =
        QCoreApplication::translate("Sorvo", "Porous Material", "TxtPorousMaterialPageCaption");
    T.Shared->TxtSorvoMaterialsEditor =
        QCoreApplication::translate("Sorvo", "SORVO Materials Editor", "TxtSorvoMaterialsEditor");
    T.Materials->TxtUpdateMaterialsFilesQuestion = QCoreApplication::translate(
        "Sorvo", "You have chosen to update the Materials files, do you wish to proceed?",
        "TxtUpdateMaterialsFilesQuestion");
    T.Materials->TxtCannotDeleteLastItem =
        QCoreApplication::translate("Sorvo", "Cannot Delete Last Item", "TxtCannotDeleteLastItem");
    // The sentence stops after a space and has no placeholder, so this function does not supply
    // the number. Code that shows the limit has to append it, and in a translation the number also
    // comes last.
    T.Materials->TxtWarningNumberOfItemsCannotExceed = QCoreApplication::translate(
        "Sorvo", "Warning: Number of items cannot exceed ", "TxtWarningNumberOfItemsCannotExceed");
    T.Materials->TxtThereIsNoTextOnTheClipboard = QCoreApplication::translate(
        "Sorvo", "There is no text on the Clipboard", "TxtThereIsNoTextOnTheClipboard");
    T.Materials->TxtRestoreFactoryListQuestion = QCoreApplication::translate(
        "Sorvo", "Are you sure you want to restore Factory settings for the list:",
        "TxtRestoreFactoryListQuestion");
    T.Materials->TxtRestoreAllFactoryFilesQuestion = QCoreApplication::translate(
        "Sorvo", "Are you sure you want to restore Factory settings on ALL files?",
        "TxtRestoreAllFactoryFilesQuestion");
    T.Materials->TxtWarning = QCoreApplication::translate("Sorvo", "Warning", "TxtWarning");
    // This text ends in a space, and TxtList below begins with one. Set around the name of a list
    // they give "Do you want to replace the Glazing list". Each piece is looked up separately, so
    // a translation has to make sense piece by piece and keep those spaces.
    T.Materials->TxtDoYouWantToReplace = QCoreApplication::translate(
        "Sorvo", "Do you want to replace the ", "TxtDoYouWantToReplace");
    T.Materials->TxtWithTheContentsFrom =
        QCoreApplication::translate("Sorvo", "with the contents from:", "TxtWithTheContentsFrom");
    T.Materials->TxtList = QCoreApplication::translate("Sorvo", " list", "TxtList");
    T.Materials->TxtUser = QCoreApplication::translate("Sorvo", "User", "TxtUser");
    T.Materials->TxtCount = QCoreApplication::translate("Sorvo", "Count", "TxtCount");
    T.Shared->TxtAdjustUserListFileLocations = QCoreApplication::translate(
        "Sorvo", "Adjust User List file locations", "TxtAdjustUserListFileLocations");
    T.Materials->TxtExpertMode =
        QCoreApplication::translate("Sorvo", "Expert Mode!", "TxtExpertMode");
    T.Materials->TxtExport = QCoreApplication::translate("Sorvo", "Export", "TxtExport");
    T.Materials->TxtMaximumItemsToImport = QCoreApplication::translate(
        "Sorvo", "Maximum number of items that can be imported:", "TxtMaximumItemsToImport");
    T.Materials->TxtAddFollowingItemsQuestion = QCoreApplication::translate(
        "Sorvo", "Would you like to add the following items?", "TxtAddFollowingItemsQuestion");
    T.Materials->TxtCopySideAParametersToSideB = QCoreApplication::translate(
        "Sorvo", "Copy Side A parameters to Side B", "TxtCopySideAParametersToSideB");
    T.Materials->TxtCopySideBParametersToSideA = QCoreApplication::translate(
        "Sorvo", "Copy Side B parameters to Side A", "TxtCopySideBParametersToSideA");
    T.Materials->TxtItems = QCoreApplication::translate("Sorvo", "item(s)", "TxtItems");
    T.Materials->TxtCoreType = QCoreApplication::translate("Sorvo", "Core type", "TxtCoreType");
    T.Shared->TxtOrthotropicRatio =
        QCoreApplication::translate("Sorvo", "Orthotropic Ratio", "TxtOrthotropicRatio");
    T.Shared->TxtIsotropic = QCoreApplication::translate("Sorvo", "Isotropic", "TxtIsotropic");
    T.Shared->TxtOrthotropic =
        QCoreApplication::translate("Sorvo", "Orthotropic", "TxtOrthotropic");
    T.Shared->TxtElasticCore =
        QCoreApplication::translate("Sorvo", "Elastic core", "TxtElasticCore");
    T.Shared->TxtInelasticCore =
        QCoreApplication::translate("Sorvo", "Inelastic core", "TxtInelasticCore");
    T.Shared->TxtCorrugated = QCoreApplication::translate("Sorvo", "Corrugated", "TxtCorrugated");
    T.Materials->TxtLaminate = QCoreApplication::translate("Sorvo", "Laminate", "TxtLaminate");

    // Calculators and settings dialog
    T.ReportPages->TxtCompositeTL =
        QCoreApplication::translate("Sorvo", "Composite TL", "TxtCompositeTL");
    T.Calculators->TxtExteriorSoundPressureLevel = QCoreApplication::translate(
        "Sorvo", "Exterior Sound Pressure Level", "TxtExteriorSoundPressureLevel");
    T.Calculators->TxtSoundTransmissionLoss =
        QCoreApplication::translate("Sorvo", "Sound Transmission Loss", "TxtSoundTransmissionLoss");
    T.Calculators->TxtReverberationTimesSecs = QCoreApplication::translate(
        "Sorvo", "Reverberation Times (secs)", "TxtReverberationTimesSecs");
    T.Calculators->TxtChangeBandwidthClearsCalculation = QCoreApplication::translate(
        "Sorvo", "Calculation will be cleared if you change bandwidth. Are you sure",
        "TxtChangeBandwidthClearsCalculation");
    T.Calculators->TxtEstimatedFacadeShapeLevelDifference =
        QCoreApplication::translate("Sorvo", "Estimated Facade Shape Level Difference",
                                    "TxtEstimatedFacadeShapeLevelDifference");
    T.Calculators->TxtOverall = QCoreApplication::translate("Sorvo", "Overall", "TxtOverall");
    T.Calculators->TxtUncheckHideMessageClearAllData =
        QCoreApplication::translate("Sorvo", "(Uncheck to hide message and clear all data)",
                                    "TxtUncheckHideMessageClearAllData");
    T.Calculators->TxtKeepData = QCoreApplication::translate("Sorvo", "Keep Data", "TxtKeepData");
    T.Calculators->TxtClearData =
        QCoreApplication::translate("Sorvo", "Clear Data", "TxtClearData");
    T.Calculators->TxtTotal = QCoreApplication::translate("Sorvo", "Total", "TxtTotal");
    // The limit of 13 characters is stated in the wording only. Nothing here ties it to the check
    // on the name's length, so a change to the limit needs a change to this text too.
    T.Calculators->TxtElementNameTooLong = QCoreApplication::translate(
        "Sorvo", "The Element name maximum number of characters is 13", "TxtElementNameTooLong");
    T.Calculators->TxtClearAllDataFromCompositeTLCalculator =
        QCoreApplication::translate("Sorvo", "Clear all data from the Composite TL Calculator?",
                                    "TxtClearAllDataFromCompositeTLCalculator");
    // The \n is a fixed line break inside the source text. Translations hold their own breaks, so
    // moving this one changes the English layout and also the text by which the translated entries
    // are found.
    T.Calculators->TxtCompositeTLNewCalculationNextTime = QCoreApplication::translate(
        "Sorvo",
        "Next time the Composite TL Calculator is opened,\na new calculation will be started",
        "TxtCompositeTLNewCalculationNextTime");
    // The member before the arrow decides which group holds a key, not the section heading it
    // stands under. This one belongs to Calculation though it is listed among the calculators, and
    // the next goes to ReportPages. When moving a line, keep its group, because readers reach the
    // key through it.
    T.Calculation->TxtRoof = QCoreApplication::translate("Sorvo", "Roof", "TxtRoof");
    T.ReportPages->TxtOutdoorToIndoorSoundTransmissionCalculation =
        QCoreApplication::translate("Sorvo", "Outdoor To Indoor Sound Transmission Calculation",
                                    "TxtOutdoorToIndoorSoundTransmissionCalculation");

    // Reports
    T.ReportPages->TxtCompositeTransmissionLossCalculation =
        QCoreApplication::translate("Sorvo", "Composite Transmission Loss Calculation",
                                    "TxtCompositeTransmissionLossCalculation");
    T.ReportPages->TxtInfill = QCoreApplication::translate("Sorvo", "Infill", "TxtInfill");
    T.Shared->TxtRoomVolume = QCoreApplication::translate("Sorvo", "Room volume", "TxtRoomVolume");
    T.ReportPages->TxtReveberationTime =
        QCoreApplication::translate("Sorvo", "Reveberation time", "TxtReveberationTime");
    // This is the counterpart of TxtTrapezoidal2 in the property dialog section. Changing the
    // English wording of one leaves the other alone, so a new term has to be entered twice.
    T.Shared->TxtTrapezoidal =
        QCoreApplication::translate("Sorvo", "Trapezoidal", "TxtTrapezoidal");
    T.ReportPages->TxtMassAirMassResonantFrequency = QCoreApplication::translate(
        "Sorvo", "Mass-air-mass resonant frequency", "TxtMassAirMassResonantFrequency");
    T.Shared->TxtPanel1 = QCoreApplication::translate("Sorvo", "Panel 1", "TxtPanel1");
    T.Shared->TxtInnerLayer = QCoreApplication::translate("Sorvo", "Inner layer", "TxtInnerLayer");
    T.Shared->TxtOuterLayer = QCoreApplication::translate("Sorvo", "Outer layer", "TxtOuterLayer");
    T.Shared->TxtIncidentAngle =
        QCoreApplication::translate("Sorvo", "Incident Angle °", "TxtIncidentAngle");
    T.ReportPages->TxtFirstPane =
        QCoreApplication::translate("Sorvo", "First pane", "TxtFirstPane");
    T.ReportPages->TxtSecondPane =
        QCoreApplication::translate("Sorvo", "Second pane", "TxtSecondPane");
    T.ReportPages->TxtThirdPane =
        QCoreApplication::translate("Sorvo", "Third pane", "TxtThirdPane");
    T.ReportPages->TxtVRNRain = QCoreApplication::translate("Sorvo", "VRN Rain", "TxtVRNRain");
    T.ReportPages->TxtSystemDescription =
        QCoreApplication::translate("Sorvo", "System description", "TxtSystemDescription");
    T.ReportPages->TxtJoists = QCoreApplication::translate("Sorvo", "Joists", "TxtJoists");
    // "Z Girt" here and "ZGirt Joists" in the first section are separate source texts under
    // separate keys. A translation given to one does not carry over to the other.
    T.Calculation->TxtZGirt = QCoreApplication::translate("Sorvo", "Z Girt", "TxtZGirt");
    T.Shared->TxtDimensions = QCoreApplication::translate("Sorvo", "Dimensions", "TxtDimensions");
    T.ReportPages->TxtAbsorptiveFacing =
        QCoreApplication::translate("Sorvo", "Absorptive facing ", "TxtAbsorptiveFacing");
    T.Shared->TxtFrequency = QCoreApplication::translate("Sorvo", "Frequency", "TxtFrequency");
    T.ReportPages->TxtDisplay = QCoreApplication::translate("Sorvo", "Display", "TxtDisplay");
    T.ReportPages->TxtType = QCoreApplication::translate("Sorvo", "Type", "TxtType");
    T.Shared->TxtPlateauHeight =
        QCoreApplication::translate("Sorvo", "Plateau Height", "TxtPlateauHeight");
    T.ReportPages->TxtUnderlay = QCoreApplication::translate("Sorvo", "Underlay", "TxtUnderlay");
    T.Shared->TxtReductionOfImpactSound = QCoreApplication::translate(
        "Sorvo", "Reduction of Impact Sound", "TxtReductionOfImpactSound");
    T.Shared->TxtRibWidth = QCoreApplication::translate("Sorvo", "Rib width", "TxtRibWidth");
    T.Shared->TxtRibValley = QCoreApplication::translate("Sorvo", "Rib valley", "TxtRibValley");
    T.Materials->TxtRibHeight = QCoreApplication::translate("Sorvo", "Rib height", "TxtRibHeight");
    T.Materials->TxtRibPeriod = QCoreApplication::translate("Sorvo", "Rib period", "TxtRibPeriod");
    // The closing space separates the text from whatever is put straight after it. No placeholder
    // marks that spot, so a translation cannot move the inserted part to another position.
    T.ReportPages->TxtAccordingTo =
        QCoreApplication::translate("Sorvo", "According to ", "TxtAccordingTo");
    T.ReportPages->TxtOctaveBandCentreFrequencyHz = QCoreApplication::translate(
        "Sorvo", "Octave Band Centre Frequency (Hz)", "TxtOctaveBandCentreFrequencyHz");
    T.Calculators->TxtEquation = QCoreApplication::translate("Sorvo", "Equation", "TxtEquation");
    T.Calculators->TxtConstant = QCoreApplication::translate("Sorvo", "Constant", "TxtConstant");
    T.ReportPages->TxtReceiver = QCoreApplication::translate("Sorvo", "Receiver", "TxtReceiver");

    // Read by several parts of the program
    T.Shared->TxtStudSpacing =
        QCoreApplication::translate("Sorvo", "Stud spacing", "TxtStudSpacing");
    T.Shared->TxtAirgap = QCoreApplication::translate("Sorvo", "Airgap", "TxtAirgap");
    T.Shared->TxtJoistDepth = QCoreApplication::translate("Sorvo", "Joist depth", "TxtJoistDepth");
    // This key and the three after it are the possible sources of TxtRainLevelTitle, which the
    // switch on the rain result type assigns further down. They must all be built before that
    // switch. Otherwise the title would take the wording of the previous language, or be empty on
    // the first call.
    T.Calculation->TxtSoundPowerLevelInputDB = QCoreApplication::translate(
        "Sorvo", "Sound Power Level (Input dB)", "TxtSoundPowerLevelInputDB");
    T.Calculation->TxtSoundPowerLevelOutputDB = QCoreApplication::translate(
        "Sorvo", "Sound Power Level (Output dB)", "TxtSoundPowerLevelOutputDB");
    T.Calculation->TxtSoundIntensityLevelDB = QCoreApplication::translate(
        "Sorvo", "Sound Intensity Level (dB)", "TxtSoundIntensityLevelDB");
    T.Calculation->TxtSoundPressureLevelLprevDB = QCoreApplication::translate(
        "Sorvo", "Sound Pressure Level (Lprev dB)", "TxtSoundPressureLevelLprevDB");
    T.Calculation->TxtAlwaysShowThisMessage = QCoreApplication::translate(
        "Sorvo", "Always show this message", "TxtAlwaysShowThisMessage");
    T.Calculation->TxtOf = QCoreApplication::translate("Sorvo", "of", "TxtOf");
    T.Shared->TxtPanel2 = QCoreApplication::translate("Sorvo", "Panel 2", "TxtPanel2");
    T.Shared->TxtPanel3 = QCoreApplication::translate("Sorvo", "Panel 3", "TxtPanel3");
    // The lower case is deliberate to the lookup: source texts are compared letter for letter, so
    // "frequency (Hz)" and "Frequency" can never share an entry. Changing only a capital also
    // calls for new entries in the translations.
    T.Shared->TxtFrequencyHz =
        QCoreApplication::translate("Sorvo", "frequency (Hz)", "TxtFrequencyHz");
    T.Shared->TxtRainfall = QCoreApplication::translate("Sorvo", "Rainfall", "TxtRainfall");
    T.Shared->TxtDropDiameter =
        QCoreApplication::translate("Sorvo", "Drop diameter", "TxtDropDiameter");
    T.Shared->TxtRainVelocity =
        QCoreApplication::translate("Sorvo", "Rain Velocity", "TxtRainVelocity");
    // TxtChangeToNaturalRainQuestion inserts this name, so it has to be translated before that
    // question is built.
    T.Shared->TxtNaturalRain =
        QCoreApplication::translate("Sorvo", "Natural Rain", "TxtNaturalRain");
    T.Calculation->TxtSolidJoistTimberOrTwinaplate = QCoreApplication::translate(
        "Sorvo", "Solid joist(timber or Twinaplate)", "TxtSolidJoistTimberOrTwinaplate");
    T.Calculation->TxtSuspendedLightSteelGrid = QCoreApplication::translate(
        "Sorvo", "Suspended light steel grid", "TxtSuspendedLightSteelGrid");
    T.Calculation->TxtRubberIsolationClip =
        QCoreApplication::translate("Sorvo", "Rubber Isolation Clip", "TxtRubberIsolationClip");
    T.Calculation->TxtSeparateJoists =
        QCoreApplication::translate("Sorvo", "Separate joists", "TxtSeparateJoists");
    T.Calculation->TxtResilientClipOrChannel = QCoreApplication::translate(
        "Sorvo", "Resilient clip or channel", "TxtResilientClipOrChannel");
    T.Shared->TxtAllRegions = QCoreApplication::translate("Sorvo", "All regions", "TxtAllRegions");
    T.Shared->TxtThickness = QCoreApplication::translate("Sorvo", "Thickness ", "TxtThickness");
    T.Shared->TxtFloorCover = QCoreApplication::translate("Sorvo", "Floor Cover", "TxtFloorCover");
    T.Shared->TxtDensityText = QCoreApplication::translate("Sorvo", "Density", "TxtDensityText");
    T.Shared->TxtRegions = QCoreApplication::translate("Sorvo", "Regions", "TxtRegions");
    // Two later texts insert this name, the question about changing to laboratory rain and the
    // note on its drops. In the note it appears twice, so a long translation lengthens that
    // message twice over.
    T.Shared->TxtLaboratoryRainfallISO14018 = QCoreApplication::translate(
        "Sorvo", "Laboratory rainfall (ISO 140-18)", "TxtLaboratoryRainfallISO14018");
    // TxtArea in the Calculation group has the same English text. They are separate entries with
    // separate readers, so a new wording for one does not touch the other.
    T.Shared->TxtArea2 = QCoreApplication::translate("Sorvo", "Area", "TxtArea2");
    T.Shared->TxtCustom = QCoreApplication::translate("Sorvo", "Custom", "TxtCustom");
    T.Shared->TxtDamping = QCoreApplication::translate("Sorvo", "Damping", "TxtDamping");
    T.Shared->TxtFlat = QCoreApplication::translate("Sorvo", "Flat", "TxtFlat");
    T.Shared->TxtCorrugations =
        QCoreApplication::translate("Sorvo", "Corrugations", "TxtCorrugations");
    T.Shared->TxtCavity = QCoreApplication::translate("Sorvo", "Cavity", "TxtCavity");
    T.Shared->TxtSideA = QCoreApplication::translate("Sorvo", "Side A", "TxtSideA");
    T.Shared->TxtCore = QCoreApplication::translate("Sorvo", "Core", "TxtCore");
    T.Shared->TxtSideB = QCoreApplication::translate("Sorvo", "Side B", "TxtSideB");
    T.Shared->TxtYoungsModulus =
        QCoreApplication::translate("Sorvo", "Youngs Modulus ", "TxtYoungsModulus");
    T.Shared->TxtMaterials = QCoreApplication::translate("Sorvo", "Materials", "TxtMaterials");
    T.Shared->TxtColour = QCoreApplication::translate("Sorvo", "Colour", "TxtColour");
    T.Shared->TxtUserList = QCoreApplication::translate("Sorvo", "User list", "TxtUserList");
    T.Shared->TxtProfile = QCoreApplication::translate("Sorvo", "Profile", "TxtProfile");
    T.Shared->TxtIncidentSoundLevelFreefield = QCoreApplication::translate(
        "Sorvo", "Incident sound level (freefield)", "TxtIncidentSoundLevelFreefield");
    T.Shared->TxtOverallDBA = QCoreApplication::translate("Sorvo", "Overall dBA", "TxtOverallDBA");
    T.Shared->TxtFacadeShapeLevelDiff =
        QCoreApplication::translate("Sorvo", "Facade Shape Level diff.", "TxtFacadeShapeLevelDiff");
    T.Shared->TxtElementSoundLevelContribution = QCoreApplication::translate(
        "Sorvo", "Element sound level contribution", "TxtElementSoundLevelContribution");
    T.Shared->TxtRoomSoundLevel =
        QCoreApplication::translate("Sorvo", "Room sound level", "TxtRoomSoundLevel");
    T.ReportPages->TxtElement = QCoreApplication::translate("Sorvo", "Element", "TxtElement");

    // Copied to window controls by the tables of the windows
    T.Shared->TxtHelp = QCoreApplication::translate("Sorvo", "Help", "TxtHelp");
    // These keys are copied into controls, so assigning them does not change a window that is
    // already open. The window shows the new text once its own table has run again. In
    // ChangeLanguage that follows through Deliver, which is called only when Install reports a
    // change of language.
    T.Properties->TxtClose = QCoreApplication::translate("Sorvo", "Close", "TxtClose");
    T.Shared->TxtCalculate = QCoreApplication::translate("Sorvo", "Calculate", "TxtCalculate");
    T.Properties->TxtSave = QCoreApplication::translate("Sorvo", "Save", "TxtSave");
    T.Shared->TxtInsert = QCoreApplication::translate("Sorvo", "Insert", "TxtInsert");
    T.Shared->TxtDelete = QCoreApplication::translate("Sorvo", "Delete", "TxtDelete");
    T.Properties->TxtPaste = QCoreApplication::translate("Sorvo", "Paste", "TxtPaste");
    T.MainWindow->TxtEdit = QCoreApplication::translate("Sorvo", "Edit", "TxtEdit");
    T.MainWindow->TxtCompositeTLCalculator =
        QCoreApplication::translate("Sorvo", "Composite TL Calculator", "TxtCompositeTLCalculator");
    T.Shared->TxtMaterialProperties =
        QCoreApplication::translate("Sorvo", "Material Properties", "TxtMaterialProperties");
    T.Shared->TxtCavityAbsorption =
        QCoreApplication::translate("Sorvo", "Cavity Absorption", "TxtCavityAbsorption");
    T.MainWindow->TxtJoistProperties =
        QCoreApplication::translate("Sorvo", "Joist properties", "TxtJoistProperties");
    T.MainWindow->TxtLinkJoistDepthToAirgap = QCoreApplication::translate(
        "Sorvo", "Link joist depth to airgap", "TxtLinkJoistDepthToAirgap");
    // TxtType in the ReportPages group has the same English text. The report and the dialog can
    // thus use different words where a language needs them.
    T.Properties->TxtType2 = QCoreApplication::translate("Sorvo", "Type", "TxtType2");
    T.Properties->TxtAutomaticTimberJoistsOrZGirt = QCoreApplication::translate(
        "Sorvo", "Automatic (Timber joists or ZGirt)", "TxtAutomaticTimberJoistsOrZGirt");
    T.MainWindow->TxtCalculators =
        QCoreApplication::translate("Sorvo", "Calculators", "TxtCalculators");
    T.MainWindow->TxtFile = QCoreApplication::translate("Sorvo", "File", "TxtFile");
    T.MainWindow->TxtTools = QCoreApplication::translate("Sorvo", "Tools", "TxtTools");
    T.MainWindow->TxtOpen = QCoreApplication::translate("Sorvo", "Open", "TxtOpen");
    T.MainWindow->TxtSaveAndPDF =
        QCoreApplication::translate("Sorvo", "Save and PDF", "TxtSaveAndPDF");
    T.MainWindow->TxtPrint = QCoreApplication::translate("Sorvo", "Print", "TxtPrint");
    T.MainWindow->TxtPrintPreview =
        QCoreApplication::translate("Sorvo", "Print preview", "TxtPrintPreview");
    T.MainWindow->TxtPrintToPDF =
        QCoreApplication::translate("Sorvo", "Print to PDF", "TxtPrintToPDF");
    T.MainWindow->TxtReset = QCoreApplication::translate("Sorvo", "Reset", "TxtReset");
    T.MainWindow->TxtSettings = QCoreApplication::translate("Sorvo", "Settings...", "TxtSettings");
    T.Calculators->TxtSTCRwToggle =
        QCoreApplication::translate("Sorvo", "STC/Rw Toggle", "TxtSTCRwToggle");
    T.MainWindow->TxtHelpAboutSorvo =
        QCoreApplication::translate("Sorvo", "Help about Sorvo", "TxtHelpAboutSorvo");
    T.Calculators->TxtCopySelectedRow =
        QCoreApplication::translate("Sorvo", "Copy selected row", "TxtCopySelectedRow");
    T.Calculators->TxtCopyAll = QCoreApplication::translate("Sorvo", "Copy all", "TxtCopyAll");
    T.Calculators->TxtDeleteALine =
        QCoreApplication::translate("Sorvo", "Delete a line", "TxtDeleteALine");
    T.Calculators->TxtShowHideElementPlots =
        QCoreApplication::translate("Sorvo", "Show/hide element plots", "TxtShowHideElementPlots");
    T.Calculators->TxtReturnToSorvo =
        QCoreApplication::translate("Sorvo", "Return to Sorvo", "TxtReturnToSorvo");
    T.Calculators->TxtReturnToSorvoKeepData = QCoreApplication::translate(
        "Sorvo", "Return to Sorvo, keep data", "TxtReturnToSorvoKeepData");
    T.Calculators->TxtExitAndClearData =
        QCoreApplication::translate("Sorvo", "Exit and clear data", "TxtExitAndClearData");
    T.Calculators->TxtExit = QCoreApplication::translate("Sorvo", "Exit", "TxtExit");
    T.Materials->TxtUndo = QCoreApplication::translate("Sorvo", "Undo", "TxtUndo");
    T.Materials->TxtRedo = QCoreApplication::translate("Sorvo", "Redo", "TxtRedo");
    T.MainWindow->TxtChangeRainType =
        QCoreApplication::translate("Sorvo", "Change rain type", "TxtChangeRainType");
    T.Settings->TxtFiles = QCoreApplication::translate("Sorvo", "files", "TxtFiles");
    T.Shared->TxtAdjustRegionSettings =
        QCoreApplication::translate("Sorvo", "Adjust region settings", "TxtAdjustRegionSettings");
    T.Materials->TxtName = QCoreApplication::translate("Sorvo", "Name", "TxtName");
    T.Materials->TxtDetails = QCoreApplication::translate("Sorvo", "Details", "TxtDetails");
    T.Materials->TxtLossFactor =
        QCoreApplication::translate("Sorvo", "Loss Factor", "TxtLossFactor");
    T.Materials->TxtModulus = QCoreApplication::translate("Sorvo", "Modulus", "TxtModulus");
    T.Materials->TxtChart = QCoreApplication::translate("Sorvo", "Chart", "TxtChart");
    T.Materials->TxtTable = QCoreApplication::translate("Sorvo", "Table", "TxtTable");
    T.Materials->TxtFloorCoverThickness =
        QCoreApplication::translate("Sorvo", "Floor Cover Thickness", "TxtFloorCoverThickness");
    T.Materials->TxtUnderlayThickness =
        QCoreApplication::translate("Sorvo", "Underlay Thickness", "TxtUnderlayThickness");
    T.Properties->TxtBaseFloorType =
        QCoreApplication::translate("Sorvo", "Base Floor Type", "TxtBaseFloorType");
    T.Properties->TxtHeavyWeight =
        QCoreApplication::translate("Sorvo", "Heavy Weight", "TxtHeavyWeight");
    T.Properties->TxtLightWeight =
        QCoreApplication::translate("Sorvo", "Light Weight", "TxtLightWeight");
    T.Materials->TxtMoveUp = QCoreApplication::translate("Sorvo", "Move up", "TxtMoveUp");
    T.Materials->TxtMoveDown = QCoreApplication::translate("Sorvo", "Move down", "TxtMoveDown");
    T.Materials->TxtToggleLock =
        QCoreApplication::translate("Sorvo", "Toggle lock", "TxtToggleLock");
    T.Materials->TxtRestoreFromBackUpFile = QCoreApplication::translate(
        "Sorvo", "Restore: From back up file", "TxtRestoreFromBackUpFile");
    T.Materials->TxtRestoreSorvoFactoryFiles = QCoreApplication::translate(
        "Sorvo", "Restore: Sorvo factory files", "TxtRestoreSorvoFactoryFiles");
    T.Materials->TxtSorvoMaterialsFile =
        QCoreApplication::translate("Sorvo", "SORVO Materials file", "TxtSorvoMaterialsFile");
    T.Materials->TxtSorvoProfilesFile =
        QCoreApplication::translate("Sorvo", "SORVO Profiles file", "TxtSorvoProfilesFile");
    T.Materials->TxtSorvoGlazingFile =
        QCoreApplication::translate("Sorvo", "SORVO Glazing file", "TxtSorvoGlazingFile");
    T.Materials->TxtSorvoFloorCoversFile =
        QCoreApplication::translate("Sorvo", "SORVO Floor Covers file", "TxtSorvoFloorCoversFile");
    T.Materials->TxtSorvoAbsorptionFile =
        QCoreApplication::translate("Sorvo", "SORVO Absorption file", "TxtSorvoAbsorptionFile");
    T.Materials->TxtRestoreAllSorvoFactoryFiles = QCoreApplication::translate(
        "Sorvo", "Restore All SORVO Factory files", "TxtRestoreAllSorvoFactoryFiles");
    T.Materials->TxtChooseTexture =
        QCoreApplication::translate("Sorvo", "Choose texture", "TxtChooseTexture");
    T.Materials->TxtRegionSettings =
        QCoreApplication::translate("Sorvo", "Region settings", "TxtRegionSettings");
    T.Materials->TxtViewAll = QCoreApplication::translate("Sorvo", "View all", "TxtViewAll");
    T.Materials->TxtViewByRegion =
        QCoreApplication::translate("Sorvo", "View by region", "TxtViewByRegion");
    T.Materials->TxtMaterialRegionProperties = QCoreApplication::translate(
        "Sorvo", "Material region properties", "TxtMaterialRegionProperties");
    T.Materials->TxtSelectCountryByList =
        QCoreApplication::translate("Sorvo", "Select country by list", "TxtSelectCountryByList");
    T.Materials->TxtSelectAll = QCoreApplication::translate("Sorvo", "Select all", "TxtSelectAll");
    T.Shared->TxtShowFlankingLimit =
        QCoreApplication::translate("Sorvo", "Show flanking limit", "TxtShowFlankingLimit");
    T.MainWindow->TxtSourceProperties =
        QCoreApplication::translate("Sorvo", "Source Properties", "TxtSourceProperties");
    T.Settings->TxtSoundSource =
        QCoreApplication::translate("Sorvo", "Sound source", "TxtSoundSource");
    T.Settings->TxtWhiteNoise =
        QCoreApplication::translate("Sorvo", "White noise", "TxtWhiteNoise");
    T.Settings->TxtPinkNoise = QCoreApplication::translate("Sorvo", "Pink noise", "TxtPinkNoise");
    T.Settings->TxtSpeech = QCoreApplication::translate("Sorvo", "Speech", "TxtSpeech");
    T.Settings->TxtOtherWaveFile =
        QCoreApplication::translate("Sorvo", "Other wave file", "TxtOtherWaveFile");
    T.Settings->TxtMicLineIn = QCoreApplication::translate("Sorvo", "Mic/Line in", "TxtMicLineIn");
    T.Settings->TxtTappingMachine =
        QCoreApplication::translate("Sorvo", "Tapping Machine", "TxtTappingMachine");
    T.Settings->TxtRainNoise = QCoreApplication::translate("Sorvo", "Rain Noise", "TxtRainNoise");
    T.MainWindow->TxtReceiverProperties =
        QCoreApplication::translate("Sorvo", "Receiver Properties", "TxtReceiverProperties");
    T.Settings->TxtOutputGainDB =
        QCoreApplication::translate("Sorvo", "Output Gain (dB)", "TxtOutputGainDB");
    T.Materials->TxtShowUser = QCoreApplication::translate("Sorvo", "Show User ", "TxtShowUser");
    T.Materials->TxtShowSorvo = QCoreApplication::translate("Sorvo", "Show Sorvo ", "TxtShowSorvo");
    T.Materials->TxtMaterialsList =
        QCoreApplication::translate("Sorvo", "Materials List", "TxtMaterialsList");
    T.Materials->TxtProfileList =
        QCoreApplication::translate("Sorvo", "Profile List", "TxtProfileList");
    T.Materials->TxtGlazingList =
        QCoreApplication::translate("Sorvo", "Glazing List", "TxtGlazingList");
    T.Materials->TxtFloorCoverList =
        QCoreApplication::translate("Sorvo", "Floor Cover List", "TxtFloorCoverList");
    T.Materials->TxtAbsorptionList =
        QCoreApplication::translate("Sorvo", "Absorption List", "TxtAbsorptionList");
    T.Materials->TxtMoveSelectedItemUp = QCoreApplication::translate(
        "Sorvo", "Move selected item up the list", "TxtMoveSelectedItemUp");
    T.Materials->TxtMoveSelectedItemDown = QCoreApplication::translate(
        "Sorvo", "Move selected item down the list", "TxtMoveSelectedItemDown");
    T.Materials->TxtUnlockSelectedItem =
        QCoreApplication::translate("Sorvo", "Un/Lock the selected item", "TxtUnlockSelectedItem");
    T.Materials->TxtDuplicateSelectedItem = QCoreApplication::translate(
        "Sorvo", "Duplicate the selected item", "TxtDuplicateSelectedItem");
    // This differs from TxtReductionOfImpactSound in the key and in the capital of "Of". Either
    // difference is enough to make it a separate entry, so both texts need their own translation.
    T.Materials->TxtReductionOfImpactSound2 = QCoreApplication::translate(
        "Sorvo", "Reduction Of Impact Sound", "TxtReductionOfImpactSound2");
    T.Materials->TxtExportSelectedItem =
        QCoreApplication::translate("Sorvo", "Export selected item...", "TxtExportSelectedItem");
    T.Materials->TxtImportItems =
        QCoreApplication::translate("Sorvo", "Import item(s)...", "TxtImportItems");
    T.Materials->TxtPoissonsRatio =
        QCoreApplication::translate("Sorvo", "Poissons Ratio", "TxtPoissonsRatio");

    // Texts that depend on the rating standard.
    if (inputs.Criteria) {
        // Both branches assign the same three fields, so no wording of the other standard survives
        // a switch. A field added to one branch has to be added to the other as well. The standard
        // is part of the disambiguation, after the key's name, which gives each field two entries
        // in the translations. Since only one branch runs, a change of standard shows only after
        // another call.
        T.Calculation->TxtTransmissionLossDB = QCoreApplication::translate(
            "Sorvo", "Transmission Loss(dB)", "TxtTransmissionLossDB, ASTM");
        // The English text is the same in both branches, yet the calls cannot be merged without
        // losing something: the endings "ASTM" and "ISO" let a language use the term that each
        // standard has there.
        T.Calculation->TxtNormalisedImpactSoundPressureLevelDB =
            QCoreApplication::translate("Sorvo", "Normalised Impact Sound Pressure level (dB)",
                                        "TxtNormalisedImpactSoundPressureLevelDB, ASTM");
        T.Calculation->TxtReferenceCurve =
            QCoreApplication::translate("Sorvo", "Reference Curve", "TxtReferenceCurve, ASTM");
    } else {
        // This is the wording when Criteria is false. The field keeps its name from "Transmission
        // Loss" though it now holds "Sound Reduction Index(dB)", so the name does not tell which
        // text is shown.
        T.Calculation->TxtTransmissionLossDB = QCoreApplication::translate(
            "Sorvo", "Sound Reduction Index(dB)", "TxtTransmissionLossDB, ISO");
        T.Calculation->TxtNormalisedImpactSoundPressureLevelDB =
            QCoreApplication::translate("Sorvo", "Normalised Impact Sound Pressure level (dB)",
                                        "TxtNormalisedImpactSoundPressureLevelDB, ISO");
        // Only the small "c" sets this apart from the English text of the other branch. The
        // disambiguation would keep the two entries distinct even if the texts were identical.
        T.Calculation->TxtReferenceCurve =
            QCoreApplication::translate("Sorvo", "Reference curve", "TxtReferenceCurve, ISO");
    }

    // The rain level title follows the rain result type; an unknown type keeps the old title.
    switch (inputs.RainOutPut) {
    // The title takes text that is already translated, so it needs no entry of its own and always
    // agrees with the key it comes from. With RainOutPut 0 and English installed it reads "Sound
    // Intensity Level (dB)".
    case 0:
        T.Calculation->TxtRainLevelTitle = T.Calculation->TxtSoundIntensityLevelDB;
        break;
    // Types 1 and 2 are both sound power levels and differ only in "Input" or "Output" within the
    // text. Swapping the two cases would still look plausible on screen, so check the numbers
    // against the rain result type before changing them.
    case 1:
        T.Calculation->TxtRainLevelTitle = T.Calculation->TxtSoundPowerLevelInputDB;
        break;
    case 2:
        T.Calculation->TxtRainLevelTitle = T.Calculation->TxtSoundPowerLevelOutputDB;
        break;
    case 3:
        T.Calculation->TxtRainLevelTitle = T.Calculation->TxtSoundPressureLevelLprevDB;
        break;
    // For a value above 3 nothing is assigned, so the title keeps both its earlier wording and its
    // earlier language, even when this call follows a change of language.
    default:
        break;
    }

    // Texts holding other keys, lengths, unit texts or the version. The placeholders are
    // filled in one pass, so a '%' inside an inserted text is never read as a placeholder.
    const QString unit = QString::fromStdString(inputs.Units.ThicknessUnitText);
    // %1 is the width and %2 its unit. With millimetres the message ends in "now set to 19 mm".
    // The 0.019 m is given here only for display, so it has to be kept equal to the width that is
    // really set. Both arguments go into a single arg call, and a translation may put them in a
    // different order because they are numbered.
    T.Calculation->TxtZGirtJoistSelected =
        QCoreApplication::translate("Sorvo",
                                    "ZGirt Joist selected.  Joist width is now set to %1 %2",
                                    "TxtZGirtJoistSelected")
            .arg(LengthText(0.019, inputs.Units), unit);
    // The unit is passed twice because it follows both limits. In millimetres %1 and %3 become 19
    // and 300, in inches 1 and 12 after rounding. The numbers in the source text have to match the
    // order of the four arguments, or a limit would appear where a unit belongs.
    T.Properties->TxtJoistWidthMustBeGreaterThan =
        QCoreApplication::translate("Sorvo",
                                    "Joist width must be greater than %1 %2and less than %3 %4",
                                    "TxtJoistWidthMustBeGreaterThan")
            .arg(LengthText(0.019, inputs.Units), unit, LengthText(0.3, inputs.Units), unit);
    // The inserted name is already translated and must not go through translate again. In English
    // the result is "Please note: Impact Sound Prediction is less accurate for thick light weight
    // floors." If a language has the name but not this sentence, the two are mixed: an English
    // sentence around a translated name.
    T.Calculation->TxtPleaseNoteLessAccurateForThickFloors =
        QCoreApplication::translate(
            "Sorvo", "Please note: %1 is less accurate for thick light weight floors.",
            "TxtPleaseNoteLessAccurateForThickFloors")
            .arg(T.Calculation->TxtImpactSoundPrediction);
    // The question for natural rain below has the same English text and differs only in its
    // disambiguation. Two entries let a language fit the article or ending to each rain name,
    // which one shared sentence could not do.
    T.Calculation->TxtChangeToLaboratoryRainQuestion =
        QCoreApplication::translate("Sorvo", "Would you like to change to %1?",
                                    "TxtChangeToLaboratoryRainQuestion")
            .arg(T.Shared->TxtLaboratoryRainfallISO14018);
    // One argument is enough for both places, since arg replaces each occurrence of the lowest
    // numbered placeholder. The English note begins "Laboratory rainfall (ISO 140-18) comprises
    // drops" and repeats the name after "The area of". It ends in a space without the area itself,
    // which has to be appended by the code that shows it.
    T.Calculation->TxtLaboratoryRainDropsNote =
        QCoreApplication::translate("Sorvo",
                                    "%1 comprises drops which are the same size.\n\nThe area of %1 "
                                    "is standardised to ",
                                    "TxtLaboratoryRainDropsNote")
            .arg(T.Shared->TxtLaboratoryRainfallISO14018);
    // In English this gives "Would you like to change to Natural Rain?". The name is inserted
    // exactly as TxtNaturalRain holds it, capitals included.
    T.Calculation->TxtChangeToNaturalRainQuestion =
        QCoreApplication::translate("Sorvo", "Would you like to change to %1?",
                                    "TxtChangeToNaturalRainQuestion")
            .arg(T.Shared->TxtNaturalRain);
    // The dot between %1 and %2 belongs to the sentence: a Version of "3" with a Release of 12
    // would read "Version 3.12". The release is turned into text first because the form of arg
    // that fills several placeholders at once accepts strings only. Both values come from the
    // inputs, so a caller can show other numbers than the defaults.
    T.Materials->TxtWelcomeSelectRegions =
        QCoreApplication::translate("Sorvo",
                                    "Welcome to SORVO Version %1.%2\nPlease select your region(s):",
                                    "TxtWelcomeSelectRegions")
            .arg(QString::fromStdString(inputs.Version),
                 QString::fromStdString(FormatInt(inputs.Release)));
    // This has to come after TxtFlowResistivity is translated. It is an assignment and not a
    // lasting link, so later code that changes one key has to change the other too.
    T.Shared->TxtFlowResistivity2 = T.Shared->TxtFlowResistivity;

    // Report texts.
    R.ReportTitle = T.Shared->TxtSoundInsulationPrediction;
    // The year and the holder's name are part of the source text. Altering either makes a new
    // entry, and until the translations are updated the English line shows in the other languages.
    R.CopyrightText = QCoreApplication::translate(
        "Sorvo", "Copyright © 2024 Fernhold Vale Partners", "CopyrightText");
    // The airborne margin names no prediction and so has no placeholder, unlike the two below. All
    // three end in a space and leave out the figure, which has to follow directly after them.
    R.ErrorMarginAirborne = QCoreApplication::translate(
        "Sorvo", "Margin of error is generally within ", "ErrorMarginAirborne");
    // With English installed this reads "Margin of error for Impact Sound Prediction is generally
    // within ". The rain margin uses the same English sentence under its own disambiguation, so
    // the grammar around each name can differ in a translation.
    R.ErrorMarginImpact =
        QCoreApplication::translate("Sorvo", "Margin of error for %1 is generally within ",
                                    "ErrorMarginImpact")
            .arg(T.Calculation->TxtImpactSoundPrediction);
    R.ErrorMarginRain =
        QCoreApplication::translate("Sorvo", "Margin of error for %1 is generally within ",
                                    "ErrorMarginRain")
            .arg(T.Calculation->TxtRainfallNoisePrediction);
    // The disambiguation of the report texts is the bare field name without the "Txt" of the other
    // keys. It has to stay as written, since the translated entries are found by it together with
    // the text.
    R.JobNameLabel = QCoreApplication::translate("Sorvo", "Job Name", "JobNameLabel");
    R.JobNoLabel = QCoreApplication::translate("Sorvo", "Job No.", "JobNoLabel");
    R.DateLabel = QCoreApplication::translate("Sorvo", "Date", "DateLabel");
    R.FileNameLabel = QCoreApplication::translate("Sorvo", "File Name", "FileNameLabel");
    R.PageNoLabel = QCoreApplication::translate("Sorvo", "Page No.", "PageNoLabel");
    R.InitialsLabel = QCoreApplication::translate("Sorvo", "Initials", "InitialsLabel");
    R.NotesLabel = QCoreApplication::translate("Sorvo", "Notes", "NotesLabel");
    // The calculators share the report's label, so this has to come after FileNameLabel is
    // assigned. It is the one key of T that is taken from the report texts, which is why it stands
    // last. Moving it up among the calculator keys would give it the label of the previous
    // language.
    T.Calculators->TxtFileName = R.FileNameLabel;
}

} // namespace sorvo
