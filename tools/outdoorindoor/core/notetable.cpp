#include "notetable.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvo {

TAlignedNote AlignNoteTable(const QString& note,
                            const std::function<double(const QString&)>& width) {
    TAlignedNote aligned{note, 0};
    QStringList lines = note.split(QLatin1Char('\n'));
    qsizetype first = lines.size();
    while (first > 0 && !lines[first - 1].trimmed().isEmpty()) --first;
    if (first == 0 || first == lines.size()) return aligned; // no table after an empty line

    // Each row: its label, then two blanks or more, then its value.
    static const QRegularExpression row(QStringLiteral("^(.*\\S)\\s{2,}(\\S.*)$"));
    struct TRow {
        QString Label;
        QString Value;
        qsizetype ValueAt = 0;
    };
    std::vector<TRow> rows;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = row.match(lines[i]);
        if (!m.hasMatch()) return aligned;
        rows.push_back({m.captured(1), m.captured(2), m.capturedStart(2)});
    }
    // Lined up already where each value stands as far in as its blanks say.
    const double blank = width(QStringLiteral(" "));
    const bool byBlanks = std::all_of(rows.begin(), rows.end(), [&](const TRow& r) {
        return std::abs(width(r.Label + QString(r.ValueAt - r.Label.size(), QLatin1Char(' '))) -
                        blank * static_cast<double>(r.ValueAt)) < 0.5;
    });
    if (byBlanks) return aligned;

    double widest = 0;
    for (const TRow& r : rows) widest = std::max(widest, width(r.Label));
    for (size_t i = 0; i < rows.size(); ++i)
        lines[first + static_cast<qsizetype>(i)] =
            rows[i].Label + QLatin1Char('\t') + rows[i].Value;
    aligned.Text = lines.join(QLatin1Char('\n'));
    aligned.TabStop = std::ceil(widest + 2 * blank);
    return aligned;
}

} // namespace sorvo
