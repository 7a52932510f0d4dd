// The entries of a list file read a batch at a time: the same entries as a whole-document
// parse, the file's faults found where they are, and a full list that reads no further.
#include "listfiles.h"
#include "listfilestream.h"
#include "liststore.h"
#include "xmllib.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sorvo;

namespace {

QString Write(const QTemporaryDir& dir, const std::string& text, const char* name = "list.xml") {
    const QString path = dir.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

// The Name of every entry the stream gives.
std::vector<std::string> Names(const QString& path) {
    std::vector<std::string> names;
    TListFileStream stream(path);
    while (const pugi::xml_node e = stream.Next()) names.push_back(ChildText(e, "Name"));
    return names;
}

std::string Entry(int i, const std::string& extra = "") {
    return "<Material><Name>m" + std::to_string(i) + "</Name>" + extra +
           "<SideA><Density>700</Density></SideA></Material>\n";
}

// The message of a stream that fails, or "" when it reads to the end.
std::string Failure(const QString& path) {
    try {
        Names(path);
    } catch (const XmlError& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(ListFileStream, GivesTheRootsChildElementsWhateverSurroundsThem) {
    QTemporaryDir dir;
    // A byte-order mark, a document type, comments and instructions where XML allows them; a
    // '<' or '>' inside comments, sections, attribute values and instructions; prefixed and
    // self-closing elements; text between the entries.
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE x [ <!ENTITY e \"v\"> ]>\n"
        "<!-- <Material> -->\n<?pi <x>?>\n"
        "<s:SorvoMaterials xmlns:s=\"urn:x\" note=\"a > b\">\n"
        "  loose text\n" +
        Entry(0, "<Notes><![CDATA[</Material> <b>]]></Notes>") + "<!-- </Material> -->\n" +
        "<s:Material a='>'><Name>m1</Name><Empty/><?x </Name>?></s:Material>\n" + "<Material/>\n" +
        Entry(3) + "</s:SorvoMaterials>\n<!-- after -->\n";
    EXPECT_EQ(Names(Write(dir, text)), (std::vector<std::string>{"m0", "m1", "", "m3"}));
    EXPECT_TRUE(Names(Write(dir, "<SorvoMaterials/>", "empty.xml")).empty());
}

TEST(ListFileStream, ReadsAcrossBatchesAndBlocks) {
    // Large entries, so the file spans several blocks and batches.
    QTemporaryDir dir;
    std::string text = "<SorvoMaterials>\n";
    const std::string notes = "<Notes>" + std::string(9000, 'n') + "</Notes>";
    for (int i = 0; i < 150; ++i) text += Entry(i, notes);
    text += "</SorvoMaterials>\n";
    const std::vector<std::string> names = Names(Write(dir, text));
    ASSERT_EQ(names.size(), 150u);
    EXPECT_EQ(names[149], "m149");
    // One entry larger than two blocks.
    const std::string huge = "<SorvoMaterials>" +
                             Entry(0, "<Notes>" + std::string(700'000, 'h') + "</Notes>") +
                             Entry(1) + "</SorvoMaterials>";
    EXPECT_EQ(Names(Write(dir, huge, "huge.xml")), (std::vector<std::string>{"m0", "m1"}));
}

TEST(ListFileStream, AFaultIsFoundWhereItIs) {
    QTemporaryDir dir;
    std::string many = "<SorvoMaterials>\n";
    for (int i = 0; i < 200; ++i) many += Entry(i);
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        // Entry 151 on line 152 closes with another name (in a later batch).
        {many.substr(0, many.find("<Material><Name>m150")) +
             "<Material><Name>m150</Name></Materia>\n</SorvoMaterials>",
         "(line 152, column"},
        {many, "Start-end tags mismatch"}, // the root never ends
        {"<SorvoMaterials>" + Entry(0) + "</Other>", "(line 2, column 1: Start-end tags mismatch"},
        {"", "No document element found"},
        {"   \n  ", "No document element found"},
        {"<!-- only a comment -->", "No document element found"},
        {"<SorvoMaterials><Material><Name>x</Name><!-- open", "(line 1"},
        {"<SorvoMaterials><Material a=\"1></Material></SorvoMaterials>", "(line 1"},
        {"<?xml version=\"1.0\"", "(line 1"},
    };
    for (const auto& c : cases) {
        const std::string m = Failure(Write(dir, c.text));
        EXPECT_NE(m.find("The file is not well-formed XML"), std::string::npos)
            << c.text.substr(0, 80);
        EXPECT_NE(m.find(c.problem), std::string::npos) << m << " | " << c.text.substr(0, 60);
    }
}

TEST(ListFileStream, AFileInAnotherEncodingIsReadWhole) {
    QTemporaryDir dir;
    const std::u16string text = u"\xFEFF<SorvoMaterials><Material><Name>wide</Name></Material>"
                                u"</SorvoMaterials>";
    const std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    EXPECT_EQ(Names(Write(dir, bytes)), (std::vector<std::string>{"wide"}));
}

// A full list stops reading: what lies beyond its last entry, even a file that ends in the
// middle of an entry, is never looked at; a list with room left reads to the end.
TEST(ListFileStream, AFullListReadsNoFurther) {
    QTemporaryDir dir;
    pugi::xml_document doc;
    NewXMLDocument(doc);
    const pugi::xml_node root = AddXMLElement(doc, "SorvoProfiles");
    for (int i = 0; i < 510; ++i) {
        TProfileEntry p;
        p.Name = "p" + std::to_string(i);
        WriteProfileXML(root, p);
    }
    std::string text = XMLToText(doc);
    text.resize(text.rfind("</SorvoProfiles>"));
    text += "<Profile><Name>cut off";
    const QString path = Write(dir, text);
    const auto full = ReadProfilesListFile(path, 500);
    ASSERT_TRUE(full.Ok) << full.Messages.join(QChar('\n')).toStdString();
    EXPECT_EQ(full.Entries.size(), 500u);
    EXPECT_TRUE(full.MoreThanLimit);
    ASSERT_EQ(full.Messages.size(), 1);
    EXPECT_TRUE(full.Messages[0].contains("the list takes 500 entries"))
        << full.Messages[0].toStdString();
    const auto roomy = ReadProfilesListFile(path, 600);
    EXPECT_FALSE(roomy.Ok);
    EXPECT_TRUE(roomy.Entries.empty());
    // With a filter, only the entries it keeps count.
    const auto odd = ReadProfilesListFile(path, 200, [](const TProfileEntry& p) {
        return (std::stoi(p.Name.str().substr(1)) % 2) == 1;
    });
    ASSERT_TRUE(odd.Ok);
    ASSERT_EQ(odd.Entries.size(), 200u);
    EXPECT_EQ(odd.Entries.back().Name.str(), "p399");
    EXPECT_TRUE(odd.MoreThanLimit);
    EXPECT_TRUE(odd.Messages.isEmpty()) << "the caller names what the filter left out";
}
