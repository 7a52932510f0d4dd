/*
 * Checks the form behind a dialog for a partition's sizes and its room: texts are typed into
 * fields by index, and Write turns them into a partition and a room or an error. Write is handed
 * the stored records again, so a field nobody typed in can keep its full stored value instead of
 * the rounded one on display. The tests cover that round trip, the minimum area rule with its
 * notices, unit conversion, and refusals, which can be read per field before Write and also make
 * Write return no value. A form keeps what was typed, so the looped cases build a fresh one.
 */
#include "paneldimensionsform.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Sizes carry more digits than the form shows: 2.7128 m reads "2.7". A value that went through its
// display text would come back changed and fail the exact comparisons.
TPartitionRecord Wall() {
    TPartitionRecord p;
    p.Height = 2.7128;
    p.Length = 4.04;
    p.FloorWidth = 3.333;
    p.FloorLength = 4.45;
    return p;
}

TSimpleRoom Room() {
    TSimpleRoom r;
    r.Volume = 50.123;
    // A different time in each band, so that writing one time to all of them by mistake shows up.
    for (int b = 0; b < kBandCount; ++b)
        r.ReverberationTimes[static_cast<size_t>(b)] = 0.3 + 0.01 * b;
    return r;
}

// Pass as p the record the form was built from; the default fits only forms built from Wall(). A
// refused Write is recorded as a failure but does not stop the test, which goes on with a default
// value.
TPanelDimensionsValue WriteOk(const TPanelDimensionsForm& f, QStringList* notices = nullptr,
                              const TPartitionRecord& p = Wall()) {
    const auto r = f.Write(p, Room(), notices);
    EXPECT_TRUE(r.Value) << r.Error.toStdString();
    return r.Value.value_or(TPanelDimensionsValue{});
}

} // namespace

// OK without changes: no size to 0.1 m, no flattened reverberation spectrum, no area rule for
// sizes the user did not enter.
TEST(PanelDimensionsForm, OkWithoutChangesKeepsSizeAndRoom) {
    TPartitionRecord tiny = Wall();
    // 0.5 x 0.5 m is 0.25 m2, far below the 1.2 m2 minimum. Had these sizes been typed, a notice
    // would follow and the floor would be enlarged.
    tiny.Height = tiny.Length = tiny.FloorWidth = tiny.FloorLength = 0.5;
    for (const auto& units : {Metric(), Imperial()}) {
        for (const TPartitionRecord& p : {Wall(), tiny}) {
            QStringList notices;
            const TPanelDimensionsForm f(p, Room(), units, '.');
            const TPanelDimensionsValue v = WriteOk(f, &notices, p);
            EXPECT_EQ(v.Partition, p);
            EXPECT_EQ(v.Room, Room());
            EXPECT_TRUE(notices.isEmpty());
        }
    }
    const TPanelDimensionsForm f(Wall(), Room(), Metric(), '.');
    EXPECT_EQ(f.Fields().Text(PdHeight), "2.7");
    EXPECT_EQ(f.Fields().Text(PdReverberationTime), "0.3"); // the 50 Hz band
    EXPECT_EQ(f.Fields().Text(PdVolume), "50.1");
}

TEST(PanelDimensionsForm, AreaRuleOfEnteredSizes) {
    struct Case {
        int a, b;
        const char *ta, *tb;
        bool notice;
        double va, vb;
    };
    // The limit itself passes: 1.0 x 1.2 gives no notice, while 1.0 x 1.15 = 1.15 m2 does. An
    // enlarged floor becomes 1.1 x 1.1 = 1.21 m2, just over the limit.
    const Case cases[] = {
        {PdHeight, PdLength, "1.0", "1.15", true, 1.0, 1.15}, // a wall keeps its size
        {PdHeight, PdLength, "1.0", "1.2", false, 1.0, 1.2},
        {PdFloorWidth, PdFloorLength, "1.0", "1.0", true, 1.1, 1.1}, // a floor is enlarged
        {PdFloorWidth, PdFloorLength, "1.2", "1.0", false, 1.2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ta) + " x " + c.tb);
        TPanelDimensionsForm f(Wall(), Room(), Metric(), '.');
        f.Fields().Type(c.a, c.ta);
        f.Fields().Type(c.b, c.tb);
        QStringList notices;
        const TPanelDimensionsValue v = WriteOk(f, &notices);
        EXPECT_EQ(notices,
                  c.notice ? QStringList{"Area should not be less than 1.2m2"} : QStringList{});
        const bool floor = c.a == PdFloorWidth;
        EXPECT_EQ(floor ? v.Partition.FloorWidth : v.Partition.Height, c.va);
        EXPECT_EQ(floor ? v.Partition.FloorLength : v.Partition.Length, c.vb);
    }
    // One side entered: the area of both counts.
    TPanelDimensionsForm f(Wall(), Room(), Metric(), '.');
    // 0.3 m beside the stored width of 3.333 m gives about 1.0 m2, so the width is replaced too
    // although nobody typed it.
    f.Fields().Type(PdFloorLength, "0.3");
    // No notice list is passed here; the floor must be enlarged all the same.
    const TPanelDimensionsValue v = WriteOk(f);
    EXPECT_EQ(v.Partition.FloorWidth, 1.1);
    EXPECT_EQ(v.Partition.FloorLength, 1.1);
}

TEST(PanelDimensionsForm, OneReverberationTimeForAllBands) {
    TPanelDimensionsForm f(Wall(), Room(), Metric(), '.');
    f.Fields().Type(PdReverberationTime, "0.8");
    const TPanelDimensionsValue v = WriteOk(f);
    for (double t : v.Room.ReverberationTimes) EXPECT_EQ(t, 0.8);
    // The volume stays at 50.123, not the displayed 50.1: typing the time must not rewrite the
    // room's other value.
    EXPECT_EQ(v.Room.Volume, Room().Volume);
}

TEST(PanelDimensionsForm, ImperialSizesAndRoom) {
    TPartitionRecord wall = Wall();
    // Wall()'s own 2.7128 m already reads 8.9 ft, so typing 8.9 would change nothing on display.
    // From 3 m, shown as 9.8 ft, it is a real edit.
    wall.Height = 3;
    TPanelDimensionsForm f(wall, Room(), Imperial(), '.');
    f.Fields().Type(PdHeight, "8.9");
    f.Fields().Type(PdVolume, "1000");
    const TPanelDimensionsValue v = WriteOk(f, nullptr, wall);
    EXPECT_DOUBLE_EQ(v.Partition.Height, 8.9 / 3.2808);
    EXPECT_DOUBLE_EQ(v.Room.Volume, 1000 / 35.3147);
}

TEST(PanelDimensionsForm, RefusesSizesAndRoomNotAboveZero) {
    for (int field :
         {PdHeight, PdLength, PdFloorWidth, PdFloorLength, PdVolume, PdReverberationTime}) {
        // Both texts also lie below the lower range limits, yet the message expected is the one
        // about zero, so that check has to win over the range message.
        for (const char* text : {"0", "-2"}) {
            TPanelDimensionsForm f(Wall(), Room(), Metric(), '.');
            f.Fields().Type(field, text);
            // Must be an ASSERT, as the next line dereferences the optional.
            ASSERT_TRUE(f.Refusal(field)) << field;
            EXPECT_TRUE(f.Refusal(field)->endsWith("must be greater than 0"));
            EXPECT_FALSE(f.Write(Wall(), Room(), nullptr).Value);
        }
    }
}

TEST(PanelDimensionsForm, OptionLabels) {
    EXPECT_EQ(TPanelDimensionsForm::SewellText(false, English()), "Sewell's correction disabled");
    EXPECT_EQ(TPanelDimensionsForm::SewellText(true, English()), "Sewell's correction enabled");
    EXPECT_EQ(TPanelDimensionsForm::EdgeDampingText(true, English()), "Edge damping enabled");
}

// A size, volume or time the project file could not hold again is refused, naming the field,
// the value and the range in the dialog's units; the record keeps its value.
TEST(PanelDimensionsForm, ValuesOutsideTheirRangesAreRefused) {
    struct Case {
        int Field;
        const char* Typed;
        bool Imperial;
        const char* Message; // empty: accepted
    };
    // Limits are inclusive: 100 m, 1 m3 and 0.01 s are accepted. In feet the limits are converted,
    // 100 m x 3.2808 = 328.08 ft. The typed text is quoted as entered, but the value set back to
    // is in display format, 4.04 m as "4.0".
    const Case cases[] = {
        {PdHeight, "500", false,
         "Height: 500 m is outside 0.01 to 100 m. It has been set back to 2.7 m."},
        {PdLength, "0.005", false,
         "Length: 0.005 m is outside 0.01 to 100 m. It has been set back to 4.0 m."},
        {PdFloorWidth, "101", false,
         "Width: 101 m is outside 0.01 to 100 m. It has been set back to 3.3 m."},
        {PdFloorLength, "400", true,
         "Length: 400 ft is outside 0.032808 to 328.08 ft. It has been set back to 14.6 ft."},
        {PdVolume, "200000", false,
         "Room volume: 200000 m3 is outside 1 to 100000 m3. It has been set back to 50.1 m3."},
        {PdReverberationTime, "150", false,
         "Reverberation time: 150 s is outside 0.01 to 100 s. It has been set back to 0.3 s."},
        {PdHeight, "100", false, ""},
        {PdVolume, "1", false, ""},
        {PdReverberationTime, "0.01", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        TPanelDimensionsForm f(Wall(), Room(), c.Imperial ? Imperial() : Metric(), '.');
        f.Fields().Type(c.Field, c.Typed);
        const std::optional<QString> refused = f.Refusal(c.Field);
        // No refusal becomes an empty string here, which equals the empty message of the accepted
        // cases.
        EXPECT_EQ(refused.value_or(QString()), QString::fromLatin1(c.Message));
        const auto r = f.Write(Wall(), Room(), nullptr);
        EXPECT_EQ(r.Value.has_value(), *c.Message == 0);
    }
}
