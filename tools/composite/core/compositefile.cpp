/*
 * Turns a composite calculation into the bytes of its text file and back, refusing the same values
 * in both directions. Saving runs CompositeFileProblem first, then builds the whole text in memory
 * and writes it out. Opening loads the bytes, takes a version code from the second line and lets
 * that code choose between two section readers. The sections carry no keys: a value is known by
 * its place alone, so CTLWriteSections and ReadCurrentSections must step through them in the same
 * order. Refusals inside the readers end in ParseCompositeText, which turns them into an error
 * text.
 */
#include "compositefile.h"

#include "fileaccess.h"
#include "numeric.h"
#include "numtext.h"
#include "ranges.h"
#include "units.h"

#include <QDir>
#include <QFileInfo>

namespace sorvo {

namespace {

// Layout of the areas and band values. ReadValue passes the same decimals that CTLWriteSections
// writes with, so the two sides have to change together.
constexpr int kRealWidth = 25;
constexpr int kRealDecimals = 17;

std::string FileLabel(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

void Line(LegacyTextWriter& out, std::string_view text) {
    out.Text(text);
    out.EndLine();
}

// The entry mode: 0 or 1; another value leaves the one the calculation had.
void ReadEntryMode(TCompositeTLData& d, LegacyTextReader& in) {
    // The number is consumed even when it is not taken over, so the sections after it still line
    // up.
    const int mode = in.ReadInt();
    if (mode == EntryOctaves || mode == EntryThirdOctaves)
        d.EntryMode = static_cast<std::uint8_t>(mode);
    in.NextLine();
}

void ReadName(TCompositeTLLineInfo& l, int i, LegacyTextReader& in) {
    l.Names[static_cast<size_t>(i)] = in.ReadLine(); // cut to 13 characters
}

double ReadValue(LegacyTextReader& in) {
    return in.ReadReal(kRealDecimals);
}

// Lines count from 0 in the arrays but from 1 in messages: i = 2 gives "element 3".
std::string LineName(int i) {
    return "element " + FormatInt(i + 1);
}

// What the reader says of an area of line i it refuses; empty when it takes it. 0 leaves the
// line out; see ElementAreaAllowed for the unit.
std::string AreaProblem(int i, double area) {
    // Tested before the range, so that a negative area gets its own wording instead of the list of
    // limits.
    if (area < 0) return LineName(i) + ": an area cannot be negative";
    if (!ElementAreaAllowed(area))
        return LineName(i) + ", area: " + FormatGeneral(area, 15, '.') + " is outside " +
               FormatGeneral(RangeOf(TQuantity::ElementArea).Min, 15, '.') + " to " +
               FormatGeneral(RangeOf(TQuantity::ElementArea).Max, 15, '.');
    return {};
}

// The same for a band value of line i at the nominal frequency `hz`: within the range of a
// transmission loss.
std::string BandProblem(int i, double hz, double v) {
    if (!InRange(TQuantity::TransmissionLoss, v))
        return LineName(i) + " at " + FormatGeneral(hz, 5, '.') +
               " Hz: " + OutOfRangeText(TQuantity::TransmissionLoss, v);
    return {};
}

// Leaves the reader on the line of the area. The current layout ends the line after each area and
// the older one does not, so that step belongs to the callers.
void ReadArea(TCompositeTLData& d, int i, LegacyTextReader& in) {
    const double area = ReadValue(in);
    if (std::string problem = AreaProblem(i, area); !problem.empty()) in.Fail(problem);
    d.Areas[static_cast<size_t>(i)] = area;
}

double ReadBandValue(LegacyTextReader& in, int i, double hz) {
    const double v = ReadValue(in);
    if (std::string problem = BandProblem(i, hz, v); !problem.empty()) in.Fail(problem);
    return v;
}

// Any number other than 0 counts as set; the writer puts out 1 or 0.
bool ReadFlag(LegacyTextReader& in) {
    return in.ReadReal() != 0;
}

// Expects the reader at the first heading, just behind the job header. Headings are stepped over
// without being compared, so their wording is free but their number and places are not: one
// NextLine too many or too few shifts everything behind it.
void ReadCurrentSections(TCompositeSnapshot& c, LegacyTextReader& in) {
    TCompositeTLData& d = c.Data;
    TCompositeTLLineInfo& l = c.Lines;
    in.NextLine(); // [Calculation type]
    ReadEntryMode(d, in);
    in.NextLine(); // [Element names]
    for (int i = 0; i < kCompositeLines; ++i) ReadName(l, i, in);
    in.NextLine(); // [Areas]
    for (int i = 0; i < kCompositeLines; ++i) {
        ReadArea(d, i, in);
        in.NextLine();
    }
    in.NextLine(); // [1/1 Octaves]
    for (int i = 0; i < kCompositeLines; ++i) {
        // All ten stored octaves are read and checked, although the composite uses entries 2 to 8
        // only; a bad value at 16 Hz therefore refuses the file too.
        for (int j = 0; j < kCompositeStoredOctaves; ++j)
            d.OctaveTL[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                ReadBandValue(in, i, OctaveCentres[static_cast<size_t>(j)]);
        in.NextLine();
    }
    in.NextLine(); // [1/3 Octaves]
    for (int i = 0; i < kCompositeLines; ++i) {
        for (int b = 0; b < kBandCount; ++b)
            d.ThirdOctaveTL[static_cast<size_t>(i)][static_cast<size_t>(b)] =
                ReadBandValue(in, i, BandCentres[static_cast<size_t>(b)]);
        in.NextLine();
    }
    in.NextLine(); // [Display information]
    l.AreaEdited = ReadFlag(in);
    in.NextLine();
    l.PlotElements = ReadFlag(in);
    in.NextLine();
    for (auto&& used : l.LineUsed) used = ReadFlag(in);
}

// Fills the first ten lines only. The other four keep what the snapshot held before, which is
// empty because ParseCompositeText starts from a new one.
void ReadOlderSections(TCompositeSnapshot& c, LegacyTextReader& in) {
    TCompositeTLData& d = c.Data;
    TCompositeTLLineInfo& l = c.Lines;
    ReadEntryMode(d, in);
    for (int i = 0; i < kOldCompositeLines; ++i) ReadName(l, i, in);
    for (int i = 0; i < kOldCompositeLines; ++i) ReadArea(d, i, in);
    for (int i = 0; i < kOldCompositeLines; ++i) {
        for (int j = 0; j < kCompositeStoredOctaves; ++j)
            d.OctaveTL[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                ReadBandValue(in, i, OctaveCentres[static_cast<size_t>(j)]);
        in.NextLine();
    }
    // One more line end than the rows of octaves account for stands before the one-third octaves
    // in this layout.
    in.NextLine();
    for (int i = 0; i < kOldCompositeLines; ++i) {
        // Here each band value has a line of its own, unlike the current layout with one line per
        // element.
        for (int b = 0; b < kBandCount; ++b) {
            d.ThirdOctaveTL[static_cast<size_t>(i)][static_cast<size_t>(b)] =
                ReadBandValue(in, i, BandCentres[static_cast<size_t>(b)]);
            in.NextLine();
        }
    }
    l.AreaEdited = ReadFlag(in);
    in.NextLine();
    l.PlotElements = ReadFlag(in);
    in.NextLine();
    for (int i = 0; i < kOldCompositeLines; ++i) l.LineUsed[static_cast<size_t>(i)] = ReadFlag(in);
}

} // namespace

// The last line, with the flags of the 14 lines, is left open; WriteCompositeText ends it.
void CTLWriteSections(const TCompositeSnapshot& c, LegacyTextWriter& out) {
    const TCompositeTLData& d = c.Data;
    const TCompositeTLLineInfo& l = c.Lines;
    Line(out, "[Calculation type]");
    out.Int(d.EntryMode);
    out.EndLine();
    Line(out, "[Element names]");
    for (const auto& name : l.Names) Line(out, name.str());
    Line(out, "[Areas]");
    for (double a : d.Areas) {
        out.Real(a, kRealWidth, kRealDecimals);
        out.EndLine();
    }
    Line(out, "[1/1 Octaves]");
    // Entries beyond the ten stored octaves are not written, and the ones outside the composite's
    // range are written as they stand.
    for (const auto& octaves : d.OctaveTL) {
        for (int j = 0; j < kCompositeStoredOctaves; ++j)
            out.Real(octaves[static_cast<size_t>(j)], kRealWidth, kRealDecimals);
        out.EndLine();
    }
    Line(out, "[1/3 Octaves]");
    for (const auto& bands : d.ThirdOctaveTL) {
        for (double v : bands) out.Real(v, kRealWidth, kRealDecimals);
        out.EndLine();
    }
    Line(out, "[Display information]");
    out.Int(l.AreaEdited ? 1 : 0);
    out.EndLine();
    out.Int(l.PlotElements ? 1 : 0);
    out.EndLine();
    for (bool used : l.LineUsed) out.Int(used ? 1 : 0, 3);
}

void CTLReadSections(TCompositeSnapshot& calc, LegacyTextReader& in) {
    // FileVersionCode must be set before this call, as it alone picks the layout: 6404 goes to the
    // older reader, 6405 to the current one.
    if (calc.Lines.FileVersionCode >= kCompositeSectionsVersion)
        ReadCurrentSections(calc, in);
    else
        ReadOlderSections(calc, in);
}

std::string CompositeFileProblem(const TCompositeSnapshot& calc) {
    const TCompositeTLData& d = calc.Data;
    // A text the file's code page cannot hold would come back with '?' for it.
    if (std::string problem = JobInfoTextProblem(calc.Job); !problem.empty()) return problem;
    // Goes line by line through name, area, octaves and one-third octaves. The loop conditions
    // stop at the first problem, so a later value cannot replace its message.
    for (int i = 0; i < kCompositeLines; ++i) {
        const size_t k = static_cast<size_t>(i);
        std::string problem = Cp1252TextProblem(LineName(i) + ", name", calc.Lines.Names[k].str());
        if (problem.empty()) problem = AreaProblem(i, d.Areas[k]);
        for (int j = 0; j < kCompositeStoredOctaves && problem.empty(); ++j)
            problem = BandProblem(i, OctaveCentres[static_cast<size_t>(j)],
                                  d.OctaveTL[k][static_cast<size_t>(j)]);
        for (int b = 0; b < kBandCount && problem.empty(); ++b)
            problem = BandProblem(i, BandCentres[static_cast<size_t>(b)],
                                  d.ThirdOctaveTL[k][static_cast<size_t>(b)]);
        if (!problem.empty()) return problem;
    }
    return {};
}

// Does not check the values; SaveCompositeFile does that beforehand.
std::string WriteCompositeText(const TCompositeSnapshot& calc, std::string_view fileName) {
    LegacyTextWriter out;
    Line(out, std::string(kCompositeFileHeading) + std::string(fileName) + "]");
    // The version and the release must fit the four and three characters that ParseCompositeText
    // reads back, and must give a code of at least kCompositeSectionsVersion, since only the
    // current layout is written.
    out.Text(VersionText);
    out.Int(ReleaseNumber, 3);
    out.EndLine();
    WriteJobInfoText(calc.Job, out);
    CTLWriteSections(calc, out);
    out.EndLine();
    return out.Bytes();
}

TFileRead<TCompositeSnapshot> ParseCompositeText(std::string_view bytes, std::uint8_t entryMode,
                                                 const QString& fileName) {
    TFileRead<TCompositeSnapshot> result;
    TCompositeSnapshot read;
    // Set before reading, because ReadEntryMode leaves it alone when the file holds neither 0 nor
    // 1.
    read.Data.EntryMode = entryMode;
    read.Lines.PlotElements = true;
    LegacyTextReader in(bytes);
    try {
        in.NextLine(); // the heading line is not looked at
        // Catches an empty file, or one with nothing behind its heading, before the version is
        // taken from it.
        if (in.Eof()) in.Fail("unexpected end of file");
        const std::string version = in.ReadText(4);
        // Blanks behind the release are cut before the conversion: "5  " becomes "5". Blanks in
        // front of it are passed on.
        std::string release = in.ReadText(3);
        while (!release.empty() && release.back() == ' ') release.pop_back();
        read.Lines.FileVersionCode = VersionBuildToNumber(version, release);
        in.NextLine();
        ReadJobInfoText(read.Job, in);
        CTLReadSections(read, in);
    } catch (const LegacyTextError& e) {
        // The text of this exception is used as it stands, while a ConvertError gets the reader's
        // current line added below.
        result.Error = FileLabel(fileName) + ": " + e.what();
        return result;
    } catch (const ConvertError& e) {
        result.Error = FileLabel(fileName) + ": line " + FormatInt(in.Line()) + ": " + e.what();
        return result;
    }
    // Reached only when every section was read, so a file that fails halfway hands over an error
    // and no half-filled calculation.
    result.Value = std::move(read);
    return result;
}

TFileRead<TCompositeSnapshot> ReadCompositeFile(const QString& path, std::uint8_t entryMode) {
    QByteArray bytes;
    if (std::string problem = ReadWholeFile(path, "a calculation file", bytes); !problem.empty()) {
        TFileRead<TCompositeSnapshot> result;
        result.Error = FileLabel(path) + ": " + problem;
        return result;
    }
    return ParseCompositeText(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), entryMode, path);
}

std::string SaveCompositeFile(const QString& path, const TCompositeSnapshot& calc) {
    // Never a file that Open would refuse.
    if (const std::string problem = CompositeFileProblem(calc); !problem.empty())
        return FileLabel(path) + ": The calculation was not saved: " + problem;
    // The whole text exists before the file is touched; only the name without its folder goes into
    // the heading.
    const std::string text = WriteCompositeText(calc, QFileInfo(path).fileName().toStdString());
    if (const QString why = SaveFileBytes(path, text); !why.isEmpty())
        return FileLabel(path) + ": The file cannot be written: " + why.toStdString();
    return {};
}

} // namespace sorvo
