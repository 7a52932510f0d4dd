// Projects of older releases: the line-oriented ".sor" text file, read (never written).
// Which records a file holds depends on the version on its first line; a record that
// cannot be read ends the read with the file's line and the problem.
#pragma once

#include "constructionranges.h"
#include "legacytext.h"
#include "project.h"

#include <array>
#include <optional>

namespace sorvo {

// The cavity part of a double leaf as these files carry it.
struct TLegacyDoubleCavity {
    TCavityRecord Cavity; // D, StudSpacing, Connection and the absorber
    std::uint8_t LiningKind1 = 0;
    std::uint8_t LiningKind2 = 0;
    friend bool operator==(const TLegacyDoubleCavity&, const TLegacyDoubleCavity&) = default;
};

// The window's four leak-plot boxes stored in the leak section.
struct TLegacyLeakBoxes {
    bool PlotApertureTL = false;
    bool ApertureLeakOnly = false;
    bool PlotSlitTL = false;
    bool SlitLeakOnly = false;
    friend bool operator==(const TLegacyLeakBoxes&, const TLegacyLeakBoxes&) = default;
};

struct TLegacyProject {
    // The records the file fills; everything else as the caller's project had it. The
    // construction and results pages go into ProgramState (0 when their line is unreadable).
    TProjectData Project;
    int Version = 0; // version code of the first line, e.g. 6300
    std::array<TLegacyDoubleCavity, 2> DoubleCavities{};
    // Depths of the two obsolete cavity blocks (files from 6300 on).
    std::optional<std::array<double, 2>> ObsoleteCavityDepths;
    std::optional<TLegacyLeakBoxes> LeakBoxes; // when the leak section holds them
    // Files between 6100 and 6400: the line after the rain section read "FALSE" (the
    // ceiling frame is the first item, solid joists).
    bool SolidJoistCeiling = false;
    bool HasJoist = false; // files from 6400 on carry Joists[0] with its link flag
    // The line each record starts on (0: not in the file), for messages.
    struct TRecordLines {
        std::array<int, kLayerCount> Layers{};
        int CavityAbsorber = 0;
        int Facing = 0;
        std::array<int, 2> DoubleCavities{};
        std::array<int, 2> ObsoleteCavities{};
        int Partition = 0;
        int Room = 0;
        int FloorCovering = 0;
        int Leak = 0;
        int Rain = 0;
        int Joist = 0;
    } Lines;
};

// The project as the window shows it after opening the file: the frame cavity's depth and
// spacing are those of the ceiling's double-cavity record, the first glazing gap that of the
// wall's (or of the first obsolete block), the second that of the second obsolete block.
TProjectData LegacyProjectAsShown(const TLegacyProject& legacy);

// Record readers, each at the current position of `in`.
void ReadLayerText(TLayerRecord& layer, LegacyTextReader& in);
void ReadPanelLayerText(TLayerRecord& layer, LegacyTextReader& in);
void ReadAbsorberText(TAbsorptionEntry& absorber, LegacyTextReader& in);
void ReadFacingText(TFacingRecord& facing, LegacyTextReader& in);
void ReadDoublePanelText(TLegacyDoubleCavity& cavity, LegacyTextReader& in);
// Reads the two obsolete cavity blocks and returns their depths.
std::array<double, 2> SkipObsoleteCavitiesText(LegacyTextReader& in);
void ReadPartitionText(TPartitionRecord& partition, LegacyTextReader& in);
// `versionText` is the file's version text (its gate tells the short section apart).
void LoadLeakageText(TLeakageParameters& leak, bool& partitionHasLeaks,
                     std::optional<TLegacyLeakBoxes>& boxes, std::string_view versionText,
                     LegacyTextReader& in);
void ReadRainFallParametersText(TRainParameters& rain, LegacyTextReader& in);
void ReadJoistText(TJoist& joist, LegacyTextReader& in);

// The whole file; `fileName` only names the source in a message.
TFileRead<TLegacyProject> ParseLegacyProject(std::string_view bytes, const TProjectData& current,
                                             const QString& fileName);
TFileRead<TLegacyProject> ReadLegacyProjectFile(const QString& path, const TProjectData& current);

} // namespace sorvo
