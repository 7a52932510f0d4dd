/*
 * Checks the helpers laid over pugixml that find elements, read their text, build documents, and
 * load and save files. Lookups ignore namespace prefixes and treat a missing element as empty
 * text, whereas a position out of range, mixed content, broken XML and failed file access raise
 * exceptions whose messages are checked here. The tests of failed saves read the file before and
 * after, because the previous content must survive. The last two need a Unix-like system, for
 * /proc and for the limit on file size.
 */
#include "xmllib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace sorvo;

namespace {
// Text that cannot be parsed leaves here as an exception and fails the test. Nodes are mere
// handles into the document, so a caller has to keep the returned document for as long as it uses
// them.
pugi::xml_document Parse(const char* text) {
    pugi::xml_document doc;
    LoadXMLText(doc, text);
    return doc;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}
} // namespace

TEST(XmlLib, LooksUpChildrenByLocalNameAndReadsAbsentOnesAsEmpty) {
    // One Item has a prefix and the other has none, yet both match the name Item, and the first in
    // document order is taken.
    const auto doc = Parse("<s:Root xmlns:s='urn:x'>"
                           "<s:Item><s:Name>first</s:Name><Value> 2.5 </Value></s:Item>"
                           "<Item><Name>second</Name></Item></s:Root>");
    const pugi::xml_node root = RootElement(doc);
    EXPECT_EQ(LocalName(root), "Root");
    const pugi::xml_node item = ChildElement(root, "Item");
    ASSERT_TRUE(item);
    EXPECT_EQ(ChildText(item, "Name"), "first"); // the first child of that name
    EXPECT_EQ(ChildText(item, "Value"), " 2.5 ");
    // A path takes the first match at each step; the second Item is not searched.
    EXPECT_EQ(ChildText(root, "Item/Name"), "first");
    EXPECT_TRUE(HasChildElement(item, "Value"));
    EXPECT_FALSE(HasChildElement(item, "Missing"));
    EXPECT_EQ(ChildText(item, "Missing"), "");
    EXPECT_EQ(ChildText(root, "Missing/Deeper/Still"), "");
    // An empty node is accepted, so lookups can be chained without a check after each step.
    EXPECT_EQ(ElementText(pugi::xml_node()), "");
    EXPECT_FALSE(ChildElement(pugi::xml_node(), "Item"));
}

TEST(XmlLib, PositionsCountElementsOnlyAndFailPastTheEnd) {
    const auto doc =
        Parse("<Root>\n  <!-- note -->\n  <A/>\n  <?pi data?>\n  <B>text</B>\n</Root>");
    const pugi::xml_node root = RootElement(doc);
    EXPECT_EQ(ChildElementCount(root), 2);
    EXPECT_EQ(LocalName(ChildElementAt(root, 0)), "A");
    EXPECT_EQ(LocalName(ChildElementAt(root, 1)), "B");
    // With two elements the valid positions are 0 and 1, so 2 is the first one past the end. The
    // message repeats the position asked for, a negative one included.
    for (int bad : {2, -1, 100}) {
        try {
            ChildElementAt(root, bad);
            ADD_FAILURE() << bad;
        } catch (const XmlIndexError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
}

TEST(XmlLib, TextOfAnElementHoldingElementsIsAnError) {
    // Name mixes text with an element, so it has no single text to return. Blank holds one space,
    // which pugixml drops by default, so the loader has to ask for it to be kept.
    const auto doc = Parse("<Root><Name>a<b/>c</Name><Blank> </Blank><Empty/>"
                           "<Data><![CDATA[x<y]]></Data></Root>");
    const pugi::xml_node root = RootElement(doc);
    try {
        ChildText(root, "Name");
        ADD_FAILURE();
    } catch (const XmlError& e) {
        EXPECT_STREQ(e.what(), "Element \"Name\" does not contain a single text node");
    }
    EXPECT_EQ(ChildText(root, "Blank"), " "); // a blank-only value is kept
    EXPECT_EQ(ChildText(root, "Empty"), "");
    EXPECT_EQ(ChildText(root, "Data"), "x<y");
}

TEST(XmlLib, BuildsDocumentsWithDeclarationAndReplacesAttributes) {
    pugi::xml_document doc;
    LoadXMLText(doc, "<Old/>");
    // Starting a new document discards what was loaded: Old does not appear in the text expected
    // below.
    NewXMLDocument(doc);
    AddXMLProcessingInstruction(doc, "mso-application", "progid=\"Excel.Sheet\"");
    pugi::xml_node root = AddXMLElement(doc, "Root");
    AddXMLAttribute(root, "xmlns", "urn:a");
    // Adding the same attribute again replaces its value, so that the root does not carry it
    // twice, which would not be well-formed.
    AddXMLAttribute(root, "xmlns", "urn:b");
    pugi::xml_node group = AddXMLElement(root, "Group");
    AddXMLTextElement(group, "Name", "Plâtre & <co>");
    // An empty text is written as an opening and a closing tag, not as one self-closing tag.
    AddXMLTextElement(group, "Empty", "");
    EXPECT_EQ(XMLToText(doc), "<?xml version=\"1.0\"?>\n"
                              "<?mso-application progid=\"Excel.Sheet\"?>\n"
                              "<Root xmlns=\"urn:b\">\n"
                              "  <Group>\n"
                              "    <Name>Plâtre &amp; &lt;co&gt;</Name>\n"
                              "    <Empty></Empty>\n"
                              "  </Group>\n"
                              "</Root>\n");
    pugi::xml_document back;
    LoadXMLText(back, XMLToText(doc));
    EXPECT_EQ(ChildText(RootElement(back), "Group/Name"), "Plâtre & <co>");
}

TEST(XmlLib, LoadErrorsSayWhatAndWhere) {
    pugi::xml_document doc;
    try {
        LoadXMLText(doc, "<Root>\n  <A>\n</Root>");
        ADD_FAILURE();
    } catch (const XmlError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("not well-formed XML (line 3"), std::string::npos) << m;
    }
    // A failed load leaves no root element behind, so nothing can go on working with half a tree.
    EXPECT_FALSE(doc.document_element());
    try {
        LoadXMLFile(doc, "/nonexistent/folder/list.xml");
        ADD_FAILURE();
    } catch (const XmlError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be opened"), std::string::npos) << e.what();
    }
}

TEST(XmlLib, SavesReindentedThroughATemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/list.xml";
    pugi::xml_document doc;
    LoadXMLText(doc, "<Root><A>1</A><B><C>2</C></B></Root>");
    SaveXMLFile(doc, path);
    EXPECT_EQ(ReadAll(path), QByteArray("<?xml version=\"1.0\"?>\n<Root>\n  <A>1</A>\n  <B>\n"
                                        "    <C>2</C>\n  </B>\n</Root>\n"));
    pugi::xml_document back;
    LoadXMLFile(back, path);
    EXPECT_EQ(ChildText(RootElement(back), "B/C"), "2");

    // A folder that does not exist: an error naming the cause, nothing written.
    EXPECT_THROW(SaveXMLFile(doc, dir.path() + "/missing/list.xml"), XmlError);
    // The save must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/missing"));
}

TEST(XmlLib, AFailedSaveLeavesThePreviousFileAsItWas) {
    // A file whose folder takes no new files (even for the superuser): the temporary file
    // cannot be made, so the file itself must stay as it was.
    const QString path = "/proc/version";
    if (!QFileInfo::exists(path)) GTEST_SKIP() << "needs /proc";
    const QByteArray before = ReadAll(path);
    pugi::xml_document doc;
    LoadXMLText(doc, "<Root/>");
    try {
        SaveXMLFile(doc, path);
        ADD_FAILURE();
    } catch (const XmlError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be written"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadAll(path), before);
}

// A save that stops part-way (the disk fills up) says why and keeps the previous file. A
// file-size limit makes the system stop the write as a full disk would.
TEST(XmlLib, AShortWriteSaysWhyAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/list.xml";
    pugi::xml_document small;
    LoadXMLText(small, "<Root/>");
    SaveXMLFile(small, path);
    const QByteArray before = ReadAll(path);

    pugi::xml_document big;
    LoadXMLText(big, "<Root>" + std::string(200000, 'x') + "</Root>");
    // Writing past the limit raises this signal, which ends the process by default. With the
    // signal ignored the write returns an error instead, whose system text is the one expected
    // below.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit lowered = limit;
    // The soft limit alone is lowered, because a process may raise that again up to the hard limit
    // without special rights. The 50000 bytes stop the document of over 200000 part-way.
    lowered.rlim_cur = 50000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    std::string message;
    try {
        SaveXMLFile(big, path);
    } catch (const XmlError& e) {
        // The message is kept for later, since the limit applies to the whole process and has to
        // be lifted before the checks run.
        message = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(message, "The file cannot be written: File too large");
    EXPECT_EQ(ReadAll(path), before);
    // The list is the one file left, so the half-written temporary file has been removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.xml"});
}
