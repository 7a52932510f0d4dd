/*
 * Checks the old line-based text format from its tokens up to whole records. LegacyTextReader
 * keeps one position that numbers, texts and line moves share, so calls must follow the order of
 * the layout. Texts pass through Windows-1252 on the way in and out, and one group of tests covers
 * that conversion by itself. The tests of job info, rooms and floor coverings write with
 * LegacyTextWriter and read the bytes back, or feed the reader older or damaged text.
 */
#include "legacytext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace sorvo;

TEST(LegacyTextReader, NumbersAreTokensAcrossLineEnds) {
    LegacyTextReader in("  1.5\r\n\r\n  -2 \n3\r4 5.25E+0001");
    EXPECT_EQ(in.ReadReal(), 1.5);
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.Line(), 3);
    EXPECT_EQ(in.ReadInt(), 3);
    EXPECT_EQ(in.ReadInt(), 4); // a lone CR ends a line too
    EXPECT_EQ(in.Line(), 5);
    // The exponent has four digits and a plus sign: 5.25 times 10 gives 52.5.
    EXPECT_EQ(in.ReadReal(), 52.5);
    EXPECT_TRUE(in.Eof());
    try {
        in.ReadReal();
        FAIL() << "read past the end";
    } catch (const LegacyTextError& e) {
        EXPECT_EQ(std::string(e.what()), "line 5: unexpected end of file");
    }
}

TEST(LegacyTextReader, TextsTakeTheLineFromThePosition) {
    LegacyTextReader in("12 Timber joist\r\nABCDEFGHIJ\r\nlast");
    EXPECT_EQ(in.ReadInt(), 12);
    // 45 is an upper limit: the text stops at the end of the line and does not run into the next
    // one.
    EXPECT_EQ(in.ReadText(45), " Timber joist"); // starts with the separating blank
    EXPECT_TRUE(in.Eoln());
    // ReadText stays at the line end once it gets there, so the move to the next line has to be
    // asked for.
    in.NextLine();
    EXPECT_EQ(in.ReadText(3), "ABC");
    EXPECT_EQ(in.ReadText(4), "DEFG");
    // ReadLine takes what the two texts left of the line, 3 + 4 of 10 characters being gone, and
    // then moves on. The next call therefore starts at "last" without a NextLine.
    EXPECT_EQ(in.ReadLine(), "HIJ");
    EXPECT_EQ(in.ReadLine(), "last");
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(in.ReadLine(), ""); // a text at the end is empty
}

TEST(LegacyTextReader, LineContinuesOnlyWhenAValueFollows) {
    // The blank after \x1A also ends the escape; without it the 4 would be taken as a third hex
    // digit. The 4 itself lies behind the Ctrl-Z and must not be seen.
    LegacyTextReader in("1 2   \r\n3\x1A 4");
    in.ReadInt();
    EXPECT_TRUE(in.LineContinues());
    in.ReadInt();
    // Trailing blanks hold no value: reading on would take the next line's value.
    EXPECT_FALSE(in.LineContinues());
    in.NextLine();
    EXPECT_EQ(in.ReadInt(), 3);
    EXPECT_TRUE(in.Eof()) << "Ctrl-Z ends the text";
}

TEST(LegacyTextReader, BadNumbersNameTheLine) {
    LegacyTextReader in("1\r\n2x\r\n0.5");
    in.ReadInt();
    try {
        in.ReadInt();
        FAIL();
    } catch (const LegacyTextError& e) {
        // The whole token is quoted, not just the part that failed, so "2x" can be searched for in
        // the file.
        EXPECT_EQ(std::string(e.what()), "line 2: '2x' is not a valid integer");
    }
    EXPECT_THROW(in.ReadInt(), LegacyTextError) << "a real is no integer";
}

TEST(LegacyTextReader, ValuesThatFilledTheirFieldAreSplitByTheirDecimals) {
    // Older writers left no blank before a value as wide as its field.
    LegacyTextReader in("  4.5100.0-12.5123.4  6.5\r\n   40 1400000\r\n 500.0123456");
    // The argument of ReadReal is the number of decimals the writer used. With 1, the run is cut
    // after one decimal each time: 4.5, 100.0, -12.5 and 123.4, and the blanks then set off 6.5.
    const double expected[] = {4.5, 100.0, -12.5, 123.4, 6.5};
    for (double v : expected) EXPECT_EQ(in.ReadReal(1), v);
    EXPECT_EQ(in.ReadReal(0), 40);
    EXPECT_EQ(in.ReadReal(0), 1400000);
    // A token that is a number as a whole is taken whole, as it always was.
    EXPECT_EQ(in.ReadReal(1), 500.0123456);
}

TEST(LegacyTextReader, NoSplitWithoutAValueAfterTheField) {
    // In "12.5abc" a cut after one decimal would give 12.5, but what follows is no value. The
    // token is then refused as a whole, not read in part.
    for (const char* text : {"12.5abc", "abc", "-.x"}) {
        LegacyTextReader in(text);
        EXPECT_THROW(in.ReadReal(1), LegacyTextError) << text;
    }
}

TEST(Cp1252, DecodesAndEncodes) {
    // Byte 81 has no character in Windows-1252. It becomes U+0081 and goes back to the same byte,
    // so unknown bytes survive a round trip.
    const std::string bytes = "Caf\xE9 \x80 \x93q\x94 \x81";
    const std::string text = Cp1252ToUtf8(bytes);
    EXPECT_EQ(text, "Caf\u00E9 \u20AC \u201Cq\u201D \u0081");
    EXPECT_EQ(Utf8ToCp1252(text), bytes);
    EXPECT_EQ(Utf8ToCp1252("\u6F22 ok"), "? ok") << "no place in 1252";
    EXPECT_EQ(Utf8ToCp1252("bad \xC3"), "bad ?") << "a cut UTF-8 sequence";
}

TEST(Cp1252, FirstCharNotKeptNamesWhatTheWriterWouldTurnIntoAQuestionMark) {
    struct Case {
        const char* text;
        std::optional<char32_t> notKept;
    };
    // U+0081 and U+0085 differ although both are control codes: 1252 leaves byte 81 unassigned but
    // uses byte 85 for the ellipsis, so U+0085 has no byte to go to.
    const Case cases[] = {
        {"", std::nullopt},
        {"Window 1.2 m? (ok)", std::nullopt},
        {"Caf\u00E9 \u00FC \u00DF \u00C5 \u00FF \u20AC", std::nullopt},
        // The extras 1252 holds in 0x80..0x9F.
        {"\u201Eq\u201C \u201D \u2013 \u2014 \u2122 \u0178 \u0160 \u0152 \u2026", std::nullopt},
        {"\u0081", std::nullopt}, // an unassigned byte read from a file goes back as it came
        {"Okno \u0142azienki", U'\u0142'},
        {"\u0105\u0119", U'\u0105'},
        {"Wall \u7A97\u6236", U'\u7A97'},
        {"Door \U0001F6AA", U'\U0001F6AA'},
        {"\u0085", U'\u0085'}, // a C1 control 1252 has no byte for
        {"bad \xC3", U'\uFFFD'},
        {"bad \xFF end", U'\uFFFD'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstCharNotKeptByCp1252(c.text), c.notKept) << c.text;
        // The same rule as the writer's.
        EXPECT_EQ(Utf8ToCp1252(c.text).find('?') != std::string::npos &&
                      std::string_view(c.text).find('?') == std::string_view::npos,
                  c.notKept.has_value())
            << c.text;
    }
}

TEST(Cp1252, CharacterLabelQuotesTheCharacterAndItsCode) {
    // The code has at least four hex digits in upper case and grows to five for U+1F6AA. It
    // matters most for a character such as U+200B, which shows nothing between the quotes.
    EXPECT_EQ(CharacterLabel(U'\u7A97'), "'\u7A97' (U+7A97)");
    EXPECT_EQ(CharacterLabel(U'\u0142'), "'\u0142' (U+0142)");
    EXPECT_EQ(CharacterLabel(U'\U0001F6AA'), "'\U0001F6AA' (U+1F6AA)");
    EXPECT_EQ(CharacterLabel(U'\u200B'), "'\u200B' (U+200B)");
}

namespace {

TJobInfo SampleJob() {
    TJobInfo job;
    job.JobNo = "J-101";
    job.JobName = "Caf\u00E9 extension";
    job.Date = "12/03/04";
    job.Initials = "ABC";
    // Notes 1 to 8 stay empty, yet they must be written as blank lines, or the last note would be
    // read back as the second.
    job.Notes[0] = "Note \u20AC one";
    job.Notes[9] = "last note";
    return job;
}

std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

} // namespace

TEST(JobInfoText, WritesTheFixedLayoutAndReadsItBack) {
    LegacyTextWriter out;
    WriteJobInfoText(SampleJob(), out);
    // The name is padded to 20 characters counted in 1252, where the accented letter is one byte;
    // counted in UTF-8 bytes it would come out one blank short.
    EXPECT_EQ(out.Bytes(), JoinLines({"  J-101      Caf\xE9 extension 12/03/04ABC", "Note \x80 one",
                                      "", "", "", "", "", "", "", "", "last note"}));

    LegacyTextReader in(out.Bytes());
    TJobInfo read;
    ReadJobInfoText(read, in);
    EXPECT_TRUE(in.Eof());
    // Short fields come back with the blanks that padded them.
    EXPECT_EQ(read.JobNo, "  J-101");
    EXPECT_EQ(read.JobName, "      Caf\u00E9 extension");
    EXPECT_EQ(read.Date, " 12/03/04");
    EXPECT_EQ(read.Initials, "ABC");
    EXPECT_EQ(read.Notes[0], "Note \u20AC one");
    EXPECT_EQ(read.Notes[9], "last note");

    // Full-width fields are stable.
    LegacyTextWriter again;
    // What was read already fills its fields, so a second write adds no further blanks.
    WriteJobInfoText(read, again);
    EXPECT_EQ(again.Bytes(), out.Bytes());
}

TEST(JobInfoText, ShortLineLeavesLaterFieldsEmpty) {
    LegacyTextReader in(
        JoinLines({"    J-1", "n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"}));
    // Starts from a filled job, so the empty name and initials below show that the reader clears
    // fields the line does not reach.
    TJobInfo job = SampleJob();
    ReadJobInfoText(job, in);
    EXPECT_EQ(job.JobNo, "    J-1");
    EXPECT_EQ(job.JobName, "");
    EXPECT_EQ(job.Initials, "");
    EXPECT_EQ(job.Notes[9], "n9");
}

namespace {

TSimpleRoom SampleRoom() {
    TSimpleRoom room;
    InitSimpleRoom(room, 0.5, 50);
    room.Volume = 123.456;
    // The round trip compares doubles exactly, so sample values need few enough decimals to
    // survive as text. These run from 0.1 to 2.8 in steps of one tenth.
    for (int b = 0; b < kBandCount; ++b)
        room.ReverberationTimes[static_cast<size_t>(b)] = (b + 1) / 10.0;
    for (int s = 0; s < kRoomSurfaces; ++s) {
        TSoundAbsorption& a = room.Surfaces[static_cast<size_t>(s)];
        a.Text1 = "Wall " + std::to_string(s);
        a.Text2 = "plaster";
        a.Text3 = "";
        a.Kind = static_cast<std::uint8_t>(s % 3);
        a.Area = 12.5 + s;
        // Gives two decimals from 0 to 0.99: band 27 of surface 0 is 189 % 100 = 89, thus 0.89.
        for (int b = 0; b < kBandCount; ++b)
            a.Coefficients[static_cast<size_t>(b)] = ((b * 7 + s) % 100) / 100.0;
    }
    return room;
}

} // namespace

TEST(SimpleRoomText, RoundTrip) {
    const TSimpleRoom room = SampleRoom();
    LegacyTextWriter out;
    WriteSimpleRoomText(room, out);
    const std::string& bytes = out.Bytes();
    EXPECT_EQ(bytes.substr(0, 10), " 123.456\r\n");
    // Two reverberation times, each six characters wide with a blank after it, make up the 14
    // characters that follow the 10 of the volume line.
    EXPECT_EQ(bytes.substr(10, 14), "   0.1    0.2 ");

    LegacyTextReader in(bytes);
    TSimpleRoom read;
    ReadSimpleRoomText(read, in);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(read, room);
}

TEST(SimpleRoomText, UnknownSurfaceKindKeepsTheKind) {
    TSimpleRoom room = SampleRoom();
    LegacyTextWriter out;
    WriteSimpleRoomText(room, out);
    std::string bytes = out.Bytes();
    // Surface 1 has kind 1: make it 9.
    const std::string marker = "plaster\r\n1\r\n";
    bytes.replace(bytes.find(marker), marker.size(), "plaster\r\n9\r\n");
    TSimpleRoom read;
    // 2 is neither the 1 that was written nor the 9 put in its place, so finding it afterwards
    // means the kind was left alone.
    read.Surfaces[1].Kind = 2;
    LegacyTextReader in(bytes);
    ReadSimpleRoomText(read, in);
    EXPECT_EQ(read.Surfaces[1].Kind, 2);
}

TEST(FloorCoveringText, LargeValuesKeepABlankAndReadBack) {
    TFloorCoverEntry cover;
    cover.Description = "Thick carpet";
    cover.Thickness = 0.0125;
    cover.UnderLayThickness = 0.004;
    // Bands 9 and 13 get 22.5 and 32.5, which enclose the three special values in the text
    // searched for below.
    for (int b = 0; b < kBandCount; ++b)
        cover.ImpactSoundReduction[static_cast<size_t>(b)] = 2.5 * b;
    cover.ImpactSoundReduction[10] = 100.0;
    cover.ImpactSoundReduction[11] = -12.5;
    cover.ImpactSoundReduction[12] = 1000.5;
    LegacyTextWriter out;
    WriteFloorCoveringText(cover, out);
    const std::string& bytes = out.Bytes();
    // 1000.5 needs six characters where the field has five. The field grows and a blank still
    // precedes it, so the reader has nothing to split.
    EXPECT_NE(bytes.find(" 22.5 100.0 -12.5 1000.5 32.5"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.substr(0, 41), "Thick carpet\r\n   0.0125    0.0040 \r\n  0.0");

    TFloorCoverEntry read;
    LegacyTextReader in(bytes);
    ReadFloorCoveringText(read, in);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(read.Description, cover.Description);
    EXPECT_EQ(read.Thickness, cover.Thickness);
    EXPECT_EQ(read.UnderLayThickness, cover.UnderLayThickness);
    EXPECT_EQ(read.ImpactSoundReduction, cover.ImpactSoundReduction);
}

TEST(FloorCoveringText, OldRunTogetherValuesAreRead) {
    std::string line;
    for (int b = 0; b < kBandCount; ++b) {
        // All values are five wide with no blank between them, so bands 2 to 5 read "
        // 1.0100.0-12.5  1.0" and have to be split by their decimals.
        const char* v = b == 3 ? "100.0" : (b == 4 ? "-12.5" : "  1.0");
        line += v;
    }
    TFloorCoverEntry read;
    LegacyTextReader in(JoinLines({"Old carpet", "   0.0080    0.0050 ", line}));
    ReadFloorCoveringText(read, in);
    EXPECT_EQ(read.ImpactSoundReduction[2], 1.0);
    EXPECT_EQ(read.ImpactSoundReduction[3], 100.0);
    EXPECT_EQ(read.ImpactSoundReduction[4], -12.5);
    EXPECT_EQ(read.ImpactSoundReduction[27], 1.0);
}

TEST(FloorCoveringText, EmptyDescriptionHasNoValues) {
    TFloorCoverEntry cover;
    LegacyTextWriter out;
    WriteFloorCoveringText(cover, out);
    // An empty description is the entire record. The reader must not look for numbers after it, or
    // it would consume the next record of the list.
    EXPECT_EQ(out.Bytes(), "\r\n");

    TFloorCoverEntry read;
    // Filled beforehand to show that reading an empty record resets the values.
    read.Thickness = 0.01;
    read.ImpactSoundReduction.fill(3);
    // A list of records: the empty one, then one with values.
    TFloorCoverEntry second;
    second.Description = "Vinyl";
    second.ImpactSoundReduction.fill(4);
    WriteFloorCoveringText(second, out);
    LegacyTextReader in(out.Bytes());
    ReadFloorCoveringText(read, in);
    EXPECT_EQ(read.Thickness, 0);
    EXPECT_EQ(read.ImpactSoundReduction, spectrum{});
    TFloorCoverEntry next;
    ReadFloorCoveringText(next, in);
    EXPECT_EQ(next.Description, "Vinyl");
    EXPECT_EQ(next.ImpactSoundReduction[27], 4);
}

TEST(FloorCoveringText, BadRecordNamesIt) {
    LegacyTextReader in(JoinLines({"Broken cover", "   0.0080    abc ", "  1.0"}));
    TFloorCoverEntry read;
    try {
        ReadFloorCoveringText(read, in);
        FAIL();
    } catch (const LegacyTextError& e) {
        const std::string m = e.what();
        // The record's reader puts the covering's name before the message of the number reader,
        // which still quotes the token at fault.
        EXPECT_NE(m.find("Floor covering file incorrect - Broken cover"), std::string::npos) << m;
        EXPECT_NE(m.find("'abc'"), std::string::npos) << m;
    }
}
