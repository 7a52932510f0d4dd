// Copy and paste of a grid row.
#include "gridclipboard.h"

#include <gtest/gtest.h>

using namespace sorvo;

TEST(OutdoorGridClipboard, PastesValuesAlongTheRow) {
    using Cells = std::vector<std::pair<int, QString>>;
    const struct {
        const char* Name;
        // Tabs and line ends both part the values, so a copied column is laid out along the row.
        // An empty cell between values keeps its place, while a separator at the end adds no cell.
        QString Text;
        int Column, Last;
        Cells Expected;
        // The column after the last value, but never beyond Last: four values from column 6 fill
        // 6, 7 and 8 and end at 8. With nothing to paste it stays at the starting column.
        int End;
    } cases[] = {
        {"a copied row", "60\t62\t64\r\n", 1, 8, {{1, "60"}, {2, "62"}, {3, "64"}}, 4},
        {"no end after the last value", "60\t62\t64", 1, 8, {{1, "60"}, {2, "62"}, {3, "64"}}, 4},
        {"one short value", "5", 2, 8, {{2, "5"}}, 3},
        {"a copied column", "60\r\n62\r\n", 1, 8, {{1, "60"}, {2, "62"}}, 3},
        {"line feeds only", "60\n62\n", 1, 8, {{1, "60"}, {2, "62"}}, 3},
        {"blanks around values", "  60 \t 62,5\t", 1, 8, {{1, "60"}, {2, "62,5"}}, 3},
        {"an empty cell inside", "60\t\t64", 1, 8, {{1, "60"}, {2, ""}, {3, "64"}}, 4},
        {"the rest dropped at the last column",
         "1\t2\t3\t4",
         6,
         8,
         {{6, "1"}, {7, "2"}, {8, "3"}},
         8},
        {"nothing but blanks", " \r\n", 1, 8, {}, 1},
    };
    for (const auto& t : cases) {
        const TRowPaste p = PasteIntoRow(t.Text, t.Column, t.Last);
        EXPECT_EQ(p.Cells, t.Expected) << t.Name;
        EXPECT_EQ(p.EndColumn, t.End) << t.Name;
    }
}

TEST(OutdoorGridClipboard, CopiesEachCellWithATab) {
    // The last cell has its tab too; pasting ignores a tab at the end.
    EXPECT_EQ(RowCopyText({"Room sound level", "31", "28", "-"}), "Room sound level\t31\t28\t-\t");
    EXPECT_EQ(RowCopyText({}), "");
}
