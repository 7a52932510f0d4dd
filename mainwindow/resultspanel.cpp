#include "resultspanel.h"

#include "charttitle.h"
#include "numformat.h"
#include "ui_resultspanel.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>

#include <cmath>

namespace sorvo {

namespace {

QColor ColourOf(TColour bgr, int opacityPercent = 100) {
    QColor c(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    c.setAlphaF(opacityPercent / 100.0);
    return c;
}

constexpr int kMarkerSize = 7;
// A click shows the value of a point this close to it (pixels).
constexpr double kClickReach = 6;
// Level labels every 10 dB.
constexpr int kLevelStep = 10;

// The marker drawn at each point of a series.
QImage MarkerImage(const TChartSeriesStyle& style) {
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColourOf(style.Colour), 1));
    p.setBrush(ColourOf(style.Fill));
    const double e = kMarkerSize - 1;
    switch (style.Marker) {
    case TSeriesMarker::Circle:
        p.drawEllipse(QRectF(0.5, 0.5, e, e));
        break;
    case TSeriesMarker::Diamond: {
        const QPointF d[] = {
            {e / 2 + 0.5, 0.5}, {e + 0.5, e / 2 + 0.5}, {e / 2 + 0.5, e + 0.5}, {0.5, e / 2 + 0.5}};
        p.drawPolygon(d, 4);
        break;
    }
    case TSeriesMarker::DownTriangle: {
        p.setBrush(Qt::NoBrush);
        const QPointF t[] = {{0.5, 0.5}, {e + 0.5, 0.5}, {e / 2 + 0.5, e + 0.5}};
        p.drawPolygon(t, 3);
        break;
    }
    case TSeriesMarker::None:
        break;
    }
    return image;
}

Qt::PenStyle PenStyleOf(TSeriesPen pen) {
    switch (pen) {
    case TSeriesPen::Dotted:
        return Qt::DotLine;
    case TSeriesPen::Dashed:
        return Qt::DashLine;
    default:
        return Qt::SolidLine;
    }
}

// Replaces the categories of an axis; a label is kept only within the axis range. The first
// category starts just below the lower limit, so a label on the limit shows too.
void SetCategories(QCategoryAxis* axis, double min, double max,
                   const std::vector<TChartLabel>& labels) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setRange(min, max);
    axis->setStartValue(min - 1e-6);
    for (const TChartLabel& l : labels)
        if (l.Position >= min && l.Position <= max) axis->append(l.Text, l.Position);
}

// A label every 10 dB from the lower to the upper limit.
std::vector<TChartLabel> LevelLabels(double min, double max) {
    std::vector<TChartLabel> labels;
    const int first = static_cast<int>(std::ceil(min / kLevelStep)) * kLevelStep;
    for (int v = first; v <= max && labels.size() < 100; v += kLevelStep)
        labels.push_back({double(v), IntText(v)});
    return labels;
}

} // namespace

TResultsPanel::TResultsPanel(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<::Ui::TResultsPanel>()) {
    ui_->setupUi(this);
    BuildChart();
    ui_->PcResults->installEventFilter(this);
    // A caption set anew (another language, another font) asks the page for a new layout.
    ui_->TabSheet3->installEventFilter(this);
}

TResultsPanel::~TResultsPanel() = default;

// --- The results chart ----------------------------------------------------------------

void TResultsPanel::BuildChart() {
    chart_ = new QChart();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart_->setAnimationOptions(QChart::NoAnimation);
    levelAxis_ = new QCategoryAxis(chart_);
    levelAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    frequencyAxis_ = new QCategoryAxis(chart_);
    frequencyAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    frequencyAxis_->setRange(kChartAxisLeft, kChartAxisRight);
    // Small texts leave the plot most of the chart's height.
    QFont labels = chart_->font();
    labels.setPointSize(7);
    QFont titles = labels;
    for (QCategoryAxis* axis : {levelAxis_, frequencyAxis_}) {
        axis->setLabelsFont(labels);
        axis->setTitleFont(titles);
        axis->setTruncateLabels(false);
    }
    chart_->legend()->setFont(labels);
    chart_->addAxis(levelAxis_, Qt::AlignLeft);
    chart_->addAxis(frequencyAxis_, Qt::AlignBottom);

    const auto& styles = ChartSeriesStyles();
    for (size_t k = 0; k < kChartSeriesCount; ++k) {
        const TChartSeriesStyle& style = styles[k];
        QXYSeries* series = nullptr;
        if (style.Shape == TSeriesShape::Points) {
            auto* points = new QScatterSeries(chart_);
            points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            points->setMarkerSize(kMarkerSize);
            points->setColor(ColourOf(style.Fill));
            points->setBorderColor(ColourOf(style.Colour));
            series = points;
        } else {
            series = new QLineSeries(chart_);
            QPen pen(ColourOf(style.Colour, style.OpacityPercent), style.PenWidth,
                     PenStyleOf(style.Pen));
            series->setPen(pen);
        }
        if (style.Marker != TSeriesMarker::None) {
            series->setLightMarker(MarkerImage(style));
            series->setMarkerSize(kMarkerSize);
            series->setPointsVisible(true);
        }
        chart_->addSeries(series);
        series->attachAxis(levelAxis_);
        series->attachAxis(frequencyAxis_);
        series_[k] = series;
    }
    ui_->Chart1->setChart(chart_);
    ui_->Chart1->setRenderHint(QPainter::Antialiasing);
    ui_->Chart1->viewport()->installEventFilter(this);
    // The value a click showed goes with the next change of the plot area.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { HideChartValue(); });
}

void TResultsPanel::PlotChart(const TChartData& data) {
    HideChartValue();
    bool legendChanged = false;
    for (size_t k = 0; k < kChartSeriesCount; ++k) {
        const TChartSeriesData& d = data.Series[k];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(d.Points.size()));
        for (const TPlotPoint& p : d.Points) points.append(QPointF(p.X, p.Y));
        QXYSeries* series = series_[k];
        // Points replaced only when they moved: a replace repaints the plot.
        if (series->points() != points) series->replace(points);
        if (series->name() != d.Title) series->setName(d.Title);
        for (QLegendMarker* marker : chart_->legend()->markers(series))
            if (marker->isVisible() != d.InLegend) {
                marker->setVisible(d.InLegend);
                legendChanged = true;
            }
    }
    // The legend does not lay itself out again when an entry comes or goes: an entry shown
    // would be drawn over its neighbour until the next resize.
    if (legendChanged) chart_->legend()->layout()->invalidate();
    // Set only when it changed (FitVerticalTitle too): a new title repaints the chart.
    FitVerticalTitle(chart_, levelAxis_, data.LeftAxisTitle);
    if (frequencyAxis_->titleText() != data.BottomAxisTitle)
        frequencyAxis_->setTitleText(data.BottomAxisTitle);
    if (levelAxis_->min() != data.LeftAxisMin || levelAxis_->max() != data.LeftAxisMax ||
        levelAxis_->count() == 0)
        SetCategories(levelAxis_, data.LeftAxisMin, data.LeftAxisMax,
                      LevelLabels(data.LeftAxisMin, data.LeftAxisMax));
    if (frequencyAxis_->count() == 0)
        SetCategories(frequencyAxis_, kChartAxisLeft, kChartAxisRight, data.FrequencyLabels);
}

bool TResultsPanel::ChartLegendShows(int index) const {
    if (index < 0 || index >= kChartSeriesCount) return false;
    const auto markers = chart_->legend()->markers(series_[static_cast<size_t>(index)]);
    return !markers.isEmpty() && markers.first()->isVisible();
}

QImage TResultsPanel::ChartBitmap() const {
    return ui_->Chart1->grab().toImage();
}

QPointF TResultsPanel::ChartPointPosition(int series, int point) const {
    QXYSeries* s = series_[static_cast<size_t>(series)];
    const QPointF scene = chart_->mapToPosition(s->at(point), s);
    return QPointF(ui_->Chart1->mapFromScene(chart_->mapToScene(scene)));
}

bool TResultsPanel::ChartClickAt(QPointF position) {
    // The nearest point of the series drawn; a series out of sight is not clicked.
    int best = -1;
    int bestPoint = -1;
    double bestDistance = kClickReach;
    for (int k = 0; k < kChartSeriesCount; ++k) {
        const QXYSeries* s = series_[static_cast<size_t>(k)];
        if (!s->isVisible()) continue;
        for (int i = 0; i < s->count(); ++i) {
            const QPointF at = ChartPointPosition(k, i);
            const double distance = std::hypot(at.x() - position.x(), at.y() - position.y());
            if (distance < bestDistance) {
                best = k;
                bestPoint = i;
                bestDistance = distance;
            }
        }
    }
    HideChartValue();
    if (best < 0) return false;
    const double value = series_[static_cast<size_t>(best)]->at(bestPoint).y();
    // A stroke 13 pixels up from the click, the value above it.
    const QPointF scene = ui_->Chart1->mapToScene(position.toPoint());
    const QPen pen(QColor(0, 128, 0));
    valueStroke_ = new QGraphicsLineItem(QLineF(scene, scene - QPointF(0, 13)));
    valueStroke_->setPen(pen);
    valueStroke_->setZValue(100);
    chart_->scene()->addItem(valueStroke_);
    valueText_ = new QGraphicsSimpleTextItem(ChartPointText(value, decimalSeparator_));
    valueText_->setBrush(Qt::black);
    valueText_->setPos(scene + QPointF(-10, -25));
    valueText_->setZValue(101);
    chart_->scene()->addItem(valueText_);
    return true;
}

QString TResultsPanel::ChartValueShown() const {
    return valueText_ != nullptr ? valueText_->text() : QString();
}

void TResultsPanel::HideChartValue() {
    delete valueStroke_;
    delete valueText_;
    valueStroke_ = nullptr;
    valueText_ = nullptr;
}

// The chart's boxes stand in one row where the results pages are wide enough and in two rows
// of two otherwise, which leaves the chart more height on a small screen. In one row they
// may shrink, so that a window being narrowed can reach the width where they wrap.
void TResultsPanel::ArrangeChartBoxes() {
    QCheckBox* const boxes[] = {ui_->CBAutoscale, ui_->CbFlankingLimit, ui_->CBRefSpect,
                                ui_->CBRef2Spect};
    QGridLayout* grid = ui_->layout9;
    const QMargins margins = grid->contentsMargins();
    int need = margins.left() + margins.right();
    for (QCheckBox* box : boxes) need += box->sizeHint().width() + grid->horizontalSpacing();
    const bool oneRow = ui_->TabSheet3->width() >= need;
    if (chartBoxesInOneRow_ && *chartBoxesInOneRow_ == oneRow) return;
    chartBoxesInOneRow_ = oneRow;
    for (int i = 0; i < 4; ++i) {
        grid->removeWidget(boxes[i]);
        grid->addWidget(boxes[i], oneRow ? 0 : i / 2, oneRow ? i : i % 2);
        boxes[i]->setMinimumWidth(oneRow ? 1 : 0);
    }
    grid->removeItem(ui_->spacer8);
    grid->addItem(ui_->spacer8, 0, oneRow ? 4 : 2, oneRow ? 1 : 2, 1);
}

bool TResultsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->PcResults && event->type() == QEvent::Resize) ArrangeChartBoxes();
    if (watched == ui_->TabSheet3 && event->type() == QEvent::LayoutRequest) ArrangeChartBoxes();
    if (watched == ui_->Chart1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) ChartClickAt(mouse->position());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sorvo
