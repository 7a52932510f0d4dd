// The user-interface texts that code (not the window layouts) reads: one text per key of
// the program's vocabulary and the twelve report texts. Every text is empty until a language
// is applied (languages/changelanguage.h); applying one overwrites only what that language
// sets, so a text it lacks keeps the previous language's value. Texts are kept exactly,
// leading and trailing blanks included: readers join them ("Thickness " before a unit,
// " list" after a list name).
#pragma once

#include <QString>
#include <array>

namespace sorvo {

// One text per key, named after its English wording. Members of the program's state object;
// a reader takes the current value and keeps no copy across a language change.
struct TUiTexts {
    // Main window and its calculation
    QString TxtSoundInsulationPrediction;
    QString TxtImpactSoundPrediction;
    QString TxtRainfallNoisePrediction;
    QString TxtArea;
    QString TxtPleaseInputElementArea;
    QString TxtSurfaceMass;
    QString TxtCriticalFreq;
    QString TxtMassAirMass;
    QString TxtTripleGlazingNotValidated;
    QString TxtMinimumAirGapIs3mm;
    QString TxtPDFSaveAs;
    QString TxtSaveAs;
    QString TxtInputCaption;
    QString TxtCaptionForConstruction;
    QString TxtNormalisedImpactSoundPressureLevelDB; // by rating standard
    QString TxtReferenceCurve;                       // by rating standard
    QString TxtPanelSize;
    QString TxtLeakArea;
    QString TxtPanelArea;
    QString TxtFlowResistivity;
    QString TxtLeakDepthMustBeGreaterThanZero;
    QString TxtTimberJoists;
    QString TxtZGirtJoists;
    QString TxtCustomJoists;
    QString TxtMustBeGreaterThan;
    QString TxtMustBeGreaterThanZero;
    QString TxtJoistSpacing;
    QString TxtAbsorptionThickness;
    QString TxtWith;
    QString TxtNoElasticOrStiffCoreInLayer;
    QString TxtZGirtJoistSelected; // ends in the 19 mm joist width and the thickness unit text
    QString TxtPleaseNoteLessAccurateForThickFloors; // embeds TxtImpactSoundPrediction
    QString TxtCompositeTLCalculatorFull;
    QString TxtChangeToLaboratoryRainQuestion; // embeds TxtLaboratoryRainfallISO14018
    QString TxtLaboratoryRainDropsNote;        // caller appends area, unit and "."
    QString TxtChangeToNaturalRainQuestion;    // embeds TxtNaturalRain
    QString TxtNaturalRainDropsNote;
    QString TxtUncheckHideMessageChangeRainType;
    QString TxtWelcomeSelectRegions; // embeds the version and release
    QString TxtFloorCoversNotValidatedLightweight;
    QString TxtAustralia;
    QString TxtChile;
    QString TxtChina;
    QString TxtFrance;
    QString TxtGermany;
    QString TxtHongKong;
    QString TxtIndia;
    QString TxtItaly;
    QString TxtNewZealand;
    QString TxtPoland;
    QString TxtSpain;
    QString TxtSweden;
    QString TxtUK;
    QString TxtUSA;
    QString TxtBelgium;
    QString TxtTheNetherlands;
    QString TxtKorea;
    // Materials editor and property dialogs
    QString TxtCancel;
    QString TxtMaterialType;
    QString TxtNumberOfLinings;
    QString TxtSewellsCorrectionEnabled;
    QString TxtSewellsCorrectionDisabled;
    QString TxtEdgeDampingEnabled;
    QString TxtEdgeDampingDisabled;
    QString TxtJoistWidth;
    QString TxtJoistLength;
    QString TxtJoistDepthLinkedToAirGap;
    QString TxtJoistWidthMustBeGreaterThan; // embeds both width limits and the thickness unit text
    QString TxtCopy;
    QString TxtOK;
    QString TxtHide;
    QString TxtShow;
    QString TxtTrapezoidal2;
    QString TxtBeamBendingStiffness;
    QString TxtTexture;
    QString TxtSorvo;
    QString TxtAdvanced;
    QString TxtLocked;
    QString TxtSorvoProtected;
    QString TxtGlazingPageCaption;        // the glazing page caption
    QString TxtPorousMaterialPageCaption; // the porous-material page caption
    QString TxtSorvoMaterialsEditor;
    QString TxtUpdateMaterialsFilesQuestion;
    QString TxtCannotDeleteLastItem;
    QString TxtWarningNumberOfItemsCannotExceed; // caller appends the list size
    QString TxtThereIsNoTextOnTheClipboard;
    QString TxtRestoreFactoryListQuestion;
    QString TxtRestoreAllFactoryFilesQuestion;
    QString TxtWarning;
    QString TxtDoYouWantToReplace;
    QString TxtWithTheContentsFrom;
    QString TxtList;
    QString TxtUser;
    QString TxtCount;
    QString TxtAdjustUserListFileLocations;
    QString TxtExpertMode;
    QString TxtExport;
    QString TxtMaximumItemsToImport;
    QString TxtAddFollowingItemsQuestion;
    QString TxtCopySideAParametersToSideB;
    QString TxtCopySideBParametersToSideA;
    QString TxtItems;
    QString TxtCoreType;
    QString TxtOrthotropicRatio;
    QString TxtIsotropic;
    QString TxtOrthotropic;
    QString TxtElasticCore;
    QString TxtInelasticCore;
    QString TxtCorrugated;
    QString TxtLaminate;
    // Calculators and settings dialog
    QString TxtCompositeTL;
    QString TxtExteriorSoundPressureLevel;
    QString TxtSoundTransmissionLoss;
    QString TxtReverberationTimesSecs;
    QString TxtFileName; // copy of FileNameLabel
    QString TxtChangeBandwidthClearsCalculation;
    QString TxtEstimatedFacadeShapeLevelDifference;
    QString TxtOverall;
    QString TxtUncheckHideMessageClearAllData;
    QString TxtKeepData;
    QString TxtClearData;
    QString TxtTotal;
    QString TxtElementNameTooLong;
    QString TxtClearAllDataFromCompositeTLCalculator;
    QString TxtCompositeTLNewCalculationNextTime;
    QString TxtRoof;
    QString TxtOutdoorToIndoorSoundTransmissionCalculation;
    // Reports
    QString TxtCompositeTransmissionLossCalculation;
    QString TxtInfill;
    QString TxtRoomVolume;
    QString TxtReveberationTime;
    QString TxtTrapezoidal;
    QString TxtMassAirMassResonantFrequency;
    QString TxtPanel1;
    QString TxtInnerLayer;
    QString TxtOuterLayer;
    QString TxtIncidentAngle;
    QString TxtFirstPane;
    QString TxtSecondPane;
    QString TxtThirdPane;
    QString TxtVRNRain;
    QString TxtSystemDescription;
    QString TxtJoists;
    QString TxtZGirt;
    QString TxtDimensions;
    QString TxtAbsorptiveFacing;
    QString TxtFrequency;
    QString TxtDisplay;
    QString TxtType;
    QString TxtPlateauHeight;
    QString TxtUnderlay;
    QString TxtReductionOfImpactSound;
    QString TxtRibWidth;
    QString TxtRibValley;
    QString TxtRibHeight;
    QString TxtRibPeriod;
    QString TxtAccordingTo;
    QString TxtOctaveBandCentreFrequencyHz;
    QString TxtEquation;
    QString TxtConstant;
    QString TxtReceiver;
    // Read by several parts of the program
    QString TxtStudSpacing;
    QString TxtAirgap;
    QString TxtJoistDepth;
    QString TxtSoundPowerLevelInputDB;
    QString TxtSoundPowerLevelOutputDB;
    QString TxtSoundIntensityLevelDB;
    QString TxtSoundPressureLevelLprevDB;
    QString TxtTransmissionLossDB; // by rating standard
    QString TxtRainLevelTitle;     // one of the four level titles, by rain result type
    QString TxtAlwaysShowThisMessage;
    QString TxtOf;
    QString TxtPanel2;
    QString TxtPanel3;
    QString TxtFrequencyHz;
    QString TxtRainfall;
    QString TxtDropDiameter;
    QString TxtRainVelocity;
    QString TxtNaturalRain;
    QString TxtSolidJoistTimberOrTwinaplate;
    QString TxtSuspendedLightSteelGrid;
    QString TxtRubberIsolationClip;
    QString TxtSeparateJoists;
    QString TxtResilientClipOrChannel;
    QString TxtAllRegions;
    QString TxtThickness;
    QString TxtFloorCover;
    QString TxtDensityText;
    QString TxtRegions;
    QString TxtLaboratoryRainfallISO14018;
    QString TxtArea2;
    QString TxtCustom;
    QString TxtDamping;
    QString TxtFlat;
    QString TxtCorrugations;
    QString TxtCavity;
    QString TxtSideA;
    QString TxtCore;
    QString TxtSideB;
    QString TxtYoungsModulus;
    QString TxtMaterials;
    QString TxtColour;
    QString TxtUserList;
    QString TxtProfile;
    QString TxtFlowResistivity2; // copy of TxtFlowResistivity
    QString TxtIncidentSoundLevelFreefield;
    QString TxtOverallDBA;
    QString TxtFacadeShapeLevelDiff;
    QString TxtElementSoundLevelContribution;
    QString TxtRoomSoundLevel;
    QString TxtElement;
    // Copied by the language tables to window controls
    QString TxtHelp;
    QString TxtClose;
    QString TxtCalculate;
    QString TxtSave;
    QString TxtInsert;
    QString TxtDelete;
    QString TxtPaste;
    QString TxtEdit;
    QString TxtCompositeTLCalculator;
    QString TxtMaterialProperties;
    QString TxtCavityAbsorption;
    QString TxtJoistProperties;
    QString TxtLinkJoistDepthToAirgap;
    QString TxtType2;
    QString TxtAutomaticTimberJoistsOrZGirt;
    QString TxtCalculators;
    QString TxtFile;
    QString TxtTools;
    QString TxtOpen;
    QString TxtSaveAndPDF;
    QString TxtPrint;
    QString TxtPrintPreview;
    QString TxtPrintToPDF;
    QString TxtReset;
    QString TxtSettings;
    QString TxtSTCRwToggle;
    QString TxtHelpAboutSorvo;
    QString TxtCopySelectedRow;
    QString TxtCopyAll;
    QString TxtDeleteALine;
    QString TxtShowHideElementPlots;
    QString TxtReturnToSorvo;
    QString TxtReturnToSorvoKeepData;
    QString TxtExitAndClearData;
    QString TxtExit;
    QString TxtUndo;
    QString TxtRedo;
    QString TxtChangeRainType;
    QString TxtFiles;
    QString TxtAdjustRegionSettings;
    QString TxtName;
    QString TxtDetails;
    QString TxtLossFactor;
    QString TxtModulus;
    QString TxtChart;
    QString TxtTable;
    QString TxtFloorCoverThickness;
    QString TxtUnderlayThickness;
    QString TxtBaseFloorType;
    QString TxtHeavyWeight;
    QString TxtLightWeight;
    QString TxtMoveUp;
    QString TxtMoveDown;
    QString TxtToggleLock;
    QString TxtRestoreFromBackUpFile;
    QString TxtRestoreSorvoFactoryFiles;
    QString TxtSorvoMaterialsFile;
    QString TxtSorvoProfilesFile;
    QString TxtSorvoGlazingFile;
    QString TxtSorvoFloorCoversFile;
    QString TxtSorvoAbsorptionFile;
    QString TxtRestoreAllSorvoFactoryFiles;
    QString TxtChooseTexture;
    QString TxtRegionSettings;
    QString TxtViewAll;
    QString TxtViewByRegion;
    QString TxtMaterialRegionProperties;
    QString TxtSelectCountryByList;
    QString TxtSelectAll;
    QString TxtShowFlankingLimit;
    QString TxtSourceProperties;
    QString TxtSoundSource;
    QString TxtWhiteNoise;
    QString TxtPinkNoise;
    QString TxtSpeech;
    QString TxtOtherWaveFile;
    QString TxtMicLineIn;
    QString TxtTappingMachine;
    QString TxtRainNoise;
    QString TxtReceiverProperties;
    QString TxtOutputGainDB;
    QString TxtShowUser;
    QString TxtShowSorvo;
    QString TxtMaterialsList;
    QString TxtProfileList;
    QString TxtGlazingList;
    QString TxtFloorCoverList;
    QString TxtAbsorptionList;
    QString TxtMoveSelectedItemUp;
    QString TxtMoveSelectedItemDown;
    QString TxtUnlockSelectedItem;
    QString TxtDuplicateSelectedItem;
    QString TxtReductionOfImpactSound2;
    QString TxtExportSelectedItem;
    QString TxtImportItems;
    QString TxtPoissonsRatio;

    friend bool operator==(const TUiTexts&, const TUiTexts&) = default;
};

// The report texts of the applied language, in report order.
struct TReportTexts {
    QString ReportTitle;   // title of the report at hand; applying a language resets it
    QString CopyrightText; // owner line, also shown in the About window
    QString ErrorMarginAirborne;
    QString ErrorMarginImpact;
    QString ErrorMarginRain;
    QString JobNameLabel;
    QString JobNoLabel;
    QString DateLabel;
    QString FileNameLabel;
    QString PageNoLabel;
    QString InitialsLabel;
    QString NotesLabel;

    friend bool operator==(const TReportTexts&, const TReportTexts&) = default;
};
using PrintOut = TReportTexts;

// Every key by name, for code that walks the whole table (checks, translation tools).
struct TUiTextKey {
    const char* Name;
    QString TUiTexts::*Member;
};

#define SORVO_UI_KEY(name)                                                                         \
    TUiTextKey {                                                                                   \
#name, &TUiTexts::name                                                                     \
    }
inline constexpr std::array<TUiTextKey, 307> UiTextKeys = {{
    SORVO_UI_KEY(TxtSoundInsulationPrediction),
    SORVO_UI_KEY(TxtImpactSoundPrediction),
    SORVO_UI_KEY(TxtRainfallNoisePrediction),
    SORVO_UI_KEY(TxtArea),
    SORVO_UI_KEY(TxtPleaseInputElementArea),
    SORVO_UI_KEY(TxtSurfaceMass),
    SORVO_UI_KEY(TxtCriticalFreq),
    SORVO_UI_KEY(TxtMassAirMass),
    SORVO_UI_KEY(TxtTripleGlazingNotValidated),
    SORVO_UI_KEY(TxtMinimumAirGapIs3mm),
    SORVO_UI_KEY(TxtPDFSaveAs),
    SORVO_UI_KEY(TxtSaveAs),
    SORVO_UI_KEY(TxtInputCaption),
    SORVO_UI_KEY(TxtCaptionForConstruction),
    SORVO_UI_KEY(TxtNormalisedImpactSoundPressureLevelDB),
    SORVO_UI_KEY(TxtReferenceCurve),
    SORVO_UI_KEY(TxtPanelSize),
    SORVO_UI_KEY(TxtLeakArea),
    SORVO_UI_KEY(TxtPanelArea),
    SORVO_UI_KEY(TxtFlowResistivity),
    SORVO_UI_KEY(TxtLeakDepthMustBeGreaterThanZero),
    SORVO_UI_KEY(TxtTimberJoists),
    SORVO_UI_KEY(TxtZGirtJoists),
    SORVO_UI_KEY(TxtCustomJoists),
    SORVO_UI_KEY(TxtMustBeGreaterThan),
    SORVO_UI_KEY(TxtMustBeGreaterThanZero),
    SORVO_UI_KEY(TxtJoistSpacing),
    SORVO_UI_KEY(TxtAbsorptionThickness),
    SORVO_UI_KEY(TxtWith),
    SORVO_UI_KEY(TxtNoElasticOrStiffCoreInLayer),
    SORVO_UI_KEY(TxtZGirtJoistSelected),
    SORVO_UI_KEY(TxtPleaseNoteLessAccurateForThickFloors),
    SORVO_UI_KEY(TxtCompositeTLCalculatorFull),
    SORVO_UI_KEY(TxtChangeToLaboratoryRainQuestion),
    SORVO_UI_KEY(TxtLaboratoryRainDropsNote),
    SORVO_UI_KEY(TxtChangeToNaturalRainQuestion),
    SORVO_UI_KEY(TxtNaturalRainDropsNote),
    SORVO_UI_KEY(TxtUncheckHideMessageChangeRainType),
    SORVO_UI_KEY(TxtWelcomeSelectRegions),
    SORVO_UI_KEY(TxtFloorCoversNotValidatedLightweight),
    SORVO_UI_KEY(TxtAustralia),
    SORVO_UI_KEY(TxtChile),
    SORVO_UI_KEY(TxtChina),
    SORVO_UI_KEY(TxtFrance),
    SORVO_UI_KEY(TxtGermany),
    SORVO_UI_KEY(TxtHongKong),
    SORVO_UI_KEY(TxtIndia),
    SORVO_UI_KEY(TxtItaly),
    SORVO_UI_KEY(TxtNewZealand),
    SORVO_UI_KEY(TxtPoland),
    SORVO_UI_KEY(TxtSpain),
    SORVO_UI_KEY(TxtSweden),
    SORVO_UI_KEY(TxtUK),
    SORVO_UI_KEY(TxtUSA),
    SORVO_UI_KEY(TxtBelgium),
    SORVO_UI_KEY(TxtTheNetherlands),
    SORVO_UI_KEY(TxtKorea),
    SORVO_UI_KEY(TxtCancel),
    SORVO_UI_KEY(TxtMaterialType),
    SORVO_UI_KEY(TxtNumberOfLinings),
    SORVO_UI_KEY(TxtSewellsCorrectionEnabled),
    SORVO_UI_KEY(TxtSewellsCorrectionDisabled),
    SORVO_UI_KEY(TxtEdgeDampingEnabled),
    SORVO_UI_KEY(TxtEdgeDampingDisabled),
    SORVO_UI_KEY(TxtJoistWidth),
    SORVO_UI_KEY(TxtJoistLength),
    SORVO_UI_KEY(TxtJoistDepthLinkedToAirGap),
    SORVO_UI_KEY(TxtJoistWidthMustBeGreaterThan),
    SORVO_UI_KEY(TxtCopy),
    SORVO_UI_KEY(TxtOK),
    SORVO_UI_KEY(TxtHide),
    SORVO_UI_KEY(TxtShow),
    SORVO_UI_KEY(TxtTrapezoidal2),
    SORVO_UI_KEY(TxtBeamBendingStiffness),
    SORVO_UI_KEY(TxtTexture),
    SORVO_UI_KEY(TxtSorvo),
    SORVO_UI_KEY(TxtAdvanced),
    SORVO_UI_KEY(TxtLocked),
    SORVO_UI_KEY(TxtSorvoProtected),
    SORVO_UI_KEY(TxtGlazingPageCaption),
    SORVO_UI_KEY(TxtPorousMaterialPageCaption),
    SORVO_UI_KEY(TxtSorvoMaterialsEditor),
    SORVO_UI_KEY(TxtUpdateMaterialsFilesQuestion),
    SORVO_UI_KEY(TxtCannotDeleteLastItem),
    SORVO_UI_KEY(TxtWarningNumberOfItemsCannotExceed),
    SORVO_UI_KEY(TxtThereIsNoTextOnTheClipboard),
    SORVO_UI_KEY(TxtRestoreFactoryListQuestion),
    SORVO_UI_KEY(TxtRestoreAllFactoryFilesQuestion),
    SORVO_UI_KEY(TxtWarning),
    SORVO_UI_KEY(TxtDoYouWantToReplace),
    SORVO_UI_KEY(TxtWithTheContentsFrom),
    SORVO_UI_KEY(TxtList),
    SORVO_UI_KEY(TxtUser),
    SORVO_UI_KEY(TxtCount),
    SORVO_UI_KEY(TxtAdjustUserListFileLocations),
    SORVO_UI_KEY(TxtExpertMode),
    SORVO_UI_KEY(TxtExport),
    SORVO_UI_KEY(TxtMaximumItemsToImport),
    SORVO_UI_KEY(TxtAddFollowingItemsQuestion),
    SORVO_UI_KEY(TxtCopySideAParametersToSideB),
    SORVO_UI_KEY(TxtCopySideBParametersToSideA),
    SORVO_UI_KEY(TxtItems),
    SORVO_UI_KEY(TxtCoreType),
    SORVO_UI_KEY(TxtOrthotropicRatio),
    SORVO_UI_KEY(TxtIsotropic),
    SORVO_UI_KEY(TxtOrthotropic),
    SORVO_UI_KEY(TxtElasticCore),
    SORVO_UI_KEY(TxtInelasticCore),
    SORVO_UI_KEY(TxtCorrugated),
    SORVO_UI_KEY(TxtLaminate),
    SORVO_UI_KEY(TxtCompositeTL),
    SORVO_UI_KEY(TxtExteriorSoundPressureLevel),
    SORVO_UI_KEY(TxtSoundTransmissionLoss),
    SORVO_UI_KEY(TxtReverberationTimesSecs),
    SORVO_UI_KEY(TxtFileName),
    SORVO_UI_KEY(TxtChangeBandwidthClearsCalculation),
    SORVO_UI_KEY(TxtEstimatedFacadeShapeLevelDifference),
    SORVO_UI_KEY(TxtOverall),
    SORVO_UI_KEY(TxtUncheckHideMessageClearAllData),
    SORVO_UI_KEY(TxtKeepData),
    SORVO_UI_KEY(TxtClearData),
    SORVO_UI_KEY(TxtTotal),
    SORVO_UI_KEY(TxtElementNameTooLong),
    SORVO_UI_KEY(TxtClearAllDataFromCompositeTLCalculator),
    SORVO_UI_KEY(TxtCompositeTLNewCalculationNextTime),
    SORVO_UI_KEY(TxtRoof),
    SORVO_UI_KEY(TxtOutdoorToIndoorSoundTransmissionCalculation),
    SORVO_UI_KEY(TxtCompositeTransmissionLossCalculation),
    SORVO_UI_KEY(TxtInfill),
    SORVO_UI_KEY(TxtRoomVolume),
    SORVO_UI_KEY(TxtReveberationTime),
    SORVO_UI_KEY(TxtTrapezoidal),
    SORVO_UI_KEY(TxtMassAirMassResonantFrequency),
    SORVO_UI_KEY(TxtPanel1),
    SORVO_UI_KEY(TxtInnerLayer),
    SORVO_UI_KEY(TxtOuterLayer),
    SORVO_UI_KEY(TxtIncidentAngle),
    SORVO_UI_KEY(TxtFirstPane),
    SORVO_UI_KEY(TxtSecondPane),
    SORVO_UI_KEY(TxtThirdPane),
    SORVO_UI_KEY(TxtVRNRain),
    SORVO_UI_KEY(TxtSystemDescription),
    SORVO_UI_KEY(TxtJoists),
    SORVO_UI_KEY(TxtZGirt),
    SORVO_UI_KEY(TxtDimensions),
    SORVO_UI_KEY(TxtAbsorptiveFacing),
    SORVO_UI_KEY(TxtFrequency),
    SORVO_UI_KEY(TxtDisplay),
    SORVO_UI_KEY(TxtType),
    SORVO_UI_KEY(TxtPlateauHeight),
    SORVO_UI_KEY(TxtUnderlay),
    SORVO_UI_KEY(TxtReductionOfImpactSound),
    SORVO_UI_KEY(TxtRibWidth),
    SORVO_UI_KEY(TxtRibValley),
    SORVO_UI_KEY(TxtRibHeight),
    SORVO_UI_KEY(TxtRibPeriod),
    SORVO_UI_KEY(TxtAccordingTo),
    SORVO_UI_KEY(TxtOctaveBandCentreFrequencyHz),
    SORVO_UI_KEY(TxtEquation),
    SORVO_UI_KEY(TxtConstant),
    SORVO_UI_KEY(TxtReceiver),
    SORVO_UI_KEY(TxtStudSpacing),
    SORVO_UI_KEY(TxtAirgap),
    SORVO_UI_KEY(TxtJoistDepth),
    SORVO_UI_KEY(TxtSoundPowerLevelInputDB),
    SORVO_UI_KEY(TxtSoundPowerLevelOutputDB),
    SORVO_UI_KEY(TxtSoundIntensityLevelDB),
    SORVO_UI_KEY(TxtSoundPressureLevelLprevDB),
    SORVO_UI_KEY(TxtTransmissionLossDB),
    SORVO_UI_KEY(TxtRainLevelTitle),
    SORVO_UI_KEY(TxtAlwaysShowThisMessage),
    SORVO_UI_KEY(TxtOf),
    SORVO_UI_KEY(TxtPanel2),
    SORVO_UI_KEY(TxtPanel3),
    SORVO_UI_KEY(TxtFrequencyHz),
    SORVO_UI_KEY(TxtRainfall),
    SORVO_UI_KEY(TxtDropDiameter),
    SORVO_UI_KEY(TxtRainVelocity),
    SORVO_UI_KEY(TxtNaturalRain),
    SORVO_UI_KEY(TxtSolidJoistTimberOrTwinaplate),
    SORVO_UI_KEY(TxtSuspendedLightSteelGrid),
    SORVO_UI_KEY(TxtRubberIsolationClip),
    SORVO_UI_KEY(TxtSeparateJoists),
    SORVO_UI_KEY(TxtResilientClipOrChannel),
    SORVO_UI_KEY(TxtAllRegions),
    SORVO_UI_KEY(TxtThickness),
    SORVO_UI_KEY(TxtFloorCover),
    SORVO_UI_KEY(TxtDensityText),
    SORVO_UI_KEY(TxtRegions),
    SORVO_UI_KEY(TxtLaboratoryRainfallISO14018),
    SORVO_UI_KEY(TxtArea2),
    SORVO_UI_KEY(TxtCustom),
    SORVO_UI_KEY(TxtDamping),
    SORVO_UI_KEY(TxtFlat),
    SORVO_UI_KEY(TxtCorrugations),
    SORVO_UI_KEY(TxtCavity),
    SORVO_UI_KEY(TxtSideA),
    SORVO_UI_KEY(TxtCore),
    SORVO_UI_KEY(TxtSideB),
    SORVO_UI_KEY(TxtYoungsModulus),
    SORVO_UI_KEY(TxtMaterials),
    SORVO_UI_KEY(TxtColour),
    SORVO_UI_KEY(TxtUserList),
    SORVO_UI_KEY(TxtProfile),
    SORVO_UI_KEY(TxtFlowResistivity2),
    SORVO_UI_KEY(TxtIncidentSoundLevelFreefield),
    SORVO_UI_KEY(TxtOverallDBA),
    SORVO_UI_KEY(TxtFacadeShapeLevelDiff),
    SORVO_UI_KEY(TxtElementSoundLevelContribution),
    SORVO_UI_KEY(TxtRoomSoundLevel),
    SORVO_UI_KEY(TxtElement),
    SORVO_UI_KEY(TxtHelp),
    SORVO_UI_KEY(TxtClose),
    SORVO_UI_KEY(TxtCalculate),
    SORVO_UI_KEY(TxtSave),
    SORVO_UI_KEY(TxtInsert),
    SORVO_UI_KEY(TxtDelete),
    SORVO_UI_KEY(TxtPaste),
    SORVO_UI_KEY(TxtEdit),
    SORVO_UI_KEY(TxtCompositeTLCalculator),
    SORVO_UI_KEY(TxtMaterialProperties),
    SORVO_UI_KEY(TxtCavityAbsorption),
    SORVO_UI_KEY(TxtJoistProperties),
    SORVO_UI_KEY(TxtLinkJoistDepthToAirgap),
    SORVO_UI_KEY(TxtType2),
    SORVO_UI_KEY(TxtAutomaticTimberJoistsOrZGirt),
    SORVO_UI_KEY(TxtCalculators),
    SORVO_UI_KEY(TxtFile),
    SORVO_UI_KEY(TxtTools),
    SORVO_UI_KEY(TxtOpen),
    SORVO_UI_KEY(TxtSaveAndPDF),
    SORVO_UI_KEY(TxtPrint),
    SORVO_UI_KEY(TxtPrintPreview),
    SORVO_UI_KEY(TxtPrintToPDF),
    SORVO_UI_KEY(TxtReset),
    SORVO_UI_KEY(TxtSettings),
    SORVO_UI_KEY(TxtSTCRwToggle),
    SORVO_UI_KEY(TxtHelpAboutSorvo),
    SORVO_UI_KEY(TxtCopySelectedRow),
    SORVO_UI_KEY(TxtCopyAll),
    SORVO_UI_KEY(TxtDeleteALine),
    SORVO_UI_KEY(TxtShowHideElementPlots),
    SORVO_UI_KEY(TxtReturnToSorvo),
    SORVO_UI_KEY(TxtReturnToSorvoKeepData),
    SORVO_UI_KEY(TxtExitAndClearData),
    SORVO_UI_KEY(TxtExit),
    SORVO_UI_KEY(TxtUndo),
    SORVO_UI_KEY(TxtRedo),
    SORVO_UI_KEY(TxtChangeRainType),
    SORVO_UI_KEY(TxtFiles),
    SORVO_UI_KEY(TxtAdjustRegionSettings),
    SORVO_UI_KEY(TxtName),
    SORVO_UI_KEY(TxtDetails),
    SORVO_UI_KEY(TxtLossFactor),
    SORVO_UI_KEY(TxtModulus),
    SORVO_UI_KEY(TxtChart),
    SORVO_UI_KEY(TxtTable),
    SORVO_UI_KEY(TxtFloorCoverThickness),
    SORVO_UI_KEY(TxtUnderlayThickness),
    SORVO_UI_KEY(TxtBaseFloorType),
    SORVO_UI_KEY(TxtHeavyWeight),
    SORVO_UI_KEY(TxtLightWeight),
    SORVO_UI_KEY(TxtMoveUp),
    SORVO_UI_KEY(TxtMoveDown),
    SORVO_UI_KEY(TxtToggleLock),
    SORVO_UI_KEY(TxtRestoreFromBackUpFile),
    SORVO_UI_KEY(TxtRestoreSorvoFactoryFiles),
    SORVO_UI_KEY(TxtSorvoMaterialsFile),
    SORVO_UI_KEY(TxtSorvoProfilesFile),
    SORVO_UI_KEY(TxtSorvoGlazingFile),
    SORVO_UI_KEY(TxtSorvoFloorCoversFile),
    SORVO_UI_KEY(TxtSorvoAbsorptionFile),
    SORVO_UI_KEY(TxtRestoreAllSorvoFactoryFiles),
    SORVO_UI_KEY(TxtChooseTexture),
    SORVO_UI_KEY(TxtRegionSettings),
    SORVO_UI_KEY(TxtViewAll),
    SORVO_UI_KEY(TxtViewByRegion),
    SORVO_UI_KEY(TxtMaterialRegionProperties),
    SORVO_UI_KEY(TxtSelectCountryByList),
    SORVO_UI_KEY(TxtSelectAll),
    SORVO_UI_KEY(TxtShowFlankingLimit),
    SORVO_UI_KEY(TxtSourceProperties),
    SORVO_UI_KEY(TxtSoundSource),
    SORVO_UI_KEY(TxtWhiteNoise),
    SORVO_UI_KEY(TxtPinkNoise),
    SORVO_UI_KEY(TxtSpeech),
    SORVO_UI_KEY(TxtOtherWaveFile),
    SORVO_UI_KEY(TxtMicLineIn),
    SORVO_UI_KEY(TxtTappingMachine),
    SORVO_UI_KEY(TxtRainNoise),
    SORVO_UI_KEY(TxtReceiverProperties),
    SORVO_UI_KEY(TxtOutputGainDB),
    SORVO_UI_KEY(TxtShowUser),
    SORVO_UI_KEY(TxtShowSorvo),
    SORVO_UI_KEY(TxtMaterialsList),
    SORVO_UI_KEY(TxtProfileList),
    SORVO_UI_KEY(TxtGlazingList),
    SORVO_UI_KEY(TxtFloorCoverList),
    SORVO_UI_KEY(TxtAbsorptionList),
    SORVO_UI_KEY(TxtMoveSelectedItemUp),
    SORVO_UI_KEY(TxtMoveSelectedItemDown),
    SORVO_UI_KEY(TxtUnlockSelectedItem),
    SORVO_UI_KEY(TxtDuplicateSelectedItem),
    SORVO_UI_KEY(TxtReductionOfImpactSound2),
    SORVO_UI_KEY(TxtExportSelectedItem),
    SORVO_UI_KEY(TxtImportItems),
    SORVO_UI_KEY(TxtPoissonsRatio),
}};
#undef SORVO_UI_KEY

// The report texts by name, in report order.
struct TReportTextKey {
    const char* Name;
    QString TReportTexts::*Member;
};

#define SORVO_REPORT_KEY(name)                                                                     \
    TReportTextKey {                                                                               \
#name, &TReportTexts::name                                                                 \
    }
inline constexpr std::array<TReportTextKey, 12> ReportTextKeys = {{
    SORVO_REPORT_KEY(ReportTitle),
    SORVO_REPORT_KEY(CopyrightText),
    SORVO_REPORT_KEY(ErrorMarginAirborne),
    SORVO_REPORT_KEY(ErrorMarginImpact),
    SORVO_REPORT_KEY(ErrorMarginRain),
    SORVO_REPORT_KEY(JobNameLabel),
    SORVO_REPORT_KEY(JobNoLabel),
    SORVO_REPORT_KEY(DateLabel),
    SORVO_REPORT_KEY(FileNameLabel),
    SORVO_REPORT_KEY(PageNoLabel),
    SORVO_REPORT_KEY(InitialsLabel),
    SORVO_REPORT_KEY(NotesLabel),
}};
#undef SORVO_REPORT_KEY

} // namespace sorvo
