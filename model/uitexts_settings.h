// The interface texts of one part of the program's text table (uitexts.h): the settings dialog's
// texts (tools/settings/). Code that shows one of these texts includes this header; a text added
// here recompiles only that code and the language tables.
#pragma once

#include "uitexts.h"

#include <QString>
#include <array>

namespace sorvo {

struct TSettingsTexts {
    QString TxtFiles;
    QString TxtSoundSource;
    QString TxtWhiteNoise;
    QString TxtPinkNoise;
    QString TxtSpeech;
    QString TxtOtherWaveFile;
    QString TxtMicLineIn;
    QString TxtTappingMachine;
    QString TxtRainNoise;
    QString TxtOutputGainDB;

    friend bool operator==(const TSettingsTexts&, const TSettingsTexts&) = default;
};

// Every key of the part by name, in member order.
inline constexpr auto SettingsTextKeys = std::to_array<TUiTextKey<TSettingsTexts>>({
    {"TxtFiles", &TSettingsTexts::TxtFiles},
    {"TxtSoundSource", &TSettingsTexts::TxtSoundSource},
    {"TxtWhiteNoise", &TSettingsTexts::TxtWhiteNoise},
    {"TxtPinkNoise", &TSettingsTexts::TxtPinkNoise},
    {"TxtSpeech", &TSettingsTexts::TxtSpeech},
    {"TxtOtherWaveFile", &TSettingsTexts::TxtOtherWaveFile},
    {"TxtMicLineIn", &TSettingsTexts::TxtMicLineIn},
    {"TxtTappingMachine", &TSettingsTexts::TxtTappingMachine},
    {"TxtRainNoise", &TSettingsTexts::TxtRainNoise},
    {"TxtOutputGainDB", &TSettingsTexts::TxtOutputGainDB},
});
static_assert(KeysEveryText(SettingsTextKeys), "a text of the part has no key");

} // namespace sorvo
