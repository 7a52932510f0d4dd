#include "charttitle.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QStringList>

namespace sorvo {

namespace {

// A word too long for a line, cut into parts that fit: a hyphen ends each part but the last
// where the word goes on with a letter of a script that hyphenates (not Han characters).
QStringList CutWord(const QString& word, const QFontMetricsF& metrics, double available) {
    QStringList parts;
    QString rest = word;
    while (metrics.horizontalAdvance(rest) > available && rest.size() > 1) {
        qsizetype n = rest.size() - 1;
        const auto part = [&](qsizetype length) {
            const bool hyphen = rest.at(length - 1).isLetter() && rest.at(length).isLetter() &&
                                rest.at(length).script() != QChar::Script_Han;
            return rest.left(length) + (hyphen ? QStringLiteral("-") : QString());
        };
        while (n > 3 && metrics.horizontalAdvance(part(n)) > available) --n;
        parts << part(n);
        rest = rest.mid(n);
    }
    parts << rest;
    return parts;
}

// The title broken into as few lines as fit `available` pixels each, as rich text: at blanks
// and after hyphens, and a word longer than a line where it must (CutWord).
QString WrappedTitle(const QString& title, const QFontMetricsF& metrics, double available) {
    // A side too short for a few letters (a chart not laid out yet) breaks no word.
    const bool cutWords = available >= metrics.horizontalAdvance(QStringLiteral("MMMMM"));
    QStringList lines;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The pieces of the word: after each hyphen it holds, then cut to the line.
        QStringList pieces;
        qsizetype from = 0;
        for (qsizetype i = 0; i < word.size(); ++i)
            if (word.at(i) == QLatin1Char('-') && i + 1 < word.size()) {
                pieces << word.mid(from, i + 1 - from);
                from = i + 1;
            }
        pieces << word.mid(from);
        bool startOfWord = true;
        for (const QString& piece : pieces)
            for (const QString& part :
                 cutWords ? CutWord(piece, metrics, available) : QStringList{piece}) {
                const QString joined =
                    lines.isEmpty()
                        ? part
                        : lines.last() + (startOfWord ? QStringLiteral(" ") : QString()) + part;
                if (!lines.isEmpty() && metrics.horizontalAdvance(joined) <= available)
                    lines.last() = joined;
                else
                    lines.append(part);
                startOfWord = false;
            }
    }
    for (QString& line : lines) line = line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

void Fit(QChart* chart, QAbstractAxis* axis, const QString& title) {
    const QFontMetricsF metrics(axis->titleFont());
    // A little room at the ends, as the chart keeps for a title.
    const double available = chart->plotArea().height() - 4;
    const QString text = available > 0 && metrics.horizontalAdvance(title) > available
                             ? WrappedTitle(title, metrics, available)
                             : title.toHtmlEscaped();
    if (axis->titleText() != text) axis->setTitleText(text);
}

} // namespace

void FitVerticalTitle(QChart* chart, QAbstractAxis* axis, const QString& title) {
    // One fitting per axis: the title it fits is kept on the axis.
    axis->setProperty("sorvoWholeTitle", title);
    if (!axis->property("sorvoTitleFitted").toBool()) {
        axis->setProperty("sorvoTitleFitted", true);
        QObject::connect(chart, &QChart::plotAreaChanged, axis, [chart, axis] {
            Fit(chart, axis, axis->property("sorvoWholeTitle").toString());
        });
    }
    Fit(chart, axis, title);
}

} // namespace sorvo
