// A calculation that fails says what it was calculating (the construction's model, the panel,
// the leak) and leaves the previous results.
#include "appstatefixture.h"
#include "inputcheck.h"

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

// Each case starts from a fresh fixture, calculates once successfully, breaks one input and
// calculates again. The second run must fail, signal the stop, end with a message that opens with
// the part at fault, and leave the result spectrum as the first run made it.
TEST(CalcErrors, AFailedCalculationSaysWhatItWasCalculating) {
    const struct {
        const char* what;
        std::function<void(TCoreFixture&)> setUp;
        const char* message;
    } cases[] = {
        {"a frame between panels without sheets",
         [](TCoreFixture& f) {
             f.Inputs.PcConstruction = PageFrame2;
             f.Inputs.Panel2InnerLayer = 0;
             f.Inputs.Panel2OuterLayer = 0;
             f.Inputs.Panel3InnerLayer = 1;
         },
         "The triple wall: Panel 2 has no sheets"},
        {"an elastic core with one skin",
         [](TCoreFixture& f) {
             f.Inputs.PcConstruction = PageFrame1;
             TLayerRecord& l = f.S().Project.LayerRecords[Panel2Inner];
             l.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
             l.Name = "One-sided";
             l.Core.T = 0.02;
             l.Core.SkinT2 = 0;
         },
         "The double wall: Panel 2 (One-sided): Division by zero"},
        {"a leak as large as the wall",
         [](TCoreFixture& f) {
             f.S().Project.PartitionHasLeaks = true;
             // The radius is in millimetres: 5000 gives a hole of about 78.5 m2, larger than the
             // wall.
             f.Inputs.apertureradiusedit = "5000";
         },
         "The leak: its area, "},
    };
    for (const auto& c : cases) {
        TCoreFixture f;
        ASSERT_TRUE(f.Calc());
        // A copy, since the next calculation works on the same results.
        const spectrum before = f.S().Results.ResultSpectrum;
        c.setUp(f);
        EXPECT_FALSE(f.Calc()) << c.what;
        EXPECT_TRUE(f.Effects.Stopped) << c.what;
        ASSERT_FALSE(f.Effects.Messages.empty()) << c.what;
        // Only the start is compared, so the leak's case leaves the text after "its area, " open.
        EXPECT_TRUE(f.Effects.Messages.back().Text.startsWith(c.message))
            << c.what << ": " << f.Effects.Messages.back().Text.toStdString();
        EXPECT_EQ(f.S().Results.ResultSpectrum, before) << c.what;
    }
}
