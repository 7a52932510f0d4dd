/*
 * Runs one calculation on the inputs the fixture starts with and checks the construction kind,
 * rating, caption and first layer it yields.
 */
#include "appstatefixture.h"

using namespace sorvo;
using namespace sorvo::testing;

TEST(FirstCalculation, TheStartUpConstructionIsASinglePanelWithItsRating) {
    TCoreFixture f;
    EXPECT_TRUE(f.Messages.isEmpty()) << f.Messages.join('\n').toStdString();
    ASSERT_TRUE(f.Calc());
    EXPECT_TRUE(f.Effects.Completed);
    EXPECT_TRUE(f.Effects.Messages.empty());
    EXPECT_EQ(f.S().Results.ConstructionKind, KindSinglePanel);
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingRw);
    // The caption starts with a blank, so a rating of 30 reads " Rw 30".
    EXPECT_EQ(f.Effects.Presentation.Caption(TControl::TxtSTC),
              QString::fromStdString(" Rw " + std::to_string(f.S().Results.Rating.RatingValue)));
    EXPECT_GT(f.S().Results.Rating.RatingValue, 15);
    EXPECT_EQ(f.S().Project.LayerRecords[0].Name, f.S().Lists.MaterialsTable.front().Name);
}
