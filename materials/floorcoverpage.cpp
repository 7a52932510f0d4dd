/*
 * Connects the floor-covering tab's gain table and chart to the editor. The constructor builds the
 * cells, the chart's single series and its two axes once; Refresh then refills them from the
 * current covering, and ApplyTexts sets the headings. Typing goes straight to the editor, while
 * finished edits and pastes go through `act_`. Values are not kept here: the table shows what the
 * editor holds, so a change becomes visible with the next Refresh.
 */
#include "floorcoverpage.h"
#include "uitexts_materials.h"
#include "uitexts_shared.h"

#include "entryfields.h"
#include "gaindelegate.h"
#include "gaintable.h"
#include "materialseditor.h"
#include "numtext.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <map>

namespace sorvo {

namespace {
constexpr int kImprovementRow = kGainRows; // the row after the bands
// The gain axis: fixed from -10 to 75 dB, labelled every 10 dB.
constexpr int kLevelMin = -10;
constexpr int kLevelMax = 75;
constexpr int kLevelStep = 10;
} // namespace

TFloorCoverPage::TFloorCoverPage(const TControls& controls, TMaterialsEditor& editor,
                                 std::function<void(const std::function<void()>&)> act,
                                 QObject* parent)
    : QObject(parent), c_(controls), editor_(editor), act_(std::move(act)) {
    QTableWidget* t = c_.Table;
    t->setColumnCount(2);
    // The extra row below the bands holds the single-number improvement.
    t->setRowCount(kGainRows + 1);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int row = 0; row <= kGainRows; ++row) {
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only the gain of a band can be typed. The band labels and the improvement row can be
            // selected, and so copied, but not edited.
            if (col == 1 && row < kGainRows) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            t->setItem(row, col, item);
        }
    }
    for (int row = 0; row < kGainRows; ++row) {
        const std::string_view label = BandLabel(kGainFirstBand + row);
        // A string view need not end in a null character, so its length is passed along.
        t->item(row, 0)->setText(QString::fromLatin1(label.data(), static_cast<int>(label.size())));
    }
    auto* delegate = new TGainDelegate(t);
    t->setItemDelegateForColumn(1, delegate);
    // Keystrokes skip `act_`, which would commit and refresh in the middle of typing; the check
    // comes with editingDone below.
    connect(delegate, &TGainDelegate::textEdited, this,
            [this](int row, const QString& text) { editor_.EditGainBand(row, text); });
    connect(delegate, &TGainDelegate::editingDone, this, [this](int row, const QString& text) {
        act_([this, row, text] { editor_.CommitGainBand(row, text); });
    });
    // The delegate sends the finished text before this signal, so the value is already committed
    // here. The current cell then moves down one band and stays put on the last: with 21 bands,
    // row 20 gives 21 < 21, which is false.
    connect(delegate, &TGainDelegate::enterPressed, this, [this](int row) {
        editor_.GainEnter();
        if (row + 1 < kGainRows) c_.Table->setCurrentCell(row + 1, 1);
    });
    c_.Edit->setCheckable(true);
    connect(c_.Edit, &QToolButton::toggled, this, [this] { SetEditTriggers(); });
    connect(c_.Copy, &QToolButton::clicked, this, [this] { Copy(); });
    connect(c_.Paste, &QToolButton::clicked, this, [this] { Paste(); });

    auto* chart = new QChart;
    chart->legend()->hide();
    // The series starts empty. Refresh and ApplyTexts fetch it and the axes with front(), so the
    // chart must keep exactly one series and one axis in each direction.
    chart->addSeries(new QLineSeries(chart));
    auto* x = new QCategoryAxis(chart);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The level axis labelled every 10 dB of its fixed range (a value axis divides the range
    // into equal parts: -10, 11.25, 32.5 ...).
    auto* y = new QCategoryAxis(chart);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(kLevelMin, kLevelMax);
    // A category reaches from the end of the one before it to its own value, so the first needs a
    // start just below -10 to have any width.
    y->setStartValue(kLevelMin - 1e-6);
    // The labels run -10, 0, 10 and so on to 70. The next would be 80, above the limit of 75, so
    // the top end has none.
    for (int level = kLevelMin; level <= kLevelMax; level += kLevelStep)
        y->append(QString::fromStdString(FormatInt(level)), level);
    // The labels are whole: a label is not cut to the room Qt Charts gives it (an eighth of
    // the axis), the octaves stand three bands apart.
    for (QCategoryAxis* axis : {x, y}) axis->setTruncateLabels(false);
    // The axes must belong to the chart before the series can be attached to them.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    chart->series().front()->attachAxis(x);
    chart->series().front()->attachAxis(y);
    c_.Chart->setChart(chart);
    c_.Chart->setRenderHint(QPainter::Antialiasing);
    // The chart only displays.
    c_.Chart->setInteractive(false);
    // `editable_` is still false, so the table starts closed to editing until Refresh allows it.
    SetEditTriggers();
}

void TFloorCoverPage::ApplyTexts() {
    const TUiTexts& t = editor_.Texts();
    const QString frequency = t.Shared->TxtFrequency + " (Hz)";
    const QString reduction = t.Materials->TxtReductionOfImpactSound2 + " (dB)";
    // The headings go in before the widths are set, since the size hint is measured from them.
    c_.Table->setHorizontalHeaderLabels({frequency, reduction});
    // Each column as wide as its heading in the language needs, at the least the usual width.
    const QHeaderView* header = c_.Table->horizontalHeader();
    for (int column = 0; column < 2; ++column)
        c_.Table->setColumnWidth(
            column, std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
    QChart* chart = c_.Chart->chart();
    chart->axes(Qt::Horizontal).front()->setTitleText(frequency);
    chart->axes(Qt::Vertical).front()->setTitleText(reduction);
}

void TFloorCoverPage::Refresh(bool editable) {
    // Stored first because SetEditTriggers reads it, both at the end of this method and whenever
    // the Edit button is toggled.
    editable_ = editable;
    const TFloorCoverEntry& e = editor_.FloorCover();
    const char sep = editor_.Format().Sep;
    QTableWidget* t = c_.Table;
    // An open cell editor keeps its own text over the item's.
    for (int row = 0; row < kGainRows; ++row)
        t->item(row, 1)->setText(
            GainText(e.ImpactSoundReduction[static_cast<std::size_t>(kGainFirstBand + row)], sep));
    const TGainImprovement improvement =
        GainImprovement(e.ImpactSoundReduction, editor_.Settings().Criteria);
    t->item(kImprovementRow, 0)->setText(improvement.RowTitle);
    t->item(kImprovementRow, 1)->setText(QString::fromStdString(FormatInt(improvement.Value)));
    c_.DeltaLw->setText(improvement.Text);
    // The colour set on an item also applies while the table is disabled, so the grey has to be
    // given explicitly.
    const QColor text = editable ? QColor(Qt::black) : QColor(128, 128, 128);
    for (int row = 0; row <= kGainRows; ++row) t->item(row, 1)->setForeground(text);
    t->setEnabled(editable);
    c_.Edit->setEnabled(editable);
    c_.Copy->setEnabled(editable);
    c_.Paste->setEnabled(editable);
    // A disabled Edit button keeps its checked state, so going from a read-only covering back to
    // an editable one restores the editing mode.
    SetEditTriggers();

    const TGainChart data = GainChart(e.ImpactSoundReduction);
    QChart* chart = c_.Chart->chart();
    auto* series = static_cast<QLineSeries*>(chart->series().front());
    QList<QPointF> points;
    for (const auto& [x, y] : data.Points) points.append(QPointF(x, y));
    series->replace(points);
    auto* x = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    // The old labels go first, because an axis ignores a label it already has and would leave it
    // at its old position. The loop runs over a returned copy, so removing does not disturb it.
    for (const QString& label : x->categoriesLabels()) x->remove(label);
    for (const auto& [pos, label] : data.Labels) x->append(label, pos);
    x->setRange(1, kGainRows);
}

// Cells open only when the covering is editable and the Edit button is down.
void TFloorCoverPage::SetEditTriggers() {
    c_.Table->setEditTriggers(editable_ && c_.Edit->isChecked()
                                  ? QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
}

void TFloorCoverPage::Copy() {
    const QList<QTableWidgetSelectionRange> ranges = c_.Table->selectedRanges();
    // With nothing selected the clipboard keeps its content.
    if (ranges.isEmpty()) return;
    // The table allows one contiguous selection, so the first range is the whole of it.
    const QTableWidgetSelectionRange r = ranges.front();
    std::vector<QStringList> rows;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int col = r.leftColumn(); col <= r.rightColumn(); ++col)
            cells << c_.Table->item(row, col)->text();
        rows.push_back(cells);
    }
    QApplication::clipboard()->setText(GainCopyText(rows));
}

void TFloorCoverPage::Paste() {
    // Without a current cell the row is -1, which becomes 0, the first band.
    const int row = std::max(0, c_.Table->currentRow());
    const QString text = QApplication::clipboard()->text();
    // Row and clipboard text are captured by value before `act_` runs, so what it does first
    // cannot change them.
    act_([this, row, text] { editor_.PasteGain(row, text); });
}

} // namespace sorvo
