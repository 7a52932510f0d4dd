// The ".soz" file: its layout, the round trip and the files it refuses.
#include "boundedtext.h"
#include "legacytext.h"
#include "outdoorindoorfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvo;

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = bytes.find("\r\n"); i != std::string::npos; i = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, i - start));
        start = i + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

// Values that the file keeps exactly: one decimal for levels and times, two for areas.
TOutdoorIndoorCalc Filled() {
    TOutdoorIndoorCalc m;
    m.Title = "Bedroom 2, façade to the ring road";
    m.Comment = "Night time\r\n\r\nTraffic counts of 2023 – €";
    for (int k = 0; k < kBandCount; ++k) {
        const auto i = static_cast<size_t>(k);
        m.Lpinc[i] = 40 + 0.1 * k;
        m.Lprev[i] = -3.3 + k;
        m.T[i] = 0.1 * (k % 7);
        m.TheRoom.ReverberationTimes[i] = 0.4 + 0.1 * (k % 3);
    }
    for (int k = 2; k <= 8; ++k) {
        m.LpincOct[static_cast<size_t>(k)] = 71.2 - k;
        m.LprevOct[static_cast<size_t>(k)] = 30.5 + k;
        m.TOct[static_cast<size_t>(k)] = 0.7;
    }
    for (int e = 0; e < kFacadeElementCount; ++e) {
        TFacadeElement& f = m.Facade[static_cast<size_t>(e)];
        f.Description = e % 2 ? "" : "Window " + std::to_string(e);
        f.Area = 1.25 * e;
        for (int k = 0; k < kBandCount; ++k) {
            f.R[static_cast<size_t>(k)] = 20 + e + 0.5 * k;
            f.FacadeShapeLevelDifference[static_cast<size_t>(k)] = e - 3;
        }
        for (int k = 2; k <= 8; ++k) {
            f.Roct[static_cast<size_t>(k)] = 25.5 + k;
            f.FacadeShapeLevelDifferenceOct[static_cast<size_t>(k)] = -1.5;
        }
        f.DesignType = 1 + e;
        f.AbsorptionType = e % 3;
        f.LineOfSightHeight = (e + 1) % 3;
    }
    m.TheRoom.Volume = 63.125;
    m.TheRoom.Surfaces[2].Text1 = "Carpet";
    m.TheRoom.Surfaces[2].Area = 12.5;
    m.TheRoom.Surfaces[2].Kind = 2;
    m.Bandwidth = 1;
    m.Standard = 1;
    return m;
}

TOutdoorIndoorCalc Parse(const std::string& bytes) {
    TFileRead<TOutdoorIndoorCalc> read = ParseOutdoorIndoorFile(bytes, "test.soz");
    EXPECT_TRUE(read) << read.Error;
    return read ? *read.Value : TOutdoorIndoorCalc{};
}

std::string ParseError(const std::string& bytes) {
    TFileRead<TOutdoorIndoorCalc> read = ParseOutdoorIndoorFile(bytes, "test.soz");
    EXPECT_FALSE(read);
    return read.Error;
}

} // namespace

TEST(OutdoorFile, LinesAsTheFormatLaysThemOut) {
    TOutdoorIndoorCalc m;
    m.Title = "T";
    m.Comment = "first\r\n";
    m.Lpinc[0] = -5.04;
    m.Lpinc[1] = 100.26;
    m.Facade[0].Area = 12.346;
    m.Facade[0].DesignType = 10;
    m.Facade[0].AbsorptionType = 2;
    m.Facade[0].LineOfSightHeight = 1;
    m.Bandwidth = 1;
    const std::vector<std::string> lines = Lines(OutdoorIndoorFileBytes(m));
    ASSERT_EQ(lines.size(), 1u + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 8 * 12 + 1 + 50 + 1 + 1);
    EXPECT_EQ(lines[0], "[Details]");
    EXPECT_EQ(lines[1], "T");
    EXPECT_EQ(lines[2], "first");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "[Incident Sound Level]");
    EXPECT_EQ(lines[5].substr(0, 12), " -5.0 100.3 ");
    EXPECT_EQ(lines[5].size(), 28u * 6);
    EXPECT_EQ(lines[6], "  0.0   0.0   0.0   0.0   0.0   0.0   0.0 ");
    EXPECT_EQ(lines[7], "[Reverberant sound level]");
    EXPECT_EQ(lines[10], "[Reverberation Time]");
    EXPECT_EQ(lines[11].substr(0, 12), "  0.5   0.5 ");
    EXPECT_EQ(lines[13], "[Description]");
    EXPECT_EQ(lines[15], "[Area]");
    EXPECT_EQ(lines[16], " 12.346") << "two decimals, and more where the area has them";
    EXPECT_EQ(lines[17], "[Transmission Loss]");
    EXPECT_EQ(lines[20], "[facade shape level factor]");
    EXPECT_EQ(lines[23], "[facade design and absorption parameters]");
    EXPECT_EQ(lines[24], " 10   2   1");
    EXPECT_EQ(lines[36], "  1   0   0");
    EXPECT_EQ(lines[109], "[Room Parameters]");
    EXPECT_EQ(lines[110], "  50.000");
    EXPECT_EQ(lines[160], "[Settings]");
    EXPECT_EQ(lines[161], "  1  0");
}

TEST(OutdoorFile, RoundTripKeepsEveryFieldTheFileHolds) {
    const TOutdoorIndoorCalc m = Filled();
    const std::string bytes = OutdoorIndoorFileBytes(m);
    EXPECT_NE(bytes.find("fa\xE7"
                         "ade"),
              std::string::npos)
        << "Windows-1252 bytes";
    EXPECT_NE(bytes.find("2023 \x96 \x80"), std::string::npos);
    TOutdoorIndoorCalc back = Parse(bytes);
    TOutdoorIndoorCalc expected = m;
    expected.Comment =
        "Night time\r\n \r\nTraffic counts of 2023 – €"; // an empty line comes back blank
    for (int k = 0; k < kBandCount; ++k) {
        // Compared to the decimal the file keeps.
        const auto i = static_cast<size_t>(k);
        EXPECT_NEAR(back.Lpinc[i], m.Lpinc[i], 1e-9);
        back.Lpinc[i] = m.Lpinc[i];
        for (int e = 0; e < kFacadeElementCount; ++e) {
            auto& r = back.Facade[static_cast<size_t>(e)].R[i];
            EXPECT_NEAR(r, m.Facade[static_cast<size_t>(e)].R[i], 1e-9);
            r = m.Facade[static_cast<size_t>(e)].R[i];
        }
        EXPECT_NEAR(back.T[i], m.T[i], 1e-9);
        back.T[i] = m.T[i];
        EXPECT_NEAR(back.Lprev[i], m.Lprev[i], 1e-9);
        back.Lprev[i] = m.Lprev[i];
        EXPECT_NEAR(back.TheRoom.ReverberationTimes[i], m.TheRoom.ReverberationTimes[i], 1e-9);
        back.TheRoom.ReverberationTimes[i] = m.TheRoom.ReverberationTimes[i];
    }
    for (int k = 2; k <= 8; ++k) {
        auto& l = back.LpincOct[static_cast<size_t>(k)];
        EXPECT_NEAR(l, m.LpincOct[static_cast<size_t>(k)], 1e-9);
        l = m.LpincOct[static_cast<size_t>(k)];
    }
    EXPECT_EQ(back, expected);
    EXPECT_EQ(OutdoorIndoorFileBytes(back), OutdoorIndoorFileBytes(expected));
}

// Levels keep one decimal (the window takes them so); areas, the volume and the reverberation
// times keep every digit the window used, so that a time of 0.45 s does not come back as 0.5
// (which moved the room level by 0.46 dB).
TEST(OutdoorFile, ValuesBeyondTheKeptDecimalsComeBackRounded) {
    TOutdoorIndoorCalc m;
    m.Facade[0].Area = 12.346;
    m.Lpinc[5] = 61.25;
    m.TheRoom.Volume = 33.33333;
    m.TheRoom.ReverberationTimes.fill(0.5);
    m.TheRoom.ReverberationTimes[4] = 0.45;
    m.TheRoom.ReverberationTimes[5] = 1.0 / 3; // to fifteen digits, as shown
    const std::string bytes = OutdoorIndoorFileBytes(m);
    EXPECT_NE(bytes.find("\r\n33.33333\r\n   0.5    0.5    0.5    0.5   0.45 0.333333333333333 "),
              std::string::npos);
    const TOutdoorIndoorCalc back = Parse(bytes);
    EXPECT_EQ(back.Facade[0].Area, 12.346) << "an area keeps its digits";
    EXPECT_DOUBLE_EQ(back.Lpinc[5], 61.3);
    EXPECT_EQ(back.TheRoom.Volume, 33.33333);
    EXPECT_EQ(back.TheRoom.ReverberationTimes[4], 0.45);
    EXPECT_EQ(back.TheRoom.ReverberationTimes[5], 0.333333333333333);
}

// A file that holds more decimals than the format (written by hand or by another program) is
// read as the next save writes it, so that what the window calculates with is what it saves.
TEST(OutdoorFile, LevelsWithMoreDecimalsAreReadAsTheFileKeepsThem) {
    TOutdoorIndoorCalc m;
    m.Facade[0].R.fill(31.4);
    m.Lpinc.fill(60);
    std::string bytes = OutdoorIndoorFileBytes(m);
    const auto swap = [&bytes](const std::string& from, const std::string& to) {
        const size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    };
    swap(" 31.4  31.4  31.4 ", " 31.4 31.44 31.45 ");
    swap(" 60.0  60.0 ", " 60.0 60.04 ");
    const TOutdoorIndoorCalc back = Parse(bytes);
    EXPECT_EQ(back.Facade[0].R[1], 31.4);
    EXPECT_EQ(back.Facade[0].R[2], 31.5);
    EXPECT_EQ(back.Lpinc[1], 60);
    EXPECT_EQ(OutdoorIndoorFileBytes(Parse(OutdoorIndoorFileBytes(back))),
              OutdoorIndoorFileBytes(back));
}

// No save writes a file that Open refuses or that reads back otherwise: a value outside its
// range or a text the file cannot keep (taken in by no window command, but a model can be
// built so) leaves the file unwritten, and says which value.
TEST(OutdoorFile, ACalculationTheReaderWouldRefuseIsNotWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("refused.soz");
    const struct {
        void (*Spoil)(TOutdoorIndoorCalc&);
        const char* Problem;
    } cases[] = {
        {[](TOutdoorIndoorCalc& m) { m.Facade[1].R[3] = 1768.4; },
         "element 2, R at 125 Hz: 1768.4 dB is outside -50 to 300 dB"},
        {[](TOutdoorIndoorCalc& m) { m.Facade[0].R[8] = -0.5; },
         "element 1, R at 4000 Hz: -0.5 dB is a negative sound reduction index"},
        {[](TOutdoorIndoorCalc& m) { m.Facade[4].Area = 2e6; },
         "element 5, area: 2000000 m² is outside 0.0001 to 1000000 m²"},
        {[](TOutdoorIndoorCalc& m) { m.TheRoom.ReverberationTimes[2] = 0; },
         "the reverberation time at 63 Hz: 0 s is outside 0.01 to 100 s"},
        // Texts the Windows-1252 file cannot keep, which it would write as '?'.
        {[](TOutdoorIndoorCalc& m) { m.Title = "Kamienica \u0141\u00F3d\u017A"; },
         "the title: 'Kamienica \u0141\u00F3d\u017A' holds '\u0141' (U+0141), which the file "
         "cannot keep"},
        {[](TOutdoorIndoorCalc& m) { m.Comment = "Street side\r\n\u8857\u9053"; },
         "the comment: 'Street side\r\n\u8857\u9053' holds '\u8857' (U+8857), which the file "
         "cannot keep"},
        {[](TOutdoorIndoorCalc& m) { m.Facade[6].Description = "\u7A97\u6236"; },
         "element 7, description: '\u7A97\u6236' holds '\u7A97' (U+7A97), which the file cannot "
         "keep"},
        {[](TOutdoorIndoorCalc& m) { m.TheRoom.Surfaces[7].Text2 = "Ceiling \U0001F3E0"; },
         "the room's surface 8, text: 'Ceiling \U0001F3E0' holds '\U0001F3E0' (U+1F3E0), which "
         "the file cannot keep"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalc m;
        m.Facade[0].Area = 10;
        m.TheRoom.ReverberationTimes.fill(0.5);
        EXPECT_EQ(OutdoorIndoorFileProblem(m), "");
        t.Spoil(m);
        EXPECT_EQ(OutdoorIndoorFileProblem(m), t.Problem);
        const std::string error = WriteOutdoorIndoorFile(path, m);
        EXPECT_NE(error.find(std::string("The calculation was not saved: ") + t.Problem),
                  std::string::npos)
            << error;
        EXPECT_FALSE(QFile::exists(path)) << t.Problem;
    }
}

TEST(OutdoorFile, ASectionLineInTheCommentStaysComment) {
    TOutdoorIndoorCalc m;
    m.Comment = "before\r\n[Incident Sound Level]\r\nafter";
    m.Lpinc[6] = 55.5;
    const std::string bytes = OutdoorIndoorFileBytes(m);
    EXPECT_NE(bytes.find("\r\n[Incident Sound Level] \r\n"), std::string::npos);
    const TOutdoorIndoorCalc back = Parse(bytes);
    EXPECT_EQ(back.Comment, "before\r\n[Incident Sound Level] \r\nafter");
    EXPECT_EQ(back.Lpinc[6], 55.5);
}

TEST(OutdoorFile, AFileWithoutSettingsReadsAsOctavesAndTheFirstStandard) {
    TOutdoorIndoorCalc m = Filled();
    std::string bytes = OutdoorIndoorFileBytes(m);
    const size_t settings = bytes.find("[Settings]");
    ASSERT_NE(settings, std::string::npos);
    for (const std::string& ending :
         {bytes.substr(0, settings), bytes.substr(0, settings) + "\r\n\r\n"}) {
        const TOutdoorIndoorCalc back = Parse(ending);
        EXPECT_EQ(back.Bandwidth, 0);
        EXPECT_EQ(back.Standard, 0);
        EXPECT_EQ(back.TheRoom.Surfaces[2].Text1, "Carpet");
    }
}

TEST(OutdoorFile, RefusesWhatItCannotRead) {
    const std::string good = OutdoorIndoorFileBytes(Filled());
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"empty", "", "not an outdoor-to-indoor file"},
        {"a project file", "<?xml version=\"1.0\"?>\r\n<Workbook>\r\n</Workbook>\r\n",
         "not an outdoor-to-indoor file"},
        {"a word for a number", replaced("   8.75", "  eight"), "'eight'"},
        {"ends in an element", good.substr(0, good.find("[Area]", good.find("Window 4"))),
         "unexpected end of file"},
        {"ends in the room", good.substr(0, good.find("Carpet")), "unexpected end of file"},
        {"bandwidth 2", replaced("\r\n[Settings]\r\n  1  1", "\r\n[Settings]\r\n  2  1"),
         "bandwidth 2"},
        {"standard -1", replaced("\r\n[Settings]\r\n  1  1", "\r\n[Settings]\r\n  1 -1"),
         "standard -1"},
        {"half the settings", replaced("\r\n[Settings]\r\n  1  1", "\r\n[Settings]\r\n  1"),
         "the standard is missing"},
    };
    for (const auto& t : cases) {
        const std::string error = ParseError(t.Bytes);
        EXPECT_NE(error.find("test.soz: "), std::string::npos) << t.Name << ": " << error;
        EXPECT_NE(error.find(t.Message), std::string::npos) << t.Name << ": " << error;
    }
}

TEST(OutdoorFile, ShapeCodesOutsideTheTableKeepTheirDefaults) {
    std::string bytes = OutdoorIndoorFileBytes(TOutdoorIndoorCalc{});
    const std::string codes = "  1   0   0";
    const size_t first = bytes.find(codes);
    bytes.replace(first, codes.size(), " 11  -1   3");
    const size_t second = bytes.find(codes, first);
    bytes.replace(second, codes.size(), "  7   2   1");
    const TOutdoorIndoorCalc back = Parse(bytes);
    EXPECT_EQ(back.Facade[0].DesignType, 1);
    EXPECT_EQ(back.Facade[0].AbsorptionType, 0);
    EXPECT_EQ(back.Facade[0].LineOfSightHeight, 0);
    EXPECT_EQ(back.Facade[1].DesignType, 7);
    EXPECT_EQ(back.Facade[1].AbsorptionType, 2);
    EXPECT_EQ(back.Facade[1].LineOfSightHeight, 1);
}

TEST(OutdoorFile, WritesThroughATemporaryFileAndReadsFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.soz");
    const TOutdoorIndoorCalc m = Filled();
    ASSERT_EQ(WriteOutdoorIndoorFile(path, m), "");
    TFileRead<TOutdoorIndoorCalc> read = ReadOutdoorIndoorFile(path);
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Value->Title, m.Title);

    // A save that cannot be made leaves the file that was there.
    const QString blocked = dir.filePath("missing-folder/calc.soz");
    EXPECT_NE(WriteOutdoorIndoorFile(blocked, m), "");
    EXPECT_FALSE(QFile::exists(blocked));
    const std::string missing = ReadOutdoorIndoorFile(dir.filePath("none.soz")).Error;
    EXPECT_NE(missing.find("none.soz: The file cannot be opened"), std::string::npos) << missing;
}

// Every value the calculation uses lies in its range: the first one outside it is named by
// the file's line, what it is and its band, and nothing is read.
TEST(OutdoorFile, ValuesOutsideTheirRangesAreRefusedByLineAndBand) {
    const std::string good = OutdoorIndoorFileBytes(Filled());
    const std::vector<std::string> lines = Lines(good);
    const auto lineOf = [&lines](const std::string& section) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == section) return i + 1; // the values' line, 0-based
        ADD_FAILURE() << section;
        return size_t{0};
    };
    // The value at `slot` of a line of values `width` characters apart (the blank after each
    // included), or the line's only value.
    const auto withValue = [&](size_t line, size_t slot, const std::string& value,
                               size_t width = 6) {
        std::vector<std::string> l = lines;
        if (width == 0)
            l[line] = value;
        else
            l[line].replace(slot * width, width - 1,
                            std::string(width - 1 - value.size(), ' ') + value);
        std::string bytes;
        for (const std::string& s : l) bytes += s + "\r\n";
        return bytes;
    };
    const size_t incident = lineOf("[Incident Sound Level]");
    const size_t area = lineOf("[Area]");
    const size_t room = lineOf("[Room Parameters]");
    const struct {
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {withValue(incident, 10, "9999"),
         "line " + std::to_string(incident + 1) +
             ": the incident sound level at 200 Hz: 9999 dB is outside -50 to 200 dB"},
        {withValue(incident + 2, 0, "0.0"), ""}, // the room level is the calculation's
        {withValue(area, 0, "-1.00", 0), "line " + std::to_string(area + 1) +
                                             ": element 1, area: -1 m² is outside 0.0001 to "
                                             "1000000 m²"},
        {withValue(area + 2, 24, "1E99"),
         "line " + std::to_string(area + 3) + ": element 1, R at 5000 Hz: 1E99 dB is outside"},
        {withValue(room, 0, "0.500", 0), "line " + std::to_string(room + 1) +
                                             ": the room volume: 0.5 m³ is outside 1 to 100000 m³"},
        {withValue(room + 1, 12, "0.0", 7),
         "line " + std::to_string(room + 2) +
             ": the reverberation time at 315 Hz: 0 s is outside 0.01 to 100 s"},
        {withValue(room + 1, 1, "0.0", 7), ""}, // a band neither window uses
    };
    for (const auto& t : cases) {
        TFileRead<TOutdoorIndoorCalc> read = ParseOutdoorIndoorFile(t.Bytes, "test.soz");
        if (t.Message.empty()) {
            EXPECT_TRUE(read) << read.Error;
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(read.Error.rfind("test.soz: " + t.Message, 0), 0u) << read.Error;
    }
}

// A file holds texts of any length; what is read is what the window and the report hold: a
// title of 100 characters, a comment of 260 and an element's name of 80. A value of a million
// characters is quoted by its first few.
TEST(OutdoorFile, OversizedTextsAreCutAndOversizedValuesQuotedShort) {
    TOutdoorIndoorCalc m = Filled();
    m.Title = std::string(1000000, 't');
    m.Facade[0].Description = std::string(100000, 'd');
    std::string comment;
    for (int i = 0; i < 200000; ++i) comment += "a line of the comment\r\n";
    m.Comment = comment + std::string(1000000, 'c');
    const TOutdoorIndoorCalc back = Parse(OutdoorIndoorFileBytes(m));
    EXPECT_EQ(back.Title, std::string(100, 't'));
    EXPECT_EQ(back.Facade[0].Description, std::string(80, 'd'));
    EXPECT_LE(CharCount(back.Comment), 260u);
    EXPECT_TRUE(back.Comment.starts_with("a line of the comment\r\na line")) << back.Comment;
    EXPECT_NE(back.Comment.back(), '\r');

    std::string bytes = OutdoorIndoorFileBytes(Filled());
    bytes.replace(bytes.find("   8.75"), 7, std::string(1000000, '7') + "x");
    const std::string error = ParseError(bytes);
    EXPECT_LT(error.size(), 200u);
    EXPECT_NE(error.find("(1000001 characters)"), std::string::npos) << error;
}

// An older file ends right after the room; a file cut anywhere in its settings section is no
// older file and is refused with the line, never opened as an octave calculation.
TEST(OutdoorFile, ASettingsSectionCutShortIsRefusedByLine) {
    const std::string bytes = OutdoorIndoorFileBytes(Filled()); // third octaves, standard 1
    const size_t settings = bytes.find("[Settings]");
    ASSERT_NE(settings, std::string::npos);
    const int sectionLine = static_cast<int>(Lines(bytes.substr(0, settings)).size()) + 1;
    const std::string line = "line " + std::to_string(sectionLine) + ": ";
    const std::string next = "line " + std::to_string(sectionLine + 1) + ": ";
    const struct {
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {bytes.substr(0, settings + 1), line + "\"[Settings]\" is expected"},
        {bytes.substr(0, settings + 5), line + "\"[Settings]\" is expected"},
        {bytes.substr(0, settings) + "[Settings]", next + "the bandwidth and the standard"},
        {bytes.substr(0, settings) + "[Settings]\r\n", next + "the bandwidth and the standard"},
        {bytes.substr(0, settings) + "[Settings]\r\n  1", next + "the standard is missing"},
        {bytes.substr(0, settings) + "[Rooms]\r\n  1  1\r\n", line + "\"[Settings]\" is expected"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(ParseError(t.Bytes).rfind("test.soz: " + t.Message, 0), 0u)
            << ParseError(t.Bytes) << "\n"
            << t.Bytes.substr(settings);
    // The whole section, with blanks after it, reads.
    for (const char* end : {"[Settings] \r\n  1  1 ", "[Settings]\r\n\r\n  1\r\n  1\r\n"}) {
        const TOutdoorIndoorCalc back = Parse(bytes.substr(0, settings) + end);
        EXPECT_EQ(back.Bandwidth, 1);
        EXPECT_EQ(back.Standard, 1);
    }
}

// An octave file is checked in its own seven bands and names them by their octaves: a value
// in a slot beyond them (the third octaves' 200 Hz to 5 kHz) is carried, not read past the
// octave table. A negative R, a gain, is refused where the calculation would take it.
TEST(OutdoorFile, AnOctaveFileIsCheckedAndNamedByItsOwnBands) {
    TOutdoorIndoorCalc m;
    m.Facade[0].R.fill(30);
    m.Facade[1].Area = 2;
    m.Facade[1].R.fill(25);
    const std::string good = OutdoorIndoorFileBytes(m);
    const std::vector<std::string> lines = Lines(good);
    size_t firstR = 0;
    while (lines[firstR] != "[Transmission Loss]") ++firstR;
    ++firstR; // the values of element 1
    const size_t secondR = firstR + 12;
    const auto withValue = [&](size_t line, size_t slot, const std::string& value) {
        std::vector<std::string> l = lines;
        l[line].replace(slot * 6, 5, std::string(5 - value.size(), ' ') + value);
        std::string bytes;
        for (const std::string& s : l) bytes += s + "\r\n";
        return bytes;
    };
    for (size_t slot : {12u, 20u, 24u}) {
        TFileRead<TOutdoorIndoorCalc> read =
            ParseOutdoorIndoorFile(withValue(firstR, slot, "-1E99"), "test.soz");
        ASSERT_TRUE(read) << read.Error;
        EXPECT_EQ(read.Value->Facade[0].R[slot], -1e99) << "carried as it stands";
    }
    const struct {
        std::string Bytes;
        std::string Message;
    } cases[] = {
        {withValue(firstR, 5, "-1E99"),
         "line " + std::to_string(firstR + 1) + ": element 1, R at 500 Hz: -1E99 dB"},
        {withValue(secondR, 2, "-40.0"), "line " + std::to_string(secondR + 1) +
                                             ": element 2, R at 63 Hz: -40 dB is a negative "
                                             "sound reduction index"},
        {withValue(secondR, 8, "-0.1"), "line " + std::to_string(secondR + 1) +
                                            ": element 2, R at 4000 Hz: -0.1 dB is a negative"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(ParseError(t.Bytes).rfind("test.soz: " + t.Message, 0), 0u)
            << ParseError(t.Bytes);
}

// What is written reads back as the value used: a vent of 0.004 m2 or a reverberation time of
// 0.04 s is not written as 0, which would leave the element out or refuse the file, and a
// window of 9.125 m2 not as 9.13, which the file would calculate with.
TEST(OutdoorFile, AreasAndShortTimesAreWrittenAsTheValuesUsed) {
    TOutdoorIndoorCalc m;
    m.Facade[1].Area = 0.004;
    m.Facade[2].Area = 0.0001;
    m.Facade[3].Area = 9.125;
    m.Facade[4].Area = 2.4 * 3.1; // 7.4399999999999995
    m.Facade[5].Area = 12;
    m.TheRoom.ReverberationTimes.fill(0.04);
    const std::string bytes = OutdoorIndoorFileBytes(m);
    for (const char* area : {"  0.004", " 0.0001", "  9.125", "   7.44", "  12.00"})
        EXPECT_NE(bytes.find(std::string("[Area]\r\n") + area + "\r\n"), std::string::npos) << area;
    EXPECT_NE(bytes.find("\r\n  50.000\r\n  0.04   0.04 "), std::string::npos);
    const TOutdoorIndoorCalc back = Parse(bytes);
    EXPECT_EQ(back.Facade[1].Area, 0.004);
    EXPECT_EQ(back.Facade[2].Area, 0.0001);
    EXPECT_EQ(back.Facade[3].Area, 9.125);
    EXPECT_EQ(back.Facade[4].Area, 7.44);
    EXPECT_EQ(back.TheRoom.ReverberationTimes[5], 0.04);
}
