// The facade shape table, the source spectra and their calculator.
#include "facadeshapetable.h"
#include "noisecriteria.h"
#include "sourcespectra.h"

#include <gtest/gtest.h>

using namespace sorvo;

TEST(FacadeShapeTable, LooksUpByShapeLineOfSightAndAbsorption) {
    // An expected 0 or -1 here is a real table value, so "not found" needs its own result rather
    // than a special number.
    const struct {
        int Shape, LineOfSight, Absorption, Expected;
    } cases[] = {
        {1, 2, 2, 0}, {2, 0, 0, -1}, {3, 1, 2, 2}, {4, 1, 2, 3},  {5, 2, 2, 6},  {6, 1, 1, 1},
        {7, 2, 0, 2}, {8, 0, 2, 2},  {9, 1, 1, 4}, {10, 2, 1, 6}, {10, 1, 2, 7}, {10, 0, 0, 3},
    };
    for (const auto& t : cases)
        EXPECT_EQ(LookUpFacadeShapeLevelDifference(t.Shape, t.LineOfSight, t.Absorption),
                  t.Expected)
            << t.Shape << " " << t.LineOfSight << " " << t.Absorption;
    // One argument at a time lies outside the table (shapes 0 and 11, line of sight 3, absorption
    // -1). The lookup then returns an empty result, which tests false, whereas a found 0 still
    // holds a value.
    for (auto [shape, sight, absorption] : {std::tuple{0, 0, 0}, {11, 0, 0}, {1, 3, 0}, {1, 0, -1}})
        EXPECT_FALSE(LookUpFacadeShapeLevelDifference(shape, sight, absorption));
    // Shape 9 stands for two table codes, and the flag decides between 9 and 10. Shape 6 has one
    // code, so the flag changes nothing.
    EXPECT_EQ(FacadeShapeCode(9, true), 9);
    EXPECT_EQ(FacadeShapeCode(9, false), 10);
    EXPECT_EQ(FacadeShapeCode(6, false), 6);
}

TEST(SourceSpectra, EveryRowIsNormalisedToAboutZeroDBA) {
    for (int row = 0; row < kSourceSpectrumCount; ++row) {
        for (int bandwidth : {0, 1}) {
            // 100 dB(A) keeps every band away from exactly 0, which the A-weighting skips.
            const double total =
                SourceSpectrumTotal(SourceSpectrumLevels(100, row, bandwidth), bandwidth);
            EXPECT_NEAR(total, 100, 0.4) << StandardSourceSpectra[static_cast<size_t>(row)].Name
                                         << " bandwidth " << bandwidth;
        }
    }
}

// Octave levels occupy indices 2 to 8 of the spectrum, and the neighbouring entries 1 and 9 must
// stay 0. The first band is 65 + 7.9 = 72.9.
TEST(SourceSpectra, TrafficAt65dBAInOctaves) {
    const spectrum levels = SourceSpectrumLevels(65, 0, 0);
    const double expected[] = {72.9, 66.8, 63.3, 60.9, 60.7, 57.5, 52.7};
    for (int k = 2; k <= 8; ++k) EXPECT_NEAR(levels[static_cast<size_t>(k)], expected[k - 2], 1e-9);
    EXPECT_EQ(levels[1], 0);
    EXPECT_EQ(levels[9], 0);
    EXPECT_NEAR(SourceSpectrumTotal(levels, 0), 65.0, 0.05);
}

TEST(SourceSpectra, NoChoiceTakesThePinkRow) {
    // Row -1 means nothing was chosen. Third octaves occupy indices 4 to 24, which is 21 bands,
    // each here at 60 - 11 = 49.
    const spectrum levels = SourceSpectrumLevels(60, -1, 1);
    for (int b = 4; b <= 24; ++b) EXPECT_NEAR(levels[static_cast<size_t>(b)], 49.0, 1e-12);
    EXPECT_EQ(levels[3], 0);
    EXPECT_EQ(levels[25], 0);
    EXPECT_EQ(SourceSpectrumLevels(60, 8, 0), SourceSpectrumLevels(60, kPinkSourceSpectrum, 0));
}
