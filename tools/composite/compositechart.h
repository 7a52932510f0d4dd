// The calculator's chart on Qt Charts: the composite curve (green, with round points) and a
// curve per element in its own colour, drawn from the core's chart view, with a legend under
// the plot whose names stand whole on as many rows as the chart's width needs. A click on the
// chart is reported (the window toggles the element curves with it).
#pragma once

#include "compositeview.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QCategoryAxis;
class QChart;
class QChartView;
class QGraphicsTextItem;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace sorvo {

class TCompositeChart : public QObject {
    Q_OBJECT
public:
    explicit TCompositeChart(QChartView* view);

    void Plot(const TCompositeChartView& data, const QString& levelAxisTitle);

    QLineSeries* CompositeSeries() const { return composite_; }
    QLineSeries* ElementSeries(int line) const { return elements_[static_cast<size_t>(line)]; }
    bool LegendShows(const QLineSeries* series) const;
    // The legend's entries as it shows them, in the order of the series.
    QStringList LegendNames() const;
    double LevelAxisMaximum() const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLegend();
    void LayOutLegend();
    void ApplyMargins();
    void FitFrequencyLabels();

    QChartView* view_;
    QWidget* viewport_;
    QChart* chart_;
    QValueAxis* levelAxis_;
    QCategoryAxis* frequencyAxis_;
    QLineSeries* composite_;
    std::array<QLineSeries*, kCompositeLines> elements_{};
    QGraphicsTextItem* legend_;
    QString legendHtml_;
    int rightMargin_ = 2;
    int bottomMargin_ = 2;
    // Whether the composite (0) and each line (1..14) are in the legend.
    std::array<bool, kCompositeLines + 1> inLegend_{};
};

} // namespace sorvo
