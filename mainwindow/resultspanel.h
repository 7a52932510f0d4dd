// Part of the main window: the results: rating panel, evaluation standard, octave table, the result
// pages and the second third-octave table. A Designer form whose controls the main window reads and
// fills by name. The results chart on the "Graph" page draws the chart data the core computes.
#pragma once

#include "chartdata.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QChart;
class QCategoryAxis;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QXYSeries;

namespace Ui {
class TResultsPanel;
}

namespace sorvo {

class TResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TResultsPanel(QWidget* parent = nullptr);
    ~TResultsPanel() override;

    ::Ui::TResultsPanel& Form() { return *ui_; }

    // The results chart: every series refilled from `data` (the value shown by a click goes).
    void PlotChart(const TChartData& data);
    // The decimal separator of the values a click shows.
    void SetDecimalSeparator(char sep) { decimalSeparator_ = sep; }
    // The chart as a bitmap of its current size.
    QImage ChartBitmap() const;
    // The series as drawn, for the tests: its points and whether its legend entry shows.
    const QXYSeries* ChartSeries(int index) const { return series_[static_cast<size_t>(index)]; }
    bool ChartLegendShows(int index) const;
    QCategoryAxis* ChartLevelAxis() const { return levelAxis_; }
    QCategoryAxis* ChartFrequencyAxis() const { return frequencyAxis_; }
    // The point value a click shows, empty when none is shown.
    QString ChartValueShown() const;
    // A click at `position` (pixels of the chart view): the nearest point of a series within
    // a few pixels shows its value. False when no point is that near.
    bool ChartClickAt(QPointF position);
    // Where a point of a series is drawn, in pixels of the chart view.
    QPointF ChartPointPosition(int series, int point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildChart();
    void HideChartValue();
    void ArrangeChartBoxes();

    std::unique_ptr<::Ui::TResultsPanel> ui_;
    QChart* chart_ = nullptr;
    std::array<QXYSeries*, kChartSeriesCount> series_{};
    QCategoryAxis* levelAxis_ = nullptr;
    QCategoryAxis* frequencyAxis_ = nullptr;
    std::optional<bool> chartBoxesInOneRow_;
    QGraphicsLineItem* valueStroke_ = nullptr;
    QGraphicsSimpleTextItem* valueText_ = nullptr;
    char decimalSeparator_ = '.';
};

} // namespace sorvo
