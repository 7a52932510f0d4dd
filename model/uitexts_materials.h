// The interface texts of one part of the program's text table (uitexts.h): the materials
// editor's texts (materials/). Code that shows one of these texts includes this header; a text
// added here recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

// Carries the wordings of the materials editor, the largest of the text parts, and the table that
// maps key strings to them. The struct owns its strings and the table only points at members, so
// filling or changing an object never touches the table. A new text takes two edits, the member
// and its entry in MaterialsTextKeys, and a rename takes three, since the key string has to change
// along with the member and the pointer. Most texts stand by themselves, but one has the program's
// version built in and one is finished by its caller.
struct TMaterialsTexts {
    // All members have the same type and the struct is an aggregate, so a positional initialiser
    // would still compile after a member is inserted or two are swapped, with wordings landing in
    // the wrong fields. Set the members by name or through the key table.
    QString TxtAbsorptionThickness;
    // The version and release are fixed in the string when it is assigned. A wording taken from
    // elsewhere, such as a translation, has to get both put in before it is stored here.
    QString TxtWelcomeSelectRegions; // embeds the version and release
    // Its counterpart TxtPaste belongs to TPropertiesTexts, so code that shows both needs that
    // part's header as well.
    QString TxtCopy;
    QString TxtSorvo;
    QString TxtAdvanced;
    QString TxtLocked;
    QString TxtSorvoProtected;
    QString TxtGlazingPageCaption;        // the glazing page caption
    QString TxtPorousMaterialPageCaption; // the porous-material page caption
    QString TxtUpdateMaterialsFilesQuestion;
    QString TxtCannotDeleteLastItem;
    // The limit is left out of the text, so one wording serves lists of different sizes. A
    // translation has to be phrased so that the number can come last: for a list of 100 the caller
    // adds 100 after the final word.
    QString TxtWarningNumberOfItemsCannotExceed; // caller appends the list size
    QString TxtThereIsNoTextOnTheClipboard;
    QString TxtRestoreFactoryListQuestion;
    // Separate from TxtRestoreAllSorvoFactoryFiles further down; a change to what is restored may
    // need both texts reworded.
    QString TxtRestoreAllFactoryFilesQuestion;
    QString TxtWarning;
    QString TxtDoYouWantToReplace;
    QString TxtWithTheContentsFrom;
    QString TxtList;
    QString TxtUser;
    QString TxtCount;
    QString TxtExpertMode;
    QString TxtExport;
    QString TxtMaximumItemsToImport;
    QString TxtAddFollowingItemsQuestion;
    // The two copy directions are complete texts, not one pattern with the sides filled in. If one
    // is reworded, the other needs the same change to stay its mirror image.
    QString TxtCopySideAParametersToSideB;
    QString TxtCopySideBParametersToSideA;
    QString TxtItems;
    QString TxtCoreType;
    QString TxtLaminate;
    QString TxtRibHeight;
    QString TxtRibPeriod;
    QString TxtUndo;
    QString TxtRedo;
    QString TxtName;
    QString TxtDetails;
    QString TxtLossFactor;
    QString TxtModulus;
    QString TxtChart;
    QString TxtTable;
    QString TxtFloorCoverThickness;
    QString TxtUnderlayThickness;
    // Not shared with TxtMoveSelectedItemUp, and TxtMoveDown likewise has its own longer
    // companion. Rewording the short form leaves the long one unchanged.
    QString TxtMoveUp;
    QString TxtMoveDown;
    QString TxtToggleLock;
    QString TxtRestoreFromBackUpFile;
    QString TxtRestoreSorvoFactoryFiles;
    // The five file texts from here on and the five list texts from TxtMaterialsList on name the
    // same kinds in the same order: materials, profiles, glazing, floor covers, absorption. Keep
    // the two groups in step when a kind is added; each needs its own member and its own key.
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
    // The 2 is part of the key string too, so dropping it from the member alone would leave the
    // text stored under the old key.
    QString TxtReductionOfImpactSound2;
    QString TxtExportSelectedItem;
    QString TxtImportItems;
    QString TxtPoissonsRatio;

    // Since it is declared as a friend inside the struct and defaulted, the struct stays an
    // aggregate. Equality needs all 75 strings to match, so a difference in the version inside
    // TxtWelcomeSelectRegions is enough to make two objects unequal.
    friend bool operator==(const TMaterialsTexts&, const TMaterialsTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto MaterialsTextKeys = std::to_array<TUiTextKey<TMaterialsTexts>>({
    {"TxtAbsorptionThickness", &TMaterialsTexts::TxtAbsorptionThickness},
    {"TxtWelcomeSelectRegions", &TMaterialsTexts::TxtWelcomeSelectRegions},
    {"TxtCopy", &TMaterialsTexts::TxtCopy},
    {"TxtSorvo", &TMaterialsTexts::TxtSorvo},
    {"TxtAdvanced", &TMaterialsTexts::TxtAdvanced},
    {"TxtLocked", &TMaterialsTexts::TxtLocked},
    {"TxtSorvoProtected", &TMaterialsTexts::TxtSorvoProtected},
    {"TxtGlazingPageCaption", &TMaterialsTexts::TxtGlazingPageCaption},
    {"TxtPorousMaterialPageCaption", &TMaterialsTexts::TxtPorousMaterialPageCaption},
    {"TxtUpdateMaterialsFilesQuestion", &TMaterialsTexts::TxtUpdateMaterialsFilesQuestion},
    {"TxtCannotDeleteLastItem", &TMaterialsTexts::TxtCannotDeleteLastItem},
    {"TxtWarningNumberOfItemsCannotExceed", &TMaterialsTexts::TxtWarningNumberOfItemsCannotExceed},
    {"TxtThereIsNoTextOnTheClipboard", &TMaterialsTexts::TxtThereIsNoTextOnTheClipboard},
    {"TxtRestoreFactoryListQuestion", &TMaterialsTexts::TxtRestoreFactoryListQuestion},
    {"TxtRestoreAllFactoryFilesQuestion", &TMaterialsTexts::TxtRestoreAllFactoryFilesQuestion},
    {"TxtWarning", &TMaterialsTexts::TxtWarning},
    {"TxtDoYouWantToReplace", &TMaterialsTexts::TxtDoYouWantToReplace},
    {"TxtWithTheContentsFrom", &TMaterialsTexts::TxtWithTheContentsFrom},
    {"TxtList", &TMaterialsTexts::TxtList},
    {"TxtUser", &TMaterialsTexts::TxtUser},
    {"TxtCount", &TMaterialsTexts::TxtCount},
    {"TxtExpertMode", &TMaterialsTexts::TxtExpertMode},
    {"TxtExport", &TMaterialsTexts::TxtExport},
    {"TxtMaximumItemsToImport", &TMaterialsTexts::TxtMaximumItemsToImport},
    {"TxtAddFollowingItemsQuestion", &TMaterialsTexts::TxtAddFollowingItemsQuestion},
    {"TxtCopySideAParametersToSideB", &TMaterialsTexts::TxtCopySideAParametersToSideB},
    {"TxtCopySideBParametersToSideA", &TMaterialsTexts::TxtCopySideBParametersToSideA},
    {"TxtItems", &TMaterialsTexts::TxtItems},
    {"TxtCoreType", &TMaterialsTexts::TxtCoreType},
    {"TxtLaminate", &TMaterialsTexts::TxtLaminate},
    {"TxtRibHeight", &TMaterialsTexts::TxtRibHeight},
    {"TxtRibPeriod", &TMaterialsTexts::TxtRibPeriod},
    {"TxtUndo", &TMaterialsTexts::TxtUndo},
    {"TxtRedo", &TMaterialsTexts::TxtRedo},
    {"TxtName", &TMaterialsTexts::TxtName},
    {"TxtDetails", &TMaterialsTexts::TxtDetails},
    {"TxtLossFactor", &TMaterialsTexts::TxtLossFactor},
    {"TxtModulus", &TMaterialsTexts::TxtModulus},
    {"TxtChart", &TMaterialsTexts::TxtChart},
    {"TxtTable", &TMaterialsTexts::TxtTable},
    {"TxtFloorCoverThickness", &TMaterialsTexts::TxtFloorCoverThickness},
    {"TxtUnderlayThickness", &TMaterialsTexts::TxtUnderlayThickness},
    {"TxtMoveUp", &TMaterialsTexts::TxtMoveUp},
    {"TxtMoveDown", &TMaterialsTexts::TxtMoveDown},
    {"TxtToggleLock", &TMaterialsTexts::TxtToggleLock},
    {"TxtRestoreFromBackUpFile", &TMaterialsTexts::TxtRestoreFromBackUpFile},
    {"TxtRestoreSorvoFactoryFiles", &TMaterialsTexts::TxtRestoreSorvoFactoryFiles},
    {"TxtSorvoMaterialsFile", &TMaterialsTexts::TxtSorvoMaterialsFile},
    {"TxtSorvoProfilesFile", &TMaterialsTexts::TxtSorvoProfilesFile},
    {"TxtSorvoGlazingFile", &TMaterialsTexts::TxtSorvoGlazingFile},
    {"TxtSorvoFloorCoversFile", &TMaterialsTexts::TxtSorvoFloorCoversFile},
    {"TxtSorvoAbsorptionFile", &TMaterialsTexts::TxtSorvoAbsorptionFile},
    {"TxtRestoreAllSorvoFactoryFiles", &TMaterialsTexts::TxtRestoreAllSorvoFactoryFiles},
    {"TxtChooseTexture", &TMaterialsTexts::TxtChooseTexture},
    {"TxtRegionSettings", &TMaterialsTexts::TxtRegionSettings},
    {"TxtViewAll", &TMaterialsTexts::TxtViewAll},
    {"TxtViewByRegion", &TMaterialsTexts::TxtViewByRegion},
    {"TxtMaterialRegionProperties", &TMaterialsTexts::TxtMaterialRegionProperties},
    {"TxtSelectCountryByList", &TMaterialsTexts::TxtSelectCountryByList},
    {"TxtSelectAll", &TMaterialsTexts::TxtSelectAll},
    {"TxtShowUser", &TMaterialsTexts::TxtShowUser},
    {"TxtShowSorvo", &TMaterialsTexts::TxtShowSorvo},
    {"TxtMaterialsList", &TMaterialsTexts::TxtMaterialsList},
    {"TxtProfileList", &TMaterialsTexts::TxtProfileList},
    {"TxtGlazingList", &TMaterialsTexts::TxtGlazingList},
    {"TxtFloorCoverList", &TMaterialsTexts::TxtFloorCoverList},
    {"TxtAbsorptionList", &TMaterialsTexts::TxtAbsorptionList},
    {"TxtMoveSelectedItemUp", &TMaterialsTexts::TxtMoveSelectedItemUp},
    {"TxtMoveSelectedItemDown", &TMaterialsTexts::TxtMoveSelectedItemDown},
    {"TxtUnlockSelectedItem", &TMaterialsTexts::TxtUnlockSelectedItem},
    {"TxtDuplicateSelectedItem", &TMaterialsTexts::TxtDuplicateSelectedItem},
    {"TxtReductionOfImpactSound2", &TMaterialsTexts::TxtReductionOfImpactSound2},
    {"TxtExportSelectedItem", &TMaterialsTexts::TxtExportSelectedItem},
    {"TxtImportItems", &TMaterialsTexts::TxtImportItems},
    {"TxtPoissonsRatio", &TMaterialsTexts::TxtPoissonsRatio},
});
// std::to_array takes the table's length from the list, so there is no count to update when an
// entry is added. The language itself does not tie a key string to the pointer beside it, so check
// both halves of a new entry by eye: a string copied from the line above is still valid C++.
static_assert(KeysEveryText(MaterialsTextKeys), "a text of the part has no key");

} // namespace sorvo
