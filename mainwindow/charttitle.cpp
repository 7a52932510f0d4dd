#include "charttitle.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QStringList>

namespace sorvo {

namespace {

// The title broken into as few lines as fit `available` pixels each (at word breaks; a word
// longer than that keeps a line of its own), as rich text.
QString WrappedTitle(const QString& title, const QFontMetricsF& metrics, double available) {
    QStringList lines;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() &&
            metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= available)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines.append(word);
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
