// A whole project: the construction, the engine inputs, the header and the window state
// that a project file carries, and the reading and writing of project files.
//
// A read starts from a copy of the caller's current project (what a file does not hold, or
// holds in a part that may be missing, keeps its value) and hands the new project back only
// when the whole file was read; otherwise it reports the file and the problem and the caller
// keeps what it had.
#pragma once

#include "enginerecords.h"
#include "projectrecords.h"
#include "records.h"
#include "units.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

class QDate;
class QLocale;

namespace sorvo {

inline constexpr int kJoistCount = 2;
// Pages of the construction and results notebooks that a project may select.
inline constexpr int kConstructionPageCount = 7;
inline constexpr int kResultsPageCount = 4;

using TLiningKinds = std::array<std::array<std::uint8_t, 2>, 2>;

struct TProjectData {
    // Construction.
    TPartitionRecord PartitionDimensions;
    std::array<TLayerRecord, kLayerCount> LayerRecords{};    // 0..8 stored
    std::array<TCavityRecord, kCavityCount> CavityRecords{}; // 0, 1, 4, 5 stored
    TFacingRecord FacingRecord;
    TSoundFieldRecord SoundFieldSettings;
    // Engine inputs.
    std::array<TJoist, kJoistCount> Joists{};
    TFloorCoverEntry FloorCovering;
    TRainParameters RainParameters;
    TLeakageParameters LeakInputs;
    bool PartitionHasLeaks = false;
    // Header and window state.
    TJobInfo ProjectJobInfo;
    TProgramState ProgramState;
    TSimpleRoom ReceivingRoom;
    spectrum ReferenceSpectrum1{}; // the two typed comparison columns, bands 4..24
    spectrum ReferenceSpectrum2{};
    bool ShowReferenceSpectrum = false;
    bool ShowReferenceSpectrum2 = false;
    // The lining kinds of the wall's [0] and the ceiling's [1] double leaf (LiningKind1 and
    // LiningKind2 of the leaf). A choice of material sets the wall's by the names of the inner
    // linings (NamedLiningKinds); an older release's file holds its own.
    TLiningKinds LiningKinds{{{1, 1}, {1, 1}}};
    // Version of the last file read (never the program's own version).
    BoundedText<4> FileVersionText;
    int FileReleaseNumber = 0;
    BoundedText<3> LegacyBuildText;

    friend bool operator==(const TProjectData&, const TProjectData&) = default;
};

// The lining kinds the names of a project's inner linings give: the wall's from panel 1's and
// panel 2's inner lining, the ceiling's 1 and 1.
TLiningKinds NamedLiningKinds(const TProjectData& project);

// The result of reading a file: the value, or the message that names the file and the problem.
template <typename T> struct TFileRead {
    std::optional<T> Value;
    std::string Error;
    explicit operator bool() const { return Value.has_value(); }
};

// Settings of the writing program that a project file records beside the project.
struct TProjectWriteOptions {
    char DecimalSeparator = '.'; // the user's number format
    bool Criteria = false;       // evaluation standard: true for the ASTM ratings
    std::uint8_t UnitsOfMeasurement = 0;
    int ISOcorrectionsFreqRange = 0;
    int LanguageIndex = 0;
};

// The options that record the project's own program state (for converters and tests).
TProjectWriteOptions WriteOptionsFromProject(const TProjectData& project, char sep);

// The project document as text (UTF-8, indented), and its parse. `fileName` only names the
// source in a message.
std::string BuildProjectXml(const TProjectData& project, const TProjectWriteOptions& options);
TFileRead<TProjectData> ParseProjectXml(std::string_view text, const TProjectData& current,
                                        const QString& fileName);

// Whether a file name is that of an older release's project (".sor", in any case). Such
// files are read, never written: they hold less than a project document.
bool IsLegacyProjectName(const QString& path);

// Whether a file name is that of the user's work: a project (".sxl", or ".sor" of an older
// release) or a calculation of the calculators (".cns", ".soz"), in any case. A writer of
// any other kind of file (a datasheet, a report, a list) refuses such a name, before it asks
// whether to replace the file.
bool IsProjectOrCalculationName(const QString& path);

// A project file (.sxl). Writing goes through a temporary file, so a failed save leaves the
// previous file as it was; the result is empty on success, else the message. An older
// release's file name is refused and its file left as it was.
TFileRead<TProjectData> ReadProjectFile(const QString& path, const TProjectData& current);
std::string WriteProjectFile(const QString& path, const TProjectData& project,
                             const TProjectWriteOptions& options);

// The date a save stamps on the job header: the locale's short date in at most 9 characters.
void StampJobDate(TJobInfo& job, const QDate& date, const QLocale& locale);

} // namespace sorvo
