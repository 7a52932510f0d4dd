// The levels chart of the outdoor-to-indoor window: the incident level, the room level and
// the shares of elements 1 to 5, by band.
#pragma once

#include "outdoorformtexts.h"

#include <QChartView>
#include <QLineSeries>

#include <array>

class QCategoryAxis;
class QValueAxis;

namespace sorvo {

class TOutdoorChart : public QChartView {
    Q_OBJECT
public:
    explicit TOutdoorChart(QWidget* parent = nullptr);

    // Titles of the axes and the seven series (the language's).
    void SetTitles(const QString& bottom, const QString& left,
                   const std::array<QString, kOutdoorSeriesCount>& series);
    void Show(const TOutdoorChartData& data);
    // Empties one series (an element whose results no longer hold).
    void ClearSeries(int series);
    const QLineSeries& Series(int series) const { return *series_[static_cast<size_t>(series)]; }
    double AxisMaximum() const;

    // Copies the chart to the clipboard as a picture (the user's command).
    void CopyToClipboard();

private:
    void FitLevelSteps();
    std::array<QLineSeries*, kOutdoorSeriesCount> series_{};
    QCategoryAxis* bandAxis_ = nullptr;
    QValueAxis* levelAxis_ = nullptr;
};

} // namespace sorvo
