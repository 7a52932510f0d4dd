// The composite calculation file: the current layout written byte for byte and read back, the
// older 10-line layout read, and files that cannot be read.
#include "compositecalculator.h"
#include "compositefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

using namespace sorvo;

namespace {

// Cuts the written text into lines without their CR LF, so that a test can replace one by its
// index. Indexes count from 0, the line numbers in the reader's messages from 1.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // The expectation above only records a failure; without this break npos + 2 would wrap
        // round to 1 and the loop would go on.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The reverse of SplitLines: a text split and joined without a change is the same byte for byte,
// so a test's replaced line is the one difference the reader meets.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A calculation with every kind of field set.
TCompositeSnapshot Sample() {
    TCompositeSnapshot s;
    s.Data.EntryMode = EntryOctaves;
    s.Lines.Names[0] = "Wall";
    s.Lines.Names[1] = "Fenêtre";
    s.Lines.Names[13] = "Vent";
    s.Data.Areas[0] = 12.5;
    s.Data.Areas[1] = 0.05;
    s.Data.Areas[13] = 1;
    for (int i : {0, 1, 13}) {
        const size_t k = static_cast<size_t>(i);
        // Steps of a half from 10.25 are exact in binary and in the file's decimals, so the tests
        // can compare for equality.
        for (int b = 0; b < kBandCount; ++b)
            s.Data.ThirdOctaveTL[k][static_cast<size_t>(b)] = 10.25 + i + b * 0.5;
        // The octaves start at -3 dB, so negative values are written and read back too.
        for (int j = 0; j < kOctaveCount; ++j)
            s.Data.OctaveTL[k][static_cast<size_t>(j)] = -3 + i + j;
        s.Lines.LineUsed[k] = i != 13;
    }
    s.Lines.AreaEdited = true;
    s.Lines.PlotElements = false;
    s.Job.JobNo = "J-7";
    s.Job.JobName = "Harbour Offices";
    s.Job.Date = "1/2/2024";
    s.Job.Initials = "KMV";
    s.Job.Notes[0] = "Facade, harbour side";
    return s;
}

std::string FixtureBytes(const char* name) {
    QFile f(QStringLiteral(SORVO_TEST_DATA_DIR "/composite/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray b = f.readAll();
    // The length is passed along, so a zero byte in the file would not end the text early.
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// On failure the test is marked and an empty snapshot returned, so the caller's own checks still
// run. The mode is the entry mode that stays if the file gives no valid one.
TCompositeSnapshot Parse(const std::string& bytes, std::uint8_t mode = EntryThirdOctaves) {
    const auto r = ParseCompositeText(bytes, mode, QStringLiteral("calc.cns"));
    EXPECT_TRUE(r) << r.Error;
    return r ? *r.Value : TCompositeSnapshot{};
}

} // namespace

TEST(CompositeFile, CurrentLayoutLineByLine) {
    const std::string text = WriteCompositeText(Sample(), "Façade.cns");
    const std::vector<std::string> lines = SplitLines(text);
    // Title, version and job line, 10 notes, heading and value of the calculation type, three
    // blocks of a heading and 14 lines, the heading and 14 lines of the third-octave block, and 4
    // lines of display information: 3 + 10 + 2 + 45 + 15 + 4 = 79.
    ASSERT_EQ(lines.size(), 79u);
    // The literal is split after \xE7 because the letters "ade" are hexadecimal digits and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(lines[0], "[Composite TL Calculator File Fa\xE7"
                        "ade.cns]"); // Windows-1252
    EXPECT_EQ(lines[1], "7.0 13");
    // The fields are set to the right in widths of 7, 20, 9 and 3 characters with nothing between
    // them, so the initials follow the date directly.
    EXPECT_EQ(lines[2], "    J-7     Harbour Offices 1/2/2024KMV");
    EXPECT_EQ(lines[3], "Facade, harbour side");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "[Calculation type]");
    EXPECT_EQ(lines[14], "0");
    EXPECT_EQ(lines[15], "[Element names]");
    EXPECT_EQ(lines[16], "Wall");
    EXPECT_EQ(lines[17], "Fen\xEAtre");
    EXPECT_EQ(lines[29], "Vent");
    EXPECT_EQ(lines[30], "[Areas]");
    EXPECT_EQ(lines[31], "     12.50000000000000000"); // 25 characters
    EXPECT_EQ(lines[32], "      0.05000000000000000");
    EXPECT_EQ(lines[33], "      0.00000000000000000");
    EXPECT_EQ(lines[45], "[1/1 Octaves]");
    // Ten octaves (16 Hz..8 kHz), each in 25 characters.
    EXPECT_EQ(lines[46].size(), 250u);
    EXPECT_EQ(lines[46].substr(0, 50), "     -3.00000000000000000     -2.00000000000000000");
    EXPECT_EQ(lines[60], "[1/3 Octaves]");
    EXPECT_EQ(lines[61].size(), 28u * 25u);
    EXPECT_EQ(lines[61].substr(25, 25), "     10.75000000000000000");
    EXPECT_EQ(lines[75], "[Display information]");
    EXPECT_EQ(lines[76], "1");
    EXPECT_EQ(lines[77], "0");
    EXPECT_EQ(lines[78], "  1  1  0  0  0  0  0  0  0  0  0  0  0  0");
}

// The writer keeps a blank between values whatever their width; the reader refuses values
// that wide (no transmission loss is), naming the element and the band.
TEST(CompositeFile, AValueOfSevenIntegerCharactersKeepsABlankBeforeIt) {
    TCompositeSnapshot s = Sample();
    // Seven characters before the point, the point and 17 decimals fill all 25 characters. The
    // value below does the same with its minus sign, so each needs one blank more than the usual
    // width.
    s.Data.OctaveTL[0][1] = 1234567.5;
    s.Data.OctaveTL[0][2] = -123456.25;
    const std::vector<std::string> lines = SplitLines(WriteCompositeText(s, "a.cns"));
    // One blank, the 25 characters of the value, the next blank and the minus sign of the
    // following value make the 28 compared.
    EXPECT_EQ(lines[46].substr(25, 28), " 1234567.50000000000000000 -");
    const auto back = ParseCompositeText(Join(lines), EntryThirdOctaves, QStringLiteral("a.cns"));
    EXPECT_FALSE(back);
    EXPECT_EQ(back.Error, "a.cns: line 47: element 1 at 31.5 Hz: 1234567.5 dB is outside -50 to "
                          "300 dB");
}

// Every area and band value of a damaged file is checked: the first one outside its range is
// named by the line of the file, the element and the band, and nothing is read.
TEST(CompositeFile, ValuesOutsideTheirRangesAreRefusedByLineElementAndBand) {
    const std::string good = WriteCompositeText(Sample(), "calc.cns");
    const struct {
        int Line;   // 0-based line replaced
        // Column 5 of an octave line is 500 Hz, counted from 16 Hz at 0, and column 27 of a
        // third-octave line is its last band, 10000 Hz. Element 3 is not in use, so the check
        // covers unused lines as well.
        int Column; // the value of the line replaced, 0 for a line of one value
        const char* Text;
        const char* Message;
    } cases[] = {
        {32, 0, "1e-320",
         "calc.cns: line 33: element 2, area: 9.99988867182683E-321 is outside "
         "0.0001 to 1000000"},
        {31, 0, "2e6", "calc.cns: line 32: element 1, area: 2000000 is outside 0.0001 to 1000000"},
        {47, 5, "-1e308",
         "calc.cns: line 48: element 2 at 500 Hz: -1E308 dB is outside -50 to "
         "300 dB"},
        {63, 27, "9999",
         "calc.cns: line 64: element 3 at 10000 Hz: 9999 dB is outside -50 to "
         "300 dB"},
    };
    for (const auto& t : cases) {
        std::vector<std::string> lines = SplitLines(good);
        std::string& line = lines[static_cast<size_t>(t.Line)];
        // A line of up to 25 characters holds a single value and is replaced whole. On a longer
        // line just the 25 characters of one value are, with blanks round the new text so that it
        // does not run into its neighbours.
        if (t.Column == 0 && line.size() <= 25)
            line = t.Text;
        else
            line.replace(static_cast<size_t>(t.Column) * 25, 25, std::string(" ") + t.Text + " ");
        const auto r =
            ParseCompositeText(Join(lines), EntryThirdOctaves, QStringLiteral("calc.cns"));
        EXPECT_FALSE(r) << t.Text;
        EXPECT_EQ(r.Error, t.Message) << t.Text;
    }
}

// The file is Windows-1252: a calculation built with a text it cannot keep (no window command
// takes one in) is not saved, rather than saved with '?' for the text; the message names it.
TEST(CompositeFile, ATextTheFileCannotKeepIsNotSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.cns"));
    const struct {
        // Each case spoils one field of a fresh Sample, so the message can come from that field
        // alone.
        void (*Spoil)(TCompositeSnapshot&);
        const char* Problem;
    } cases[] = {
        {[](TCompositeSnapshot& s) { s.Lines.Names[2] = "\u7A97\u6236"; },
         "element 3, name: '\u7A97\u6236' holds '\u7A97' (U+7A97), which the file cannot keep"},
        {[](TCompositeSnapshot& s) { s.Lines.Names[13] = "Okno \u0142"; },
         "element 14, name: 'Okno \u0142' holds '\u0142' (U+0142), which the file cannot keep"},
        {[](TCompositeSnapshot& s) { s.Job.JobName = "Biuro \u0141\u00F3d\u017A"; },
         "the job name: 'Biuro \u0141\u00F3d\u017A' holds '\u0141' (U+0141), which the file "
         "cannot keep"},
        {[](TCompositeSnapshot& s) { s.Job.Notes[9] = "\U0001F3E0"; },
         "note 10: '\U0001F3E0' holds '\U0001F3E0' (U+1F3E0), which the file cannot keep"},
    };
    EXPECT_EQ(CompositeFileProblem(Sample()), "") << "Fen\u00EAtre and the rest are kept";
    for (const auto& t : cases) {
        TCompositeSnapshot s = Sample();
        t.Spoil(s);
        // The message names the first character that cannot be kept. In the job name that is
        // U+0141; the accented o after it belongs to Windows-1252 and would be no problem.
        EXPECT_EQ(CompositeFileProblem(s), t.Problem);
        const std::string error = SaveCompositeFile(path, s);
        EXPECT_NE(error.find(std::string("The calculation was not saved: ") + t.Problem),
                  std::string::npos)
            << error;
        // The check comes before the file is opened for writing, so a refused save leaves not even
        // an empty file behind.
        EXPECT_FALSE(QFile::exists(path)) << t.Problem;
    }
}

TEST(CompositeFile, SavedAndReopenedCalculationIsTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Composite Sorvo Calc.cns"));
    const TCompositeSnapshot s = Sample();
    ASSERT_EQ(SaveCompositeFile(path, s), "");
    // The mode passed in differs from the one saved, so the comparison below shows that the file's
    // own entry mode wins.
    const auto r = ReadCompositeFile(path, EntryThirdOctaves);
    ASSERT_TRUE(r) << r.Error;
    const TCompositeSnapshot& back = *r.Value;
    EXPECT_EQ(back.Data.EntryMode, s.Data.EntryMode);
    // Compared exactly: 17 decimals are enough to bring 0.05 back as the same double.
    EXPECT_EQ(back.Data.Areas, s.Data.Areas);
    EXPECT_EQ(back.Data.ThirdOctaveTL, s.Data.ThirdOctaveTL);
    for (int i = 0; i < kCompositeLines; ++i)
        for (int j = 0; j < kOctaveCount; ++j) {
            const double expected =
                j == 10 ? 0 : s.Data.OctaveTL[static_cast<size_t>(i)][static_cast<size_t>(j)];
            EXPECT_EQ(back.Data.OctaveTL[static_cast<size_t>(i)][static_cast<size_t>(j)], expected)
                << "line " << i << " octave " << j << " (16 kHz is not stored)";
        }
    EXPECT_EQ(back.Lines.Names, s.Lines.Names);
    EXPECT_EQ(back.Lines.LineUsed, s.Lines.LineUsed);
    EXPECT_EQ(back.Lines.AreaEdited, true);
    EXPECT_EQ(back.Lines.PlotElements, false);
    // Version 7.0 release 13 is kept as one number: 7 * 1000 + 0 * 100 + 13. In the same way 6.4
    // release 5 becomes 6405.
    EXPECT_EQ(back.Lines.FileVersionCode, 7013);
    // The header's fields come back as wide as they were written.
    EXPECT_EQ(back.Job.JobNo, "    J-7");
    EXPECT_EQ(back.Job.JobName, "     Harbour Offices");
    EXPECT_EQ(back.Job.Date, " 1/2/2024");
    EXPECT_EQ(back.Job.Initials, "KMV");
    EXPECT_EQ(back.Job.Notes, s.Job.Notes);
}

TEST(CompositeFile, HandEditedFilesReadAsTheirValuesSay) {
    std::vector<std::string> lines = SplitLines(WriteCompositeText(Sample(), "a.cns"));
    lines[16] = "A much longer element name";
    lines[14] = "7"; // no entry mode: the calculation's own stays
    // A flag may be written as a decimal number, and one other than 0 means yes; the 2.5 at the
    // end of the next line counts as used too. That line also shows that flags are told apart by
    // blanks, not by their position.
    lines[76] = "1.0";
    lines[78] = "1 0 1 0 0 0 0 0 0 0 0 0 0 2.5";
    const TCompositeSnapshot r = Parse(Join(lines), EntryThirdOctaves);
    EXPECT_EQ(r.Lines.Names[0], "A much longer");
    EXPECT_EQ(r.Data.EntryMode, EntryThirdOctaves);
    EXPECT_TRUE(r.Lines.AreaEdited);
    const std::array<bool, kCompositeLines> used = {true,  false, true,  false, false, false, false,
                                                    false, false, false, false, false, false, true};
    EXPECT_EQ(r.Lines.LineUsed, used);
    // The release number tells the layouts apart: 6.4 release 5 is the current one.
    lines[1] = "6.4  5";
    EXPECT_EQ(Parse(Join(lines)).Lines.FileVersionCode, 6405);
}

TEST(CompositeFile, OlderTenLineLayout) {
    const TCompositeSnapshot r = Parse(FixtureBytes("older-v6.4.cns"));
    // Release 4 of 6.4 has the ten-line layout; the test above reads release 5 as the current one.
    EXPECT_EQ(r.Lines.FileVersionCode, 6404);
    EXPECT_EQ(r.Job.JobNo, "  J-042");
    EXPECT_EQ(r.Job.Initials, "KMV");
    EXPECT_EQ(r.Job.Notes[0], "Facade on the harbour side");
    EXPECT_EQ(r.Data.EntryMode, EntryThirdOctaves);
    EXPECT_EQ(r.Lines.Names[1], "Fenêtre");
    EXPECT_EQ(r.Data.Areas[0], 20.5);
    EXPECT_EQ(r.Data.Areas[1], 3.25);
    EXPECT_EQ(r.Data.Areas[2], 2);
    EXPECT_EQ(r.Data.OctaveTL[2][2], 30);
    EXPECT_EQ(r.Data.OctaveTL[2][8], 36);
    EXPECT_EQ(r.Data.ThirdOctaveTL[2][0], 23);
    EXPECT_EQ(r.Data.ThirdOctaveTL[2][27], 50);
    EXPECT_FALSE(r.Lines.AreaEdited);
    EXPECT_TRUE(r.Lines.PlotElements);
    EXPECT_TRUE(r.Lines.LineUsed[2]);
    EXPECT_FALSE(r.Lines.LineUsed[3]);

    // Opened over a calculation with 14 lines: lines 11 to 14 are cleared first.
    TCompositeCalculator c;
    // Every line is filled first, so anything the opened file does not replace would show up as
    // "old" or as an area of 9.
    for (int i = 0; i < kCompositeLines; ++i) {
        c.Edit().Lines.LineUsed[static_cast<size_t>(i)] = true;
        c.Edit().Lines.Names[static_cast<size_t>(i)] = "old";
        c.Edit().Data.Areas[static_cast<size_t>(i)] = 9;
    }
    c.ApplyOpenedFile(r);
    for (int i = kOldCompositeLines; i < kCompositeLines; ++i) {
        EXPECT_FALSE(c.Lines().LineUsed[static_cast<size_t>(i)]);
        EXPECT_EQ(c.Lines().Names[static_cast<size_t>(i)], "");
        EXPECT_EQ(c.Data().Areas[static_cast<size_t>(i)], 0);
    }
    c.CTLCalculate();
    EXPECT_DOUBLE_EQ(c.Data().TotalArea, 25.75);
    // The open is one undo step.
    c.CTLUndoStep();
    // Index 12 lies beyond the ten lines of the file, so the undo must also bring back what the
    // opening cleared.
    EXPECT_EQ(c.Lines().Names[12], "old");
}

TEST(CompositeFile, AFileThatCannotBeReadNamesTheFileAndTheLine) {
    const std::string good = WriteCompositeText(Sample(), "a.cns");
    struct Case {
        const char* what;
        int line; // 0-based line replaced
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a word for an area", 33, "lots", "calc.cns: line 34: 'lots' is not a valid number"},
        {"a negative area", 32, "-2.5", "calc.cns: line 33: element 2: an area cannot be negative"},
        {"a bad version", 1, "x.0 13", "calc.cns: line 2: 'x' is not a valid integer value"},
        {"no entry mode", 14, "one", "calc.cns: line 15: 'one' is not a valid integer"},
    };
    // A value of a million characters is quoted by its first few and its length.
    std::vector<std::string> huge = SplitLines(good);
    // The x at the end makes the value invalid, and the 1000001 in the message counts it. The
    // quoted part is cut to 40 characters.
    huge[33] = std::string(1000000, '7') + "x";
    const auto r = ParseCompositeText(Join(huge), EntryThirdOctaves, QStringLiteral("calc.cns"));
    EXPECT_EQ(r.Error, "calc.cns: line 34: '" + std::string(40, '7') +
                           "\u2026 (1000001 characters)' is not a valid number");
    for (const Case& k : cases) {
        // The good text is split again for each case, so one case's damage does not reach the
        // next.
        std::vector<std::string> lines = SplitLines(good);
        lines[static_cast<size_t>(k.line)] = k.text;
        const auto r =
            ParseCompositeText(Join(lines), EntryThirdOctaves, QStringLiteral("calc.cns"));
        EXPECT_FALSE(r) << k.what;
        EXPECT_EQ(r.Error, k.message) << k.what;
    }
    // A file that ends early.
    const auto cut = ParseCompositeText(good.substr(0, good.size() / 2), EntryThirdOctaves,
                                        QStringLiteral("calc.cns"));
    EXPECT_FALSE(cut);
    // Half of the text ends somewhere inside the value blocks, so only the wording is looked for
    // and not a line number.
    EXPECT_NE(cut.Error.find("unexpected end of file"), std::string::npos) << cut.Error;
    EXPECT_FALSE(ParseCompositeText("", EntryThirdOctaves, QStringLiteral("calc.cns")));
    // A file that cannot be opened, and one that cannot be written.
    QTemporaryDir dir;
    const auto missing =
        ReadCompositeFile(dir.filePath(QStringLiteral("none.cns")), EntryThirdOctaves);
    EXPECT_NE(missing.Error.find("none.cns: The file cannot be opened"), std::string::npos)
        << missing.Error;
    // The folder does not exist and saving must not create it; the failure comes back as a text,
    // as success comes back as an empty one.
    const std::string failed =
        SaveCompositeFile(dir.filePath(QStringLiteral("no/such/dir.cns")), Sample());
    EXPECT_NE(failed.find("dir.cns: The file cannot be written"), std::string::npos) << failed;
}
