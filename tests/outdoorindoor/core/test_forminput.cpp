// Reading the window's fields and cells back into the model.
#include "outdoorforminput.h"
#include "outdoorindoorfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace sorvo;

namespace {

// Checks ApplyFormInput, which reads the window's texts into the model of a calculator. A test
// fills a TOutdoorFormInput, passes it on with a unit system and the decimal separator, and then
// looks at the returned optional and the model. An empty optional means the whole input was taken;
// an error names the field, and for a band cell its row and column. The input is taken as a whole
// or not at all, so the refusal tests compare the model with a copy made before the call. Cell
// columns are not model slots: column 1 is slot 2 for octaves and slot 4 for third octaves.
TUnitSystem Metric() {
    return SetUnitSystem(0);
}

// The smallest input the tests start from. The area, the volume and the cells are left unset,
// which counts as not edited, so a test sets just the ones it is about. The three texts have no
// such state and are written to the model on success.
TOutdoorFormInput Texts() {
    TOutdoorFormInput in;
    in.Title = "Flat 3";
    in.Comment = "a\r\nb";
    in.Description = "Window";
    return in;
}

} // namespace

// The decimal and argument separators are the user's, as in every other field: the text
// never decides them.
TEST(OutdoorFormInput, AreaAndVolumeAreExpressionsInTheDisplayUnits) {
    // The same text goes into the area and the volume, so the results have to lie in both ranges;
    // the volume's lower limit of 1 is the tighter one. With a decimal comma the arguments of a
    // function are separated by a semicolon, with a decimal point by a comma. An empty or blank
    // text counts as 1.
    const struct {
        char Sep;
        const char* Text;
        double Metric;
    } cases[] = {{',', "2,5*4", 10.0},
                 {',', " 3 * (2,7 - 0,2) ", 7.5},
                 {',', "", 1.0},
                 {',', "  ", 1.0},
                 {',', "2,5*3,2", 8.0},
                 {',', "1,5+1,5", 3.0},
                 {',', "3,2*(2,7-0,2)", 8.0},
                 {',', "min(4;6)", 4.0},
                 {',', "max(2,5;3)", 3.0},
                 {',', "2,5e1", 25.0},
                 {'.', "2.5*4", 10.0},
                 {'.', " 3.2 * (2.7 - 0.2) ", 8.0},
                 {'.', "", 1.0},
                 {'.', "max(2,3)", 3.0},
                 {'.', "min(10,20)", 10.0},
                 {'.', "min(2.5, 4)", 2.5},
                 {'.', "2.5e1", 25.0}};
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        TOutdoorFormInput in = Texts();
        in.AreaText = QString::fromUtf8(t.Text);
        in.VolumeText = QString::fromUtf8(t.Text);
        const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), t.Sep);
        ASSERT_FALSE(error) << t.Sep << " " << t.Text << ": " << error->Message.toStdString();
        EXPECT_DOUBLE_EQ(c.Model.Facade[0].Area, t.Metric) << t.Sep << " " << t.Text;
        EXPECT_DOUBLE_EQ(c.Model.TheRoom.Volume, t.Metric) << t.Sep << " " << t.Text;
    }
    TOutdoorIndoorCalculator c;
    TOutdoorFormInput in = Texts();
    in.AreaText = "100";
    in.VolumeText = "353.147";
    ASSERT_FALSE(ApplyFormInput(c, in, SetUnitSystem(1), '.'));
    // 100 square feet come to about 9.29 m².
    EXPECT_NEAR(c.Model.Facade[0].Area, 100 / (3.2808 * 3.2808), 1e-12) << "square feet";
    // The volume has its own factor of 35.3147 cubic feet to the cubic metre. The cube of the
    // length factor 3.2808 is about 35.3134 and would give 10.0004, far outside the tolerance.
    EXPECT_NEAR(c.Model.TheRoom.Volume, 10.0, 1e-12) << "cubic feet";
}

// Every area and volume is one value in its range: an expression that gives several, or a
// value the calculation cannot use, is refused with a message and changes nothing.
TEST(OutdoorFormInput, AreasAndVolumesOutsideTheirRangesAreRefused) {
    // Each row spoils one of the two fields and gives the other a usable value, so the error must
    // point at the spoiled one. 1e-320 is greater than zero but far below the lower limits, so a
    // check for a positive number would not be enough to stop it.
    const struct {
        const char* Area;
        const char* Volume;
        TOutdoorInputError::Where Field;
        const char* Message;
    } cases[] = {
        {"1,2,3", "50", TOutdoorInputError::AreaField, "Unexpected value"},
        {"1;2", "50", TOutdoorInputError::AreaField, "'1;2' gives more than one value."},
        {"1,5;2", "50", TOutdoorInputError::AreaField, "gives more than one value"},
        {"1e-320", "50", TOutdoorInputError::AreaField,
         "The area of element 1: 9,99989E-321 m2 is outside 0,0001 to 1000000 m2."},
        {"-2", "50", TOutdoorInputError::AreaField, "The area of element 1: -2 m2 is outside"},
        {"1e7", "50", TOutdoorInputError::AreaField, "The area of element 1: 1E7 m2 is outside"},
        {"10", "0,5", TOutdoorInputError::VolumeField,
         "The room volume: 0,5 m3 is outside 1 to 100000 m3."},
        {"10", "1e-320", TOutdoorInputError::VolumeField, "The room volume: 9,99989E-321 m3"},
        {"10", "-50", TOutdoorInputError::VolumeField, "The room volume: -50 m3"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        const TOutdoorIndoorCalc before = c.Model;
        TOutdoorFormInput in = Texts();
        in.AreaText = QString::fromUtf8(t.Area);
        in.VolumeText = QString::fromUtf8(t.Volume);
        const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), ',');
        ASSERT_TRUE(error) << t.Area << " " << t.Volume;
        EXPECT_EQ(error->Field, t.Field) << t.Area << " " << t.Volume;
        EXPECT_TRUE(error->Message.contains(QString::fromUtf8(t.Message)))
            << t.Area << " " << t.Volume << ": " << error->Message.toStdString();
        // With a bad volume the area of 10 was readable, yet it must not reach the model either.
        EXPECT_EQ(c.Model, before) << t.Area << " " << t.Volume;
    }
    // An area of 0 leaves the element out; the range is shown in the unit typed.
    TOutdoorIndoorCalculator c;
    TOutdoorFormInput in = Texts();
    // Zero lies below the lower limit of 0.0001 m² but is accepted as a special case.
    in.AreaText = "0";
    ASSERT_FALSE(ApplyFormInput(c, in, Metric(), '.'));
    EXPECT_EQ(c.Model.Facade[0].Area, 0);
    in.AreaText = "0.0001";
    // The limit is converted for the message: 0.0001 m² times 3.2808 squared is 0.00107636 ft².
    // The typed 0.0001 is therefore too small in square feet, although the same figure in square
    // metres would just pass.
    const std::optional<TOutdoorInputError> feet = ApplyFormInput(c, in, SetUnitSystem(1), '.');
    ASSERT_TRUE(feet);
    EXPECT_TRUE(feet->Message.startsWith("The area of element 1: 0.0001 ft2 is outside 0.00107636"))
        << feet->Message.toStdString();
}

// A band value the calculation cannot use is refused, naming what it is and its band.
TEST(OutdoorFormInput, BandValuesOutsideTheirRangesAreRefused) {
    // The messages give the model's value, not the typed one: -1e308 in the loss row is reported
    // as an index of 1E308 dB, because the sign is turned before the range is checked.
    const struct {
        TOutdoorInputRow Row;
        const char* Text;
        const char* Message;
    } cases[] = {
        {TOutdoorInputRow::Incident, "9999",
         "The incident sound level at 250 Hz: 9999 dB is outside -50 to 200 dB."},
        {TOutdoorInputRow::MinusR, "-1e308", "The sound reduction index at 250 Hz: 1E308 dB"},
        {TOutdoorInputRow::MinusShape, "-500", "The facade shape level difference at 250 Hz"},
        {TOutdoorInputRow::ReverberationTimes, "0",
         "The reverberation time at 250 Hz: 0 s is outside 0.01 to 100 s."},
        {TOutdoorInputRow::ReverberationTimes, "1e-320", "The reverberation time at 250 Hz"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        const TOutdoorIndoorCalc before = c.Model;
        TOutdoorFormInput in = Texts();
        // Octave column 3 is 250 Hz, which the model keeps in slot 4.
        in.Cells[t.Row][3] = QString::fromUtf8(t.Text); // 250 Hz
        const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), '.');
        ASSERT_TRUE(error) << t.Text;
        EXPECT_EQ(error->Field, TOutdoorInputError::Cell);
        EXPECT_EQ(error->Row, t.Row);
        EXPECT_EQ(error->Column, 3);
        EXPECT_TRUE(error->Message.startsWith(QString::fromUtf8(t.Message)))
            << t.Text << ": " << error->Message.toStdString();
        EXPECT_EQ(c.Model, before) << t.Text;
    }
}

TEST(OutdoorFormInput, OnlyEditedFieldsAndCellsComeBack) {
    TOutdoorIndoorCalculator c;
    // These three values have more digits than a rounded display would show. If the fields nobody
    // edited were read back from their texts, 31.44 would turn into 31.4 and the calculation would
    // change without any input.
    c.Model.Facade[0].Area = 12.346;
    c.Model.Facade[0].R[4] = 31.44;
    c.Model.TheRoom.ReverberationTimes[3] = 0.45;
    TOutdoorFormInput in = Texts();
    // Octave columns run one behind the slots, so column 2 lands in slot 3.
    in.Cells[TOutdoorInputRow::MinusR][2] = "-28";      // slot 3
    // The shape row is negated as well: -3,5 is stored as a difference of 3.5.
    in.Cells[TOutdoorInputRow::MinusShape][1] = "-3,5"; // slot 2
    // Blanks around a number are ignored.
    in.Cells[TOutdoorInputRow::Incident][7] = " 62,5 "; // slot 8
    in.Cells[TOutdoorInputRow::ReverberationTimes][4] = "0,8";
    ASSERT_FALSE(ApplyFormInput(c, in, Metric(), ','));
    const TOutdoorIndoorCalc& m = c.Model;
    EXPECT_EQ(m.Title, "Flat 3");
    EXPECT_EQ(m.Comment, "a\r\nb");
    EXPECT_EQ(m.Facade[0].Description, "Window");
    EXPECT_EQ(m.Facade[0].Area, 12.346) << "an area not edited keeps its digits";
    EXPECT_EQ(m.Facade[0].R[4], 31.44);
    EXPECT_EQ(m.Facade[0].R[3], 28.0) << "the -R row is read negated";
    EXPECT_EQ(m.Facade[0].FacadeShapeLevelDifference[2], 3.5);
    EXPECT_EQ(m.Lpinc[8], 62.5);
    EXPECT_EQ(m.TheRoom.ReverberationTimes[3], 0.45);
    EXPECT_EQ(m.TheRoom.ReverberationTimes[5], 0.8);
}

TEST(OutdoorFormInput, TheCurrentElementAndTheBandWindowDecideWhereCellsGo) {
    TOutdoorIndoorCalculator c;
    // In third octaves the offset between column and slot is three: column 1 goes to slot 4 and
    // column 21 to slot 24.
    c.Model.Bandwidth = 1;
    c.CurrentElement = 3;
    TOutdoorFormInput in = Texts();
    in.Cells[TOutdoorInputRow::MinusR][1] = "-20";  // 50 Hz, slot 4
    in.Cells[TOutdoorInputRow::MinusR][21] = "-50"; // 5 kHz, slot 24
    // Counted on as a band, this column would fill slot 25 with 99; the cell is ignored without an
    // error.
    in.Cells[TOutdoorInputRow::MinusR][22] = "-99"; // the total column is no band
    ASSERT_FALSE(ApplyFormInput(c, in, Metric(), '.'));
    EXPECT_EQ(c.Model.Facade[3].R[4], 20);
    EXPECT_EQ(c.Model.Facade[3].R[24], 50);
    EXPECT_EQ(c.Model.Facade[3].R[25], 0);
    EXPECT_EQ(c.Model.Facade[3].Description, "Window");
    // The description follows the current element as the cells do, so the first element keeps its
    // empty one.
    EXPECT_EQ(c.Model.Facade[0].Description, "");
}

TEST(OutdoorFormInput, AFieldOrCellThatCannotBeReadChangesNothing) {
    // Spoil changes one text of an otherwise readable input. The cell case fails because of the
    // separator: the test runs with a decimal comma, and a cell takes a plain number, not an
    // expression.
    const struct {
        const char* Name;
        void (*Spoil)(TOutdoorFormInput&);
        TOutdoorInputError::Where Field;
        const char* Message;
    } cases[] = {
        {"area", [](TOutdoorFormInput& in) { in.AreaText = "3 m"; }, TOutdoorInputError::AreaField,
         "Unexpected token"},
        {"volume", [](TOutdoorFormInput& in) { in.VolumeText = "1/0"; },
         TOutdoorInputError::VolumeField, "no finite value"},
        {"cell",
         [](TOutdoorFormInput& in) { in.Cells[TOutdoorInputRow::ReverberationTimes][6] = "0.5"; },
         TOutdoorInputError::Cell, "'0.5' is not a valid floating point value"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        const TOutdoorIndoorCalc before = c.Model;
        TOutdoorFormInput in = Texts();
        // Two good edits go in with the bad one. Were they stored as soon as they were read, the
        // model would differ from its copy after the refusal. Spoil has to run after these lines,
        // since the area case replaces the 7.
        in.AreaText = "7";
        in.Cells[TOutdoorInputRow::Incident][1] = "60";
        t.Spoil(in);
        const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), ',');
        ASSERT_TRUE(error) << t.Name;
        EXPECT_EQ(error->Field, t.Field) << t.Name;
        EXPECT_TRUE(error->Message.contains(QString::fromUtf8(t.Message)))
            << t.Name << ": " << error->Message.toStdString();
        EXPECT_EQ(c.Model, before) << t.Name;
        // Row and column are compared for cell errors alone, as the other fields have no place in
        // the table.
        if (t.Field == TOutdoorInputError::Cell) {
            EXPECT_EQ(error->Row, TOutdoorInputRow::ReverberationTimes);
            EXPECT_EQ(error->Column, 6);
        }
    }
}

// The file is Windows-1252: each text field refuses a character it cannot keep (which the save
// would write as '?'), naming the field and the character, and changes nothing; Western
// European letters and the 1252 extras are taken.
TEST(OutdoorFormInput, ATextTheFileCannotKeepIsRefusedByField) {
    // Where a text holds several characters the file cannot keep, the message names the first one.
    // The last text has a character outside the 16-bit range, which QString stores as two units;
    // it must be reported as one character with its full code.
    const struct {
        const char* Text;
        const char* NotKept; // "" when taken
    } texts[] = {
        {"Fen\u00EAtre \u00E9t\u00E9, Stra\u00DFe \u20AC", ""},
        {"\u201EFenster\u201C \u2013 \u2122 \u0178", ""},
        {"Okno \u0142azienki", "'\u0142' (U+0142)"},
        {"\u7A97\u6236", "'\u7A97' (U+7A97)"},
        {"Vent \U0001F32C", "'\U0001F32C' (U+1F32C)"},
    };
    // A pointer to the member lets the same loop put each text into each of the three fields.
    const struct {
        const char* Name;
        std::string TOutdoorFormInput::*Field;
        TOutdoorInputError::Where Where;
        const char* Named;
    } fields[] = {
        {"title", &TOutdoorFormInput::Title, TOutdoorInputError::TitleField, "The title: "},
        {"comment", &TOutdoorFormInput::Comment, TOutdoorInputError::CommentField, "The comment: "},
        {"description", &TOutdoorFormInput::Description, TOutdoorInputError::DescriptionField,
         "The description of element 3: "},
    };
    for (const auto& f : fields) {
        for (const auto& t : texts) {
            TOutdoorIndoorCalculator c;
            // Elements are counted from 0 in the model and from 1 in the messages, so index 2 is
            // reported as element 3.
            c.CurrentElement = 2;
            const TOutdoorIndoorCalc before = c.Model;
            TOutdoorFormInput in = Texts();
            in.AreaText = "7";
            // The line break in front must be accepted in all three fields, and it puts the
            // character in question on the second line, so checking the first line alone would not
            // find it.
            in.*f.Field = std::string("Line 1\r\n") + t.Text;
            const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), ',');
            if (*t.NotKept == 0) {
                ASSERT_FALSE(error) << f.Name << ": " << error->Message.toStdString();
                // The check made before saving has to agree with the one made on input: a text
                // accepted here must not stop the save later.
                EXPECT_EQ(OutdoorIndoorFileProblem(c.Model), "") << f.Name << " " << t.Text;
                continue;
            }
            ASSERT_TRUE(error) << f.Name << " " << t.Text;
            EXPECT_EQ(error->Field, f.Where) << f.Name;
            EXPECT_EQ(error->Message.toStdString(),
                      std::string(f.Named) + "the outdoor-to-indoor file cannot keep " + t.NotKept +
                          ". Its texts keep Western European letters only.");
            EXPECT_EQ(c.Model, before) << f.Name << " " << t.Text;
        }
    }
}

// A text that means one thing in one locale and another in the other is refused, never taken
// one way silently: "1,250" is not 1.25 m3 with '.', nor "2.5" 2.5 (or 25) with ','.
TEST(OutdoorFormInput, ATextWithTheOtherLocalesSeparatorIsRefused) {
    // The separator of the other locale is refused wherever it stands, in a plain number, in a
    // product or between arguments. max(2.3) with a decimal comma could mean one argument or two,
    // so it is not guessed at.
    const struct {
        char Sep;
        const char* Text;
        const char* Message;
    } cases[] = {
        {'.', "1,250",
         "'1,250' is ambiguous: the decimal separator is '.' and ',' separates the "
         "arguments of a function."},
        {'.', "2,5*4", "'2,5*4' is ambiguous"},
        {'.', "min(10;20)", "'min(10;20)' is ambiguous"},
        {'.', "1;2", "'1;2' is ambiguous"},
        {',', "1.250",
         "'1.250' is ambiguous: the decimal separator is ',' and ';' separates the "
         "arguments of a function."},
        {',', "2,5*3.2", "'2,5*3.2' is ambiguous"},
        {',', "max(2.3)", "'max(2.3)' is ambiguous"},
    };
    for (const auto& t : cases) {
        // Both fields go through the same cases, and the message must begin with the name of the
        // one that held the text.
        for (const bool area : {true, false}) {
            TOutdoorIndoorCalculator c;
            const TOutdoorIndoorCalc before = c.Model;
            TOutdoorFormInput in = Texts();
            (area ? in.AreaText : in.VolumeText) = QString::fromUtf8(t.Text);
            const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), t.Sep);
            ASSERT_TRUE(error) << t.Sep << " " << t.Text;
            EXPECT_EQ(error->Field,
                      area ? TOutdoorInputError::AreaField : TOutdoorInputError::VolumeField);
            const QString field = area ? "The area of element 1: " : "The room volume: ";
            EXPECT_TRUE(error->Message.startsWith(field + QString::fromUtf8(t.Message)))
                << t.Sep << " " << t.Text << ": " << error->Message.toStdString();
            EXPECT_EQ(c.Model, before) << t.Text;
        }
    }
}

// Every message of a text the window cannot take names the field it stood in: the area of
// which element, the volume, or the row and the band of a cell.
TEST(OutdoorFormInput, AMessageNamesItsField) {
    // The standard matters for one name: the same bad cell of the shape row is called a facade
    // shape level difference with standard 0 and a shielding with standard 1. 6O ends in the
    // letter O and -3l in the letter l, and a cell is quoted as typed, minus sign included.
    const struct {
        int Standard;
        void (*Spoil)(TOutdoorFormInput&);
        const char* Message;
    } cases[] = {
        {0, [](TOutdoorFormInput& in) { in.AreaText = "abc"; },
         "The area of element 3: Unexpected token \"abc\" found at position 0."},
        {0, [](TOutdoorFormInput& in) { in.AreaText = "1e7"; },
         "The area of element 3: 1E7 m2 is outside 0.0001 to 1000000 m2."},
        {0, [](TOutdoorFormInput& in) { in.VolumeText = "abc"; },
         "The room volume: Unexpected token \"abc\" found at position 0."},
        {0, [](TOutdoorFormInput& in) { in.Cells[TOutdoorInputRow::Incident][2] = "6O"; },
         "The incident sound level at 125 Hz: '6O' is not a valid floating point value"},
        {0, [](TOutdoorFormInput& in) { in.Cells[TOutdoorInputRow::MinusR][4] = "-3l"; },
         "The sound reduction index at 500 Hz: '-3l' is not a valid floating point value"},
        {0, [](TOutdoorFormInput& in) { in.Cells[TOutdoorInputRow::MinusShape][1] = "x"; },
         "The facade shape level difference at 63 Hz: 'x' is not a valid floating point value"},
        {1, [](TOutdoorFormInput& in) { in.Cells[TOutdoorInputRow::MinusShape][1] = "x"; },
         "The shielding at 63 Hz: 'x' is not a valid floating point value"},
        {0,
         [](TOutdoorFormInput& in) { in.Cells[TOutdoorInputRow::ReverberationTimes][7] = "0,5"; },
         "The reverberation time at 4000 Hz: '0,5' is not a valid floating point value"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        c.CurrentElement = 2;
        c.Model.Standard = t.Standard;
        const TOutdoorIndoorCalc before = c.Model;
        TOutdoorFormInput in = Texts();
        t.Spoil(in);
        const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), '.');
        ASSERT_TRUE(error) << t.Message;
        // The whole message is compared, not just its beginning, so a change to the wording of
        // these errors has to be made here too.
        EXPECT_EQ(error->Message.toStdString(), t.Message);
        EXPECT_EQ(c.Model, before) << t.Message;
    }
}

// Levels, losses and level differences are taken as the file keeps them, to one decimal (and
// shown and calculated so); a reverberation time keeps its digits, as the file does. So a
// calculation saved and opened again calculates as before.
TEST(OutdoorFormInput, LevelsAreTakenAsTheFileKeepsThemAndTimesWithTheirDigits) {
    TOutdoorIndoorCalculator c;
    TOutdoorFormInput in = Texts();
    in.Cells[TOutdoorInputRow::Incident][1] = "62.45";
    // Rounding comes before the range check: 200.04 becomes 200.0 and just fits, while the
    // unrounded value would be above the limit of 200.
    in.Cells[TOutdoorInputRow::Incident][2] = "200.04"; // 200.0: within the range
    in.Cells[TOutdoorInputRow::MinusR][1] = "-31.44";
    // Negated, this is a loss of -0.04, which rounds to 0 before the check for a gain sees it.
    in.Cells[TOutdoorInputRow::MinusR][2] = "0.04"; // no gain: a loss of 0
    in.Cells[TOutdoorInputRow::MinusR][3] = "-28.05";
    in.Cells[TOutdoorInputRow::MinusShape][1] = "-2.25";
    in.Cells[TOutdoorInputRow::ReverberationTimes][1] = "0.45";
    in.Cells[TOutdoorInputRow::ReverberationTimes][2] = "0.04";
    in.Cells[TOutdoorInputRow::ReverberationTimes][3] = "1.234";
    ASSERT_FALSE(ApplyFormInput(c, in, Metric(), '.'));
    const TOutdoorIndoorCalc& m = c.Model;
    EXPECT_EQ(m.Lpinc[2], 62.5);
    EXPECT_EQ(m.Lpinc[3], 200);
    EXPECT_EQ(m.Facade[0].R[2], 31.4);
    EXPECT_EQ(m.Facade[0].R[3], 0);
    // A comparison with 0 also holds for negative zero, so the sign is checked separately.
    EXPECT_FALSE(std::signbit(m.Facade[0].R[3]));
    // Halves go away from zero: 28.05 gives 28.1, and the shape difference of 2.25 below gives
    // 2.3.
    EXPECT_EQ(m.Facade[0].R[4], 28.1);
    EXPECT_EQ(m.Facade[0].FacadeShapeLevelDifference[2], 2.3);
    EXPECT_EQ(m.TheRoom.ReverberationTimes[2], 0.45);
    EXPECT_EQ(m.TheRoom.ReverberationTimes[3], 0.04);
    EXPECT_EQ(m.TheRoom.ReverberationTimes[4], 1.234);
    // What the window took is what the file brings back.
    TFileRead<TOutdoorIndoorCalc> back =
        ParseOutdoorIndoorFile(OutdoorIndoorFileBytes(m), QStringLiteral("back.soz"));
    // Compared for exact equality over all slots, without a tolerance: a value the input had kept
    // with more decimals than the file would differ here.
    ASSERT_TRUE(back) << back.Error;
    EXPECT_EQ(back.Value->Lpinc, m.Lpinc);
    EXPECT_EQ(back.Value->Facade[0].R, m.Facade[0].R);
    EXPECT_EQ(back.Value->Facade[0].FacadeShapeLevelDifference,
              m.Facade[0].FacadeShapeLevelDifference);
    EXPECT_EQ(back.Value->TheRoom.ReverberationTimes, m.TheRoom.ReverberationTimes);
}

// The -R row shows the loss with its minus sign: a positive cell would be a gain, and is
// refused naming the element and the band.
TEST(OutdoorFormInput, APositiveCellOfTheLossRowIsRefusedByElementAndBand) {
    // Element is the index counted from 0, one less than the number in the message. The value is
    // quoted as a formatted number, not as typed: +300 appears as 300, and 0,5 keeps the comma of
    // the separator passed in.
    const struct {
        int Bandwidth;
        int Element;
        int Column;
        const char* Text;
        const char* Message;
    } cases[] = {
        {0, 0, 3, "40",
         "Element 1 at 250 Hz: 40 would be a negative sound transmission loss. The row takes the "
         "loss with a minus sign: -40 for a loss of 40 dB."},
        {1, 3, 21, "0,5", "Element 4 at 5000 Hz: 0,5 would be"},
        {0, 4, 7, "+300", "Element 5 at 4000 Hz: 300 would be"},
    };
    for (const auto& t : cases) {
        TOutdoorIndoorCalculator c;
        c.Model.Bandwidth = t.Bandwidth;
        c.CurrentElement = t.Element;
        const TOutdoorIndoorCalc before = c.Model;
        TOutdoorFormInput in = Texts();
        // A proper loss in the first band goes along with the bad cell and must not be stored when
        // that cell is refused. No case uses column 1 for its own text, so it is not overwritten.
        in.Cells[TOutdoorInputRow::MinusR][1] = "-30";
        in.Cells[TOutdoorInputRow::MinusR][t.Column] = QString::fromUtf8(t.Text);
        const std::optional<TOutdoorInputError> error = ApplyFormInput(c, in, Metric(), ',');
        ASSERT_TRUE(error) << t.Text;
        EXPECT_EQ(error->Row, TOutdoorInputRow::MinusR);
        EXPECT_EQ(error->Column, t.Column);
        EXPECT_TRUE(error->Message.startsWith(QString::fromUtf8(t.Message)))
            << error->Message.toStdString();
        EXPECT_EQ(c.Model, before);
    }
    // 0 and every loss are taken; the shape row keeps both signs.
    TOutdoorIndoorCalculator c;
    TOutdoorFormInput in = Texts();
    in.Cells[TOutdoorInputRow::MinusR][1] = "0";
    // A typed minus sign in front of zero makes no difference; both spellings are a loss of 0.
    in.Cells[TOutdoorInputRow::MinusR][2] = "-0";
    in.Cells[TOutdoorInputRow::MinusShape][3] = "2";
    ASSERT_FALSE(ApplyFormInput(c, in, Metric(), '.'));
    EXPECT_EQ(c.Model.Facade[0].R[2], 0);
    // A positive cell is allowed in the shape row and is stored negated, so 2 in column 3 becomes
    // -2 in slot 4.
    EXPECT_EQ(c.Model.Facade[0].FacadeShapeLevelDifference[4], -2);
}
