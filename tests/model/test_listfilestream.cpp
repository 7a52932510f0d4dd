// The entries of a list file read a batch at a time: the same entries as a whole-document
// parse, the file's faults found where they are, a full list that reads no further, and no
// more than a list's bytes read from anything named as a list.
#include "listfiles.h"
#include "listfilestream.h"
#include "liststore.h"
#include "xmllib.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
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

// A device that never ends: a list's root and first entry, whose name goes on for ever.
class TEndlessList : public QIODevice {
public:
    TEndlessList() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    long long Given() const { return given_; }

protected:
    qint64 readData(char* data, qint64 max) override {
        static const std::string head = "<SorvoMaterials><Material><Name>";
        for (qint64 i = 0; i < max; ++i, ++given_)
            data[i] = given_ < static_cast<long long>(head.size())
                          ? head[static_cast<std::size_t>(given_)]
                          : 'a';
        return max;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    long long given_ = 0;
};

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

// A value in every form a file may hold it (split by sections and comments, escaped, blank,
// given twice, holding an element) reads from the stream as from the whole document: the same
// entry, or the same message.
TEST(ListFileStream, ValuesReadAsFromTheWholeDocument) {
    pugi::xml_document one;
    NewXMLDocument(one);
    pugi::xml_node root = AddXMLElement(one, "SorvoMaterials");
    TMaterialEntry m = DefaultEntries().MaterialTemplate;
    m.Name = "NAME";
    m.Density = 700;
    WriteMaterialXML(root, m);
    const std::string plain = XMLToText(one);
    const std::string entry = plain.substr(
        plain.find("<Material>"), plain.find("</Material>") + 11 - plain.find("<Material>"));
    struct TCase {
        const char* Name;
        const char* Density;
    };
    const TCase cases[] = {
        {"a<![CDATA[b<c]]>d", "700"},
        {"<![CDATA[b]]>c", "7<!-- - -->00"},
        {"a<!-- - -->b<![CDATA[]]>", "&#55;00"},
        {"   ", " 700 "},
        {"", "<![CDATA[700]]>"},
        {"a&amp;b", "700</Density><Density>900"},
        {"x", "7<X/>00"},
        {"y", "<X>700</X>"},
        {"z", ""},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        std::string text = entry;
        text.replace(text.find("NAME"), 4, c.Name);
        text.replace(text.find("<Density>700<") + 9, 3, c.Density);
        const std::string file = "<?xml version=\"1.0\"?>\n<SorvoMaterials>\n" +
                                 std::string(3, '\n') + text + "\n" + text +
                                 "\n</SorvoMaterials>\n";
        SCOPED_TRACE(std::string(c.Name) + " / " + c.Density);

        pugi::xml_document whole;
        LoadXMLText(whole, file);
        std::vector<TMaterialEntry> expected;
        std::string expectedProblem;
        for (pugi::xml_node e = RootElement(whole).first_child(); e; e = e.next_sibling()) {
            TMaterialEntry read;
            try {
                ReadMaterialValuesXML(e, read);
            } catch (const std::exception& error) {
                expectedProblem = error.what();
                break;
            }
            expected.push_back(read);
        }

        const auto got = ReadMaterialsListFile(Write(dir, file), 10, {}, TRangeRule::KeepEntry);
        if (expectedProblem.empty()) {
            ASSERT_TRUE(got.Ok) << got.Messages.join("; ").toStdString();
            EXPECT_TRUE(got.Entries == expected);
        } else {
            ASSERT_FALSE(got.Ok);
            ASSERT_EQ(got.Messages.size(), 1);
            const std::string message = got.Messages[0].toStdString();
            EXPECT_EQ(message.substr(message.size() - expectedProblem.size()), expectedProblem);
        }
    }
}

TEST(ListFileStream, AFileInAnotherEncodingIsReadWhole) {
    QTemporaryDir dir;
    const std::u16string text = u"\xFEFF<SorvoMaterials><Material><Name>wide</Name></Material>"
                                u"</SorvoMaterials>";
    const std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    EXPECT_EQ(Names(Write(dir, bytes)), (std::vector<std::string>{"wide"}));
}

// A file in another encoding is read whole, into a block of its own size: before, every such
// file took a block of the largest list's size (32 MB), whatever it held. A device that cannot
// say its size is read in growing blocks, still bounded.
TEST(ListFileStream, AWholeReadTakesTheRoomOfWhatTheFileHolds) {
    QTemporaryDir dir;
    std::u16string text = u"\xFEFF<SorvoMaterials>";
    for (int i = 0; i < 200; ++i) text += u"<Material><Name>wide</Name></Material>";
    text += u"</SorvoMaterials>";
    const std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    const long long size = static_cast<long long>(bytes.size());
    QFile file(Write(dir, bytes));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray held(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&held);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    for (QIODevice* device : {static_cast<QIODevice*>(&file), static_cast<QIODevice*>(&buffer)}) {
        const QByteArray data = ReadBoundedBytes(*device, kMaxListFileBytes);
        EXPECT_EQ(data.toStdString(), bytes);
        EXPECT_LE(data.capacity(), 2 * size + 64);
    }
    // From where the device stands, and no more than the bound and one byte.
    ASSERT_TRUE(buffer.seek(size - 10));
    EXPECT_EQ(ReadBoundedBytes(buffer, kMaxListFileBytes).size(), 10);
    ASSERT_TRUE(buffer.seek(0));
    EXPECT_EQ(ReadBoundedBytes(buffer, 99).size(), 100);
    TEndlessList endless;
    const QByteArray endlessData = ReadBoundedBytes(endless, 1 << 20);
    EXPECT_EQ(endlessData.size(), (1 << 20) + 1);
    EXPECT_EQ(endless.Given(), (1 << 20) + 1);
    EXPECT_EQ(Names(file.fileName()), std::vector<std::string>(200, "wide"));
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
        p.RibL = p.RibH = p.RibW = p.RibV = 0.01;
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

// A list named in the settings may be anything: a device, a pipe or a folder is refused before
// it is opened (a pipe would wait for a writer, a device never ends), and a file larger than
// a list can be is refused by its size, or when it grows past that while it is read. Before,
// /dev/zero was read into memory without end.
TEST(ListFileStream, OnlyARegularFileOfAListsSizeIsRead) {
    QTemporaryDir dir;
    const QString pipe = dir.path() + "/pipe.xml";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = Write(dir, "<SorvoMaterials>" + Entry(1), "large.xml");
    {
        QFile f(large);
        ASSERT_TRUE(f.resize(kMaxListFileBytes + 1)); // a sparse file: no disk taken
    }
    struct Case {
        QString path;
        const char* says;
    } cases[] = {
        {"/dev/zero", "it is no regular file"},
        {pipe, "it is no regular file"},
        {dir.path(), "it is no regular file"},
        {large, "The file is larger than a list can be (more than 32 MB)"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(Failure(c.path).find(c.says), std::string::npos)
            << c.path.toStdString() << ": " << Failure(c.path);
        // The list readers say it with the file's name.
        const auto read = ReadMaterialsListFile(c.path, 1500);
        EXPECT_FALSE(read.Ok);
        ASSERT_EQ(read.Messages.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(read.Messages[0].startsWith(c.path)) << read.Messages[0].toStdString();
        EXPECT_TRUE(read.Messages[0].contains(c.says)) << read.Messages[0].toStdString();
    }
    // A file of a list's size is read.
    {
        QFile f(large);
        ASSERT_TRUE(f.resize(0));
    }
    Write(dir, "<SorvoMaterials>" + Entry(1) + "</SorvoMaterials>", "large.xml");
    EXPECT_EQ(Names(large), std::vector<std::string>{"m1"});

    // A device that goes on for ever is read up to the bound, and no further.
    TEndlessList endless;
    std::string message;
    try {
        TListFileStream stream(endless);
        while (stream.Next()) {
        }
    } catch (const XmlError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("larger than a list can be"), std::string::npos) << message;
    EXPECT_LE(endless.Given(), kMaxListFileBytes + 1);
}

// The bound leaves room for any list the program writes: every slot of each kind filled with
// entries whose texts are at their longest, of characters that take most bytes in the file.
TEST(ListFileStream, TheFullestListOfTheLongestEntriesIsRead) {
    QTemporaryDir dir;
    auto lists = std::make_unique<TMaterialLists>();
    const std::string amp(300, '&'); // written "&amp;": five bytes a character
    auto material = [&](TMaterialEntry& m) {
        m.Name = amp;
        m.Notes = amp;
        m.Profile.Name = amp;
        m.Profile.Notes = amp;
        m.Core.Name = amp;
    };
    for (auto& m : lists->Materials) material(m);
    for (auto& m : lists->Cores) material(m);
    for (auto& m : lists->Glazing) material(m);
    for (auto& p : lists->Profiles) {
        p.Name = amp;
        p.Notes = amp;
    }
    for (auto& f : lists->FloorCovers) {
        f.Description = amp;
        f.Notes = amp;
    }
    for (auto& a : lists->Absorption) {
        a.Description = amp;
        a.Notes = amp;
    }
    for (ListKind kind : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                          ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores}) {
        ListLast(*lists, kind) = ListSlots(kind) - 1;
        const QString path = dir.path() + "/" + ListRootName(kind) + ".xml";
        ASSERT_TRUE(WriteListFile(*lists, kind, path).Saved) << ListRootName(kind);
        const qint64 size = QFileInfo(path).size();
        EXPECT_LT(size, kMaxListFileBytes / 4) << ListRootName(kind);
        try {
            TListFileStream stream(path);
            int n = 0;
            while (stream.Next()) ++n;
            EXPECT_EQ(n, ListSlots(kind)) << ListRootName(kind);
        } catch (const XmlError& e) {
            ADD_FAILURE() << ListRootName(kind) << ": " << e.what();
        }
    }
}
