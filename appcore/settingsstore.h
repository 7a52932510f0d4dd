// The one way in and out of the program's stored settings. Every value has its named key in
// model/settingskeys.h, used for both the read and the write; a stored value of the wrong
// type counts as missing. Each access opens the settings afresh (the file SORVO_SETTINGS_FILE
// names, in the tests), so what another part of the program wrote is always seen.
//
//     TSettingsStore store;
//     store.WriteBool(keys::Criteria, session.Settings.Criteria);
//     const bool ask = store.ShowMessageChangeRainType();
//
// The readers of the model that take a QSettings (regions, start-up values) get it from
// Open(). Nothing else in the program opens the settings.
#pragma once

#include "entries.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <limits>

#include <array>
#include <memory>
#include <optional>

namespace sorvo {

struct TAppSettings;

class TSettingsStore {
public:
    // The settings with the program's group entered.
    std::unique_ptr<QSettings> Open() const;

    bool Contains(const char* key) const;
    // Typed reads: none when the value is missing or not of that type. A Boolean is also
    // read from the texts "true" and "false", an integer from the text of a decimal integer.
    std::optional<bool> ReadBool(const char* key) const;
    std::optional<long long> ReadInt(const char* key) const;
    std::optional<QString> ReadString(const char* key) const;

    void WriteBool(const char* key, bool value) const;
    void WriteInt(const char* key, long long value) const;
    void WriteString(const char* key, const QString& value) const;

    // --- Values with their own rule ---
    // "ShowMessageChangeRainType": a missing value, or one that is not a Boolean, counts as
    // true and true is written back.
    bool ShowMessageChangeRainType() const;
    void WriteShowMessageChangeRainType(bool show) const;
    // "File1" .. "File5", newest first.
    void WriteRecentFiles(const std::array<QString, 5>& files) const;
    // "BackgroundColour" (0x00BBGGRR).
    void WriteBackgroundColour(TColour colour) const;
    // What the settings dialog's Apply stores: "Criteria", "UseCustomLogo",
    // "UnitsOfMeasurement", "Language" and, from the project's rain output, "RainLevelType"
    // when it is a type the start reads back (0, 2 or 3).
    void WriteAppliedSettings(const TAppSettings& settings, int rainLevelType) const;
};

// The same conversions for a value read elsewhere.
std::optional<bool> SettingsBoolOf(const QVariant& value);
std::optional<long long> SettingsIntOf(const QVariant& value);

} // namespace sorvo
