#include "outdoorchart.h"

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

const std::array<QColor, kOutdoorSeriesCount> kColours = {
    QColor(200, 30, 30), QColor(20, 20, 160), QColor(0, 140, 60),  QColor(220, 130, 0),
    QColor(130, 0, 160), QColor(0, 150, 170), QColor(120, 100, 40)};

// Shows or hides the series' entry in the legend. A marker hidden when its name was laid out
// keeps an empty label once shown again: its name is set anew to lay it out at its width.
void ShowInLegend(QLegend& legend, QLineSeries& series, bool shown) {
    for (QLegendMarker* m : legend.markers(&series)) {
        if (shown && !m->isVisible()) {
            m->setVisible(true);
            const QString name = series.name();
            series.setName(QString());
            series.setName(name);
        } else {
            m->setVisible(shown);
        }
    }
}

} // namespace

TOutdoorChart::TOutdoorChart(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Small texts leave the plot most of the chart.
    QFont small = chart->font();
    small.setPointSize(7);
    QFont titles = small;
    titles.setPointSize(8);
    chart->legend()->setFont(small);
    bandAxis_ = new QCategoryAxis;
    bandAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    levelAxis_ = new QValueAxis;
    levelAxis_->setTickType(QValueAxis::TicksDynamic);
    levelAxis_->setTickAnchor(0);
    levelAxis_->setTickInterval(10);
    levelAxis_->setLabelFormat(QStringLiteral("%.0f"));
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{bandAxis_, levelAxis_}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(titles);
        axis->setTruncateLabels(false);
    }
    chart->addAxis(bandAxis_, Qt::AlignBottom);
    chart->addAxis(levelAxis_, Qt::AlignLeft);
    for (size_t i = 0; i < series_.size(); ++i) {
        series_[i] = new QLineSeries;
        QPen pen(kColours[i]);
        pen.setWidthF(i < 2 ? 2.0 : 1.3);
        series_[i]->setPen(pen);
        series_[i]->setPointsVisible(true);
        chart->addSeries(series_[i]);
        series_[i]->attachAxis(bandAxis_);
        series_[i]->attachAxis(levelAxis_);
    }
    setChart(chart);
    connect(chart, &QChart::plotAreaChanged, this, [this] { FitLevelSteps(); });
    setRenderHint(QPainter::Antialiasing);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr("Copy Graph to Clipboard"), this);
    connect(copy, &QAction::triggered, this, &TOutdoorChart::CopyToClipboard);
    addAction(copy);
}

void TOutdoorChart::SetTitles(const QString& bottom, const QString& left,
                              const std::array<QString, kOutdoorSeriesCount>& series) {
    bandAxis_->setTitleText(bottom);
    levelAxis_->setTitleText(left);
    for (size_t i = 0; i < series_.size(); ++i) series_[i]->setName(series[i]);
}

void TOutdoorChart::Show(const TOutdoorChartData& data) {
    for (const QString& label : bandAxis_->categoriesLabels()) bandAxis_->remove(label);
    // Third octaves are labelled at their octaves (63 Hz, 125 Hz, ...) to stay legible.
    const int step = data.BandLabels.size() > 7 ? 3 : 1;
    for (int i = step == 3 ? 1 : 0; i < data.BandLabels.size(); i += step)
        bandAxis_->append(data.BandLabels[i], i);
    bandAxis_->setStartValue(0);
    bandAxis_->setRange(-0.3,
                        std::max<double>(1, static_cast<double>(data.BandLabels.size()) - 0.7));
    double lowest = 0;
    for (size_t s = 0; s < series_.size(); ++s) {
        QList<QPointF> points;
        for (size_t i = 0; i < data.Series[s].size(); ++i) {
            points << QPointF(static_cast<double>(i), data.Series[s][i]);
            lowest = std::min(lowest, data.Series[s][i]);
        }
        series_[s]->replace(points);
        ShowInLegend(*chart()->legend(), *series_[s], data.InLegend[s]);
    }
    levelAxis_->setRange(10 * std::floor(lowest / 10), data.AxisMaximum);
    FitLevelSteps();
}

void TOutdoorChart::FitLevelSteps() {
    // Labels every 10 dB where the plot is tall enough for them, else every 20 dB: left to the
    // chart, labels that have no room are dropped unevenly (60, 50, 40, 20, 0).
    const double span = levelAxis_->max() - levelAxis_->min();
    const double height = chart()->plotArea().height();
    // A label takes its line and the margins the chart keeps around a text.
    const double label = QFontMetricsF(levelAxis_->labelsFont()).height() + 8;
    const double step = span > 0 && height > 0 && height * 10 / span < label ? 20 : 10;
    if (levelAxis_->tickInterval() != step) levelAxis_->setTickInterval(step);
}

void TOutdoorChart::ClearSeries(int series) {
    if (series >= 0 && series < kOutdoorSeriesCount) series_[static_cast<size_t>(series)]->clear();
}

double TOutdoorChart::AxisMaximum() const {
    return levelAxis_->max();
}

void TOutdoorChart::CopyToClipboard() {
    QApplication::clipboard()->setPixmap(grab());
}

} // namespace sorvo
