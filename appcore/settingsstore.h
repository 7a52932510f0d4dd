// The one way in and out of the program's stored settings. Every value has its named key in
// model/settingskeys.h, used for both the read and the write; a stored value of the wrong
// type counts as missing. Each access opens the settings afresh (the file SORVO_SETTINGS_FILE
// names, in the tests), so what another part of the program wrote is always seen.
//
//     TSettingsStore store;
//     store.WriteBool(keys::Criteria, session.Settings.Criteria);
//     const bool ask = store.ShowMessageChangeRainType();
//
// Nothing else in the program opens the settings: the model's start-up readers (the region
// choice, the list locations) take what the store reads, and .ci/check-architecture refuses
// QSettings anywhere else.
#pragma once

#include "entries.h"
#include "filelocations.h"
#include "regions.h"

#include <QSettings>
#include <QSize>
#include <QString>
#include <QVariant>

#include <limits>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace sorvo {

struct TAppSettings;

class TSettingsStore {
public:
    // The program's settings (or the file SORVO_SETTINGS_FILE names).
    TSettingsStore() = default;
    // An INI file of its own instead, with the same group (tests).
    explicit TSettingsStore(QString iniFile) : iniFile_(std::move(iniFile)) {}

    // Where the settings are kept (the file, or the registry key), as messages name it.
    QString Location() const;
    // Why the settings cannot be written: the file and the system's reason
    // ("/home/ann/.config/Fernhold Vale Partners/Sorvo70.conf: Permission denied"); empty when
    // they can, and for the registry. Tried as QSettings writes, changing nothing: its folder
    // made where missing, the file opened for writing, and a file made and removed beside it
    // (a save writes a new file that replaces the old one).
    QString WriteProblem() const;

    bool Contains(const char* key) const;
    // Typed reads: none when the value is missing or not of that type. A Boolean is also
    // read from the texts "true" and "false", an integer from the text of a decimal integer.
    std::optional<bool> ReadBool(const char* key) const;
    std::optional<long long> ReadInt(const char* key) const;
    std::optional<QString> ReadString(const char* key) const;
    // A window size: none when missing, not a size or not positive.
    std::optional<QSize> ReadSize(const char* key) const;

    void WriteBool(const char* key, bool value) const;
    void WriteInt(const char* key, long long value) const;
    void WriteString(const char* key, const QString& value) const;
    // A value as it is, of the type it holds (a default written back).
    void WriteValue(const char* key, const QVariant& value) const;
    void WriteSize(const char* key, const QSize& value) const;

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
    // The rain level types the start reads back: 0, 2 and 3. The sound power into the roof
    // (1) comes only from a project.
    static bool IsStoredRainLevelType(long long type) {
        return type == 0 || type == 2 || type == 3;
    }
    // "ShowMessageCompositeTLCloseForm", the composite calculator's close prompt: a missing
    // value, or one that is not a Boolean, counts as true and true is written back.
    bool ShowCompositeCloseForm() const;
    void WriteShowCompositeCloseForm(bool show) const;

    // --- The region choice ---
    // False when no choice was stored ("RegionAll" missing or holding no Boolean); else
    // ReadRegionFlags. A region value is a Boolean, the text "true"/"false" in any case,
    // "1"/"0", or the number 0 or 1.
    bool ReadRegionChoice(TRegionState& state, bool writeBack = true) const;
    // Reads "RegionCustom", "RegionAll" and the 17 region values. A value that is missing or
    // holds no Boolean keeps the current state and, with `writeBack`, is written back with it
    // (sorvo-calc only reads).
    void ReadRegionFlags(TRegionState& state, bool writeBack = true) const;
    // Writes "RegionCustom", "RegionAll" and the 17 region values; false when they could
    // not be stored.
    bool WriteRegionFlags(const TRegionState& state) const;

    // --- The list locations ---
    // The movable list paths (StoredFileLocations) that are stored as non-empty texts
    // replace the defaults in `locations`.
    void ReadFileLocations(TFileLocations& locations) const;
    // The five user list paths (materials, profiles, glazing, floor coverings, absorbers),
    // as typed; false when they could not be stored.
    bool WriteUserListPaths(const std::array<QString, 5>& paths) const;

private:
    // The settings with the program's group entered.
    std::unique_ptr<QSettings> Open() const;

    QString iniFile_;
};

// Why a settings file cannot be read (SettingsFiles: the file SORVO_SETTINGS_FILE names, or
// the program's own and those QSettings reads behind it): the first such file's name and the
// reason ("/tmp/settings.ini: The file cannot be read: it is no regular file (a folder,
// device or pipe)", or larger than 32 MB). Empty when every one can, or is missing. Opening a
// pipe would wait for a writer and a device would be read without end, so the program and
// sorvo-calc check this before anything opens the settings, and refuse to start on such a
// file: nothing is read from it or written to it.
QString SettingsFileProblem();

// The same conversions for a value read elsewhere.
std::optional<bool> SettingsBoolOf(const QVariant& value);
std::optional<long long> SettingsIntOf(const QVariant& value);

} // namespace sorvo
