/*
 * Checks that a newly built core calculates its starting construction without error and classes it
 * as a single panel, printing messages and rating caption.
 */
#include "coretestenv.h"

#include <QDebug>

using namespace sorvo;
using namespace sorvo::testing;

TEST(FirstCalculation, DefaultWallHasARating) {
    TCoreFixture f;
    for (auto& m : f.Messages) qDebug() << m;
    ASSERT_TRUE(f.Calc()) << f.Effects.Messages.back().Text.toStdString();
    EXPECT_EQ(f.S().Results.ConstructionKind, KindSinglePanel);
    qDebug() << f.Effects.Presentation.Caption("TxtSTC") << f.S().Project.LayerRecords[0].Name.c_str();
}
