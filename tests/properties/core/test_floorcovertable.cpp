#include "floorcovertable.h"
#include "propertiestestenv.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TFloorCoverEntry Cover(const char* name, double t, double u, TColour colour, int texture) {
    TFloorCoverEntry e;
    e.Description = name;
    e.Thickness = t;
    e.UnderLayThickness = u;
    e.Colour = colour;
    e.Texture = texture;
    e.UnderlayColour = colour + 1;
    e.CoverType = static_cast<std::uint8_t>(BaseFloor::HeavyWeight);
    e.Region[3] = true;
    for (int b = 0; b < kBandCount; ++b) e.ImpactSoundReduction[static_cast<size_t>(b)] = 0.37 * b;
    return e;
}

std::vector<TFloorCoverEntry> List() {
    return {Cover("Carpet", 0.005, 0.003, 100, 2), Cover("Vinyl", 0.0021, 0, 200, 3),
            Cover("Cork", 0.00635, 0.001, 300, 4)};
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(FloorCoverTable, CellsInDisplayUnits) {
    const TFloorCoverTable m(List(), Metric(), '.');
    EXPECT_EQ(m.RowCount(), 3);
    EXPECT_EQ(m.Cell(0, 0), "Carpet");
    EXPECT_EQ(m.Cell(0, 1), "5.0");
    EXPECT_EQ(m.Cell(2, 1), "6.4");
    EXPECT_EQ(m.Cell(0, kFloorCoverFirstBandColumn), "1.5"); // band 4 (50 Hz): 1.48
    const TFloorCoverTable i(List(), Imperial(), ',');
    EXPECT_EQ(i.Cell(2, 1), "0,2"); // 0.24999 in
    EXPECT_EQ(TFloorCoverTable::ColumnTitles().size(), kFloorCoverColumns);
    EXPECT_EQ(TFloorCoverTable::ColumnTitles()[3], "50");
    EXPECT_EQ(TFloorCoverTable::ColumnTitles()[23], "5k");
}

// The file: name, the two thicknesses in display units (9.4 and a blank each), the 28 bands
// (5.1 each); an entry with no name is one empty line. Saving twice writes the same bytes and
// the list holds metres each time.
TEST(FloorCoverTable, SaveWritesTheFileAndHandsBackMetres) {
    QTemporaryDir dir;
    const QString path = dir.filePath("flooring.txt");
    std::vector<TFloorCoverEntry> list = List();
    list.push_back(Cover("", 0, 0, 0, 0));
    TFloorCoverTable t(list, Metric(), '.');
    t.EditCell(1, 1, "2.5");
    const auto first = t.Save(path);
    ASSERT_TRUE(first.List) << first.Error.toStdString();
    EXPECT_FALSE(t.Modified());
    EXPECT_EQ((*first.List)[1].Thickness, 0.0025);
    EXPECT_EQ((*first.List)[0].Thickness, 0.005);
    const QByteArray bytes = Read(path);
    EXPECT_TRUE(bytes.startsWith("Carpet\r\n   5.0000    3.0000 \r\n  0.0  0.4  0.7"));
    EXPECT_TRUE(bytes.contains("Vinyl\r\n   2.5000    0.0000 \r\n"));
    EXPECT_TRUE(bytes.endsWith(" 9.6 10.0\r\n\r\n"));

    const auto second = t.Save(path);
    ASSERT_TRUE(second.List);
    EXPECT_EQ(*second.List, *first.List);
    EXPECT_EQ(Read(path), bytes);

    // Imperial: the file in inches, the list in metres.
    TFloorCoverTable i(List(), Imperial(), '.');
    const auto inches = i.Save(path);
    ASSERT_TRUE(inches.List);
    EXPECT_EQ(*inches.List, List());
    EXPECT_TRUE(Read(path).startsWith("Carpet\r\n   0.1969    0.1181 \r\n"));
}

// Insert and delete move whole entries with their colours, textures, kind, regions and the
// bands the table does not show.
TEST(FloorCoverTable, InsertAndDeleteMoveWholeEntries) {
    TFloorCoverTable t(List(), Metric(), '.');
    EXPECT_FALSE(t.Insert(1));
    EXPECT_TRUE(t.Modified());
    EXPECT_EQ(t.Cell(1, 0), "");
    EXPECT_EQ(t.Cell(2, 0), "Vinyl");
    std::vector<TFloorCoverEntry> e = t.Entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0], List()[0]);
    EXPECT_EQ(e[2], List()[1]);
    EXPECT_EQ(e[3], List()[2]);
    EXPECT_EQ(e[1].Description, "");

    t.Delete(0);
    e = t.Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1], List()[1]);
    EXPECT_EQ(e[2], List()[2]);

    // Beyond 250 entries an insert warns and goes on.
    TFloorCoverTable big(std::vector<TFloorCoverEntry>(250, List()[0]), Metric(), '.');
    EXPECT_EQ(big.Insert(0), "warning number of materials can not exceed 250");
    EXPECT_EQ(big.RowCount(), 251);
}

TEST(FloorCoverTable, PasteFillsTheRowFromTheCurrentColumn) {
    TFloorCoverTable t(List(), Metric(), '.');
    t.Paste(1, 1, " 3.2\t1.0 \t5\r\n6\t7\r\n");
    EXPECT_EQ(t.Cell(1, 1), "3.2");
    EXPECT_EQ(t.Cell(1, 2), "1.0");
    EXPECT_EQ(t.Cell(1, 3), "5");
    EXPECT_EQ(t.Cell(2, 1), "6.4"); // the next line is not pasted
    // A last value without a line end, and a line longer than the row.
    t.Paste(0, 22, "8\t9\t10");
    EXPECT_EQ(t.Cell(0, 22), "8");
    EXPECT_EQ(t.Cell(0, 23), "9");
    const std::vector<TFloorCoverEntry> e = t.Entries();
    EXPECT_EQ(e[1].Thickness, 0.0032);
    EXPECT_EQ(e[1].ImpactSoundReduction[kFirstShownBand], 5);
    EXPECT_EQ(e[0].ImpactSoundReduction[23], 8);
    EXPECT_EQ(e[0].ImpactSoundReduction[24], 9);
    EXPECT_EQ(e[0].ImpactSoundReduction[25], List()[0].ImpactSoundReduction[25]);
}

// A failed write names the file, leaves the table modified and hands back nothing.
TEST(FloorCoverTable, FailedSaveChangesNothing) {
    QTemporaryDir dir;
    TFloorCoverTable t(List(), Metric(), '.');
    t.EditCell(0, 1, "7");
    const QString path = dir.filePath("missing/flooring.txt");
    const auto saved = t.Save(path);
    EXPECT_FALSE(saved.List);
    EXPECT_TRUE(saved.Error.contains(path));
    EXPECT_TRUE(t.Modified());
    EXPECT_EQ(t.Entries()[0].Thickness, 0.007);
}

// A gain or thickness outside the range the readers take, or a description the file cannot
// keep, is never saved nor handed back.
TEST(FloorCoverTable, ValuesOutsideTheirRangesSaveNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("flooring.txt");
    const struct {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {kFloorCoverFirstBandColumn + 2, "1E300",
         "Row 2 (Vinyl): IsolationGain/Data/Hz80: 1E300 dB is outside -50 to 100 dB. Nothing was "
         "saved."},
        {1, "-5", "Row 2 (Vinyl): Properties/Thickness: -0.005 m is outside 0 to 1 m."},
        {0, "Vinyl 地板",
         "Row 2 (Vinyl 地板): description: 'Vinyl 地板' holds '地' (U+5730), which the file "
         "cannot keep. Nothing was saved."},
    };
    for (const auto& c : cases) {
        TFloorCoverTable t(List(), Metric(), '.');
        t.EditCell(1, c.column, c.text);
        const auto saved = t.Save(path);
        EXPECT_FALSE(saved.List) << c.text;
        EXPECT_TRUE(saved.Error.startsWith(c.message)) << saved.Error.toStdString();
        EXPECT_TRUE(t.Modified());
        EXPECT_FALSE(QFile::exists(path));
    }
    TFloorCoverTable ok(List(), Metric(), '.');
    ok.EditCell(1, kFloorCoverFirstBandColumn, "-5");
    EXPECT_TRUE(ok.Save(path).List) << "a dip of 5 dB is a covering's";
}

TEST(FloorCoverTable, CellThatIsNoNumberCountsAsZero) {
    TFloorCoverTable t(List(), Metric(), ',');
    t.EditCell(0, 1, "thin");
    t.EditCell(0, 4, "2,5");
    const std::vector<TFloorCoverEntry> e = t.Entries();
    EXPECT_EQ(e[0].Thickness, 0);
    EXPECT_EQ(e[0].ImpactSoundReduction[5], 2.5);
}
