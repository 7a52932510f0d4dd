// sorvo-calc datasheet: the workbook of a wall, a floor and a window is well-formed, holds one
// worksheet with one row of 91 cells, and its ratings and bands are those sorvo-calc predict
// gives (a floor: the transmission loss of the same construction as a ceiling and the floor's
// own impact level); and what fails exits with 2.
#include "clirunner.h"
#include "filelocations.h"
#include "numtext.h"
#include "project.h"
#include "settingskeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// sorvo-calc with its own settings and data folders.
TCalcRun Calc(const QTemporaryDir& home, const QStringList& args) {
    // The home folder is the calling test's temporary folder, so all runs of one test share it and
    // a settings file written there by one of them is still there for a later check.
    TCalcOptions options;
    options.Home = home.path();
    return RunCalc(args, options);
}

// Runs predict and parses its standard output as one JSON object. The exit code is only an EXPECT
// because the function returns a value. Output that is not JSON gives an empty object, whose names
// read as "" and numbers as 0, so the callers assert a rating name or a construction kind before
// they compare cells.
QJsonObject Predict(const QTemporaryDir& home, const QString& project) {
    const TCalcRun r = Calc(home, {QStringLiteral("predict"), project});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.Out)).object();
}

// The cells of the row in order, text and type at the same index. The operator takes the 1-based
// cell number of the datasheet, so row[24] is Cells[23], and at() throws for a number outside the
// row. Types has no such operator and is indexed with the number less one.
struct TRow {
    std::vector<std::string> Cells;
    std::vector<std::string> Types;
    const std::string& operator[](int number) const {
        return Cells.at(static_cast<size_t>(number - 1));
    }
};

// The workbook of a project, checked for its form: one worksheet, one row, 91 typed cells.
TRow Datasheet(const QTemporaryDir& home, const QString& project) {
    const QString out = home.filePath("out.xml");
    // Without this, a workbook left by an earlier call in the same folder would be parsed as the
    // result of a run that wrote nothing.
    QFile::remove(out);
    const TCalcRun r = Calc(home, {QStringLiteral("datasheet"), project, out});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_TRUE(r.Out.empty());
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(out.toLocal8Bit().constData());
    EXPECT_TRUE(parsed) << parsed.description();
    const pugi::xml_node book = doc.child("Workbook");
    // child() below takes only the first match, so a second worksheet or row would go unnoticed
    // without the counts.
    EXPECT_EQ(std::distance(book.children("Worksheet").begin(), book.children("Worksheet").end()),
              1);
    const pugi::xml_node table = book.child("Worksheet").child("Table");
    EXPECT_EQ(std::distance(table.children("Row").begin(), table.children("Row").end()), 1);
    TRow row;
    // A cell without Data still adds an empty text and an empty type, so the cells after it keep
    // their numbers.
    for (pugi::xml_node cell : table.child("Row").children("Cell")) {
        row.Cells.push_back(cell.child_value("Data"));
        row.Types.push_back(cell.child("Data").attribute("ss:Type").value());
    }
    EXPECT_EQ(row.Cells.size(), 91u);
    // The count above does not stop the test. Padding with empty strings keeps cells 1 to 91
    // readable, so a short row shows up as wrong texts instead of an exception or a read past the
    // end of Types.
    row.Cells.resize(91);
    row.Types.resize(91);
    return row;
}

// predict gives a band as a number and the workbook holds it as text, so the number is brought to
// the form of the cell: one decimal, always shown, with a point. A band of 32.26 is compared as
// 32.3 and a zero as 0.0.
std::string Band(const QJsonValue& v) {
    return FormatFixed(v.toDouble(), 5, 1, '.');
}

// Cells first .. first + 20 hold the 21 bands of `bands`.
void ExpectBands(const TRow& row, int first, const QJsonArray& bands, const char* what) {
    // An index past the end of a QJsonArray gives an undefined value, which Band would turn into a
    // zero that could match a zero cell. The assertion leaves only this helper; the calling test
    // goes on.
    ASSERT_EQ(bands.size(), 21) << what;
    for (int i = 0; i < 21; ++i) EXPECT_EQ(row[first + i], Band(bands[i])) << what << " " << i;
}

// What a wall, a floor and a window have in common. Cells 16 and 87 both carry the thickness,
// which differs between constructions, so they are compared with each other and not with a fixed
// text.
void ExpectFixedCells(const TRow& row) {
    EXPECT_EQ(row[5], "2");
    EXPECT_EQ(row[6], "SORVO Catalog");
    EXPECT_EQ(row[22], "0");
    EXPECT_EQ(row[88], "0");
    EXPECT_EQ(row[89], "0");
    EXPECT_EQ(row[90], "10");
    EXPECT_EQ(row[16], row[87]);
    for (int n : {2, 4, 6, 10, 91}) EXPECT_EQ(row.Types[static_cast<size_t>(n - 1)], "String");
}

// A variant of a stored project under another partition tab and construction page.
QString Variant(const QTemporaryDir& home, const char* source, int partition, int page,
                const char* name) {
    TFileRead<TProjectData> read = ReadProjectFile(QString::fromLatin1(source), TProjectData{});
    EXPECT_TRUE(read) << read.Error;
    TProjectData p = *read.Value;
    p.ProgramState.ConstructionType = static_cast<std::uint8_t>(partition);
    // A negative page keeps the stored one. The ceiling made from the floor needs that: only its
    // tab may change, or the two would no longer be the same construction.
    if (page >= 0) p.ProgramState.ConstructionTab = page;
    const QString path = home.filePath(QString::fromLatin1(name));
    EXPECT_EQ(WriteProjectFile(path, p, WriteOptionsFromProject(p, '.')), "");
    return path;
}

} // namespace

TEST(DatasheetCommand, AWallCarriesItsOwnRatingsAndBands) {
    QTemporaryDir home;
    const QString wall = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");
    const QJsonObject p = Predict(home, wall);
    // C and Ctr are carried for an Rw rating; under another one, such as STC, their cells are 0
    // and the comparisons below would not hold.
    ASSERT_EQ(p["RatingName"].toString(), "Rw");
    const TRow row = Datasheet(home, wall);
    ExpectFixedCells(row);
    EXPECT_EQ(row[1], "6");
    EXPECT_EQ(row[2], "Wall");
    EXPECT_EQ(row[3], "21");
    EXPECT_EQ(row[4], "Drywall");
    EXPECT_EQ(row[19], std::to_string(p["RatingValue"].toInt()));
    EXPECT_EQ(row[20], std::to_string(p["RatingC"].toInt()));
    EXPECT_EQ(row[21], std::to_string(p["RatingCtr"].toInt()));
    EXPECT_EQ(row[23], "0");
    ExpectBands(row, 24, p["bands"].toArray(), "TL");
    ExpectBands(row, 45, p["bands"].toArray(), "TL again");
    // A wall has no impact level, yet its 21 cells are written, as 0.0 with the decimal of a band.
    for (int n = 66; n <= 86; ++n) EXPECT_EQ(row[n], "0.0") << n;
    EXPECT_NE(row[16], "0"); // the drawing's thickness, though nothing was drawn
}

TEST(DatasheetCommand, AFloorCarriesItsCeilingsTransmissionLossAndItsImpactLevel) {
    QTemporaryDir home;
    const QString floor = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/floor_comma.sxl");
    const QString ceiling =
        Variant(home, SORVO_TEST_DATA_DIR "/projects/floor_comma.sxl", 1, -1, "ceiling.sxl");
    const QJsonObject pf = Predict(home, floor);
    const QJsonObject pc = Predict(home, ceiling);
    // The rating names show which quantity the bands of each run are: impact level for the floor,
    // transmission loss for the ceiling.
    ASSERT_EQ(pf["RatingName"].toString(), "Ln,w");
    ASSERT_EQ(pc["RatingName"].toString(), "Rw");
    const TRow row = Datasheet(home, floor);
    ExpectFixedCells(row);
    EXPECT_EQ(row[1], "1"); // a floor is exported as a roof
    EXPECT_EQ(row[2], "Roof");
    EXPECT_EQ(row[3], "42");
    EXPECT_EQ(row[4], "Floor");
    // The rating cells mix two calculations: the value and CI are the floor's, C and Ctr the
    // ceiling's.
    EXPECT_EQ(row[19], std::to_string(pf["RatingValue"].toInt()));
    EXPECT_EQ(row[20], std::to_string(pc["RatingC"].toInt()));
    EXPECT_EQ(row[21], std::to_string(pc["RatingCtr"].toInt()));
    // CI is a real in the JSON but a whole number in the cell.
    EXPECT_EQ(row[23], FormatFixed(pf["RatingCI"].toDouble(), 2, 0, '.'));
    ExpectBands(row, 24, pc["bands"].toArray(), "ceiling TL");
    ExpectBands(row, 45, pc["bands"].toArray(), "ceiling TL again");
    ExpectBands(row, 66, pf["bands"].toArray(), "impact level");
}

TEST(DatasheetCommand, AWindowIsTypedWindowSingleLeaf) {
    QTemporaryDir home;
    const QString window =
        Variant(home, SORVO_TEST_DATA_DIR "/projects/wall.sxl", 4, 5, "window.sxl");
    const QJsonObject p = Predict(home, window);
    // The window is made from the wall project, so this makes sure that the new tab and page took
    // effect before the cells are judged.
    ASSERT_EQ(p["ConstructionKind"].toInt(), 5);
    const TRow row = Datasheet(home, window);
    ExpectFixedCells(row);
    EXPECT_EQ(row[1], "9");
    EXPECT_EQ(row[2], "Window");
    EXPECT_EQ(row[3], "33"); // "Single leaf" is always the last of its two codes
    EXPECT_EQ(row[4], "Single leaf");
    EXPECT_EQ(row[19], std::to_string(p["RatingValue"].toInt()));
    EXPECT_EQ(row[20], std::to_string(p["RatingC"].toInt()));
    EXPECT_EQ(row[21], std::to_string(p["RatingCtr"].toInt()));
    ExpectBands(row, 24, p["bands"].toArray(), "TL");
    for (int n = 66; n <= 86; ++n) EXPECT_EQ(row[n], "0.0") << n;
}

TEST(DatasheetCommand, FailuresExitWithCode2) {
    QTemporaryDir home;
    // The first two runs share this target, and neither may leave a file there.
    const QString out = home.filePath("out.xml");
    const TCalcRun missing = Calc(home, {"datasheet", home.filePath("none.sxl"), out});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_NE(missing.Err.find("none.sxl"), std::string::npos) << missing.Err;
    EXPECT_FALSE(QFile::exists(out));

    const TCalcRun malformed =
        Calc(home, {"datasheet", SORVO_TEST_DATA_DIR "/projects/malformed.sxl", out});
    EXPECT_EQ(malformed.ExitCode, 2);
    EXPECT_FALSE(QFile::exists(out));

    // The project is a good one here, so the failure can come only from the folder that does not
    // exist.
    const QString unwritable = home.filePath("no-folder/out.xml");
    const TCalcRun target =
        Calc(home, {"datasheet", SORVO_TEST_DATA_DIR "/projects/wall.sxl", unwritable});
    EXPECT_EQ(target.ExitCode, 2);
    EXPECT_NE(target.Err.find("out.xml"), std::string::npos) << target.Err;

    // The output path is left out, which must fail like the other cases.
    EXPECT_EQ(Calc(home, {"datasheet", SORVO_TEST_DATA_DIR "/projects/wall.sxl"}).ExitCode, 2);
    EXPECT_FALSE(QFile::exists(home.filePath("settings.ini"))) << "settings are never written";
}
