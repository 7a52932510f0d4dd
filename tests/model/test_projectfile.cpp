/*
 * Checks that a project survives being written as an XML document and read back, and what a read
 * makes of documents that are incomplete, damaged, out of range or from an older release. Many
 * tests turn a sample project into text with XmlOf, edit that text or not, and parse it again with
 * ParseOver; others read stored documents through ReadFixture or ReadError. Each read starts from
 * a current project, so a test can fill that project with telling values and then see whether a
 * field was kept, read or given a default. The tests share no state, and those that write files
 * use a temporary folder of their own.
 */
#include "jobdate.h"
#include "project.h"
#include "projectxml.h"
#include "sampleproject.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace sorvo;
using namespace sorvo::test;

namespace {

QString Fixture(const char* name) {
    return QString(SORVO_TEST_DATA_DIR) + "/projects/" + QString::fromLatin1(name);
}

// The options come from the project itself, so two texts of one project differ by the separator
// alone. A test that needs another option, such as the language, calls BuildProjectXml directly.
std::string XmlOf(const TProjectData& p, char sep) {
    return BuildProjectXml(p, WriteOptionsFromProject(p, sep));
}

// Lays the text over current, so a field the text does not hold shows current's value in the
// result. A failed parse is recorded as a test failure and gives a default project, so the test
// goes on without touching an empty result. The name test.sxl is a label for messages; the text
// comes from memory.
TProjectData ParseOver(const std::string& text, const TProjectData& current) {
    auto read = ParseProjectXml(text, current, "test.sxl");
    EXPECT_TRUE(read) << read.Error;
    return read ? *read.Value : TProjectData{};
}

// Works as ParseOver does, but from a stored document. Without a second argument the read starts
// from a default project, so whatever the file leaves out comes back as a default.
TProjectData ReadFixture(const char* name, const TProjectData& current = {}) {
    auto read = ReadProjectFile(Fixture(name), current);
    EXPECT_TRUE(read) << read.Error;
    return read ? *read.Value : TProjectData{};
}

// For documents that must be refused: the message is handed back for the caller to search. A read
// that succeeds is reported under the file's name.
std::string ReadError(const char* name, const TProjectData& current = {}) {
    auto read = ReadProjectFile(Fixture(name), current);
    EXPECT_FALSE(read) << name;
    return read.Error;
}

// The text of the first element `name` after `from` in a document text.
std::string ElementAfter(const std::string& xml, const std::string& name, std::size_t from = 0) {
    // The opening tag must match whole, without attributes, and case counts, so thickness and
    // Thickness are two elements. A missing element gives a marker text, which keeps it apart from
    // an element that is there but empty. For F50 holding 45,27 the opening tag is 5 characters
    // long and the closing tag starts 10 after it, so 10 - 5 = 5 characters are returned.
    const std::string open = "<" + name + ">";
    const auto b = xml.find(open, from);
    if (b == std::string::npos) return "<absent>";
    const auto e = xml.find("</" + name + ">", b);
    return xml.substr(b + open.size(), e - b - open.size());
}

} // namespace

// The parse starts from a default project, so a field that is lost on the way out or in returns as
// its default and differs wherever the sample holds something else.
TEST(ProjectFile, RoundTripEveryKindUnderBothSeparators) {
    for (SampleKind kind : kAllSampleKinds) {
        const TProjectData original = SampleProject(kind);
        for (char sep : {'.', ','}) {
            SCOPED_TRACE(std::string(SampleKindName(kind)) + " with '" + sep + "'");
            const std::string xml = XmlOf(original, sep);
            const TProjectData read = ParseOver(xml, TProjectData{});
            // Field by field, so that a failure names the record.
            EXPECT_EQ(read.PartitionDimensions, original.PartitionDimensions);
            for (int k = 0; k < kLayerCount; ++k)
                EXPECT_EQ(read.LayerRecords[static_cast<size_t>(k)],
                          original.LayerRecords[static_cast<size_t>(k)])
                    << "layer " << k;
            for (int c = 0; c < kCavityCount; ++c)
                EXPECT_EQ(read.CavityRecords[static_cast<size_t>(c)],
                          original.CavityRecords[static_cast<size_t>(c)])
                    << "cavity " << c;
            EXPECT_EQ(read.FacingRecord, original.FacingRecord);
            EXPECT_EQ(read.SoundFieldSettings, original.SoundFieldSettings);
            EXPECT_EQ(read.Joists, original.Joists);
            EXPECT_EQ(read.FloorCovering, original.FloorCovering);
            EXPECT_EQ(read.RainParameters, original.RainParameters);
            EXPECT_EQ(read.LeakInputs, original.LeakInputs);
            EXPECT_EQ(read.PartitionHasLeaks, original.PartitionHasLeaks);
            EXPECT_EQ(read.ProjectJobInfo, original.ProjectJobInfo);
            EXPECT_EQ(read.ProgramState, original.ProgramState);
            EXPECT_EQ(read.ReceivingRoom, original.ReceivingRoom);
            EXPECT_EQ(read.ReferenceSpectrum1, original.ReferenceSpectrum1);
            EXPECT_EQ(read.ReferenceSpectrum2, original.ReferenceSpectrum2);
            // This covers the members that have no line of their own above, as far as the
            // project's own comparison takes them in.
            EXPECT_EQ(read, original);
            // Written again, the document is the same.
            EXPECT_EQ(XmlOf(read, sep), xml);
        }
    }
}

// The reader is not told which separator a document uses: it gets the path and the current
// project, and has to accept both from the text itself.
TEST(ProjectFile, ReadsAcrossSeparators) {
    // Saved under a decimal comma, opened anywhere.
    const TProjectData floor = SampleProject(SampleKind::Floor);
    EXPECT_EQ(ReadFixture("floor_comma.sxl"), floor);
    // The writer must also reproduce the stored file byte for byte. Any change to number formats,
    // element order or indentation therefore shows up here, even one that still reads back
    // correctly.
    EXPECT_EQ(XmlOf(floor, ','), [] {
        QFile f(Fixture("floor_comma.sxl"));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }());
    // A document with both separators.
    const TProjectData mixed = ReadFixture("mixed_separators.sxl");
    TProjectData wall = SampleProject(SampleKind::Wall);
    EXPECT_EQ(mixed, wall);
}

TEST(ProjectFile, WritesAndReadsThroughFiles) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/project.sxl";
    const TProjectData original = SampleProject(SampleKind::GlazingTriple);
    // An empty return text means that the file was written; anything else is the error message.
    // There is no exception to catch.
    EXPECT_EQ(WriteProjectFile(path, original, WriteOptionsFromProject(original, ',')), "");
    auto read = ReadProjectFile(path, TProjectData{});
    // This has to stop the test, because the next line dereferences the value, which a failed read
    // does not have.
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(*read.Value, original);

    // The parent folder is missing, so the write must fail rather than create it. The message has
    // to give both the path and the reason.
    const QString bad = dir.path() + "/no such folder/project.sxl";
    const std::string error = WriteProjectFile(bad, original, {});
    EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

// The refusal goes by the extension in any mix of upper and lower case, and it has to come before
// the file is opened for writing, since opening alone would empty it.
TEST(ProjectFile, AnOlderReleasesFileIsNeverWritten) {
    QTemporaryDir dir;
    const TProjectData project = SampleProject(SampleKind::Wall);
    for (const char* name : {"old.sor", "OLD.SOR", "old.Sor"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        {
            // The inner block closes the file, which flushes it, so the bytes are on disk before
            // WriteProjectFile is given the same path.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("6.4 0\r\n");
        }
        const std::string error = WriteProjectFile(path, project, {});
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_NE(error.find("never written"), std::string::npos) << error;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("6.4 0\r\n")) << name;
        // On a file system that ignores case the three spellings are one file, so each round
        // removes its own before the next one starts.
        QFile::remove(path);
    }
    // A name that only contains the letters is a project document.
    EXPECT_EQ(WriteProjectFile(dir.filePath("sor.sxl"), project, {}), "");
    // The last extension decides, so .sor in the middle of a name is no reason to refuse.
    EXPECT_EQ(WriteProjectFile(dir.filePath("a.sor.sxl"), project, {}), "");
}

TEST(ProjectFile, DocumentLayout) {
    TProjectData p = SampleProject(SampleKind::Floor);
    // One value for each case of the band format: 45.27 needs more than the usual one decimal,
    // 123456 has none and gains a zero, and 45.5 fits as it is. The two thicknesses below need
    // extra digits in the same way.
    p.ReferenceSpectrum1[4] = 45.27;
    p.ReferenceSpectrum1[5] = 123456;
    p.ReferenceSpectrum1[6] = 45.5;
    p.CavityRecords[0].Absorber.Thickness = 0.0004;
    p.LayerRecords[0].thickness = 0.012345;
    p.FloorCovering.Density = 35;
    TProjectWriteOptions options = WriteOptionsFromProject(p, ',');
    // The Language element follows this option, and the check below finds the same 4 in the text.
    options.LanguageIndex = 4;
    const std::string xml = BuildProjectXml(p, options);

    const std::string prologue =
        "<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<SorvoConstruction xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\"";
    EXPECT_EQ(xml.substr(0, prologue.size()), prologue);
    EXPECT_NE(xml.find("xmlns:html=\"http://www.w3.org/TR/REC-html40\">"), std::string::npos);
    // Root children in their fixed order.
    std::vector<std::string> children;
    // A line break, exactly two spaces and a tag pick out the root's direct children, because
    // deeper elements are indented further. The pattern depends on the writer's indentation and on
    // names made of letters alone; a child with an attribute or a digit in its name would not be
    // listed.
    const std::regex child("\n  <([A-Za-z]+)>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), child);
         it != std::sregex_iterator(); ++it)
        children.push_back((*it)[1]);
    // The order matters because the reader takes these elements by position. Counted from zero,
    // the cavities stand at 2 to 7 and the reference spectra at 13 and 14, which is how the
    // message about a missing element 14 counts.
    const std::vector<std::string> expected = {"Header",           "Construction",
                                               "Cavity",           "Cavity",
                                               "Cavity",           "Cavity",
                                               "Cavity",           "Cavity",
                                               "Facing",           "JoistProperties",
                                               "JoistProperties",  "TriplePanel",
                                               "FloorCovering",    "ReferenceSpectrum",
                                               "ReferenceSpectrum"};
    EXPECT_EQ(children, expected);

    // Number formats: an element's own, and more digits where that would not read back as the
    // value (a layer's thickness to 0.01 mm, a band to 0.1 dB and an absorber's thickness to the
    // millimetre once lost what lay beyond).
    const auto ref = xml.find("\n  <ReferenceSpectrum>");
    // The search starts at the first reference spectrum, as otherwise the first F50 anywhere in
    // the document would be taken. Bands 4, 5 and 6 set above are written as F50, F63 and F80.
    EXPECT_EQ(ElementAfter(xml, "F50", ref), "45,27");
    EXPECT_EQ(ElementAfter(xml, "F63", ref), "123456,0");
    EXPECT_EQ(ElementAfter(xml, "F80", ref), "45,5");
    EXPECT_EQ(ElementAfter(xml, "thickness"), "0,012345");
    EXPECT_EQ(ElementAfter(xml, "Thickness", xml.find("<Cavity>")), "0,0004");
    EXPECT_EQ(ElementAfter(xml, "Installed"), "True");
    EXPECT_EQ(ElementAfter(xml, "SewellsCorrection"), "-1");
    EXPECT_EQ(ElementAfter(xml, "Language"), "4");
    EXPECT_EQ(ElementAfter(xml, "Notes10"), "Note line 10 \u2013 \"quoted\"");
    // The floor covering's densities are always 1000 in the file; the record is untouched.
    EXPECT_EQ(ElementAfter(xml, "Density", xml.find("<FloorCovering>")), "1000");
    EXPECT_EQ(p.FloorCovering.Density, 35);

    // Cavity records 0 and 1 are written twice.
    const auto c1 = xml.find("<Cavity>");
    const auto c2 = xml.find("<Cavity>", c1 + 1);
    const auto c3 = xml.find("<Cavity>", c2 + 1);
    const auto c4 = xml.find("<Cavity>", c3 + 1);
    // The length runs from one opening tag to the next and so takes in the line break and
    // indentation after the element. The first Cavity must equal the third, and the second the
    // fourth.
    const auto len = c2 - c1;
    EXPECT_EQ(xml.substr(c1, len), xml.substr(c3, len));
    EXPECT_EQ(xml.substr(c2, len), xml.substr(c4, len));

    const TProjectData read = ParseOver(xml, TProjectData{});
    // These are exact comparisons of floating point numbers: the writer has to give enough digits
    // for the same value to come back, not one close to it.
    EXPECT_EQ(read.CavityRecords[0].Absorber.Thickness, 0.0004);
    EXPECT_EQ(read.ReferenceSpectrum1[4], 45.27);
    EXPECT_EQ(read.LayerRecords[0].thickness, 0.012345);
}

// Here the project read onto is already filled. The saved texture is 5 and the current one 2, so
// the 2 found afterwards must have stayed from current.
TEST(ProjectFile, FieldsTheFileDoesNotHoldKeepTheirValues) {
    const TProjectData saved = SampleProject(SampleKind::Wall);
    TProjectData withTexture = saved;
    withTexture.LayerRecords[0].Texture = 5;
    const std::string xml = XmlOf(withTexture, '.');

    TProjectData current;
    current.LayerRecords[0].Texture = 2;
    current.LayerRecords[0].Notes = "layer notes";
    current.LayerRecords[0].ProfileRatio = 0.75;
    current.LayerRecords[0].Core.Name = "core";
    current.LayerRecords[9].Name = "tenth layer";
    // Cavity records 2 and 3 have no element of their own, since the third and fourth Cavity
    // elements repeat records 0 and 1. Their values can therefore come from the current project
    // alone.
    current.CavityRecords[2].D = 0.33;
    current.CavityRecords[3].Absorber.Description = "kept";
    current.Joists[0].JoistName = "Timber";
    current.Joists[0].Span = 4.5;
    current.ReceivingRoom.Surfaces[3].Area = 9;
    current.LegacyBuildText = "  7";
    current.RainParameters.RainArea = 20;
    const TProjectData read = ParseOver(xml, current);
    EXPECT_EQ(read.LayerRecords[0].Texture, 2);
    EXPECT_EQ(read.LayerRecords[0].Notes, "layer notes");
    EXPECT_EQ(read.LayerRecords[0].ProfileRatio, 0.75);
    EXPECT_EQ(read.LayerRecords[0].Core.Name, "core");
    EXPECT_EQ(read.LayerRecords[9].Name, "tenth layer");
    EXPECT_EQ(read.CavityRecords[2].D, 0.33);
    EXPECT_EQ(read.CavityRecords[3].Absorber.Description, "kept");
    EXPECT_EQ(read.Joists[0].JoistName, "Timber");
    EXPECT_EQ(read.Joists[0].Span, 4.5);
    EXPECT_EQ(read.ReceivingRoom.Surfaces[3].Area, 9);
    EXPECT_EQ(read.LegacyBuildText, "  7");
    EXPECT_EQ(read.RainParameters.RainArea, 20);
}

// The lining kinds that pick the point model under a line frame: a file holds them only where
// the inner linings' names would give others (an older release's file set them), in an extra
// element after the others; without it the names decide, whatever the project read onto had.
TEST(ProjectFile, LiningKindsTheNamesDoNotGiveTravelInTheirOwnElement) {
    TProjectData membrane = SampleProject(SampleKind::Wall);
    membrane.LayerRecords[Panel2Inner].Name = "Acoustiblok 16";
    // The kinds are set again after the change of name, so that this project agrees with its
    // names. The assertion then makes sure that the new name really gives the membrane kind in the
    // place the test is about.
    membrane.LiningKinds = NamedLiningKinds(membrane);
    ASSERT_EQ(membrane.LiningKinds[0][1], kMembraneLiningKind);
    TProjectData legacy = SampleProject(SampleKind::Wall);
    legacy.LiningKinds = {{{1, kMembraneLiningKind}, {0, 0}}};
    TProjectData current;
    // Kinds left over from the project read onto would show up as a mismatch. Reading each text
    // over this project and over a default one must give the same kinds.
    current.LiningKinds = {{{kMembraneLiningKind, kMembraneLiningKind}, {2, 2}}};
    for (const TProjectData& p : {SampleProject(SampleKind::Wall), membrane, legacy}) {
        const std::string xml = XmlOf(p, '.');
        const bool named = p.LiningKinds == NamedLiningKinds(p);
        // Both sides are truth values: the element is absent exactly when the kinds equal those
        // the names give.
        EXPECT_EQ(ElementAfter(xml, "LiningKinds") == "<absent>", named) << xml;
        EXPECT_EQ(ParseOver(xml, current).LiningKinds, p.LiningKinds);
        EXPECT_EQ(ParseOver(xml, TProjectData{}).LiningKinds, p.LiningKinds);
    }
    EXPECT_GT(XmlOf(legacy, '.').find("<LiningKinds>"),
              XmlOf(legacy, '.').find("<ReferenceSpectrum>"))
        << "after the elements older readers take by position";
}

// Some values stand in the document more than once, and the copy read last wins. Each part edits
// one copy and leaves the others, so the result tells which copy counted.
TEST(ProjectFile, ReadingFollowsTheFileOrder) {
    const TProjectData p = SampleProject(SampleKind::Wall);
    std::string xml = XmlOf(p, '.');
    // The core's SkinT1 always follows the layer's thickness.
    const auto skin = xml.find("<SkinT1>0.01250</SkinT1>");
    ASSERT_NE(skin, std::string::npos);
    // The 24 characters are the whole element, tags included (8 + 7 + 9). The edited 0.09999 must
    // have no effect, because the layer's thickness of 0.0125 is what the core ends up with.
    xml.replace(skin, 24, "<SkinT1>0.09999</SkinT1>");
    // The Cavity elements at positions 4 and 5 are read after those at 2 and 3.
    const auto d = xml.find("<D>0.1000</D>");
    ASSERT_NE(d, std::string::npos);
    // This changes the first D in the text alone. The later copy of the same cavity still says 0.1
    // and overrides the edited 0.3.
    xml.replace(d, 13, "<D>0.3000</D>");
    const TProjectData read = ParseOver(xml, TProjectData{});
    EXPECT_EQ(read.LayerRecords[0].Core.SkinT1, 0.0125);
    EXPECT_EQ(read.CavityRecords[0].D, 0.1);

    // The triple leaf's cavities are cavity records 0 and 1, read last.
    xml = XmlOf(p, '.');
    const auto d1 = xml.find("<D1>0.1100</D1>");
    ASSERT_NE(d1, std::string::npos);
    // This time the edited copy is the one read last, so 0.25 wins although both Cavity elements
    // of record 1 keep their old distance.
    xml.replace(d1, 15, "<D1>0.2500</D1>");
    EXPECT_EQ(ParseOver(xml, TProjectData{}).CavityRecords[1].D, 0.25);
}

// Job texts that are not found become empty instead of keeping those of the project read onto, so
// one job's number and name do not carry over to another. The note line the file does not have is
// the exception and stays.
TEST(ProjectFixtures, MissingJobInfoReadsEmptyTexts) {
    TProjectData current;
    current.ProjectJobInfo.JobNo = "OLD";
    current.ProjectJobInfo.Notes[0] = "old note";
    current.ProjectJobInfo.Notes[4] = "old line 5";
    const TProjectData read = ReadFixture("missing_jobinfo.sxl", current);
    EXPECT_EQ(read.ProjectJobInfo.JobNo, "");
    EXPECT_EQ(read.ProjectJobInfo.JobName, "");
    EXPECT_EQ(read.ProjectJobInfo.Date, "");
    EXPECT_EQ(read.ProjectJobInfo.Initials, "");
    EXPECT_EQ(read.ProjectJobInfo.Notes[0], "");
    EXPECT_EQ(read.ProjectJobInfo.Notes[4], "old line 5") << "the file has no such line";
    // The lack of job data does not stop the rest of the document from being read.
    EXPECT_EQ(read.LayerRecords, SampleProject(SampleKind::Wall).LayerRecords);
}

// The job's texts are read in order. The two before the failure keep what the file says, and from
// the date on the texts checked are empty, even where later ones could be read. The document as a
// whole still loads, since ReadFixture expects success.
TEST(ProjectFixtures, JobInfoFieldThatFailsEmptiesTheRest) {
    const TProjectData read = ReadFixture("jobinfo_date_element.sxl");
    const TJobInfo& job = read.ProjectJobInfo;
    EXPECT_EQ(job.JobNo, "J-2024");
    EXPECT_EQ(job.JobName, "M\u00FCller & S\u00F6hne <AG>");
    for (const std::string& t :
         {job.Date.str(), job.Initials.str(), job.Notes[0].str(), job.Notes[9].str()})
        EXPECT_EQ(t, "");
}

TEST(ProjectFixtures, BadRoomDefaultsOnlyWhatFailed) {
    const TProjectData read = ReadFixture("bad_room.sxl");
    const TSimpleRoom& want = SampleProject(SampleKind::Wall).ReceivingRoom;
    EXPECT_EQ(read.ReceivingRoom.Volume, 50.0);
    for (int b = 0; b < kBandCount; ++b) {
        // Band 7 alone falls back to 1.0; the bands on either side still equal the sample's, so
        // one unreadable time does not reset the spectrum.
        const double expected = b == 7 ? 1.0 : want.ReverberationTimes[static_cast<size_t>(b)];
        EXPECT_EQ(read.ReceivingRoom.ReverberationTimes[static_cast<size_t>(b)], expected) << b;
    }
}

// Bands 4 and 24 are the outermost ones stored. The project holds 0.5 in bands 0 to 3, yet they
// come back as band 4's 1.5, and bands 25 to 27 as band 24's 0.7. The 9 in the current project
// shows that nothing is kept from there either.
TEST(ProjectFixtures, UnstoredReverberationBandsTakeTheNearestStoredOne) {
    TProjectData p = SampleProject(SampleKind::Wall);
    p.ReceivingRoom.ReverberationTimes.fill(0.5);
    p.ReceivingRoom.ReverberationTimes[4] = 1.5;
    p.ReceivingRoom.ReverberationTimes[24] = 0.7;
    TProjectData current;
    current.ReceivingRoom.ReverberationTimes.fill(9);
    // ParseOver returns a temporary project. Binding a reference to a member of it keeps the whole
    // temporary alive until the end of the test.
    const spectrum& rt = ParseOver(XmlOf(p, '.'), current).ReceivingRoom.ReverberationTimes;
    for (int b : {0, 1, 2, 3}) EXPECT_EQ(rt[static_cast<size_t>(b)], 1.5);
    for (int b : {25, 26, 27}) EXPECT_EQ(rt[static_cast<size_t>(b)], 0.7);
}

// A number outside its enumeration is passed over for that field alone: it is neither stored nor
// an error for the document, and the current project's value stays. Cavity record 4 is not set
// beforehand, so what stays there is its default.
TEST(ProjectFixtures, OutOfRangeEnumerationsKeepTheirValues) {
    TProjectData current;
    current.ProgramState.ConstructionTab = 3;
    current.ProgramState.ConstructionType = PtRoof;
    current.ProgramState.GlazingType = 1;
    current.ProgramState.Units = 0;
    current.LeakInputs.LeakType = LeakSlit;
    current.LeakInputs.APosition = 1;
    current.RainParameters.ISORainIntensity = 0;
    current.RainParameters.TypeOfRain = RainLaboratory;
    current.RainParameters.RainOutPut = 2;
    current.SoundFieldSettings.TypeOfSoundField = 0;
    current.LayerRecords[0].Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    current.CavityRecords[0].Connection = 7;
    current.Joists[0].Beam = BeamCustom;
    const TProjectData read = ReadFixture("out_of_range.sxl", current);
    EXPECT_EQ(read.ProgramState.ConstructionTab, 3);
    EXPECT_EQ(read.ProgramState.ConstructionType, PtRoof);
    EXPECT_EQ(read.ProgramState.GlazingType, 1);
    EXPECT_EQ(read.ProgramState.Units, 0);
    EXPECT_EQ(read.LeakInputs.LeakType, LeakSlit);
    EXPECT_EQ(read.LeakInputs.APosition, 1);
    EXPECT_EQ(read.LeakInputs.AperturePositionItem, 1);
    EXPECT_EQ(read.RainParameters.ISORainIntensity, 0);
    EXPECT_EQ(read.RainParameters.TypeOfRain, RainLaboratory);
    EXPECT_EQ(read.RainParameters.RainOutPut, 2);
    EXPECT_EQ(read.SoundFieldSettings.TypeOfSoundField, 0);
    EXPECT_EQ(read.LayerRecords[0].Sort, static_cast<int>(MatType::Orthotropic));
    EXPECT_EQ(read.CavityRecords[0].Connection, 7);
    EXPECT_EQ(read.CavityRecords[4].Connection, 0) << "the default the current record had";
    EXPECT_EQ(read.Joists[0].Beam, BeamCustom);
    // The fields in range around them are read.
    EXPECT_EQ(read.ProgramState.ResultsTab, 1);
    EXPECT_EQ(read.LayerRecords[0].Name, "13mm Gypsum 0");
}

// The checked fields end in three ways. The second skin of the cores gets the same values in
// layers 0, 2 and 8, the fill's description and the last note line stay as the current project had
// them, and the slit's fill is derived from the leak's seal.
TEST(ProjectFixtures, OlderReleaseFile) {
    TProjectData current;
    current.LeakInputs.ApertureFill.Absorber.Description = "kept fill";
    // A leftover 3 would show that the fill was kept; after the read this mass must equal the
    // leak's own.
    current.LeakInputs.SlitFill.Mass1 = 3;
    current.ProjectJobInfo.Notes[9] = "kept line";
    const TProjectData read = ReadFixture("old_release.sxl", current);
    for (int k : {0, 2, 8}) {
        const TCoreRecord& core = read.LayerRecords[static_cast<size_t>(k)].Core;
        EXPECT_EQ(core.YoungsModulus2, 2.0e11);
        EXPECT_EQ(core.SkinT2Colour, 160000);
        EXPECT_EQ(core.SkinT2Texture, 0);
    }
    EXPECT_EQ(read.LayerRecords[1].Core.SkinT2Texture, 0) << "3 in the newer file";
    EXPECT_EQ(read.LeakInputs.ApertureFill.Absorber.Description, "kept fill");
    // A file without fills gives both the leak's one seal.
    EXPECT_EQ(read.LeakInputs.SlitFill.Mass1, read.LeakInputs.mass1);
    EXPECT_EQ(read.LeakInputs.SlitFill.Sealed, read.LeakInputs.LeakSealed);
    EXPECT_EQ(read.ProjectJobInfo.Notes[9], "kept line");
    EXPECT_EQ(read.ProjectJobInfo.Notes[0], "Note line 1 \u2013 \"quoted\"");
}

// The version text and release number are among the settings that stay. After such a read they
// still describe the project read onto, not the document just opened.
TEST(ProjectFixtures, WithoutProgramDataTheSettingsStay) {
    TProjectData current;
    current.FileVersionText = "6.9";
    current.FileReleaseNumber = 4;
    current.ProgramState.Units = 0;
    current.ProgramState.ConstructionTab = 4;
    current.ShowReferenceSpectrum = false;
    const TProjectData read = ReadFixture("no_programdata.sxl", current);
    EXPECT_EQ(read.FileVersionText, "6.9");
    EXPECT_EQ(read.FileReleaseNumber, 4);
    EXPECT_EQ(read.ProgramState.Units, 0);
    EXPECT_EQ(read.ProgramState.ConstructionTab, 4);
    EXPECT_FALSE(read.ShowReferenceSpectrum);
}

// A failure ends the reading of the state without failing the document: the tab before GlazingType
// takes the file's 2, while the flag after it stays false as in the current project.
TEST(ProjectFixtures, ProgramStateReadsUntilAFieldFails) {
    TProjectData p = SampleProject(SampleKind::Wall);
    std::string xml = XmlOf(p, '.');
    const std::string bad = "<GlazingType>x</GlazingType>";
    // The replaced length is that of the element with a one-character value, so it does not matter
    // which digit the sample has there.
    xml.replace(xml.find("<GlazingType>"), std::string("<GlazingType>0</GlazingType>").size(), bad);
    TProjectData current;
    current.ShowReferenceSpectrum = false;
    const TProjectData read = ParseOver(xml, current);
    EXPECT_EQ(read.ProgramState.ConstructionTab, 2) << "read before the failure";
    EXPECT_FALSE(read.ShowReferenceSpectrum) << "after it";
    EXPECT_EQ(read.ProgramState.ISOcorrectionsFreqRange, 2) << "ProgramData is read apart";
}

TEST(ProjectFixtures, FailuresNameTheFileAndTheProblem) {
    struct Case {
        const char* file;
        const char* message;
    };
    // The missing number of linings shows up as a conversion error of an empty text, because an
    // absent element reads as empty. The first message is cut off before the line number, so the
    // test does not depend on where the parser notices the fault.
    const Case cases[] = {
        {"malformed.sxl", "not well-formed XML (line "},
        {"missing_linings.sxl", "Panel 3: NumberOfLinings: '' is not a valid integer value"},
        {"too_few_children.sxl",
         "\"SorvoConstruction\" has no element 14 (ReferenceSpectrum expected)"},
        {"bad_leak.sxl",
         "LeakageParameters: aperturedepth: '0.1.2' is not a valid floating point value"},
        {"not_a_project.sxl", "not a project document"},
        {"absent.sxl", "The file cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string error = ReadError(c.file);
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The locales are passed in, so the result does not depend on the machine's settings. With a
// two-digit day and month the date is as long as such a numeric date gets.
TEST(ProjectFile, StampJobDateFitsNineCharacters) {
    TJobInfo job;
    const QDate date(2024, 12, 31);
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Chinese, QLocale::Taiwan)}) {
        StampJobDate(job, date, locale);
        EXPECT_EQ(job.Date, FormatJobDate(date, locale).toStdString());
        EXPECT_LE(job.Date.str().size() > 0 ? CharCount(job.Date.str()) : 0, 9u);
    }
}

TEST(ProjectFile, LongTextsAreCutToTheirFields) {
    const TProjectData p = SampleProject(SampleKind::Floor);
    std::string xml = XmlOf(p, '.');
    // The tag's length is the name plus 2 for its angle brackets, so Version gives 9 and the text
    // starts there. It is replaced up to the next tag, which suits elements that hold nothing but
    // text. Each call changes the positions behind it, so starting points must be looked up afresh
    // for each call, as the calls below do.
    const auto replaceText = [&xml](const std::string& element, std::size_t from,
                                    const std::string& text) {
        const auto b = xml.find("<" + element + ">", from) + element.size() + 2;
        xml.replace(b, xml.find('<', b) - b, text);
    };
    // Both texts are longer than the fields they go to: 50 characters against 45 and 41, and 90
    // against 80. Each field cuts at its own limit, the version already after 4, and a text that
    // is too long is no error.
    const std::string long50(50, 'x');
    const std::string long90(90, 'y');
    replaceText("JobName", 0, "A job name longer than twenty");
    replaceText("Version", 0, "7.0.13");
    replaceText("Name", xml.find("<Material>"), long50);
    replaceText("Description", xml.rfind("<Cavity>"), long50); // cavity record 5
    replaceText("Description", xml.find("<FloorCovering>"), long90);
    const TProjectData read = ParseOver(xml, TProjectData{});
    EXPECT_EQ(read.ProjectJobInfo.JobName, "A job name longer th");
    EXPECT_EQ(read.FileVersionText, "7.0.");
    EXPECT_EQ(read.LayerRecords[0].Name, std::string(45, 'x'));
    EXPECT_EQ(read.CavityRecords[5].Absorber.Description, std::string(41, 'x'));
    EXPECT_EQ(read.FloorCovering.Description, std::string(80, 'y'));
}

TEST(ProjectRecords, ClearAndInit) {
    TJobInfo job;
    job.JobNo = "J1";
    job.Date = "1.2.24";
    job.Notes[3] = "n";
    // Clearing leaves a single blank in the number, name and initials, unlike a read without job
    // data, which leaves them empty. The date is not touched, while the note lines become empty.
    ClearJobInfo(job);
    EXPECT_EQ(job.JobNo, " ");
    EXPECT_EQ(job.JobName, " ");
    EXPECT_EQ(job.Initials, " ");
    EXPECT_EQ(job.Date, "1.2.24");
    EXPECT_EQ(job.Notes[3], "");

    TSimpleRoom room;
    room.Surfaces[2].Text1 = "t";
    room.Surfaces[2].Kind = 2;
    room.Surfaces[2].Coefficients.fill(0.7);
    // The first number goes to the reverberation times, checked at the first and last band, and
    // the second to the volume. Surfaces are reset as well, except for coefficients outside bands
    // 2 to 8, which keep the 0.7 set above.
    InitSimpleRoom(room, 0.5, 50);
    EXPECT_EQ(room.Volume, 50);
    EXPECT_EQ(room.ReverberationTimes[0], 0.5);
    EXPECT_EQ(room.ReverberationTimes[27], 0.5);
    const TSoundAbsorption& s = room.Surfaces[2];
    EXPECT_EQ(s.Text1, "");
    EXPECT_EQ(s.Kind, 0);
    EXPECT_EQ(s.Area, 1.0);
    EXPECT_EQ(s.Coefficients[2], 0.1);
    EXPECT_EQ(s.Coefficients[8], 0.1);
    EXPECT_EQ(s.Coefficients[1], 0.7) << "outside bands 2..8 kept";
    EXPECT_EQ(s.Coefficients[9], 0.7);
}
