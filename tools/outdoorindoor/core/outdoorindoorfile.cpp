#include "outdoorindoorfile.h"

#include "bandwindow.h"
#include "boundedtext.h"
#include "fileaccess.h"
#include "legacytext.h"
#include "numtext.h"
#include "ranges.h"

#include <QDir>

#include <cmath>

namespace sorvo {

namespace {

constexpr const char* kEndOfLine = "\r\n";
constexpr const char* kSettingsSection = "[Settings]";

std::string FileLabel(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

void Section(LegacyTextWriter& out, const char* name) {
    out.Text(name);
    out.EndLine();
}

void SpectrumLine(LegacyTextWriter& out, const spectrum& s) {
    for (double v : s) {
        out.Real(v, 5, 1);
        out.Blank();
    }
    out.EndLine();
}

void OctaveLine(LegacyTextWriter& out, const OctSpectrum& s) {
    for (int k = 2; k <= 8; ++k) {
        out.Real(s[static_cast<size_t>(k)], 5, 1);
        out.Blank();
    }
    out.EndLine();
}

// The comment's lines: CR LF joins them in the model; a lone CR or LF counts as a line end.
std::vector<std::string> CommentLines(const std::string& comment) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < comment.size(); ++i) {
        const char c = comment[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

void WriteElement(LegacyTextWriter& out, const TFacadeElement& e) {
    Section(out, kDescriptionSection);
    out.Text(e.Description);
    out.EndLine();
    Section(out, "[Area]");
    // Two decimals, and as many more as the area has (a vent of 0.004 m2, a window of
    // 9.125 m2), so that the file calculates as the window did.
    out.Text(FormatShortest15(e.Area, 2, '.'), 7);
    out.EndLine();
    Section(out, "[Transmission Loss]");
    SpectrumLine(out, e.R);
    OctaveLine(out, e.Roct);
    Section(out, "[facade shape level factor]");
    SpectrumLine(out, e.FacadeShapeLevelDifference);
    OctaveLine(out, e.FacadeShapeLevelDifferenceOct);
    Section(out, "[facade design and absorption parameters]");
    out.Int(e.DesignType, 3);
    out.Blank();
    out.Int(e.AbsorptionType, 3);
    out.Blank();
    out.Int(e.LineOfSightHeight, 3);
    out.EndLine();
}

// A value of a spectrum line, as the next save writes it. Returns the line the values stood on.
int ReadSpectrumLine(LegacyTextReader& in, spectrum& s) {
    for (double& v : s) v = KeptBandValue(in.ReadReal(1));
    const int line = in.Line();
    in.NextLine();
    return line;
}

void ReadOctaveLine(LegacyTextReader& in, OctSpectrum& s) {
    for (int k = 2; k <= 8; ++k) s[static_cast<size_t>(k)] = KeptBandValue(in.ReadReal(1));
    in.NextLine();
}

// A class or code from the file is kept only when it lies in its table.
void SetIfIn(int& field, int value, int lo, int hi) {
    if (value >= lo && value <= hi) field = value;
}

// Where the values the calculation uses stood, for the messages of the checks after reading.
struct TReadLines {
    int Incident = 0;
    std::array<int, kFacadeElementCount> Area{};
    std::array<int, kFacadeElementCount> R{};
    std::array<int, kFacadeElementCount> Shape{};
    int Volume = 0;
    int ReverberationTimes = 0;
};

void ReadElement(LegacyTextReader& in, TFacadeElement& e, TReadLines& lines, size_t k) {
    in.NextLine();
    e.Description = CutToChars(in.ReadLine(), kFacadeDescriptionChars);
    in.NextLine();
    e.Area = in.ReadReal(2);
    lines.Area[k] = in.Line();
    in.NextLine();
    in.NextLine();
    lines.R[k] = ReadSpectrumLine(in, e.R);
    ReadOctaveLine(in, e.Roct);
    in.NextLine();
    lines.Shape[k] = ReadSpectrumLine(in, e.FacadeShapeLevelDifference);
    ReadOctaveLine(in, e.FacadeShapeLevelDifferenceOct);
    in.NextLine();
    const int design = in.ReadInt();
    const int absorption = in.ReadInt();
    const int lineOfSight = in.ReadInt();
    in.NextLine();
    SetIfIn(e.DesignType, design, 1, 10);
    SetIfIn(e.AbsorptionType, absorption, 0, 2);
    SetIfIn(e.LineOfSightHeight, lineOfSight, 0, 2);
}

// Nothing but blanks and line ends remains.
bool AtEnd(LegacyTextReader& in) {
    while (!in.Eof() && !in.LineContinues()) in.NextLine();
    return in.Eof();
}

void ReadCalc(LegacyTextReader& in, TOutdoorIndoorCalc& m, TReadLines& lines) {
    in.NextLine();
    m.Title = CutToChars(in.ReadLine(), kOutdoorTitleChars);
    std::string comment;
    bool ended = false;
    while (!in.Eof()) {
        std::string line = in.ReadLine();
        if (line == kIncidentSoundLevelSection) {
            ended = true;
            break;
        }
        // What the memo cannot hold is not kept (the section is still looked for).
        if (comment.size() > 4 * kOutdoorCommentChars) continue;
        comment += line.empty() ? std::string(" ") : CutToChars(line, kOutdoorCommentChars);
        comment += kEndOfLine;
    }
    if (!ended)
        throw LegacyTextError(std::string("not an outdoor-to-indoor file (no line \"") +
                              kIncidentSoundLevelSection + "\")");
    if (comment.size() >= 2) comment.resize(comment.size() - 2);
    comment = CutToChars(comment, kOutdoorCommentChars);
    if (!comment.empty() && comment.back() == '\r') comment.pop_back();
    m.Comment = comment;
    lines.Incident = ReadSpectrumLine(in, m.Lpinc);
    ReadOctaveLine(in, m.LpincOct);
    in.NextLine();
    ReadSpectrumLine(in, m.Lprev);
    ReadOctaveLine(in, m.LprevOct);
    in.NextLine();
    ReadSpectrumLine(in, m.T);
    ReadOctaveLine(in, m.TOct);
    for (size_t k = 0; k < m.Facade.size(); ++k) ReadElement(in, m.Facade[k], lines, k);
    in.NextLine();
    lines.Volume = in.Line();
    lines.ReverberationTimes = lines.Volume + 1;
    ReadSimpleRoomText(m.TheRoom, in);
    // Older files end with the room; any other file goes on with the whole settings section.
    m.Bandwidth = BandwidthOctave;
    m.Standard = StandardFacadeShape;
    if (AtEnd(in)) return;
    const int sectionLine = in.Line();
    std::string section = in.ReadLine();
    while (!section.empty() && section.back() == ' ') section.pop_back();
    if (section != kSettingsSection)
        throw LegacyTextError("line " + FormatInt(sectionLine) + ": \"" + kSettingsSection +
                              "\" is expected after the room, or the end of the file");
    const std::string missing = "line " + FormatInt(sectionLine + 1) + ": ";
    if (AtEnd(in)) throw LegacyTextError(missing + "the bandwidth and the standard are missing");
    const int line = in.Line();
    const int bandwidth = in.ReadInt();
    if (AtEnd(in)) throw LegacyTextError(missing + "the standard is missing");
    const int standard = in.ReadInt();
    if (bandwidth < 0 || bandwidth > 1)
        throw LegacyTextError("line " + FormatInt(line) + ": the bandwidth " +
                              FormatInt(bandwidth) +
                              " is neither 0 (octaves) nor 1 (third octaves)");
    if (standard < 0 || standard > 1)
        throw LegacyTextError("line " + FormatInt(line) + ": the standard " + FormatInt(standard) +
                              " is neither 0 nor 1");
    m.Bandwidth = bandwidth;
    m.Standard = standard;
}

std::string Hz(int bandwidth, int slot) {
    return FormatGeneral(SlotCentre(bandwidth, slot), 5, '.') + " Hz";
}

// A value the reader refuses: its message, and the line it stood on (0 when not read).
struct TRefusal {
    int Line = 0;
    std::string What;
};

[[noreturn]] void Refuse(int line, const std::string& what) {
    throw TRefusal{line, what};
}

// Every value the calculation uses lies in its range: the incident level, each element's
// area, R (never negative: a loss) and shape difference, the room's volume and its
// reverberation times, each band in the slots of the file's own band window and named by
// its frequency there. The other slots are carried as they stand; nothing reads them (a
// change of bandwidth starts a new calculation). Throws TRefusal.
void CheckRanges(const TOutdoorIndoorCalc& m, const TReadLines& lines) {
    const TBandWindow w = BandWindowFor(m.Bandwidth);
    const auto band = [&m, &w](const spectrum& s, TQuantity q, int line, const std::string& what) {
        for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
            const double v = s[static_cast<size_t>(b)];
            if (!InRange(q, v))
                Refuse(line, what + " at " + Hz(m.Bandwidth, b) + ": " + OutOfRangeText(q, v));
        }
    };
    band(m.Lpinc, TQuantity::SoundLevel, lines.Incident, "the incident sound level");
    for (size_t k = 0; k < m.Facade.size(); ++k) {
        const TFacadeElement& e = m.Facade[k];
        const std::string name = "element " + FormatInt(static_cast<long long>(k) + 1);
        if (!ElementAreaAllowed(e.Area))
            Refuse(lines.Area[k],
                   name + ", area: " + OutOfRangeText(TQuantity::ElementArea, e.Area));
        for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b)
            if (e.R[static_cast<size_t>(b)] < 0)
                Refuse(lines.R[k], name + ", R at " + Hz(m.Bandwidth, b) + ": " +
                                       FormatGeneral(e.R[static_cast<size_t>(b)], 6, '.') +
                                       " dB is a negative sound reduction index");
        band(e.R, TQuantity::TransmissionLoss, lines.R[k], name + ", R");
        band(e.FacadeShapeLevelDifference, TQuantity::LevelDifference, lines.Shape[k],
             name + (m.Standard == StandardShielding ? ", shielding" : ", shape difference"));
    }
    if (!InRange(TQuantity::RoomVolume, m.TheRoom.Volume))
        Refuse(lines.Volume,
               "the room volume: " + OutOfRangeText(TQuantity::RoomVolume, m.TheRoom.Volume));
    band(m.TheRoom.ReverberationTimes, TQuantity::ReverberationTime, lines.ReverberationTimes,
         "the reverberation time");
}

} // namespace

double KeptBandValue(double value) {
    if (!std::isfinite(value)) return value;
    // + 0: a value rounded to -0.0 is kept as 0.
    return ParseFloat(FormatFixed(value, 15, 1, '.'), '.') + 0.0;
}

std::string OutdoorIndoorFileProblem(const TOutdoorIndoorCalc& calc) {
    // The file is Windows-1252: a text it cannot hold would come back with '?' for it.
    std::string problem = Cp1252TextProblem("the title", calc.Title);
    if (problem.empty()) problem = Cp1252TextProblem("the comment", calc.Comment);
    for (size_t k = 0; k < calc.Facade.size() && problem.empty(); ++k)
        problem = Cp1252TextProblem("element " + FormatInt(static_cast<long long>(k) + 1) +
                                        ", description",
                                    calc.Facade[k].Description);
    for (size_t k = 0; k < calc.TheRoom.Surfaces.size() && problem.empty(); ++k) {
        const TSoundAbsorption& s = calc.TheRoom.Surfaces[k];
        const std::string surface =
            "the room's surface " + FormatInt(static_cast<long long>(k) + 1) + ", text";
        for (const std::string* text : {&s.Text1, &s.Text2, &s.Text3})
            if (problem.empty()) problem = Cp1252TextProblem(surface, *text);
    }
    if (!problem.empty()) return problem;
    try {
        CheckRanges(calc, TReadLines{});
    } catch (const TRefusal& r) {
        return r.What;
    }
    return {};
}

std::string OutdoorIndoorFileBytes(const TOutdoorIndoorCalc& m) {
    LegacyTextWriter out;
    Section(out, "[Details]");
    out.Text(m.Title);
    out.EndLine();
    for (const std::string& line : CommentLines(m.Comment)) {
        out.Text(line);
        if (line == kIncidentSoundLevelSection) out.Blank();
        out.EndLine();
    }
    Section(out, kIncidentSoundLevelSection);
    SpectrumLine(out, m.Lpinc);
    OctaveLine(out, m.LpincOct);
    Section(out, "[Reverberant sound level]");
    SpectrumLine(out, m.Lprev);
    OctaveLine(out, m.LprevOct);
    Section(out, "[Reverberation Time]");
    SpectrumLine(out, m.T);
    OctaveLine(out, m.TOct);
    for (const TFacadeElement& e : m.Facade) WriteElement(out, e);
    Section(out, "[Room Parameters]");
    WriteSimpleRoomText(m.TheRoom, out);
    Section(out, kSettingsSection);
    out.Int(m.Bandwidth, 3);
    out.Int(m.Standard, 3);
    out.EndLine();
    return out.Bytes();
}

TFileRead<TOutdoorIndoorCalc> ParseOutdoorIndoorFile(std::string_view bytes,
                                                     const QString& fileName) {
    TFileRead<TOutdoorIndoorCalc> result;
    TOutdoorIndoorCalc calc;
    try {
        LegacyTextReader in(bytes);
        TReadLines lines;
        ReadCalc(in, calc, lines);
        CheckRanges(calc, lines);
    } catch (const LegacyTextError& e) {
        result.Error = FileLabel(fileName) + ": " + e.what();
        return result;
    } catch (const TRefusal& r) {
        result.Error = FileLabel(fileName) + ": line " + FormatInt(r.Line) + ": " + r.What;
        return result;
    }
    result.Value = std::move(calc);
    return result;
}

TFileRead<TOutdoorIndoorCalc> ReadOutdoorIndoorFile(const QString& path) {
    QByteArray bytes;
    if (std::string problem = ReadWholeFile(path, "a calculation file", bytes); !problem.empty()) {
        TFileRead<TOutdoorIndoorCalc> result;
        result.Error = FileLabel(path) + ": " + problem;
        return result;
    }
    return ParseOutdoorIndoorFile(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), path);
}

std::string WriteOutdoorIndoorFile(const QString& path, const TOutdoorIndoorCalc& calc) {
    // Never a file that Open would refuse.
    if (const std::string problem = OutdoorIndoorFileProblem(calc); !problem.empty())
        return FileLabel(path) + ": The calculation was not saved: " + problem;
    const std::string bytes = OutdoorIndoorFileBytes(calc);
    if (const QString why = SaveFileBytes(path, bytes); !why.isEmpty())
        return FileLabel(path) + ": The file cannot be written: " + why.toStdString();
    return {};
}

} // namespace sorvo
