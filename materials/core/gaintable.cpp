#include "gaintable.h"

#include "floors.h"
#include "numtext.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

QStringView TrimControls(QStringView s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= ' ') ++b;
    while (e > b && s[e - 1].unicode() <= ' ') --e;
    return s.sliced(b, e - b);
}

} // namespace

std::vector<TGainPiece> GainPastePieces(const QString& text, int startRow, int rowCount) {
    std::vector<TGainPiece> pieces;
    // One walk over the text: a piece ends at the next tab or line feed, found as the walk
    // reaches it, so the work grows with the text however many tabs and lines it holds.
    const qsizetype size = text.size();
    int row = startRow;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size && row >= 0 && row < rowCount; ++i) {
        const QChar c = i < size ? text[i] : QChar(u'\n');
        if (c != u'\t' && c != u'\n') continue;
        // Trimmed as a view: only the pieces kept are copied.
        const QStringView piece = TrimControls(QStringView(text).sliced(start, i - start));
        if (!piece.isEmpty()) pieces.push_back({row, piece.toString()});
        start = i + 1;
        if (c == u'\n') ++row;
    }
    return pieces;
}

QString GainCopyText(const std::vector<QStringList>& rows) {
    QString out;
    for (const QStringList& cells : rows) out += cells.join('\t') + "\r\n";
    return out;
}

TGainChart GainChart(const spectrum& gain) {
    TGainChart chart;
    for (int row = 0; row < kGainRows; ++row)
        chart.Points.emplace_back(row + 1, gain[static_cast<std::size_t>(kGainFirstBand + row)]);
    for (int row = 1; row < kGainRows; row += 3) {
        const double centre = BandCentres[static_cast<std::size_t>(kGainFirstBand + row)];
        chart.Labels.emplace_back(row + 1, QString::fromStdString(FormatFixed(centre, 5, 0, '.')));
    }
    return chart;
}

TGainImprovement GainImprovement(const spectrum& gain, bool criteria) {
    TGainImprovement out;
    std::string text;
    out.Value = RateImpactImprovement(criteria ? kRatingIIC : kRatingLnw, gain, text);
    out.Text = QString::fromStdString(text);
    out.RowTitle = criteria ? QCoreApplication::translate("TMaterialsEditor", "Delta IIC")
                            : QCoreApplication::translate("TMaterialsEditor", "Delta Lw");
    return out;
}

} // namespace sorvo
