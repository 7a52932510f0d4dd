// What a showing of the export window decides: the light tick, the items of the partition
// type (the facing page keeps the user's), the descriptor and the two field texts.
#include "datasheetform.h"
#include "sontables.h"

#include <gtest/gtest.h>

using namespace sorvo;

namespace {

// The description always speaks of a wall, whatever the partition, so a test can see that it
// reaches the descriptor unchanged.
TDatasheetShown Shown(int partition, double constructionMass) {
    TDatasheetShown s;
    s.PartitionType = partition;
    s.ConstructionMass = constructionMass;
    s.Description = QStringLiteral("Wall: 1 x 12.5 mm Gypsum");
    return s;
}

} // namespace

TEST(DatasheetForm, ALightConstructionIsTickedAndAHeavyOneKeepsTheTick) {
    struct Case {
        double Mass;
        bool Before;
        bool After;
    };
    // The limit is 250, itself not light: 249.9 sets the tick, 250 leaves it as it was. A heavy
    // construction never clears a tick, as the rows with 250 and 400 and a tick before show.
    const Case cases[] = {{25, false, true}, {249.9, false, true}, {250, false, false},
                          {250, true, true}, {400, true, true},    {400, false, false}};
    for (const Case& c : cases) {
        TDatasheetChoices choices;
        choices.LightElement = c.Before;
        ApplyShown(Shown(PtWall, c.Mass), choices);
        EXPECT_EQ(choices.LightElement, c.After) << c.Mass << " " << c.Before;
    }
}

TEST(DatasheetForm, TheItemsFollowThePartitionType) {
    TDatasheetChoices choices;
    choices.TypeItem = 0;
    choices.SubTypeItem = 0;
    ApplyShown(Shown(4, 30), choices);
    EXPECT_STREQ(TypeItems()[choices.TypeItem], "Window");
    // "Single leaf" stands twice in the list, and both items give code 33, so the code is compared
    // and not the item's index.
    EXPECT_EQ(SONSubTypeCode(QString::fromLatin1(SubTypeItems()[choices.SubTypeItem])), 33);
    EXPECT_EQ(choices.Descriptor.toStdString(), "Wall: 1 x 12.5 mm Gypsum");
    // The same choices are used again: a second showing replaces the items of the first.
    ApplyShown(Shown(PtFloor, 300), choices);
    EXPECT_STREQ(TypeItems()[choices.TypeItem], "Roof");
    EXPECT_STREQ(SubTypeItems()[choices.SubTypeItem], "Floor");
}

TEST(DatasheetForm, TheFacingPageKeepsTheUsersItemsOrStartsAsAWall) {
    TDatasheetChoices fresh;
    // Partition 5 has no start items of its own, so untouched choices fall back to the wall's.
    ApplyShown(Shown(5, 2), fresh);
    EXPECT_STREQ(TypeItems()[fresh.TypeItem], "Wall");
    EXPECT_STREQ(SubTypeItems()[fresh.SubTypeItem], "Drywall");

    TDatasheetChoices chosen;
    // Items are list indexes, not codes: item 13 has code 14, because the list skips the blank
    // type.
    chosen.TypeItem = 13;    // Absorption
    chosen.SubTypeItem = 19; // With acoustic insulation
    ApplyShown(Shown(5, 2), chosen);
    EXPECT_EQ(chosen.TypeItem, 13);
    EXPECT_EQ(chosen.SubTypeItem, 19);
}

TEST(DatasheetForm, FieldTextsInTheUsersFormat) {
    // 27.25 is exact in binary, so this is a true half and shows that halves round up here.
    EXPECT_EQ(MassFieldText(27.25, ',').toStdString(), "27,3");
    EXPECT_EQ(MassFieldText(27.25, '.').toStdString(), "27.3");
    EXPECT_EQ(MassFieldText(0, ',').toStdString(), "0,0");
    // Metres become whole millimetres: 0.1385 m is 138.5 mm, shown as 139.
    EXPECT_EQ(ThicknessFieldText(0.1385, ',').toStdString(), "139");
    EXPECT_EQ(ThicknessFieldText(0, '.').toStdString(), "0");
}
