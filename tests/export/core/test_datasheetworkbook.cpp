// The workbook: well-formed SpreadsheetML with the instruction, the namespaces, one worksheet
// and one row, texts escaped, and a file written only when the whole save succeeded.
#include "datasheetworkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace sorvo;

namespace {

// Builds a real row through DatasheetCells, with only the two free texts chosen by the caller.
// They end up in cells 10 and 91; the remaining values are the defaults of their types.
std::vector<TDatasheetCell> Cells(const QString& descriptor, const QString& layerName) {
    TDatasheetChoices c;
    c.TypeItem = 6;
    c.SubTypeItem = 14;
    c.Descriptor = descriptor;
    TDatasheetValues v;
    v.FirstLayerName = layerName;
    return DatasheetCells(c, v);
}

// Opened without the text flag, so the bytes come back as they are on disk and can be compared
// with the workbook text exactly. A file that cannot be opened reads as an empty string, which
// never equals a workbook.
std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

} // namespace

TEST(DatasheetWorkbook, OneWorksheetOfOneRowWithTypedCells) {
    const std::string text = DatasheetWorkbookText(Cells("Wall: 1 x 13 mm", "Gypsum"));
    pugi::xml_document doc;
    // By default pugixml drops processing instructions and the declaration, so the instruction
    // checked below would be missing from the tree.
    ASSERT_TRUE(doc.load_string(text.c_str(),
                                pugi::parse_default | pugi::parse_pi | pugi::parse_declaration));
    pugi::xml_node pi = doc.find_child([](pugi::xml_node n) { return n.type() == pugi::node_pi; });
    EXPECT_STREQ(pi.name(), "mso-application");
    EXPECT_STREQ(pi.value(), "progid=\"Excel.Sheet\"");

    const pugi::xml_node book = doc.child("Workbook");
    ASSERT_TRUE(book);
    // pugixml does not resolve namespaces: the declarations are ordinary attributes, and a
    // prefixed name such as ss:Name has to be asked for with its prefix.
    const char* namespaces[][2] = {{"xmlns", "urn:schemas-microsoft-com:office:spreadsheet"},
                                   {"xmlns:o", "urn:schemas-microsoft-com:office:office"},
                                   {"xmlns:x", "urn:schemas-microsoft-com:office:excel"},
                                   {"xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet"},
                                   {"xmlns:html", "http://www.w3.org/TR/REC-html40"}};
    for (const auto& ns : namespaces) EXPECT_STREQ(book.attribute(ns[0]).value(), ns[1]) << ns[0];
    EXPECT_STREQ(book.child("DocumentProperties").child_value("Version"), "11.5606");

    ASSERT_EQ(std::distance(book.children("Worksheet").begin(), book.children("Worksheet").end()),
              1);
    const pugi::xml_node table = book.child("Worksheet").child("Table");
    EXPECT_STREQ(book.child("Worksheet").attribute("ss:Name").value(), "Sheet1");
    // The declared width is a fixed number, larger than the 91 cells that the row really has.
    EXPECT_STREQ(table.attribute("ss:ExpandedColumnCount").value(), "256");
    ASSERT_EQ(std::distance(table.children("Row").begin(), table.children("Row").end()), 1);
    int count = 0;
    for (pugi::xml_node cell : table.child("Row").children("Cell")) {
        ++count;
        const std::string type = cell.child("Data").attribute("ss:Type").value();
        EXPECT_TRUE(type == "Number" || type == "String") << "cell " << count;
    }
    EXPECT_EQ(count, kDatasheetCellCount);
}

TEST(DatasheetWorkbook, TextsAreEscaped) {
    // The ampersand and the angle brackets would break the XML if written raw, and the last sign
    // is outside ASCII, so the encoding is tested as well.
    const QString descriptor = QStringLiteral("Wall: A & B <tested> \"quoted\" ≥ 1");
    const QString name = QStringLiteral("Board <R&D>");
    const std::string text = DatasheetWorkbookText(Cells(descriptor, name));
    // The raw ampersand must not be in the file. That the text is not lost either shows only after
    // parsing, which turns the entities back into characters.
    EXPECT_EQ(text.find("A & B"), std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    std::vector<std::string> values;
    for (pugi::xml_node cell : doc.child("Workbook").child("Worksheet").child("Table").child("Row"))
        values.push_back(cell.child_value("Data"));
    // Needed before the fixed indexes below, which are zero-based: 9 is cell 10, the descriptor,
    // and 90 is cell 91, the layer name.
    ASSERT_EQ(values.size(), static_cast<size_t>(kDatasheetCellCount));
    EXPECT_EQ(values[9], descriptor.toStdString());
    EXPECT_EQ(values[90], name.toStdString());
}

TEST(DatasheetWorkbook, TheFileHoldsTheTextShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Sorvo.xml");
    const std::vector<TDatasheetCell> cells = Cells("Wall", "Gypsum");
    // The save returns the error text, so an empty string means success.
    ASSERT_EQ(SaveDatasheetWorkbook(path, cells), "");
    EXPECT_EQ(ReadAll(path), DatasheetWorkbookText(cells));
    // Saving again replaces the file: one document, never two.
    ASSERT_EQ(SaveDatasheetWorkbook(path, cells), "");
    EXPECT_EQ(ReadAll(path), DatasheetWorkbookText(cells));
}

TEST(DatasheetWorkbook, AFailedSaveNamesTheFileAndWritesNothing) {
    QTemporaryDir dir;
    // The parent folder does not exist and the save is not expected to create it.
    const QString path = dir.filePath("missing/Sorvo.xml");
    const QString error = SaveDatasheetWorkbook(path, Cells("Wall", "Gypsum"));
    // The message shows the path with the separators of the platform, so the expected path is
    // converted before the search.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    // A folder in the file's place: the save fails and the folder stays.
    const QString folder = dir.filePath("taken.xml");
    // Here the parent folder exists and the name itself is taken, so the save gets further than in
    // the case above before it must fail.
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(SaveDatasheetWorkbook(folder, Cells("Wall", "Gypsum")).isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
