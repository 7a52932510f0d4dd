#include "compositechart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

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
    QFont small = chart_->font();
    small.setPointSize(7);
    // Qt's legend keeps to one row and shortens the names that do not fit it: the chart beside
    // the grid is narrow. The chart's own legend flows onto further rows instead.
    chart_->legend()->hide();
    legend_ = new QGraphicsTextItem(chart_);
    legend_->setFont(small);
    legend_->document()->setDocumentMargin(0);
    connect(chart_, &QChart::geometryChanged, this, [this] { LayOutLegend(); });

    levelAxis_ = new QValueAxis(chart_);
    levelAxis_->setLabelFormat(QStringLiteral("%d"));
    levelAxis_->setLabelsFont(small);
    frequencyAxis_ = new QCategoryAxis(chart_);
    frequencyAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    frequencyAxis_->setLabelsFont(small);
    frequencyAxis_->setTruncateLabels(false);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { FitFrequencyLabels(); });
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
    const auto show = [this](QLineSeries* series, const TCompositeSeriesView& v, size_t entry) {
        const QList<QPointF> points = Points(v);
        if (!(points.isEmpty() && series->count() == 0)) series->replace(points);
        const QString title = QString::fromStdString(v.Title);
        if (series->name() != title) series->setName(title);
        inLegend_[entry] = v.InLegend;
    };
    show(composite_, data.Composite, 0);
    for (size_t i = 0; i < elements_.size(); ++i) show(elements_[i], data.Elements[i], i + 1);
    ShowLegend();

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
        FitFrequencyLabels();
    }
}

bool TCompositeChart::LegendShows(const QLineSeries* series) const {
    if (series == composite_) return inLegend_[0];
    for (size_t i = 0; i < elements_.size(); ++i)
        if (series == elements_[i]) return inLegend_[i + 1];
    return false;
}

QStringList TCompositeChart::LegendNames() const {
    QStringList names;
    if (inLegend_[0]) names << composite_->name();
    for (size_t i = 0; i < elements_.size(); ++i)
        if (inLegend_[i + 1]) names << elements_[i]->name();
    return names;
}

// Each entry a square of its curve's colour and the name, kept together; between entries the
// rows may break.
void TCompositeChart::ShowLegend() {
    QStringList entries;
    const auto add = [&entries](const QLineSeries* series) {
        QString name = series->name().toHtmlEscaped();
        name.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        entries << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                       .arg(series->pen().color().name(), name);
    };
    if (inLegend_[0]) add(composite_);
    for (size_t i = 0; i < elements_.size(); ++i)
        if (inLegend_[i + 1]) add(elements_[i]);
    const QString html = entries.join(QStringLiteral("&nbsp;&nbsp; "));
    if (html != legendHtml_) {
        legendHtml_ = html;
        legend_->setHtml(html);
    }
    LayOutLegend();
}

// The legend across the chart's foot, the plot above it.
void TCompositeChart::LayOutLegend() {
    const QRectF r = chart_->rect();
    const bool empty = legend_->toPlainText().isEmpty();
    legend_->setVisible(!empty);
    legend_->setTextWidth(std::max<qreal>(1, r.width() - 8));
    const qreal height = empty ? 0 : legend_->boundingRect().height();
    legend_->setPos(r.left() + 4, r.bottom() - height - 2);
    bottomMargin_ = static_cast<int>(std::ceil(height)) + 4;
    ApplyMargins();
}

void TCompositeChart::ApplyMargins() {
    const QMargins margins(2, 2, rightMargin_, bottomMargin_);
    if (chart_->margins() != margins) chart_->setMargins(margins);
}

// The frequency labels read across while a blank stands between them, else up the axis: on
// a narrow chart "1000" and "2000" would run together. The last label, centred on the plot's
// end, keeps inside the chart.
void TCompositeChart::FitFrequencyLabels() {
    const QStringList labels = frequencyAxis_->categoriesLabels();
    const qreal span = frequencyAxis_->max() - frequencyAxis_->min();
    if (labels.size() < 2 || span <= 0) return;
    const QFontMetricsF fm(frequencyAxis_->labelsFont());
    qreal widest = 0;
    qreal closest = span;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        widest = std::max(widest, fm.horizontalAdvance(labels[i]));
        if (i > 0)
            closest = std::min(closest, frequencyAxis_->endValue(labels[i]) -
                                            frequencyAxis_->endValue(labels[i - 1]));
    }
    // The plot's width with the least margin, whatever the labels ask of it now: the choice
    // does not change with the margin it makes.
    const qreal width = chart_->plotArea().width() + rightMargin_ - 2;
    const int across = static_cast<int>(std::ceil(widest / 2)) + 2;
    const qreal room = closest / span * (width - across + 2);
    const bool fits = room >= widest + fm.horizontalAdvance(QLatin1Char(' '));
    const int angle = fits ? 0 : -90;
    if (frequencyAxis_->labelsAngle() != angle) frequencyAxis_->setLabelsAngle(angle);
    rightMargin_ = fits ? across : static_cast<int>(std::ceil(fm.height() / 2)) + 2;
    ApplyMargins();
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
