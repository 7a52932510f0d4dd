/*
 * Draws the main report's rating box, the incidence angle line above it, the warning below it, the
 * band table and the block that stands in for them when a leak is reported alone. DrawResults and
 * ResultsTop count from the same top, 950 less letterLift, so a change of that origin or of the
 * angle line's height has to be made in both. The functions pass state through the canvas: font
 * size, colour and pen width stay as the last step left them, so the order of the drawing steps
 * matters. Rating kinds or leak types without a case yield empty text or an early return, not an
 * error.
 */
#include "mainresults.h"
#include "uitexts_reportpages.h"
#include "uitexts_shared.h"

#include "numeric.h"
#include "numformat.h"
#include "reportsection.h"

#include <algorithm>
#include <numbers>

namespace sorvo {

namespace {

QString Int(long long value) {
    return IntText(value);
}

// The C and Ctr range texts of the range codes 1 to 3.
const char* const kRangeTexts[] = {"50-5000", "50-3150", "100-5000"};

// The words of `text` in lines no wider than `width` in the canvas's font; a word wider than
// a line (a sentence in a script without spaces) is broken between its characters.
QStringList WrappedLines(const TReportCanvas& canvas, const QString& text, int width) {
    QStringList lines;
    QString line;
    // Greedy filling: a piece joins the current line while the result still fits, otherwise the
    // line is stored and the piece starts the next one. An empty line takes its piece unmeasured,
    // so a single piece wider than the box still gets a line of its own.
    const auto add = [&](const QString& piece, const QString& joint) {
        const QString longer = line.isEmpty() ? piece : line + joint + piece;
        if (!line.isEmpty() && canvas.TextWidth(longer) > width) {
            lines << line;
            line = piece;
        } else {
            line = longer;
        }
    };
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (canvas.TextWidth(word) <= width) {
            add(word, QStringLiteral(" "));
            continue;
        }
        // The first character is joined with a space, so a broken word goes on in the line already
        // begun; the rest join without one. SkipEmptyParts keeps empty words out of the loop,
        // which front() relies on.
        add(QString(word.front()), QStringLiteral(" "));
        for (qsizetype i = 1; i < word.size(); ++i) add(QString(word.at(i)), QString());
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// Red text wrapped into the box, in the largest size from 8 down to 5 points that fits it;
// what the smallest size cannot hold is cut with an ellipsis.
void DrawWarningText(TReportCanvas& canvas, const TPageBox& box, const QString& text) {
    // The caller's font is kept whole and put back at the end, because both colour and size change
    // here.
    const TPageFont font = canvas.Font;
    canvas.Font.Colour = kPageRed;
    const int width = box.Right - box.Left;
    const int height = box.Bottom - box.Top;
    QStringList lines;
    int lineHeight = 0;
    // When no size fits, the loop ends with the lines and the line height of size 5, and the cut
    // below works on those. Lines must be wrapped anew at each size, since the widths change with
    // it.
    for (double size = 8; size >= 5; size -= 1) {
        canvas.Font.Size = size;
        lines = WrappedLines(canvas, text, width);
        lineHeight = canvas.TextHeight(text);
        if (lineHeight * lines.size() <= height) break;
    }
    const int room = lineHeight > 0 ? std::max(1, height / lineHeight) : 1;
    if (lines.size() > room) {
        lines = lines.mid(0, room);
        // The ellipsis goes on before the line is fitted to the width, so a last line that would
        // fit by itself still shows that text was cut.
        lines.last() = canvas.ElidedText(lines.last() + QStringLiteral(" …"), width);
    }
    for (int i = 0; i < lines.size(); ++i)
        canvas.TextOut(box.Left, box.Top + i * lineHeight, lines.at(i));
    canvas.Font = font;
}

} // namespace

QString RatingLineText(const TMainResultsInput& r) {
    const TRatingState& q = r.Rating;
    switch (q.RatingKind) {
    case RatingSTC:
    case RatingIIC:
        return q.RatingName + QStringLiteral("  ") + Int(q.RatingValue);
    case RatingRw:
    case RatingLnw:
        return q.RatingName + QStringLiteral("  ") + Int(q.RatingValue) + QStringLiteral(" dB");
    case RatingALevel:
        return r.RainLevelPrefix + q.RatingName + QStringLiteral("  ") + Int(q.RatingValue) +
               QStringLiteral("dB");
    case RatingNC:
    case RatingPNC:
    case RatingNR:
        // These ratings set the number directly after the name: an empty prefix, the name "NC" and
        // the value 35 give " NC35".
        return r.RainLevelPrefix + QStringLiteral(" ") + q.RatingName + Int(q.RatingValue);
    default:
        return {};
    }
}

void DrawResults(TReportCanvas& canvas, int rx, int x, int letterLift, const TMainResultsInput& r,
                 const TUiTexts& texts, char sep) {
    const TRatingState& q = r.Rating;
    // Top edge of the rating box; the other heights in this function are offsets from it.
    // ResultsTop repeats the formula.
    const int s = 950 - letterLift;
    canvas.Font.Size = 14;
    canvas.TextOut(rx, s + 20, RatingLineText(r));
    canvas.Font.Size = 11;

    // Prints one adaptation term: a large C, its subscript smaller, 30 to the right and 25 lower,
    // then the value at valueX. It expects font size 11 on entry and leaves it so for the next
    // term. valueX has to clear the subscript, which is why the long range texts need 175 instead
    // of 75.
    auto term = [&](int y, const QString& subscript, const QString& value, int valueX) {
        canvas.TextOut(rx, y, QStringLiteral("C"));
        canvas.Font.Size = 8;
        canvas.TextOut(rx + 30, y + 25, subscript);
        canvas.Font.Size = 11;
        canvas.TextOut(valueX, y, QStringLiteral("  ") + value + QStringLiteral(" dB"));
    };
    if (q.RatingKind == RatingSTC) {
        canvas.TextOut(rx, s + 120, QStringLiteral("OITC    ") + Int(q.RatingOITC));
    } else if (q.RatingKind == RatingRw) {
        // Code 0 prints plain C and Ctr with the values at rx + 75. Code 2 gives the subscripts
        // "50-3150" and "tr,50-3150" with the values at rx + 175; the code less one is the index
        // into kRangeTexts.
        QString range;
        QString comma;
        int valueX = rx; // a range without texts puts the values at the box's edge
        if (q.RatedFreqRange == 0) {
            valueX = rx + 75;
        } else if (q.RatedFreqRange >= 1 && q.RatedFreqRange <= 3) {
            range = QString::fromLatin1(kRangeTexts[q.RatedFreqRange - 1]);
            comma = QStringLiteral(",");
            valueX = rx + 175;
        }
        term(s + 95, range, Int(q.RatingC), valueX);
        term(s + 155, QStringLiteral("tr") + comma + range, Int(q.RatingCtr), valueX);
    } else if (q.RatingKind == RatingLnw) {
        const bool wide = r.CiRange == 1;
        term(s + 95, QStringLiteral("1") + (wide ? QStringLiteral(",50-2500") : QString()),
             Int(RoundInt(q.RatingCI)), wide ? rx + 175 : rx + 75);
    }

    // The angle is held in radians and printed in whole degrees: pi / 4 gives 45. The line stands
    // 45 above the box, the same distance that ResultsTop adds.
    if (r.TypeOfSoundField == 1)
        canvas.TextOutFitted(rx, s - 45,
                             texts.Shared->TxtIncidentAngle +
                                 FixedText(r.IncidentAngle * 180.0 / std::numbers::pi, 0, sep, 5),
                             canvas.PageWidth() - 60 - rx, 8);

    canvas.Pen.Width = 3;
    canvas.MoveTo(rx - 10, s);
    canvas.LineTo(rx + 320, s);
    canvas.LineTo(rx + 320, s + 220);
    canvas.LineTo(rx - 10, s + 220);
    canvas.LineTo(rx - 10, s);
    canvas.Pen.Width = 1;

    // Bands bounded at 0 dB: the warning under the box, above the construction text.
    if (!r.BoundedBandsWarning.isEmpty())
        DrawWarningText(canvas, {rx - 10, s + 240, canvas.PageWidth() - 60, s + 390},
                        r.BoundedBandsWarning);

    // The band table: 21 third-octave rows, the octaves beside their middle bands.
    const QString header = r.ResultSymbol + QStringLiteral("(dB)");
    canvas.TextOutFitted(x, s + 770, texts.Shared->TxtFrequencyHz, 290, 8);
    canvas.TextOut(x + 300, s + 770, header);
    canvas.TextOut(x + 440, s + 770, header);
    auto centred = [&](int centre, int y, const QString& text) {
        canvas.TextOut(centre - canvas.TextWidth(text) / 2, y, text);
    };
    // The row's height follows from the band index itself, not from its place in the table, so the
    // octaves below can be lined up by arithmetic.
    for (int i = kFirstShownBand; i <= kLastShownBand; ++i) {
        const int y = s + 630 + 50 * i;
        centred(x + 120, y, FixedText(BandCentres[static_cast<size_t>(i)], 0, sep));
        centred(x + 340, y, FixedText(r.ResultSpectrum[static_cast<size_t>(i)], 0, sep));
    }
    // Octave j shares the height of band 3j - 1: for j = 2 both formulas give s + 880. Changing
    // the row step of 50 means changing the 150 here and in the rules below as well.
    for (int j = 2; j <= 8; ++j)
        canvas.TextOut(x + 440, s + 580 + 150 * j,
                       FixedText(r.ResultOctaves[static_cast<size_t>(j)], 0, sep));

    canvas.Pen.Width = 3;
    canvas.MoveTo(x - 10, s + 755);
    canvas.LineTo(x + 620, s + 755);
    canvas.LineTo(x + 620, s + 1880);
    canvas.LineTo(x - 10, s + 1880);
    canvas.LineTo(x - 10, s + 755);
    canvas.MoveTo(x - 10, s + 820);
    canvas.LineTo(x + 620, s + 820);
    canvas.Pen.Width = 1;
    // Six rules, one after every three rows, part the seven octaves; the first, at s + 970, falls
    // between the rows at s + 930 and s + 980.
    for (int j = 1; j <= 6; ++j) {
        canvas.MoveTo(x - 10, s + 820 + 150 * j);
        canvas.LineTo(x + 620, s + 820 + 150 * j);
    }
}

QString LeakPositionWord(const TLeakReportInput& leak) {
    static const char* const kWords[] = {"Middle", "Edge", "Corner"};
    // The number of valid positions depends on the leak type: an aperture has all three words, a
    // slit only the first two. Item 2 is therefore "Corner" for an aperture and empty for a slit.
    const int positions = leak.LeakType == LeakAperture ? 3 : leak.LeakType == LeakSlit ? 2 : 0;
    if (leak.PositionItem < 0 || leak.PositionItem >= positions) return {};
    return QString::fromLatin1(kWords[leak.PositionItem]);
}

int ResultsTop(const TMainResultsInput& r, int letterLift) {
    const int s = 950 - letterLift;
    return r.TypeOfSoundField == 1 ? s - 45 : s;
}

void DrawLeakText(TReportCanvas& canvas, int x, int pageDepthUnit, int letterLift,
                  const TLeakReportInput& leak, const TUiTexts& texts, const TUnitSystem& units) {
    const double scale = kSectionScale;
    const int e = RoundInt((1 - 70) * scale + kSectionOriginY);
    // Turns a row k of the section drawing into a page height: k is counted from pageDepthUnit,
    // scaled, then shifted by e.
    auto Y = [&](int k) { return RoundInt((pageDepthUnit + k) * scale + e); };

    canvas.Font.Colour = kPageRed;
    canvas.Font.Size = 14;
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(RoundInt(150 * scale) + RoundInt(kSectionOriginX / 3),
                   RoundInt(pageDepthUnit / 2.0 * scale + e), QStringLiteral("Leak only"));
    canvas.Font.Colour = kPageBlack;
    canvas.Font.Size = 8;

    const QString position = LeakPositionWord(leak);
    canvas.Font.Size = 11;
    canvas.Font.Bold = true;
    canvas.Font.Underline = true;
    const int headingTop = 1350 - letterLift;
    canvas.TextOut(x, headingTop, texts.ReportPages->TxtSystemDescription);
    // The lines stand under the heading, as far apart as the section's rows k.
    const int first = headingTop + canvas.TextHeight(texts.ReportPages->TxtSystemDescription) + 10;
    // Only the difference of two Y values is used, so the section's own position drops out and
    // row(155) is exactly the first line under the heading.
    auto row = [&](int k) { return first + Y(k) - Y(155); };
    canvas.Font.Size = 8;
    canvas.Font.Bold = false;
    canvas.Font.Underline = false;

    const bool aperture = leak.LeakType == LeakAperture;
    // By now "Leak only" and the heading are drawn; an unknown type or model leaves just these on
    // the page.
    if (leak.LeakType != LeakAperture && leak.LeakType != LeakSlit) return;
    if (leak.Model != LeakModelGomperts && leak.Model != LeakModelMechel) return;
    const bool mechel = leak.Model == LeakModelMechel;
    const QString heading = QString::fromLatin1(mechel ? "Mechel" : "Gomperts") +
                            QString::fromLatin1(aperture ? " aperture" : " slit") +
                            QStringLiteral(" calculation");
    // The Gomperts aperture's sentence ends with a full stop, the others without.
    const QString stop = aperture && !mechel ? QStringLiteral(".") : QString();
    canvas.TextOut(x, row(155), heading);
    canvas.TextOut(x, row(190),
                   QStringLiteral("Leak at ") + position + QStringLiteral(" of panel") + stop);
    if (!mechel) return;
    if (leak.Sealed) {
        const QString unit = QString::fromStdString(units.SurfaceMassLabel);
        canvas.TextOut(x, row(225), leak.Mass1Label + QStringLiteral(": ") + leak.Mass1Text + unit);
        canvas.TextOut(x, row(260), leak.Mass2Label + QStringLiteral(": ") + leak.Mass2Text + unit);
    }
    // The infill shares row 190 with the position, further right, so it needs no row of its own
    // whether or not the two mass lines of a sealed leak are printed.
    canvas.TextOut(RoundInt(400 * scale), row(190),
                   texts.ReportPages->TxtInfill + QStringLiteral("  ") + leak.AbsorberText);
}

} // namespace sorvo
