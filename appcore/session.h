// The session: what one run of the program holds whatever construction is open. One instance,
// made at start-up and passed by reference to every window:
//
//   Settings     the run's settings (the stored ones and what the settings dialog changes)
//   Regions      the region choice and the region names
//   Lists        the working library lists the pickers offer
//   Texts        the interface texts of the current language
//   ReportTexts  the report texts of the current language
//   Files        the data folders and the list files
//   Store        the settings store: the only way to read or write a stored setting
//   Language     the interface language installed (Settings.LanguageIndex is the one chosen)
//
// The members are plain values that windows read directly. Who applies new settings emits
// settingsApplied(). Who replaces the lists (a library reload, the materials editor) has the
// main window's pickers refilled through its host (TMainHost::ReloadLibrary, RefillPickers).
// A window that only reads takes `const TSession&`.
#pragma once

#include "entries.h"
#include "filelocations.h"
#include "languageswitch.h"
#include "programflags.h"
#include "records.h"
#include "regions.h"
#include "settingsstore.h"
#include "uitexts.h"
#include "units.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace sorvo {

// The run's settings: the stored values of the settings table and what the settings dialog
// changes for the run.
struct TAppSettings {
    bool Criteria = false;               // ASTM ratings (STC, IIC) when true
    std::uint8_t NoiseCriteria = 4;      // rain rating of roofs, 4..7
    std::uint8_t UnitsOfMeasurement = 0; // 0 mm, 1 inches
    TUnitSystem Units;
    int LanguageIndex = 0;
    bool DoubleGlazing = true; // read and kept; nothing uses it
    bool ShowFlanking = true;
    bool UseCustomLogo = false;
    TColour BackgroundColour = 8421440;
    int MainFlankingPath = 0;
    int ISOcorrectionsFreqRange = 0;    // C and Ctr range 0..4
    int CiRange = 0;                    // CI range 0..1
    std::array<QString, 5> RecentFiles; // File1 (newest) .. File5
    // The stored rain level type and Sewell correction, which the construction of a start and
    // of every open begins with (the project's own values may differ after the settings
    // dialog or a file set them).
    std::uint8_t RainLevelType = 3;
    bool SewellCorrection = true;
    char DecimalSeparator = '.'; // the user's number format
    QString UserInitials;        // the job header's initials at start-up and after New
    TProgramFlags Flags;
    bool ShowAuralisationButtons = true;
    // Trapezoidal sheets may use the empirical crown-mode model: the profile dialog's "Use
    // Lam + Windle" box, for the whole run, off at start-up and never stored.
    bool UseLamWindle = false;
};

// The library as the pickers offer it: user entries first, then the factory entries of the
// selected regions. Each list's used slots are 0 .. size - 1.
struct TWorkingLists {
    std::vector<TLayerRecord> MaterialsTable;
    std::vector<TLayerRecord> CoresTable;
    std::vector<TMaterialEntry> GlazingTable;
    std::vector<TAbsorptionEntry> AbsorptionTable;
    std::vector<TProfileEntry> ProfilesTable;
    std::vector<TFloorCoverEntry> FloorCoverings;
    // The empty second lining of a one-lining panel: the first material with no sheets.
    TLayerRecord BlankLayer;
    // A list the library offered nothing for holds its built-in entry alone: the construction
    // takes it, but no picker offers it.
    struct TBuiltIn {
        bool Materials = false;
        bool Glazing = false;
        bool Absorbers = false;
        bool FloorCoverings = false;
        bool Profiles = false;
    } BuiltIn;
    // Changes with every load, so a picker filled from older lists is recognised.
    std::uint64_t Generation = 0;
};

class TSession : public QObject {
    Q_OBJECT
public:
    explicit TSession(QObject* parent = nullptr) : QObject(parent) {}

    TAppSettings Settings;
    TRegionState Regions;
    TWorkingLists Lists;
    TUiTexts Texts;
    TReportTexts ReportTexts;
    TFileLocations Files;
    TSettingsStore Store;
    TLanguageSwitch Language;

    // The display factor of lengths and the user's decimal separator.
    double LengthFactor() const { return Settings.Units.LengthFactor; }
    char DecimalSeparator() const { return Settings.DecimalSeparator; }

signals:
    // Settings were applied (units, standard, language, ...): windows show them again.
    void settingsApplied();
};

} // namespace sorvo
