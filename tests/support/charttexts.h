// What a reader sees wrong in a chart as it is drawn: a text Qt Charts shortened for want of
// room ("10…", "Bri..."), a text past the chart's edge, two labels of one axis over each other
// or closer than a blank, and a number on the level axis that is not a whole multiple of its
// step.
#pragma once

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineF>
#include <QStringList>
#include <QTextDocumentFragment>

#include <cmath>
#include <vector>

namespace sorvo::testing {

struct TChartText {
    QString Text;
    QRectF Box; // its letters in the scene (a text of one line), or its item's box
};

// Every text the chart shows: titles, axis labels and legend entries.
inline std::vector<TChartText> ChartTexts(QChartView& view) {
    std::vector<TChartText> texts;
    if (view.chart() == nullptr || view.chart()->scene() == nullptr) return texts;
    for (QGraphicsItem* item : view.chart()->scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->toPlainText().trimmed().isEmpty())
            continue;
        QRectF box = text->sceneBoundingRect();
        const QString plain = text->toPlainText();
        // A label of one line: its letters about the middle of its item, which adds the
        // document's margin. A text wrapped onto rows keeps its item's box.
        const QFontMetricsF fm(text->font());
        QSizeF size(fm.horizontalAdvance(plain), fm.height());
        if (std::fmod(std::abs(text->sceneTransform().map(QLineF(0, 0, 1, 0)).angle()), 180) > 45)
            size.transpose();
        if (!plain.contains(u'\n') && size.width() <= box.width() + 1 &&
            size.height() <= box.height() + 1)
            box = QRectF(box.center() - QPointF(size.width(), size.height()) / 2, size);
        texts.push_back({plain, box});
    }
    return texts;
}

// The faults of the chart as shown: shortened texts, labels that run together, and level
// labels off the multiples of `levelStep` (0: not checked).
inline QStringList ChartTextFaults(QChartView& view, double levelStep = 0) {
    QStringList faults;
    const std::vector<TChartText> texts = ChartTexts(view);
    const QRectF chart = view.chart()->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    for (const TChartText& t : texts) {
        if (t.Text.contains(QStringLiteral("...")) || t.Text.contains(QChar(0x2026)))
            faults << QStringLiteral("\"%1\" shortened").arg(t.Text);
        if (!chart.contains(t.Box)) faults << QStringLiteral("\"%1\" leaves the chart").arg(t.Text);
    }
    // The labels of each axis, as their items lay them out.
    for (QAbstractAxis* axis : view.chart()->axes()) {
        const bool horizontal = axis->orientation() == Qt::Horizontal;
        std::vector<TChartText> labels;
        const QRectF plot = view.chart()->plotArea();
        for (const TChartText& t : texts) {
            const bool below =
                t.Box.top() >= plot.bottom() - 1 && t.Box.bottom() < plot.bottom() + 40;
            const bool beside = t.Box.right() <= plot.left() + 1 && t.Box.left() > plot.left() - 60;
            if ((horizontal && below) || (!horizontal && beside)) labels.push_back(t);
        }
        // A blank's width between two labels of a row, as the eye needs it.
        constexpr double kGap = 3;
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const QRectF a = labels[i].Box.adjusted(-kGap / 2, 0, kGap / 2, 0);
                const QRectF b = labels[j].Box.adjusted(-kGap / 2, 0, kGap / 2, 0);
                // Labels of a row share their line; the axis title stands apart.
                const bool row = horizontal ? std::abs(a.center().y() - b.center().y()) < 4
                                            : std::abs(a.center().x() - b.center().x()) < 40;
                if (row && a.intersects(b))
                    faults << QStringLiteral("\"%1\" and \"%2\" run together")
                                  .arg(labels[i].Text, labels[j].Text);
            }
        if (horizontal || levelStep <= 0) continue;
        for (const TChartText& t : labels) {
            bool number = false;
            const double v = t.Text.toDouble(&number);
            if (number && std::fabs(v / levelStep - std::round(v / levelStep)) > 1e-9)
                faults << QStringLiteral("level label \"%1\" is no multiple of %2")
                              .arg(t.Text)
                              .arg(levelStep);
        }
    }
    return faults;
}

} // namespace sorvo::testing
