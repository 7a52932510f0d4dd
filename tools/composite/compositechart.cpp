#include "compositechart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>

namespace sorvo {

namespace {

// Colours of the element curves, one per line.
constexpr std::array<QRgb, kCompositeLines> kElementColours = {
    0xC00000, 0x0000C0, 0x800080, 0x008080, 0x808000, 0xFF8000, 0x404040,
    0xFF00FF, 0x00A0FF, 0x800000, 0x000080, 0x80A000, 0xA06040, 0x8080FF,
};

QList<QPointF> Points(const TCompositeSeriesView& s) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(s.Points.size()));
    for (const auto& [x, y] : s.Points) points.append(QPointF(x, y));
    return points;
}

} // namespace

TCompositeChart::TCompositeChart(QChartView* view) : QObject(view), view_(view) {
    chart_ = new QChart();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    QFont small = chart_->font();
    small.setPointSize(7);
    chart_->legend()->setFont(small);

    levelAxis_ = new QValueAxis(chart_);
    levelAxis_->setLabelFormat(QStringLiteral("%d"));
    levelAxis_->setLabelsFont(small);
    frequencyAxis_ = new QCategoryAxis(chart_);
    frequencyAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    frequencyAxis_->setLabelsFont(small);
    frequencyAxis_->setTruncateLabels(false);
    QFont titles = small;
    titles.setPointSize(8);
    levelAxis_->setTitleFont(titles);
    chart_->addAxis(levelAxis_, Qt::AlignLeft);
    chart_->addAxis(frequencyAxis_, Qt::AlignBottom);

    const auto add = [this](QLineSeries* s) {
        chart_->addSeries(s);
        s->attachAxis(levelAxis_);
        s->attachAxis(frequencyAxis_);
    };
    composite_ = new QLineSeries(chart_);
    composite_->setPen(QPen(QColor(0, 128, 0), 2));
    composite_->setPointsVisible(true);
    composite_->setMarkerSize(4);
    add(composite_);
    for (size_t i = 0; i < elements_.size(); ++i) {
        elements_[i] = new QLineSeries(chart_);
        elements_[i]->setPen(QPen(QColor(kElementColours[i]), 1));
        add(elements_[i]);
    }
    view_->setChart(chart_);
    view_->setRenderHint(QPainter::Antialiasing);
    // Kept: while the view is destroyed its viewport still sends events, and the view may no
    // longer be asked for it.
    viewport_ = view_->viewport();
    viewport_->installEventFilter(this);
}

void TCompositeChart::Plot(const TCompositeChartView& data, const QString& levelAxisTitle) {
    const auto show = [this](QLineSeries* series, const TCompositeSeriesView& v) {
        const QList<QPointF> points = Points(v);
        if (!(points.isEmpty() && series->count() == 0)) series->replace(points);
        const QString title = QString::fromStdString(v.Title);
        if (series->name() != title) series->setName(title);
        for (QLegendMarker* marker : chart_->legend()->markers(series)) {
            // A marker hidden when its name was laid out keeps an empty label once shown
            // again: the name is set anew to lay it out at its width.
            const bool shown = marker->isVisible();
            marker->setVisible(v.InLegend);
            if (v.InLegend && !shown) {
                series->setName(QString());
                series->setName(title);
            }
        }
    };
    show(composite_, data.Composite);
    for (size_t i = 0; i < elements_.size(); ++i) show(elements_[i], data.Elements[i]);

    if (levelAxis_->titleText() != levelAxisTitle) levelAxis_->setTitleText(levelAxisTitle);
    levelAxis_->setRange(data.LeftMin, data.LeftMax);
    levelAxis_->setTickCount(static_cast<int>((data.LeftMax - data.LeftMin) / 10) + 1);

    QStringList labels;
    for (const auto& [x, text] : data.FrequencyLabels) labels << QString::fromStdString(text);
    if (frequencyAxis_->categoriesLabels() != labels || frequencyAxis_->max() != data.BottomMax) {
        for (const QString& label : frequencyAxis_->categoriesLabels())
            frequencyAxis_->remove(label);
        frequencyAxis_->setRange(data.BottomMin, data.BottomMax);
        frequencyAxis_->setStartValue(data.BottomMin - 1e-6);
        for (const auto& [x, text] : data.FrequencyLabels)
            frequencyAxis_->append(QString::fromStdString(text), x);
    }
}

bool TCompositeChart::LegendShows(const QLineSeries* series) const {
    const auto markers = chart_->legend()->markers(const_cast<QLineSeries*>(series));
    return !markers.isEmpty() && markers.first()->isVisible();
}

double TCompositeChart::LevelAxisMaximum() const {
    return levelAxis_->max();
}

bool TCompositeChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit clicked();
    return QObject::eventFilter(watched, event);
}

} // namespace sorvo
