// The report canvas: what it records, what it leaves out, and how the painting one lays out
// arcs from rays, hatches, text and clipped shapes on real pixels and on a PDF's page.
#include "numeric.h"
#include "paintercanvas.h"
#include "reportfixtures.h"
#include "reportfonts.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

// Draws on the report canvas and checks the result at two levels. The recording tests use a
// TRecordingCanvas and read back its operations and text measures; the painting tests send the
// same kind of calls through a TReportPainterCanvas to an image or a PDF and look at pixels or at
// the page's drawing operators. Pen, Brush and Font are state of the canvas that applies to the
// calls after it, so the order of settings and calls matters. ReportApp() comes before anything
// that needs a font or a painter.
TEST(ReportCanvas, TextureCodesNameTheBrushStyles) {
    const std::pair<int, TBrushStyle> cases[] = {
        {0, TBrushStyle::Solid},           {1, TBrushStyle::Clear},
        {2, TBrushStyle::Horizontal},      {3, TBrushStyle::Vertical},
        {4, TBrushStyle::ForwardDiagonal}, {5, TBrushStyle::BackwardDiagonal},
        {6, TBrushStyle::Cross},           {7, TBrushStyle::DiagonalCross},
        {-1, TBrushStyle::Clear},          {8, TBrushStyle::Clear},
    };
    for (const auto& [code, style] : cases) EXPECT_EQ(BrushStyleOfTexture(code), style) << code;
}

TEST(ReportCanvas, RecordsEachOperationWithTheStateItWasDrawnIn) {
    ReportApp();
    TRecordingCanvas c;
    c.Pen = {0x0000FF, 3, TPagePenStyle::Solid};
    c.Brush = {0x00FF00, TBrushStyle::Cross};
    c.Rectangle(10, 20, 30, 40);
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    c.LineTo(5, 6); // from where the last line ended
    c.Font.Size = 8;
    c.TextOut(7, 8, QStringLiteral("label"));
    // MoveTo adds no operation of its own: the rectangle, the two lines and the text make four.
    ASSERT_EQ(c.Ops().size(), 4u);
    EXPECT_EQ(c.Ops()[0].Box, (TPageBox{10, 20, 30, 40}));
    EXPECT_EQ(c.Ops()[0].Brush.Style, TBrushStyle::Cross);
    EXPECT_EQ(c.Ops()[0].Pen.Width, 3);
    EXPECT_EQ(c.Ops()[2].Points, (std::vector<QPoint>{{3, 4}, {5, 6}}));
    EXPECT_EQ(c.Ops()[3].Font.Size, 8);
    EXPECT_EQ(c.Ops()[3].Points.front(), QPoint(7, 8));
}

TEST(ReportCanvas, WhiteAndEmptyTextsAreLeftOut) {
    ReportApp();
    TRecordingCanvas c;
    c.Font.Colour = kPageWhite;
    c.TextOut(0, 0, QStringLiteral("hidden"));
    // Black again, so that emptiness alone can be the reason for leaving out the second text.
    c.Font.Colour = kPageBlack;
    c.TextOut(0, 0, QString());
    EXPECT_TRUE(c.Texts().empty());
}

TEST(ReportCanvas, TextIsMeasuredInPointsOnPaper) {
    ReportApp();
    TRecordingCanvas c;
    c.Font.Size = 10;
    // A 10 pt cell is about 1.15 em of 3.53 mm; twice the size, twice the width.
    EXPECT_NEAR(c.TextHeight(QStringLiteral("X")), 10 * kPageUnitsPerPoint * 1.15, 3);
    const int w10 = c.TextWidth(QStringLiteral("Sound Insulation"));
    c.Font.Size = 20;
    // Widths come back rounded to whole units. Doubling w10 doubles its error of up to 0.5, and
    // the new width adds another 0.5, so the two may differ by 1.5 without a fault; hence the
    // tolerance of 2.
    EXPECT_NEAR(c.TextWidth(QStringLiteral("Sound Insulation")), 2 * w10, 2);
}

TEST(ReportCanvas, TextThatMustFitIsWrittenSmallerThenShortened) {
    ReportApp();
    TRecordingCanvas c;
    c.Font.Size = 11;
    const QString text = QStringLiteral("Nom de fichier du projet");
    const int full = c.TextWidth(text);
    const QChar ellipsis(0x2026);
    // At 11 pt the text takes the full width, so 10/11 of it asks for about 10 pt, which is above
    // the smallest size of 9. Half the width would ask for about 5.5 pt, so there the text stops
    // shrinking and loses letters as well.
    const struct {
        int Width;
        double Smallest;
        bool Smaller;
        bool Shortened;
    } cases[] = {
        {full, 9, false, false},          // fits as it is
        {full * 10 / 11, 9, true, false}, // fits smaller
        {full / 2, 9, true, true},        // too long even at the smallest size
        {full / 2, 11, false, true},      // no smaller size allowed
    };
    for (const auto& k : cases) {
        c.ClearOps();
        c.TextOutFitted(100, 200, text, k.Width, k.Smallest);
        const std::vector<TPageOp> texts = c.Texts();
        ASSERT_EQ(texts.size(), 1u) << k.Width;
        const TPageOp& op = texts.front();
        // The half unit allows for rounding: the width given to the canvas is derived from a
        // rounded TextWidth, while PageTextAdvance gives the unrounded advance.
        EXPECT_LE(PageTextAdvance(op.Font, op.Text), k.Width + 0.5) << k.Width;
        EXPECT_EQ(op.Font.Size < 11, k.Smaller) << k.Width;
        EXPECT_GE(op.Font.Size, k.Smallest) << k.Width;
        EXPECT_EQ(op.Text.endsWith(ellipsis), k.Shortened) << k.Width;
        if (k.Shortened) {
            // Without its ellipsis the text must be a beginning of the original; trimming drops a
            // blank left at the cut.
            EXPECT_TRUE(text.startsWith(op.Text.chopped(1).trimmed())) << k.Width;
        }
        // A smaller text keeps the line's baseline; the canvas keeps its font.
        EXPECT_NEAR(op.Points.front().y() + PageTextAscent(op.Font), 200 + PageTextAscent(c.Font),
                    1);
        EXPECT_EQ(c.Font.Size, 11);
    }
    EXPECT_EQ(c.ElidedText(text, 0), QString()) << "no room, no text";
    const QString indented = QStringLiteral("    Element sound level contribution");
    const QString shortened = c.ElidedText(indented, c.TextWidth(indented) * 2 / 3);
    EXPECT_TRUE(shortened.startsWith(QStringLiteral("    Element"))) << "the indent stays";
    // With the ellipsis taken off, no blank may be left at the end: the cut goes back to the last
    // letter.
    EXPECT_FALSE(shortened.chopped(1).endsWith(' '));
    // This text has no blanks, so the cut has to fall between two characters of one unbroken run.
    const QString cjk = QString::fromUtf16(u"辦公室吸音天花板");
    const QString cut = c.ElidedText(cjk, c.TextWidth(cjk) / 2);
    EXPECT_TRUE(cut.endsWith(ellipsis));
    EXPECT_LE(c.TextWidth(cut), c.TextWidth(cjk) / 2);
}

// A canvas keeps the fonts it measured with; each font keeps its own widths and heights,
// however the measurements alternate between them.
TEST(ReportCanvas, EachFontIsMeasuredAsItsOwn) {
    ReportApp();
    TPageFont bold;
    bold.Bold = true;
    TPageFont underlined;
    underlined.Underline = true;
    TPageFont other;
    other.Name = QStringLiteral("Courier New");
    TPageFont big;
    big.Size = 22;
    const TPageFont fonts[] = {TPageFont{}, bold, underlined, other, big};
    const QString texts[] = {QStringLiteral("Wall 1"), QStringLiteral("WWWW iiii"),
                             QString::fromUtf16(u"日期")};
    TRecordingCanvas c;
    // In the second round each font comes up again after the four others have been used, so widths
    // kept under the wrong font would show.
    for (int round = 0; round < 2; ++round)
        for (const TPageFont& f : fonts)
            for (const QString& t : texts) {
                c.Font = f;
                EXPECT_EQ(c.TextWidth(t), RoundInt(PageTextAdvance(f, t)))
                    << f.Name.toStdString() << f.Bold << f.Underline << f.Size;
                EXPECT_EQ(c.TextHeight(t), RoundInt(PageTextCellHeight(f)));
            }
    c.Font = TPageFont{};
    const int regularWidth = c.TextWidth(QStringLiteral("WWWW iiii"));
    c.Font = bold;
    EXPECT_LT(regularWidth, c.TextWidth(QStringLiteral("WWWW iiii"))) << "bold is wider";
}

namespace {

// A page of 100 x 100 units painted at 4 pixels a unit.
struct TPaintedPage {
    QImage Image{400, 400, QImage::Format_RGB32};
    TPaintedPage() { Image.fill(Qt::white); }
    // Takes pixels, not page units: callers multiply a page position by 4. Half grey is the limit,
    // so a faint smoothed edge counts as white.
    bool Dark(int x, int y) const { return qGray(Image.pixel(x, y)) < 128; }
};

} // namespace

TEST(ReportPainterCanvas, ArcsRunCounterclockwiseBetweenRaysOfAFlatBox) {
    ReportApp();
    TPaintedPage page;
    {
        // The canvas is declared after the painter it draws with and so goes first; both are gone
        // at the end of the block, before the pixels are read.
        QPainter p(&page.Image);
        TReportPainterCanvas c(p, 4.0, 100, 100);
        c.Pen.Width = 1;
        // An absorber loop: the box is wider than high, the rays go through its right-hand
        // corners, so the loop is open towards +x.
        c.Arc({10, 20, 70, 70}, QPoint(70, 20), QPoint(70, 70));
    }
    // The box has its centre at (40, 45) and half-axes of 30 and 25 units. At 4 pixels a unit its
    // left end is at pixel x 40 and its top at y 80, and the diagonal point checked last is 85
    // pixels right of and 71 above the centre, at (245, 109).
    EXPECT_TRUE(page.Dark(40, 4 * 45)) << "the left end of the loop";
    EXPECT_TRUE(page.Dark(4 * 40, 81)) << "the top of the loop";
    EXPECT_FALSE(page.Dark(4 * 70 - 1, 4 * 45)) << "no arc at the open side";
    // The ray through the corner meets a flat ellipse at its parameter angle, not at 45
    // degrees: the top-right end of the arc is at about 0.71 of the half-width.
    EXPECT_TRUE(page.Dark(4 * 40 + RoundInt(4 * 30 * 0.707), 4 * 45 - RoundInt(4 * 25 * 0.707)));
}

TEST(ReportPainterCanvas, HatchLinesKeepThePageSpacingAtAnyResolution) {
    ReportApp();
    for (double k : {4.0, 8.0}) {
        QImage image(static_cast<int>(100 * k), static_cast<int>(100 * k), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TReportPainterCanvas c(p, k, 100, 100);
            // A white outline keeps the box's own edges from being counted as hatch lines.
            c.Pen.Colour = kPageWhite;
            c.Brush = {kPageBlack, TBrushStyle::Horizontal};
            c.Rectangle(0, 0, 70, 70);
        }
        // Count the hatch lines down the middle of the box.
        int lines = 0;
        // A line may be several pixels thick, more so at 8 pixels a unit, so only the step from
        // light to dark counts as a new line.
        bool inLine = false;
        for (int y = static_cast<int>(2 * k); y < static_cast<int>(68 * k); ++y) {
            const bool dark = qGray(image.pixel(static_cast<int>(35 * k), y)) < 160;
            if (dark && !inLine) ++lines;
            inLine = dark;
        }
        // The scan runs from unit 2 to unit 68, which is 66 units at either resolution. The
        // expected count therefore has no k in it; it may be one off, depending on where the first
        // line falls.
        EXPECT_NEAR(lines, 66 / kHatchStep, 1.0) << "pixels per unit " << k;
    }
}

TEST(ReportPainterCanvas, TextStandsBelowAndRightOfItsCorner) {
    ReportApp();
    TPaintedPage page;
    {
        QPainter p(&page.Image);
        TReportPainterCanvas c(p, 4.0, 100, 100);
        c.Font.Size = 14;
        c.TextOut(20, 30, QStringLiteral("HHH"));
    }
    // The starting values lie outside the image, so an unpainted page leaves top and left at 400
    // and fails their upper limits below.
    int top = 400, left = 400, bottom = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (page.Dark(x, y)) {
                top = std::min(top, y);
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
    // Capitals start a little under the cell's top and end at the baseline.
    EXPECT_GE(top, 4 * 30);
    EXPECT_LE(top, 4 * 30 + 4 * 14 * 3.53 * 0.3);
    EXPECT_GE(left, 4 * 20);
    EXPECT_LE(left, 4 * 20 + 20); // the glyph's side bearing
    // The em is about 198 pixels here, so the letters must be between about 128 and 148 pixels
    // high. H has no descender, which makes the lowest dark pixel the baseline.
    const double em = 4 * 14 * kPageUnitsPerPoint;
    EXPECT_GT(bottom - top, 0.65 * em) << "cap height";
    EXPECT_LT(bottom - top, 0.75 * em) << "cap height";
}

TEST(ReportPainterCanvas, AClipSetAfterATextIsInPageUnits) {
    ReportApp();
    TPaintedPage page;
    {
        QPainter p(&page.Image);
        TReportPainterCanvas c(p, 4.0, 100, 100);
        c.Font.Size = 30;
        c.Font.Angle = 90;
        // The turned text comes first on purpose: if its rotation or scale stayed on the painter,
        // the clip and the rectangle after it would land elsewhere.
        c.TextOut(90, 90, QStringLiteral("H"));
        c.SetClip({20, 20, 50, 50});
        c.Pen.Colour = kPageBlack;
        c.Brush = {kPageBlack, TBrushStyle::Solid};
        // Covers the whole page, so what turns black shows exactly where the clip lies.
        c.Rectangle(0, 0, 100, 100);
        c.ClearClip();
        c.TextOut(60, 5, QStringLiteral("H"));
        // The solid black brush is still set. The square covers 5 to 10 across and 60 to 65 down,
        // so (7, 62) is dark and (12, 67) stays white.
        c.Rectangle(5, 60, 10, 65);
    }
    EXPECT_TRUE(page.Dark(4 * 35, 4 * 35)) << "inside the clip";
    EXPECT_FALSE(page.Dark(4 * 15, 4 * 15)) << "outside the clip";
    EXPECT_FALSE(page.Dark(4 * 55, 4 * 55)) << "outside the clip";
    EXPECT_TRUE(page.Dark(4 * 7, 4 * 62)) << "a shape after a text stands where it is put";
    EXPECT_FALSE(page.Dark(4 * 12, 4 * 67));
}

TEST(ReportPainterCanvas, ShapesWhoseOutlineReachesIntoTheClipAreDrawn) {
    ReportApp();
    struct TCase {
        const char* Name;
        std::function<void(TReportCanvas&)> Draw;
        QPoint Inside; // page units, within the clip
    };
    // The pen is 12 wide and reaches 6 units to each side of a shape's path. The line at y 16 thus
    // covers 10 to 22 and enters the clip, which starts at 20, although its path stays outside;
    // the ellipse starts at 84 but its outline reaches up to 78, past the clip's end at 80. A
    // canvas that compared only the bare path with the clip would drop them.
    const TCase cases[] = {
        {"a wide line above the clip",
         [](TReportCanvas& c) {
             c.MoveTo(30, 16);
             c.LineTo(60, 16);
         },
         {45, 21}},
        {"a wide polyline left of the clip",
         [](TReportCanvas& c) {
             c.Polyline({{16, 30}, {16, 50}, {15, 60}});
         },
         {21, 40}},
        {"an ellipse just below the clip",
         [](TReportCanvas& c) { c.Ellipse(40, 84, 60, 95); },
         {50, 79}},
        {"a rectangle across the clip's corner",
         [](TReportCanvas& c) { c.Rectangle(5, 5, 22, 22); },
         {21, 21}},
    };
    for (const TCase& t : cases) {
        TPaintedPage page;
        {
            QPainter p(&page.Image);
            TReportPainterCanvas c(p, 4.0, 100, 100);
            c.SetClip({20, 20, 80, 80});
            c.Pen = {kPageBlack, 12, TPagePenStyle::Solid};
            // No filling, so only the outline can darken the point looked at.
            c.Brush.Style = TBrushStyle::Clear;
            t.Draw(c);
        }
        EXPECT_TRUE(page.Dark(4 * t.Inside.x(), 4 * t.Inside.y())) << t.Name;
        EXPECT_FALSE(page.Dark(4 * 10, 4 * 90)) << t.Name << ": the clip holds";
    }
}

TEST(ReportPainterCanvas, ShapesWhollyOutsideTheClipAreLeftOutOfThePdf) {
    ReportApp();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // 254 dots an inch are 10 a millimetre, so one dot of the writer is one page unit and the
        // canvas gets a scale of 1.
        writer.setResolution(254);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&writer);
        TReportPainterCanvas c(p, 1.0, 2100, 2970, &writer);
        c.SetClip({100, 100, 500, 500});
        c.Pen = {kPageRed, 3, TPagePenStyle::Solid};
        c.Brush = {kPageRed, TBrushStyle::Solid};
        // The ten ellipses start at x 600 and the clip ends at 500; a pen of 3 adds only 1.5, so
        // no part of them reaches the clip. The one drawn after them lies inside and must stay.
        for (int i = 0; i < 10; ++i) c.Ellipse(600 + 30 * i, 300, 620 + 30 * i, 320);
        c.Ellipse(300, 300, 320, 320);
        c.MoveTo(600, 200);
        c.LineTo(900, 200);
        c.ClearClip();
    }
    // The page's content, inflated: qUncompress takes a zlib stream after its length.
    const QByteArray pdf = buffer.data();
    // The page refers to its content by object number; that number leads to the object and its
    // stream.
    const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    const auto ref = contents.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(ref.hasMatch());
    const QByteArray object = ref.captured(1).toLatin1() + " 0 obj";
    // The 7 skips the word "stream" and its line end, so the packed bytes start right there.
    const qsizetype at = pdf.indexOf("stream\n", pdf.indexOf(object)) + 7;
    const QByteArray packed = pdf.mid(at, pdf.indexOf("endstream", at) - at);
    // The four bytes put in front are the expected length, big-endian, here 1 MiB. A stream that
    // cannot be unpacked gives an empty array, which the next check catches.
    const QByteArray page = qUncompress(QByteArray::fromHex("00100000") + packed);
    ASSERT_FALSE(page.isEmpty());
    // In a PDF "c" draws a curve and "l" a line. The ten outer ellipses would bring the curves to
    // 44, and filling and outlining the inner one separately would make them 8; the line outside
    // the clip would add a fifth "l".
    EXPECT_EQ(page.count(" c\n"), 4) << "one ellipse of four curves, filled and outlined at once";
    EXPECT_EQ(page.count(" l\n"), 4) << "the clip's rectangle, no line outside it:\n"
                                     << page.toStdString();
}
