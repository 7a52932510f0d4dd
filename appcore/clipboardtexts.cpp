/*
 * Builds the texts that result copies and table copies put on the clipboard; it returns strings
 * and leaves the clipboard itself to the caller. The third-octave and octave copies run one row
 * per band through Line and end with the lines RatingLines picks from the partition type and the
 * kind of rating. The Bastian copy holds levels alone, and GridRangeText knows nothing of results,
 * since it asks a callback for each cell. The builders do not test for a result themselves;
 * HasResultToCopy answers that.
 */
#include "clipboardtexts.h"

#include "numeric.h"
#include "numformat.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");

QString Line(const QString& name, const QString& value) {
    return name + kTab + value + kLineEnd;
}

// The range of C and Ctr after their names; the default range has a blank.
QString FreqRangeSuffix(int range) {
    switch (range) {
    case 1:
        return QStringLiteral(",50-5000");
    case 2:
        return QStringLiteral(",50-3150");
    case 3:
        return QStringLiteral(",100-5000");
    case 4:
        return QStringLiteral(",50-2500");
    default:
        return QStringLiteral(" ");
    }
}

QString CiRangeSuffix(int range) {
    return range == 1 ? QStringLiteral(",50-2500") : QStringLiteral(" ");
}

// The rating line and the adaptation terms of the rating the last calculation made: OITC
// with STC and C, Ctr with Rw for walls, ceilings and glazing; CI with Ln,w for floors;
// nothing else.
QString RatingLines(const TAppSettings& s, const TCalcOutput& output) {
    const TRatingState& r = output.Results.Rating;
    QString text = Line(r.RatingName, IntText(r.RatingValue));
    const std::uint8_t type = output.Calc.PartitionType;
    if (type == PtWall || type == PtCeiling || type == PtGlazing) {
        if (r.RatingKind == RatingSTC) {
            text += Line(QStringLiteral("OITC"), IntText(r.RatingOITC));
        } else if (r.RatingKind == RatingRw) {
            // The range becomes part of the name: range 1 gives the rows "C,50-5000" and
            // "Ctr,50-5000", the default range "C " and "Ctr ".
            const QString range = FreqRangeSuffix(r.RatedFreqRange);
            text += Line(QStringLiteral("C") + range, IntText(r.RatingC));
            text += Line(QStringLiteral("Ctr") + range, IntText(r.RatingCtr));
        }
    } else if (type == PtFloor && r.RatingKind == RatingLnw) {
        // The CI range is read from the settings, while that of C and Ctr comes from the rating
        // itself. RatingCI is rounded to a whole number before it is written.
        text +=
            Line(QStringLiteral("CI") + CiRangeSuffix(s.CiRange), IntText(RoundInt(r.RatingCI)));
    }
    return text;
}

QString Level(const TAppSettings& s, double value, int decimals) {
    return FixedText(value, decimals, s.DecimalSeparator, 7);
}

} // namespace

bool HasResultToCopy(const TCalcResults& results) {
    return results.HasResult;
}

QString NoResultToCopyMessage() {
    return QCoreApplication::translate("TForm1", "There is no result to copy.");
}

QString ThirdOctaveCopyText(const TAppSettings& s, const TCalcOutput& output,
                            const QString& description) {
    const char sep = s.DecimalSeparator;
    // An empty description still gets its line end, so the bands start on the second line either
    // way.
    QString text = description + kLineEnd;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        // One index serves BandCentres and ResultSpectrum, so both must keep the same band
        // numbering.
        const size_t i = static_cast<size_t>(b);
        text += Line(GeneralText(BandCentres[i], 4, sep),
                     Level(s, output.Results.ResultSpectrum[i], 1));
    }
    return text + RatingLines(s, output);
}

QString OctaveCopyText(const TAppSettings& s, const TCalcOutput& output) {
    const char sep = s.DecimalSeparator;
    QString text;
    for (size_t i = 2; i <= 8; ++i)
        text += Line(GeneralText(OctaveCentres[i], 4, sep),
                     Level(s, output.Results.ResultOctaves[i], 0));
    return text + RatingLines(s, output);
}

QString BastianCopyText(const TAppSettings& s, const TCalcResults& results) {
    QString text;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        text += Level(s, results.ResultSpectrum[static_cast<size_t>(b)], 1) + kTab;
    return text;
}

QString GridRangeText(int top, int left, int bottom, int right,
                      const std::function<QString(int, int)>& cell) {
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            // The tab goes before every cell but the first, so a row has no trailing tab.
            if (col > left) text += kTab;
            text += cell(row, col);
        }
        // Without this test, a range with `left` beyond `right` would give one blank line per row
        // instead of an empty text.
        if (left <= right) text += kLineEnd;
    }
    return text;
}

} // namespace sorvo
