// What the composite calculator tells of what it did not take, in the user's decimal separator
// and area unit.
#include "compositemessages.h"

#include <gtest/gtest.h>

#include <string>

using namespace sorvo;

// One paste carries four different faults, so both the wording and the order of the messages are
// checked.
TEST(CompositeMessages, APasteTellsEachThingItDidNotTakeInOrder) {
    TCompositeCalculator c;
    std::string text = "A name that is too long\t2,5\r\n\u7A97\u6236\t3\r\nDoor\tx\r\n";
    // These make 15 rows in all. Pasted from row 2, counting from 1, they find only elements 2 to
    // 14 free to fill, 13 places, so 2 rows are left over.
    for (int r = 0; r < 12; ++r) text += "Wall\t1\r\n";
    const TPasteResult r = c.Paste(GridThirdOctave, kNameColumn, 2, text, ',');
    const QStringList told = PasteResultTexts(r, ',', SetUnitSystem(0));
    ASSERT_EQ(told.size(), 4) << told.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(told[0], NameTooLongText());
    // The text's second row lands on element 3. Only the first of its two unkept characters is
    // named.
    EXPECT_EQ(told[1].toStdString(),
              "The names of these elements were not taken and keep what they held: 3. The "
              "composite file cannot keep '\u7A97' (U+7A97): element names keep Western European "
              "letters only.");
    EXPECT_EQ(told[2].toStdString(), "'x' is not a valid floating point value");
    EXPECT_EQ(told[3].toStdString(),
              "Rows of the pasted text below the table's last row were not taken: 2. The totals "
              "are those of the rows taken.");
}

TEST(CompositeMessages, ACellOutsideItsRangeIsToldWithTheElementBandAndUnit) {
    // Column 2 is 50 Hz, so kAreaColumn + 3, column 4, is 80 Hz. A negative area gets its own
    // message, not the range one.
    const struct {
        int Column;
        const char* Text;
        const char* Told;
    } cases[] = {
        {kAreaColumn, "2000000", "Element 3: the area '2000000' is outside 0,0001 to 1000000 ft2."},
        {kAreaColumn + 3, "400", "Element 3 at 80 Hz: '400' is outside -50 to 300 dB."},
        {kAreaColumn, "-1", "An area cannot be negative: '-1'"},
    };
    for (const auto& t : cases) {
        // A new calculator for each case keeps one case's pending problem out of the next.
        TCompositeCalculator c;
        c.TypeCell(GridThirdOctave, t.Column, 3, t.Text, ',');
        const std::optional<TCellProblem> problem = c.TakePendingProblem();
        ASSERT_TRUE(problem) << t.Text;
        EXPECT_EQ(CellProblemText(*problem, ',', SetUnitSystem(1)).toStdString(), t.Told);
    }
}
