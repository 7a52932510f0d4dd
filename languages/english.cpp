// The English table. Plain texts first, in the order of the vocabulary's groups; then the
// texts built from other keys, the rating standard, the rain result type, the unit system
// and the version, each after the keys it copies; then the report texts.
#include "changelanguage.h"
#include "numtext.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

// A length given in metres, shown in the current unit with no decimals ("19" mm, "1" in).
QString LengthText(double metres, const TUnitSystem& units) {
    return QString::fromStdString(FormatFixed(metres * units.LengthFactor, 15, 0, '.'));
}

} // namespace

void SetEnglish(const TLanguageInputs& inputs, TUiTexts& T, TReportTexts& R) {
    // Main window and its calculation
    T.TxtSoundInsulationPrediction = QCoreApplication::translate(
        "Sorvo", "Sound Insulation Prediction", "TxtSoundInsulationPrediction");
    T.TxtImpactSoundPrediction =
        QCoreApplication::translate("Sorvo", "Impact Sound Prediction", "TxtImpactSoundPrediction");
    T.TxtRainfallNoisePrediction = QCoreApplication::translate("Sorvo", "Rainfall Noise Prediction",
                                                               "TxtRainfallNoisePrediction");
    T.TxtArea = QCoreApplication::translate("Sorvo", "Area", "TxtArea");
    T.TxtPleaseInputElementArea = QCoreApplication::translate("Sorvo", "Please input element area",
                                                              "TxtPleaseInputElementArea");
    T.TxtSurfaceMass = QCoreApplication::translate("Sorvo", "Surface Mass ", "TxtSurfaceMass");
    T.TxtCriticalFreq = QCoreApplication::translate("Sorvo", "Critical Freq ", "TxtCriticalFreq");
    T.TxtMassAirMass = QCoreApplication::translate("Sorvo", "Mass-air-mass ", "TxtMassAirMass");
    T.TxtTripleGlazingNotValidated =
        QCoreApplication::translate("Sorvo",
                                    "Triple glazing has not been validated with glazing thickness "
                                    "> 7.5 mm\rTreat answers with caution",
                                    "TxtTripleGlazingNotValidated");
    T.TxtMinimumAirGapIs3mm =
        QCoreApplication::translate("Sorvo", "Minimum air gap is 3mm", "TxtMinimumAirGapIs3mm");
    T.TxtPDFSaveAs = QCoreApplication::translate("Sorvo", "PDF Save As", "TxtPDFSaveAs");
    T.TxtSaveAs = QCoreApplication::translate("Sorvo", "Save As", "TxtSaveAs");
    T.TxtInputCaption = QCoreApplication::translate("Sorvo", "Input caption", "TxtInputCaption");
    T.TxtCaptionForConstruction = QCoreApplication::translate("Sorvo", "caption for construction",
                                                              "TxtCaptionForConstruction");
    T.TxtPanelSize = QCoreApplication::translate("Sorvo", "Panel Size ", "TxtPanelSize");
    T.TxtLeakArea = QCoreApplication::translate("Sorvo", "Leak area  ", "TxtLeakArea");
    T.TxtPanelArea = QCoreApplication::translate("Sorvo", "Panel area  ", "TxtPanelArea");
    T.TxtFlowResistivity =
        QCoreApplication::translate("Sorvo", "Flow Resistivity  ", "TxtFlowResistivity");
    T.TxtLeakDepthMustBeGreaterThanZero = QCoreApplication::translate(
        "Sorvo", "Leak depth must be greater than zero", "TxtLeakDepthMustBeGreaterThanZero");
    T.TxtTimberJoists = QCoreApplication::translate("Sorvo", "Timber Joists", "TxtTimberJoists");
    T.TxtZGirtJoists = QCoreApplication::translate("Sorvo", "ZGirt Joists", "TxtZGirtJoists");
    T.TxtCustomJoists = QCoreApplication::translate("Sorvo", "Custom Joists", "TxtCustomJoists");
    T.TxtMustBeGreaterThan =
        QCoreApplication::translate("Sorvo", " must be greater than", "TxtMustBeGreaterThan");
    T.TxtMustBeGreaterThanZero = QCoreApplication::translate("Sorvo", " must be greater than zero",
                                                             "TxtMustBeGreaterThanZero");
    T.TxtJoistSpacing = QCoreApplication::translate("Sorvo", "Joist spacing", "TxtJoistSpacing");
    T.TxtAbsorptionThickness =
        QCoreApplication::translate("Sorvo", "Absorption thickness", "TxtAbsorptionThickness");
    T.TxtWith = QCoreApplication::translate("Sorvo", "With ", "TxtWith");
    T.TxtNoElasticOrStiffCoreInLayer = QCoreApplication::translate(
        "Sorvo", "Sorry, you can not have Elastic or Stiff core materials in this layer",
        "TxtNoElasticOrStiffCoreInLayer");
    T.TxtCompositeTLCalculatorFull = QCoreApplication::translate(
        "Sorvo", "The Composite TL Calculator is full.\nAll 14 rows contain data.",
        "TxtCompositeTLCalculatorFull");
    T.TxtNaturalRainDropsNote = QCoreApplication::translate(
        "Sorvo",
        "Natural rain comprises a range of different drop sizes.\n\nThe area of Natural rainfall "
        "is equal to the area of the Roof.",
        "TxtNaturalRainDropsNote");
    T.TxtUncheckHideMessageChangeRainType =
        QCoreApplication::translate("Sorvo", "(Uncheck to hide message and change rain type)",
                                    "TxtUncheckHideMessageChangeRainType");
    T.TxtFloorCoversNotValidatedLightweight = QCoreApplication::translate(
        "Sorvo", "Floor covers not yet validated \r for light weight floors",
        "TxtFloorCoversNotValidatedLightweight");
    T.TxtAustralia = QCoreApplication::translate("Sorvo", "Australia", "TxtAustralia");
    T.TxtChile = QCoreApplication::translate("Sorvo", "Chile", "TxtChile");
    T.TxtChina = QCoreApplication::translate("Sorvo", "China", "TxtChina");
    T.TxtFrance = QCoreApplication::translate("Sorvo", "France", "TxtFrance");
    T.TxtGermany = QCoreApplication::translate("Sorvo", "Germany", "TxtGermany");
    T.TxtHongKong = QCoreApplication::translate("Sorvo", "Hong Kong", "TxtHongKong");
    T.TxtIndia = QCoreApplication::translate("Sorvo", "India", "TxtIndia");
    T.TxtItaly = QCoreApplication::translate("Sorvo", "Italy", "TxtItaly");
    T.TxtNewZealand = QCoreApplication::translate("Sorvo", "New Zealand", "TxtNewZealand");
    T.TxtPoland = QCoreApplication::translate("Sorvo", "Poland", "TxtPoland");
    T.TxtSpain = QCoreApplication::translate("Sorvo", "Spain", "TxtSpain");
    T.TxtSweden = QCoreApplication::translate("Sorvo", "Sweden", "TxtSweden");
    T.TxtUK = QCoreApplication::translate("Sorvo", "U.K.", "TxtUK");
    T.TxtUSA = QCoreApplication::translate("Sorvo", "U.S.A", "TxtUSA");
    T.TxtBelgium = QCoreApplication::translate("Sorvo", "Belgium", "TxtBelgium");
    T.TxtTheNetherlands =
        QCoreApplication::translate("Sorvo", "The Netherlands", "TxtTheNetherlands");
    T.TxtKorea = QCoreApplication::translate("Sorvo", "Korea", "TxtKorea");

    // Materials editor and property dialogs
    T.TxtCancel = QCoreApplication::translate("Sorvo", "Cancel", "TxtCancel");
    T.TxtMaterialType = QCoreApplication::translate("Sorvo", "Material Type", "TxtMaterialType");
    T.TxtNumberOfLinings =
        QCoreApplication::translate("Sorvo", "Number of Linings", "TxtNumberOfLinings");
    T.TxtSewellsCorrectionEnabled = QCoreApplication::translate(
        "Sorvo", "Sewell's correction enabled", "TxtSewellsCorrectionEnabled");
    T.TxtSewellsCorrectionDisabled = QCoreApplication::translate(
        "Sorvo", "Sewell's correction disabled", "TxtSewellsCorrectionDisabled");
    T.TxtEdgeDampingEnabled =
        QCoreApplication::translate("Sorvo", "Edge damping enabled", "TxtEdgeDampingEnabled");
    T.TxtEdgeDampingDisabled =
        QCoreApplication::translate("Sorvo", "Edge damping disabled", "TxtEdgeDampingDisabled");
    T.TxtJoistWidth = QCoreApplication::translate("Sorvo", "Joist width", "TxtJoistWidth");
    T.TxtJoistLength = QCoreApplication::translate("Sorvo", "Joist length", "TxtJoistLength");
    T.TxtJoistDepthLinkedToAirGap = QCoreApplication::translate(
        "Sorvo", "Joist deph is linked to air gap depth.  Joist depth will not be updated.",
        "TxtJoistDepthLinkedToAirGap");
    T.TxtCopy = QCoreApplication::translate("Sorvo", "Copy", "TxtCopy");
    T.TxtOK = QCoreApplication::translate("Sorvo", "OK", "TxtOK");
    T.TxtHide = QCoreApplication::translate("Sorvo", "Hide", "TxtHide");
    T.TxtShow = QCoreApplication::translate("Sorvo", "Show", "TxtShow");
    T.TxtTrapezoidal2 = QCoreApplication::translate("Sorvo", "Trapezoidal", "TxtTrapezoidal2");
    T.TxtBeamBendingStiffness =
        QCoreApplication::translate("Sorvo", "beam bending stiffness", "TxtBeamBendingStiffness");
    T.TxtTexture = QCoreApplication::translate("Sorvo", "Texture", "TxtTexture");
    T.TxtSorvo = QCoreApplication::translate("Sorvo", "Sorvo", "TxtSorvo");
    T.TxtAdvanced = QCoreApplication::translate("Sorvo", "advanced", "TxtAdvanced");
    T.TxtLocked = QCoreApplication::translate("Sorvo", "Locked ", "TxtLocked");
    T.TxtSorvoProtected =
        QCoreApplication::translate("Sorvo", "Sorvo protected ", "TxtSorvoProtected");
    // The captions of the main window's glazing and porous-material pages.
    T.TxtGlazingPageCaption =
        QCoreApplication::translate("Sorvo", "Glazing", "TxtGlazingPageCaption");
    T.TxtPorousMaterialPageCaption =
        QCoreApplication::translate("Sorvo", "Porous Material", "TxtPorousMaterialPageCaption");
    T.TxtSorvoMaterialsEditor =
        QCoreApplication::translate("Sorvo", "SORVO Materials Editor", "TxtSorvoMaterialsEditor");
    T.TxtUpdateMaterialsFilesQuestion = QCoreApplication::translate(
        "Sorvo", "You have chosen to update the Materials files, do you wish to proceed?",
        "TxtUpdateMaterialsFilesQuestion");
    T.TxtCannotDeleteLastItem =
        QCoreApplication::translate("Sorvo", "Cannot Delete Last Item", "TxtCannotDeleteLastItem");
    T.TxtWarningNumberOfItemsCannotExceed = QCoreApplication::translate(
        "Sorvo", "Warning: Number of items cannot exceed ", "TxtWarningNumberOfItemsCannotExceed");
    T.TxtThereIsNoTextOnTheClipboard = QCoreApplication::translate(
        "Sorvo", "There is no text on the Clipboard", "TxtThereIsNoTextOnTheClipboard");
    T.TxtRestoreFactoryListQuestion = QCoreApplication::translate(
        "Sorvo", "Are you sure you want to restore Factory settings for the list:",
        "TxtRestoreFactoryListQuestion");
    T.TxtRestoreAllFactoryFilesQuestion = QCoreApplication::translate(
        "Sorvo", "Are you sure you want to restore Factory settings on ALL files?",
        "TxtRestoreAllFactoryFilesQuestion");
    T.TxtWarning = QCoreApplication::translate("Sorvo", "Warning", "TxtWarning");
    T.TxtDoYouWantToReplace = QCoreApplication::translate("Sorvo", "Do you want to replace the ",
                                                          "TxtDoYouWantToReplace");
    T.TxtWithTheContentsFrom =
        QCoreApplication::translate("Sorvo", "with the contents from:", "TxtWithTheContentsFrom");
    T.TxtList = QCoreApplication::translate("Sorvo", " list", "TxtList");
    T.TxtUser = QCoreApplication::translate("Sorvo", "User", "TxtUser");
    T.TxtCount = QCoreApplication::translate("Sorvo", "Count", "TxtCount");
    T.TxtAdjustUserListFileLocations = QCoreApplication::translate(
        "Sorvo", "Adjust User List file locations", "TxtAdjustUserListFileLocations");
    T.TxtExpertMode = QCoreApplication::translate("Sorvo", "Expert Mode!", "TxtExpertMode");
    T.TxtExport = QCoreApplication::translate("Sorvo", "Export", "TxtExport");
    T.TxtMaximumItemsToImport = QCoreApplication::translate(
        "Sorvo", "Maximum number of items that can be imported:", "TxtMaximumItemsToImport");
    T.TxtAddFollowingItemsQuestion = QCoreApplication::translate(
        "Sorvo", "Would you like to add the following items?", "TxtAddFollowingItemsQuestion");
    T.TxtCopySideAParametersToSideB = QCoreApplication::translate(
        "Sorvo", "Copy Side A parameters to Side B", "TxtCopySideAParametersToSideB");
    T.TxtCopySideBParametersToSideA = QCoreApplication::translate(
        "Sorvo", "Copy Side B parameters to Side A", "TxtCopySideBParametersToSideA");
    T.TxtItems = QCoreApplication::translate("Sorvo", "item(s)", "TxtItems");
    T.TxtCoreType = QCoreApplication::translate("Sorvo", "Core type", "TxtCoreType");
    T.TxtOrthotropicRatio =
        QCoreApplication::translate("Sorvo", "Orthotropic Ratio", "TxtOrthotropicRatio");
    T.TxtIsotropic = QCoreApplication::translate("Sorvo", "Isotropic", "TxtIsotropic");
    T.TxtOrthotropic = QCoreApplication::translate("Sorvo", "Orthotropic", "TxtOrthotropic");
    T.TxtElasticCore = QCoreApplication::translate("Sorvo", "Elastic core", "TxtElasticCore");
    T.TxtInelasticCore = QCoreApplication::translate("Sorvo", "Inelastic core", "TxtInelasticCore");
    T.TxtCorrugated = QCoreApplication::translate("Sorvo", "Corrugated", "TxtCorrugated");
    T.TxtLaminate = QCoreApplication::translate("Sorvo", "Laminate", "TxtLaminate");

    // Calculators and settings dialog
    T.TxtCompositeTL = QCoreApplication::translate("Sorvo", "Composite TL", "TxtCompositeTL");
    T.TxtExteriorSoundPressureLevel = QCoreApplication::translate(
        "Sorvo", "Exterior Sound Pressure Level", "TxtExteriorSoundPressureLevel");
    T.TxtSoundTransmissionLoss =
        QCoreApplication::translate("Sorvo", "Sound Transmission Loss", "TxtSoundTransmissionLoss");
    T.TxtReverberationTimesSecs = QCoreApplication::translate("Sorvo", "Reverberation Times (secs)",
                                                              "TxtReverberationTimesSecs");
    T.TxtChangeBandwidthClearsCalculation = QCoreApplication::translate(
        "Sorvo", "Calculation will be cleared if you change bandwidth. Are you sure",
        "TxtChangeBandwidthClearsCalculation");
    T.TxtEstimatedFacadeShapeLevelDifference =
        QCoreApplication::translate("Sorvo", "Estimated Facade Shape Level Difference",
                                    "TxtEstimatedFacadeShapeLevelDifference");
    T.TxtOverall = QCoreApplication::translate("Sorvo", "Overall", "TxtOverall");
    T.TxtUncheckHideMessageClearAllData =
        QCoreApplication::translate("Sorvo", "(Uncheck to hide message and clear all data)",
                                    "TxtUncheckHideMessageClearAllData");
    T.TxtKeepData = QCoreApplication::translate("Sorvo", "Keep Data", "TxtKeepData");
    T.TxtClearData = QCoreApplication::translate("Sorvo", "Clear Data", "TxtClearData");
    T.TxtTotal = QCoreApplication::translate("Sorvo", "Total", "TxtTotal");
    T.TxtElementNameTooLong = QCoreApplication::translate(
        "Sorvo", "The Element name maximum number of characters is 13", "TxtElementNameTooLong");
    T.TxtClearAllDataFromCompositeTLCalculator =
        QCoreApplication::translate("Sorvo", "Clear all data from the Composite TL Calculator?",
                                    "TxtClearAllDataFromCompositeTLCalculator");
    T.TxtCompositeTLNewCalculationNextTime = QCoreApplication::translate(
        "Sorvo",
        "Next time the Composite TL Calculator is opened,\na new calculation will be started",
        "TxtCompositeTLNewCalculationNextTime");
    T.TxtRoof = QCoreApplication::translate("Sorvo", "Roof", "TxtRoof");
    T.TxtOutdoorToIndoorSoundTransmissionCalculation =
        QCoreApplication::translate("Sorvo", "Outdoor To Indoor Sound Transmission Calculation",
                                    "TxtOutdoorToIndoorSoundTransmissionCalculation");

    // Reports
    T.TxtCompositeTransmissionLossCalculation =
        QCoreApplication::translate("Sorvo", "Composite Transmission Loss Calculation",
                                    "TxtCompositeTransmissionLossCalculation");
    T.TxtInfill = QCoreApplication::translate("Sorvo", "Infill", "TxtInfill");
    T.TxtRoomVolume = QCoreApplication::translate("Sorvo", "Room volume", "TxtRoomVolume");
    T.TxtReveberationTime =
        QCoreApplication::translate("Sorvo", "Reveberation time", "TxtReveberationTime");
    T.TxtTrapezoidal = QCoreApplication::translate("Sorvo", "Trapezoidal", "TxtTrapezoidal");
    T.TxtMassAirMassResonantFrequency = QCoreApplication::translate(
        "Sorvo", "Mass-air-mass resonant frequency", "TxtMassAirMassResonantFrequency");
    T.TxtPanel1 = QCoreApplication::translate("Sorvo", "Panel 1", "TxtPanel1");
    T.TxtInnerLayer = QCoreApplication::translate("Sorvo", "Inner layer", "TxtInnerLayer");
    T.TxtOuterLayer = QCoreApplication::translate("Sorvo", "Outer layer", "TxtOuterLayer");
    T.TxtIncidentAngle =
        QCoreApplication::translate("Sorvo", "Incident Angle °", "TxtIncidentAngle");
    T.TxtFirstPane = QCoreApplication::translate("Sorvo", "First pane", "TxtFirstPane");
    T.TxtSecondPane = QCoreApplication::translate("Sorvo", "Second pane", "TxtSecondPane");
    T.TxtThirdPane = QCoreApplication::translate("Sorvo", "Third pane", "TxtThirdPane");
    T.TxtVRNRain = QCoreApplication::translate("Sorvo", "VRN Rain", "TxtVRNRain");
    T.TxtSystemDescription =
        QCoreApplication::translate("Sorvo", "System description", "TxtSystemDescription");
    T.TxtJoists = QCoreApplication::translate("Sorvo", "Joists", "TxtJoists");
    T.TxtZGirt = QCoreApplication::translate("Sorvo", "Z Girt", "TxtZGirt");
    T.TxtDimensions = QCoreApplication::translate("Sorvo", "Dimensions", "TxtDimensions");
    T.TxtAbsorptiveFacing =
        QCoreApplication::translate("Sorvo", "Absorptive facing ", "TxtAbsorptiveFacing");
    T.TxtFrequency = QCoreApplication::translate("Sorvo", "Frequency", "TxtFrequency");
    T.TxtDisplay = QCoreApplication::translate("Sorvo", "Display", "TxtDisplay");
    T.TxtType = QCoreApplication::translate("Sorvo", "Type", "TxtType");
    T.TxtPlateauHeight = QCoreApplication::translate("Sorvo", "Plateau Height", "TxtPlateauHeight");
    T.TxtUnderlay = QCoreApplication::translate("Sorvo", "Underlay", "TxtUnderlay");
    T.TxtReductionOfImpactSound = QCoreApplication::translate("Sorvo", "Reduction of Impact Sound",
                                                              "TxtReductionOfImpactSound");
    T.TxtRibWidth = QCoreApplication::translate("Sorvo", "Rib width", "TxtRibWidth");
    T.TxtRibValley = QCoreApplication::translate("Sorvo", "Rib valley", "TxtRibValley");
    T.TxtRibHeight = QCoreApplication::translate("Sorvo", "Rib height", "TxtRibHeight");
    T.TxtRibPeriod = QCoreApplication::translate("Sorvo", "Rib period", "TxtRibPeriod");
    T.TxtAccordingTo = QCoreApplication::translate("Sorvo", "According to ", "TxtAccordingTo");
    T.TxtOctaveBandCentreFrequencyHz = QCoreApplication::translate(
        "Sorvo", "Octave Band Centre Frequency (Hz)", "TxtOctaveBandCentreFrequencyHz");
    T.TxtEquation = QCoreApplication::translate("Sorvo", "Equation", "TxtEquation");
    T.TxtConstant = QCoreApplication::translate("Sorvo", "Constant", "TxtConstant");
    T.TxtReceiver = QCoreApplication::translate("Sorvo", "Receiver", "TxtReceiver");

    // Read by several parts of the program
    T.TxtStudSpacing = QCoreApplication::translate("Sorvo", "Stud spacing", "TxtStudSpacing");
    T.TxtAirgap = QCoreApplication::translate("Sorvo", "Airgap", "TxtAirgap");
    T.TxtJoistDepth = QCoreApplication::translate("Sorvo", "Joist depth", "TxtJoistDepth");
    T.TxtSoundPowerLevelInputDB = QCoreApplication::translate(
        "Sorvo", "Sound Power Level (Input dB)", "TxtSoundPowerLevelInputDB");
    T.TxtSoundPowerLevelOutputDB = QCoreApplication::translate(
        "Sorvo", "Sound Power Level (Output dB)", "TxtSoundPowerLevelOutputDB");
    T.TxtSoundIntensityLevelDB = QCoreApplication::translate("Sorvo", "Sound Intensity Level (dB)",
                                                             "TxtSoundIntensityLevelDB");
    T.TxtSoundPressureLevelLprevDB = QCoreApplication::translate(
        "Sorvo", "Sound Pressure Level (Lprev dB)", "TxtSoundPressureLevelLprevDB");
    T.TxtAlwaysShowThisMessage = QCoreApplication::translate("Sorvo", "Always show this message",
                                                             "TxtAlwaysShowThisMessage");
    T.TxtOf = QCoreApplication::translate("Sorvo", "of", "TxtOf");
    T.TxtPanel2 = QCoreApplication::translate("Sorvo", "Panel 2", "TxtPanel2");
    T.TxtPanel3 = QCoreApplication::translate("Sorvo", "Panel 3", "TxtPanel3");
    T.TxtFrequencyHz = QCoreApplication::translate("Sorvo", "frequency (Hz)", "TxtFrequencyHz");
    T.TxtRainfall = QCoreApplication::translate("Sorvo", "Rainfall", "TxtRainfall");
    T.TxtDropDiameter = QCoreApplication::translate("Sorvo", "Drop diameter", "TxtDropDiameter");
    T.TxtRainVelocity = QCoreApplication::translate("Sorvo", "Rain Velocity", "TxtRainVelocity");
    T.TxtNaturalRain = QCoreApplication::translate("Sorvo", "Natural Rain", "TxtNaturalRain");
    T.TxtSolidJoistTimberOrTwinaplate = QCoreApplication::translate(
        "Sorvo", "Solid joist(timber or Twinaplate)", "TxtSolidJoistTimberOrTwinaplate");
    T.TxtSuspendedLightSteelGrid = QCoreApplication::translate(
        "Sorvo", "Suspended light steel grid", "TxtSuspendedLightSteelGrid");
    T.TxtRubberIsolationClip =
        QCoreApplication::translate("Sorvo", "Rubber Isolation Clip", "TxtRubberIsolationClip");
    T.TxtSeparateJoists =
        QCoreApplication::translate("Sorvo", "Separate joists", "TxtSeparateJoists");
    T.TxtResilientClipOrChannel = QCoreApplication::translate("Sorvo", "Resilient clip or channel",
                                                              "TxtResilientClipOrChannel");
    T.TxtAllRegions = QCoreApplication::translate("Sorvo", "All regions", "TxtAllRegions");
    T.TxtThickness = QCoreApplication::translate("Sorvo", "Thickness ", "TxtThickness");
    T.TxtFloorCover = QCoreApplication::translate("Sorvo", "Floor Cover", "TxtFloorCover");
    T.TxtDensityText = QCoreApplication::translate("Sorvo", "Density", "TxtDensityText");
    T.TxtRegions = QCoreApplication::translate("Sorvo", "Regions", "TxtRegions");
    T.TxtLaboratoryRainfallISO14018 = QCoreApplication::translate(
        "Sorvo", "Laboratory rainfall (ISO 140-18)", "TxtLaboratoryRainfallISO14018");
    T.TxtArea2 = QCoreApplication::translate("Sorvo", "Area", "TxtArea2");
    T.TxtCustom = QCoreApplication::translate("Sorvo", "Custom", "TxtCustom");
    T.TxtDamping = QCoreApplication::translate("Sorvo", "Damping", "TxtDamping");
    T.TxtFlat = QCoreApplication::translate("Sorvo", "Flat", "TxtFlat");
    T.TxtCorrugations = QCoreApplication::translate("Sorvo", "Corrugations", "TxtCorrugations");
    T.TxtCavity = QCoreApplication::translate("Sorvo", "Cavity", "TxtCavity");
    T.TxtSideA = QCoreApplication::translate("Sorvo", "Side A", "TxtSideA");
    T.TxtCore = QCoreApplication::translate("Sorvo", "Core", "TxtCore");
    T.TxtSideB = QCoreApplication::translate("Sorvo", "Side B", "TxtSideB");
    T.TxtYoungsModulus =
        QCoreApplication::translate("Sorvo", "Youngs Modulus ", "TxtYoungsModulus");
    T.TxtMaterials = QCoreApplication::translate("Sorvo", "Materials", "TxtMaterials");
    T.TxtColour = QCoreApplication::translate("Sorvo", "Colour", "TxtColour");
    T.TxtUserList = QCoreApplication::translate("Sorvo", "User list", "TxtUserList");
    T.TxtProfile = QCoreApplication::translate("Sorvo", "Profile", "TxtProfile");
    T.TxtIncidentSoundLevelFreefield = QCoreApplication::translate(
        "Sorvo", "Incident sound level (freefield)", "TxtIncidentSoundLevelFreefield");
    T.TxtOverallDBA = QCoreApplication::translate("Sorvo", "Overall dBA", "TxtOverallDBA");
    T.TxtFacadeShapeLevelDiff =
        QCoreApplication::translate("Sorvo", "Facade Shape Level diff.", "TxtFacadeShapeLevelDiff");
    T.TxtElementSoundLevelContribution = QCoreApplication::translate(
        "Sorvo", "Element sound level contribution", "TxtElementSoundLevelContribution");
    T.TxtRoomSoundLevel =
        QCoreApplication::translate("Sorvo", "Room sound level", "TxtRoomSoundLevel");
    T.TxtElement = QCoreApplication::translate("Sorvo", "Element", "TxtElement");

    // Copied to window controls by the tables of the windows
    T.TxtHelp = QCoreApplication::translate("Sorvo", "Help", "TxtHelp");
    T.TxtClose = QCoreApplication::translate("Sorvo", "Close", "TxtClose");
    T.TxtCalculate = QCoreApplication::translate("Sorvo", "Calculate", "TxtCalculate");
    T.TxtSave = QCoreApplication::translate("Sorvo", "Save", "TxtSave");
    T.TxtInsert = QCoreApplication::translate("Sorvo", "Insert", "TxtInsert");
    T.TxtDelete = QCoreApplication::translate("Sorvo", "Delete", "TxtDelete");
    T.TxtPaste = QCoreApplication::translate("Sorvo", "Paste", "TxtPaste");
    T.TxtEdit = QCoreApplication::translate("Sorvo", "Edit", "TxtEdit");
    T.TxtCompositeTLCalculator =
        QCoreApplication::translate("Sorvo", "Composite TL Calculator", "TxtCompositeTLCalculator");
    T.TxtMaterialProperties =
        QCoreApplication::translate("Sorvo", "Material Properties", "TxtMaterialProperties");
    T.TxtCavityAbsorption =
        QCoreApplication::translate("Sorvo", "Cavity Absorption", "TxtCavityAbsorption");
    T.TxtJoistProperties =
        QCoreApplication::translate("Sorvo", "Joist properties", "TxtJoistProperties");
    T.TxtLinkJoistDepthToAirgap = QCoreApplication::translate("Sorvo", "Link joist depth to airgap",
                                                              "TxtLinkJoistDepthToAirgap");
    T.TxtType2 = QCoreApplication::translate("Sorvo", "Type", "TxtType2");
    T.TxtAutomaticTimberJoistsOrZGirt = QCoreApplication::translate(
        "Sorvo", "Automatic (Timber joists or ZGirt)", "TxtAutomaticTimberJoistsOrZGirt");
    T.TxtCalculators = QCoreApplication::translate("Sorvo", "Calculators", "TxtCalculators");
    T.TxtFile = QCoreApplication::translate("Sorvo", "File", "TxtFile");
    T.TxtTools = QCoreApplication::translate("Sorvo", "Tools", "TxtTools");
    T.TxtOpen = QCoreApplication::translate("Sorvo", "Open", "TxtOpen");
    T.TxtSaveAndPDF = QCoreApplication::translate("Sorvo", "Save and PDF", "TxtSaveAndPDF");
    T.TxtPrint = QCoreApplication::translate("Sorvo", "Print", "TxtPrint");
    T.TxtPrintPreview = QCoreApplication::translate("Sorvo", "Print preview", "TxtPrintPreview");
    T.TxtPrintToPDF = QCoreApplication::translate("Sorvo", "Print to PDF", "TxtPrintToPDF");
    T.TxtReset = QCoreApplication::translate("Sorvo", "Reset", "TxtReset");
    T.TxtSettings = QCoreApplication::translate("Sorvo", "Settings...", "TxtSettings");
    T.TxtSTCRwToggle = QCoreApplication::translate("Sorvo", "STC/Rw Toggle", "TxtSTCRwToggle");
    T.TxtHelpAboutSorvo =
        QCoreApplication::translate("Sorvo", "Help about Sorvo", "TxtHelpAboutSorvo");
    T.TxtCopySelectedRow =
        QCoreApplication::translate("Sorvo", "Copy selected row", "TxtCopySelectedRow");
    T.TxtCopyAll = QCoreApplication::translate("Sorvo", "Copy all", "TxtCopyAll");
    T.TxtDeleteALine = QCoreApplication::translate("Sorvo", "Delete a line", "TxtDeleteALine");
    T.TxtShowHideElementPlots =
        QCoreApplication::translate("Sorvo", "Show/hide element plots", "TxtShowHideElementPlots");
    T.TxtReturnToSorvo =
        QCoreApplication::translate("Sorvo", "Return to Sorvo", "TxtReturnToSorvo");
    T.TxtReturnToSorvoKeepData = QCoreApplication::translate("Sorvo", "Return to Sorvo, keep data",
                                                             "TxtReturnToSorvoKeepData");
    T.TxtExitAndClearData =
        QCoreApplication::translate("Sorvo", "Exit and clear data", "TxtExitAndClearData");
    T.TxtExit = QCoreApplication::translate("Sorvo", "Exit", "TxtExit");
    T.TxtUndo = QCoreApplication::translate("Sorvo", "Undo", "TxtUndo");
    T.TxtRedo = QCoreApplication::translate("Sorvo", "Redo", "TxtRedo");
    T.TxtChangeRainType =
        QCoreApplication::translate("Sorvo", "Change rain type", "TxtChangeRainType");
    T.TxtFiles = QCoreApplication::translate("Sorvo", "files", "TxtFiles");
    T.TxtAdjustRegionSettings =
        QCoreApplication::translate("Sorvo", "Adjust region settings", "TxtAdjustRegionSettings");
    T.TxtName = QCoreApplication::translate("Sorvo", "Name", "TxtName");
    T.TxtDetails = QCoreApplication::translate("Sorvo", "Details", "TxtDetails");
    T.TxtLossFactor = QCoreApplication::translate("Sorvo", "Loss Factor", "TxtLossFactor");
    T.TxtModulus = QCoreApplication::translate("Sorvo", "Modulus", "TxtModulus");
    T.TxtChart = QCoreApplication::translate("Sorvo", "Chart", "TxtChart");
    T.TxtTable = QCoreApplication::translate("Sorvo", "Table", "TxtTable");
    T.TxtFloorCoverThickness =
        QCoreApplication::translate("Sorvo", "Floor Cover Thickness", "TxtFloorCoverThickness");
    T.TxtUnderlayThickness =
        QCoreApplication::translate("Sorvo", "Underlay Thickness", "TxtUnderlayThickness");
    T.TxtBaseFloorType =
        QCoreApplication::translate("Sorvo", "Base Floor Type", "TxtBaseFloorType");
    T.TxtHeavyWeight = QCoreApplication::translate("Sorvo", "Heavy Weight", "TxtHeavyWeight");
    T.TxtLightWeight = QCoreApplication::translate("Sorvo", "Light Weight", "TxtLightWeight");
    T.TxtMoveUp = QCoreApplication::translate("Sorvo", "Move up", "TxtMoveUp");
    T.TxtMoveDown = QCoreApplication::translate("Sorvo", "Move down", "TxtMoveDown");
    T.TxtToggleLock = QCoreApplication::translate("Sorvo", "Toggle lock", "TxtToggleLock");
    T.TxtRestoreFromBackUpFile = QCoreApplication::translate("Sorvo", "Restore: From back up file",
                                                             "TxtRestoreFromBackUpFile");
    T.TxtRestoreSorvoFactoryFiles = QCoreApplication::translate(
        "Sorvo", "Restore: Sorvo factory files", "TxtRestoreSorvoFactoryFiles");
    T.TxtSorvoMaterialsFile =
        QCoreApplication::translate("Sorvo", "SORVO Materials file", "TxtSorvoMaterialsFile");
    T.TxtSorvoProfilesFile =
        QCoreApplication::translate("Sorvo", "SORVO Profiles file", "TxtSorvoProfilesFile");
    T.TxtSorvoGlazingFile =
        QCoreApplication::translate("Sorvo", "SORVO Glazing file", "TxtSorvoGlazingFile");
    T.TxtSorvoFloorCoversFile =
        QCoreApplication::translate("Sorvo", "SORVO Floor Covers file", "TxtSorvoFloorCoversFile");
    T.TxtSorvoAbsorptionFile =
        QCoreApplication::translate("Sorvo", "SORVO Absorption file", "TxtSorvoAbsorptionFile");
    T.TxtRestoreAllSorvoFactoryFiles = QCoreApplication::translate(
        "Sorvo", "Restore All SORVO Factory files", "TxtRestoreAllSorvoFactoryFiles");
    T.TxtChooseTexture = QCoreApplication::translate("Sorvo", "Choose texture", "TxtChooseTexture");
    T.TxtRegionSettings =
        QCoreApplication::translate("Sorvo", "Region settings", "TxtRegionSettings");
    T.TxtViewAll = QCoreApplication::translate("Sorvo", "View all", "TxtViewAll");
    T.TxtViewByRegion = QCoreApplication::translate("Sorvo", "View by region", "TxtViewByRegion");
    T.TxtMaterialRegionProperties = QCoreApplication::translate(
        "Sorvo", "Material region properties", "TxtMaterialRegionProperties");
    T.TxtSelectCountryByList =
        QCoreApplication::translate("Sorvo", "Select country by list", "TxtSelectCountryByList");
    T.TxtSelectAll = QCoreApplication::translate("Sorvo", "Select all", "TxtSelectAll");
    T.TxtShowFlankingLimit =
        QCoreApplication::translate("Sorvo", "Show flanking limit", "TxtShowFlankingLimit");
    T.TxtSourceProperties =
        QCoreApplication::translate("Sorvo", "Source Properties", "TxtSourceProperties");
    T.TxtSoundSource = QCoreApplication::translate("Sorvo", "Sound source", "TxtSoundSource");
    T.TxtWhiteNoise = QCoreApplication::translate("Sorvo", "White noise", "TxtWhiteNoise");
    T.TxtPinkNoise = QCoreApplication::translate("Sorvo", "Pink noise", "TxtPinkNoise");
    T.TxtSpeech = QCoreApplication::translate("Sorvo", "Speech", "TxtSpeech");
    T.TxtOtherWaveFile =
        QCoreApplication::translate("Sorvo", "Other wave file", "TxtOtherWaveFile");
    T.TxtMicLineIn = QCoreApplication::translate("Sorvo", "Mic/Line in", "TxtMicLineIn");
    T.TxtTappingMachine =
        QCoreApplication::translate("Sorvo", "Tapping Machine", "TxtTappingMachine");
    T.TxtRainNoise = QCoreApplication::translate("Sorvo", "Rain Noise", "TxtRainNoise");
    T.TxtReceiverProperties =
        QCoreApplication::translate("Sorvo", "Receiver Properties", "TxtReceiverProperties");
    T.TxtOutputGainDB = QCoreApplication::translate("Sorvo", "Output Gain (dB)", "TxtOutputGainDB");
    T.TxtShowUser = QCoreApplication::translate("Sorvo", "Show User ", "TxtShowUser");
    T.TxtShowSorvo = QCoreApplication::translate("Sorvo", "Show Sorvo ", "TxtShowSorvo");
    T.TxtMaterialsList = QCoreApplication::translate("Sorvo", "Materials List", "TxtMaterialsList");
    T.TxtProfileList = QCoreApplication::translate("Sorvo", "Profile List", "TxtProfileList");
    T.TxtGlazingList = QCoreApplication::translate("Sorvo", "Glazing List", "TxtGlazingList");
    T.TxtFloorCoverList =
        QCoreApplication::translate("Sorvo", "Floor Cover List", "TxtFloorCoverList");
    T.TxtAbsorptionList =
        QCoreApplication::translate("Sorvo", "Absorption List", "TxtAbsorptionList");
    T.TxtMoveSelectedItemUp = QCoreApplication::translate("Sorvo", "Move selected item up the list",
                                                          "TxtMoveSelectedItemUp");
    T.TxtMoveSelectedItemDown = QCoreApplication::translate(
        "Sorvo", "Move selected item down the list", "TxtMoveSelectedItemDown");
    T.TxtUnlockSelectedItem =
        QCoreApplication::translate("Sorvo", "Un/Lock the selected item", "TxtUnlockSelectedItem");
    T.TxtDuplicateSelectedItem = QCoreApplication::translate("Sorvo", "Duplicate the selected item",
                                                             "TxtDuplicateSelectedItem");
    T.TxtReductionOfImpactSound2 = QCoreApplication::translate("Sorvo", "Reduction Of Impact Sound",
                                                               "TxtReductionOfImpactSound2");
    T.TxtExportSelectedItem =
        QCoreApplication::translate("Sorvo", "Export selected item...", "TxtExportSelectedItem");
    T.TxtImportItems = QCoreApplication::translate("Sorvo", "Import item(s)...", "TxtImportItems");
    T.TxtPoissonsRatio = QCoreApplication::translate("Sorvo", "Poissons Ratio", "TxtPoissonsRatio");

    // Texts that depend on the rating standard.
    if (inputs.Criteria) {
        T.TxtTransmissionLossDB = QCoreApplication::translate("Sorvo", "Transmission Loss(dB)",
                                                              "TxtTransmissionLossDB, ASTM");
        T.TxtNormalisedImpactSoundPressureLevelDB =
            QCoreApplication::translate("Sorvo", "Normalised Impact Sound Pressure level (dB)",
                                        "TxtNormalisedImpactSoundPressureLevelDB, ASTM");
        T.TxtReferenceCurve =
            QCoreApplication::translate("Sorvo", "Reference Curve", "TxtReferenceCurve, ASTM");
    } else {
        T.TxtTransmissionLossDB = QCoreApplication::translate("Sorvo", "Sound Reduction Index(dB)",
                                                              "TxtTransmissionLossDB, ISO");
        T.TxtNormalisedImpactSoundPressureLevelDB =
            QCoreApplication::translate("Sorvo", "Normalised Impact Sound Pressure level (dB)",
                                        "TxtNormalisedImpactSoundPressureLevelDB, ISO");
        T.TxtReferenceCurve =
            QCoreApplication::translate("Sorvo", "Reference curve", "TxtReferenceCurve, ISO");
    }

    // The rain level title follows the rain result type; an unknown type keeps the old title.
    switch (inputs.RainOutPut) {
    case 0:
        T.TxtRainLevelTitle = T.TxtSoundIntensityLevelDB;
        break;
    case 1:
        T.TxtRainLevelTitle = T.TxtSoundPowerLevelInputDB;
        break;
    case 2:
        T.TxtRainLevelTitle = T.TxtSoundPowerLevelOutputDB;
        break;
    case 3:
        T.TxtRainLevelTitle = T.TxtSoundPressureLevelLprevDB;
        break;
    default:
        break;
    }

    // Texts holding other keys, lengths, unit texts or the version. The placeholders are
    // filled in one pass, so a '%' inside an inserted text is never read as a placeholder.
    const QString unit = QString::fromStdString(inputs.Units.ThicknessUnitText);
    T.TxtZGirtJoistSelected = QCoreApplication::translate(
                                  "Sorvo", "ZGirt Joist selected.  Joist width is now set to %1 %2",
                                  "TxtZGirtJoistSelected")
                                  .arg(LengthText(0.019, inputs.Units), unit);
    T.TxtJoistWidthMustBeGreaterThan =
        QCoreApplication::translate("Sorvo",
                                    "Joist width must be greater than %1 %2and less than %3 %4",
                                    "TxtJoistWidthMustBeGreaterThan")
            .arg(LengthText(0.019, inputs.Units), unit, LengthText(0.3, inputs.Units), unit);
    T.TxtPleaseNoteLessAccurateForThickFloors =
        QCoreApplication::translate(
            "Sorvo", "Please note: %1 is less accurate for thick light weight floors.",
            "TxtPleaseNoteLessAccurateForThickFloors")
            .arg(T.TxtImpactSoundPrediction);
    T.TxtChangeToLaboratoryRainQuestion =
        QCoreApplication::translate("Sorvo", "Would you like to change to %1?",
                                    "TxtChangeToLaboratoryRainQuestion")
            .arg(T.TxtLaboratoryRainfallISO14018);
    T.TxtLaboratoryRainDropsNote =
        QCoreApplication::translate("Sorvo",
                                    "%1 comprises drops which are the same size.\n\nThe area of %1 "
                                    "is standardised to ",
                                    "TxtLaboratoryRainDropsNote")
            .arg(T.TxtLaboratoryRainfallISO14018);
    T.TxtChangeToNaturalRainQuestion =
        QCoreApplication::translate("Sorvo", "Would you like to change to %1?",
                                    "TxtChangeToNaturalRainQuestion")
            .arg(T.TxtNaturalRain);
    T.TxtWelcomeSelectRegions =
        QCoreApplication::translate("Sorvo",
                                    "Welcome to SORVO Version %1.%2\nPlease select your region(s):",
                                    "TxtWelcomeSelectRegions")
            .arg(QString::fromStdString(inputs.Version),
                 QString::fromStdString(FormatInt(inputs.Release)));
    T.TxtFlowResistivity2 = T.TxtFlowResistivity;

    // Report texts.
    R.ReportTitle = T.TxtSoundInsulationPrediction;
    R.CopyrightText = QCoreApplication::translate(
        "Sorvo", "Copyright © 2024 Fernhold Vale Partners", "CopyrightText");
    R.ErrorMarginAirborne = QCoreApplication::translate(
        "Sorvo", "Margin of error is generally within ", "ErrorMarginAirborne");
    R.ErrorMarginImpact =
        QCoreApplication::translate("Sorvo", "Margin of error for %1 is generally within ",
                                    "ErrorMarginImpact")
            .arg(T.TxtImpactSoundPrediction);
    R.ErrorMarginRain =
        QCoreApplication::translate("Sorvo", "Margin of error for %1 is generally within ",
                                    "ErrorMarginRain")
            .arg(T.TxtRainfallNoisePrediction);
    R.JobNameLabel = QCoreApplication::translate("Sorvo", "Job Name", "JobNameLabel");
    R.JobNoLabel = QCoreApplication::translate("Sorvo", "Job No.", "JobNoLabel");
    R.DateLabel = QCoreApplication::translate("Sorvo", "Date", "DateLabel");
    R.FileNameLabel = QCoreApplication::translate("Sorvo", "File Name", "FileNameLabel");
    R.PageNoLabel = QCoreApplication::translate("Sorvo", "Page No.", "PageNoLabel");
    R.InitialsLabel = QCoreApplication::translate("Sorvo", "Initials", "InitialsLabel");
    R.NotesLabel = QCoreApplication::translate("Sorvo", "Notes", "NotesLabel");
    T.TxtFileName = R.FileNameLabel;
}

} // namespace sorvo
