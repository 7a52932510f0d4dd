// Report kinds, their channels, the paper and the page constants.
#include "pagesetup.h"

#include <gtest/gtest.h>

using namespace sorvo;

// Checks the page setup functions through tables of fixed inputs and expected results, with no
// printer or report involved. A report's kind number gives its family and channel; the paper comes
// from a page's shape, a locale or a name, and in turn selects the page constants and size. The
// tests share no state and may run in any order.
TEST(PageSetup, EachKindHasItsFamilyAndChannel) {
    using F = TReportFamily;
    using C = TReportChannel;
    // Kinds 6 to 9 have no Pdf entry, so the channel can't be taken as kind modulo 3: 7 % 3 is 1,
    // the Pdf place among kinds 0 to 2, yet 7 is Display.
    const struct {
        int Kind;
        F Family;
        C Channel;
    } cases[] = {
        {0, F::Main, C::Printer},
        {1, F::Main, C::Pdf},
        {2, F::Main, C::Display},
        {3, F::Composite, C::Printer},
        {4, F::Composite, C::Pdf},
        {5, F::Composite, C::Display},
        {6, F::Materials, C::Printer},
        {7, F::Materials, C::Display},
        {8, F::OutdoorIndoor, C::Printer},
        {9, F::OutdoorIndoor, C::Display},
        {10, F::None, C::None},
        {255, F::None, C::None},
        {-1, F::None, C::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FamilyOfKind(c.Kind), c.Family) << c.Kind;
        EXPECT_EQ(ChannelOfKind(c.Kind), c.Channel) << c.Kind;
    }
}

TEST(PageSetup, ThePrintersPageShapeGivesThePaper) {
    // The shorter side over the longer decides: 210/297 is about 0.707 and gives A4, 215.9/279.4
    // about 0.773 and gives Letter. Exactly 0.74 is still A4, and a page of 0 by 0 falls back to
    // A4.
    const struct {
        double Width, Height;
        TPaper Paper;
    } cases[] = {
        {210, 297, TPaper::A4},
        {297, 210, TPaper::A4}, // landscape still gives its paper
        {215.9, 279.4, TPaper::Letter},
        {279.4, 215.9, TPaper::Letter},
        {0.74, 1, TPaper::A4},
        {0.7401, 1, TPaper::Letter},
        {0, 0, TPaper::A4},
        {216, 356, TPaper::A4}, // legal is narrow: A4
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaperOfPageShape(c.Width, c.Height), c.Paper) << c.Width << " x " << c.Height;
}

TEST(PageSetup, WithoutAPrinterTheLocaleChoosesThePaper) {
    // The language is English here and in the next check, so the territory alone must make the
    // difference.
    EXPECT_EQ(PaperOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)), TPaper::Letter);
    EXPECT_EQ(PaperOfLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)), TPaper::A4);
    EXPECT_EQ(PaperOfLocale(QLocale(QLocale::German, QLocale::Germany)), TPaper::A4);
}

TEST(PageSetup, PageConstantsFollowThePaper) {
    const TPageConstants a4 = PageConstantsOf(TPaper::A4);
    EXPECT_EQ(a4.X, 180);
    EXPECT_EQ(a4.PageDepthUnit, 300);
    EXPECT_EQ(a4.LetterLift, 0);
    const TPageConstants letter = PageConstantsOf(TPaper::Letter);
    EXPECT_EQ(letter.X, 240);
    EXPECT_EQ(letter.PageDepthUnit, 240);
    EXPECT_EQ(letter.LetterLift, 110);
    // The sizes are ten times the sides in the shape test: 215.9 becomes 2159.
    EXPECT_EQ(PaperWidth(TPaper::A4), 2100);
    EXPECT_EQ(PaperHeight(TPaper::A4), 2970);
    EXPECT_EQ(PaperWidth(TPaper::Letter), 2159);
    EXPECT_EQ(PaperHeight(TPaper::Letter), 2794);
}

TEST(PageSetup, PaperNames) {
    // The one variable runs through all three calls, so their order matters: each accepted name
    // must change it, and the refused one must leave the A4 set before it.
    TPaper p = TPaper::A4;
    EXPECT_TRUE(PaperFromName(QStringLiteral("LETTER"), p));
    EXPECT_EQ(p, TPaper::Letter);
    EXPECT_TRUE(PaperFromName(QStringLiteral("a4"), p));
    EXPECT_EQ(p, TPaper::A4);
    EXPECT_FALSE(PaperFromName(QStringLiteral("a3"), p));
    EXPECT_EQ(p, TPaper::A4);
}
