// The interface texts of one part of the program's text table (uitexts.h): the property dialogs'
// texts (properties/). Code that shows one of these texts includes this header; a text added
// here recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

struct TPropertiesTexts {
    QString TxtMaterialType;
    QString TxtSewellsCorrectionEnabled;
    QString TxtSewellsCorrectionDisabled;
    QString TxtEdgeDampingEnabled;
    QString TxtEdgeDampingDisabled;
    QString TxtJoistWidth;
    QString TxtJoistLength;
    QString TxtJoistDepthLinkedToAirGap;
    QString TxtJoistWidthMustBeGreaterThan; // embeds both width limits and the thickness unit text
    QString TxtHide;
    QString TxtShow;
    QString TxtBeamBendingStiffness;
    QString TxtTexture;
    QString TxtClose;
    QString TxtSave;
    QString TxtPaste;
    QString TxtType2;
    QString TxtAutomaticTimberJoistsOrZGirt;
    QString TxtBaseFloorType;
    QString TxtHeavyWeight;
    QString TxtLightWeight;

    friend bool operator==(const TPropertiesTexts&, const TPropertiesTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto PropertiesTextKeys = std::to_array<TUiTextKey<TPropertiesTexts>>({
    {"TxtMaterialType", &TPropertiesTexts::TxtMaterialType},
    {"TxtSewellsCorrectionEnabled", &TPropertiesTexts::TxtSewellsCorrectionEnabled},
    {"TxtSewellsCorrectionDisabled", &TPropertiesTexts::TxtSewellsCorrectionDisabled},
    {"TxtEdgeDampingEnabled", &TPropertiesTexts::TxtEdgeDampingEnabled},
    {"TxtEdgeDampingDisabled", &TPropertiesTexts::TxtEdgeDampingDisabled},
    {"TxtJoistWidth", &TPropertiesTexts::TxtJoistWidth},
    {"TxtJoistLength", &TPropertiesTexts::TxtJoistLength},
    {"TxtJoistDepthLinkedToAirGap", &TPropertiesTexts::TxtJoistDepthLinkedToAirGap},
    {"TxtJoistWidthMustBeGreaterThan", &TPropertiesTexts::TxtJoistWidthMustBeGreaterThan},
    {"TxtHide", &TPropertiesTexts::TxtHide},
    {"TxtShow", &TPropertiesTexts::TxtShow},
    {"TxtBeamBendingStiffness", &TPropertiesTexts::TxtBeamBendingStiffness},
    {"TxtTexture", &TPropertiesTexts::TxtTexture},
    {"TxtClose", &TPropertiesTexts::TxtClose},
    {"TxtSave", &TPropertiesTexts::TxtSave},
    {"TxtPaste", &TPropertiesTexts::TxtPaste},
    {"TxtType2", &TPropertiesTexts::TxtType2},
    {"TxtAutomaticTimberJoistsOrZGirt", &TPropertiesTexts::TxtAutomaticTimberJoistsOrZGirt},
    {"TxtBaseFloorType", &TPropertiesTexts::TxtBaseFloorType},
    {"TxtHeavyWeight", &TPropertiesTexts::TxtHeavyWeight},
    {"TxtLightWeight", &TPropertiesTexts::TxtLightWeight},
});
static_assert(KeysEveryText(PropertiesTextKeys), "a text of the part has no key");

} // namespace sorvo
