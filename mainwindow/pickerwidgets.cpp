/*
 * Ties each library picker's combo box to its own model and keeps the two in step with the lists
 * and the construction; two free functions at the end draw and retitle the improvement chart. Fill
 * loads the items, and the Show methods then find the construction's entry among them, so they
 * work on the rows of the last Fill. Code that selects a row blocks the box's signals and goes
 * through Select. A user's choice arrives in Activated, which settles the selection and then emits
 * Chosen. Boxes and models sit in two arrays under the same picker index.
 */
#include "pickerwidgets.h"

#include "charttitle.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QPalette>
#include <QSignalBlocker>
#include <QValueAxis>

namespace sorvo {

// --- Pickers ------------------------------------------------------------------------------

namespace {

// The characters a picker shows at the least.
constexpr int kPickerShownLength = 14;

} // namespace

TLibraryPickers::TLibraryPickers(const std::function<QComboBox*(TPicker)>& combo, QObject* parent)
    : QObject(parent) {
    for (TPicker p : AllPickers()) {
        QComboBox* box = combo(p);
        const auto k = static_cast<size_t>(p);
        combos_[k] = box;
        models_[k] = new TPickerModel(box);
        box->setModel(models_[k]);
        // A long library name does not widen the window: the picker shows what fits and its
        // list the whole names.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(kPickerShownLength);
        // Only the user's choice assigns; a selection set by code only recolours.
        connect(box, &QComboBox::activated, this, [this, p](int row) { Activated(p, row); });
        // Fires for any index change that is not blocked, the user's included; under a
        // QSignalBlocker, Select recolours instead.
        connect(box, &QComboBox::currentIndexChanged, this, [this, p] { UpdateColour(p); });
    }
}

void TLibraryPickers::Fill(const TWorkingLists& lists) {
    // Both arrays are indexed by the TLibraryList value, so the four lists must have the values 0
    // to 3. The item vectors are shared and constant: pickers of the same list are handed one
    // vector.
    std::array<std::shared_ptr<const std::vector<TPickerItem>>, 4> items;
    std::array<QString, 4> builtIn;
    for (TLibraryList list : {TLibraryList::Materials, TLibraryList::Glazing,
                              TLibraryList::Absorbers, TLibraryList::FloorCoverings}) {
        const auto k = static_cast<size_t>(list);
        items[k] = std::make_shared<const std::vector<TPickerItem>>(LibraryItems(lists, list));
        builtIn[k] = BuiltInText(lists, list);
    }
    // The facing picker leaves out the absorbers that stand for an empty cavity.
    const auto facing = std::make_shared<const std::vector<TPickerItem>>(
        PickerItems(lists, TPicker::CbFacingMaterialNew));
    for (TPicker p : AllPickers()) {
        const auto k = static_cast<size_t>(PickerList(p));
        const auto& pickerItems = p == TPicker::CbFacingMaterialNew ? facing : items[k];
        QComboBox* box = Combo(p);
        // Silences the box, not its model, so the box still follows the change of items.
        QSignalBlocker block(box);
        Model(p).SetItems(pickerItems);
        // A combo box shows its placeholder only at index -1, which is what Select gets below when
        // the list offers nothing.
        box->setPlaceholderText(builtIn[k]);
        Select(p, pickerItems->empty() ? -1 : 0);
    }
    generation_ = lists.Generation;
}

void TLibraryPickers::ShowConstruction(const TAppState& s) {
    for (TPicker p : AllPickers()) ShowConstructionEntry(s, p);
}

void TLibraryPickers::ShowConstructionLayers(const TAppState& s) {
    // A negative PickerLayer marks a picker that belongs to no layer; it is left as it is.
    for (TPicker p : AllPickers())
        if (PickerLayer(p) >= 0) ShowConstructionEntry(s, p);
}

void TLibraryPickers::ShowConstructionEntry(const TAppState& s, TPicker p) {
    TPickerModel& model = Model(p);
    QComboBox* box = Combo(p);
    QSignalBlocker block(box);
    // The present selection goes in as a hint and must be read before the own item changes, since
    // it decides between several entries of one name.
    const int slot = SlotOfConstruction(s.Lists, s.Project, p, SelectedSlot(p));
    if (slot != kOwnEntry) {
        // Removed before the row is looked up, so that the row counts in the final set of items.
        model.SetOwnItem(std::nullopt);
        Select(p, model.RowOfSlot(slot));
        return;
    }
    const QString name = ConstructionEntryText(s.Project, p);
    const TLibraryList list = PickerList(p);
    // Both conditions are needed: once the list offers entries, a construction with the built-in
    // name gets an own item like any other unlisted name.
    if (OfferedCount(s.Lists, list) == 0 && name == BuiltInText(s.Lists, list)) {
        // The built-in entry: no item, its name as the picker's text.
        model.SetOwnItem(std::nullopt);
        Select(p, -1);
        return;
    }
    model.SetOwnItem(name);
    // The own item is the last row: after five list items the count is 6 and its row is 5.
    Select(p, model.rowCount() - 1);
}

void TLibraryPickers::ShowOwnEntry(TPicker p, const QString& name) {
    QSignalBlocker block(Combo(p));
    Model(p).SetOwnItem(name);
    Select(p, Model(p).rowCount() - 1);
}

int TLibraryPickers::SelectedSlot(TPicker p) const {
    return Model(p).SlotAt(Combo(p)->currentIndex()).value_or(kOwnEntry);
}

// Chosen goes out last, when the own item is gone and the row is selected, so a receiver that asks
// SelectedSlot gets the new choice. Removing the own item does not shift `row`, because list items
// come before it.
void TLibraryPickers::Activated(TPicker p, int row) {
    TPickerModel& model = Model(p);
    const std::optional<int> slot = model.SlotAt(row);
    if (slot && *slot != kOwnEntry && model.HasOwnItem()) {
        // The construction no longer holds its own entry: its item goes.
        QSignalBlocker block(Combo(p));
        model.SetOwnItem(std::nullopt);
        Select(p, row);
    }
    emit Chosen(p, slot.value_or(kOwnEntry));
}

void TLibraryPickers::Select(TPicker p, int row) {
    Combo(p)->setCurrentIndex(row);
    // Called directly because callers block the box's signals, and because a refill can put
    // another item at an unchanged index, which raises no signal.
    UpdateColour(p);
}

void TLibraryPickers::UpdateColour(TPicker p) {
    QComboBox* box = Combo(p);
    const QColor colour = Model(p).CustomAt(box->currentIndex()) ? Qt::blue : Qt::black;
    QPalette palette = box->palette();
    // Leaves the palette alone when both roles already have the colour, which spares the box a
    // needless palette change.
    if (palette.color(QPalette::Text) == colour && palette.color(QPalette::ButtonText) == colour)
        return;
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    box->setPalette(palette);
}

// --- Improvement chart --------------------------------------------------------------------

void DrawDeltaLnChart(QChartView* view, const std::vector<TChartPoint>& points,
                      const QString& leftTitle) {
    if (view == nullptr) return;
    QChart* chart = view->chart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, hence the delete; removeAllSeries deletes the
    // series itself.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->legend()->hide();
    auto* series = new QLineSeries;
    auto* bottom = new QCategoryAxis;
    bottom->setRange(0, 21);
    bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Starts below the axis, so a first point at X = 0 is kept. Only neighbours are compared, so
    // points of equal X must follow each other.
    double lastX = -1;
    for (const TChartPoint& pt : points) {
        // A labelled point and the third-octave point of its band coincide: one vertex.
        if (pt.X != lastX) series->append(pt.X, pt.Y);
        lastX = pt.X;
        // Points beyond 21 get no label. The category axis takes labels only in rising X and only
        // once each.
        if (!pt.Label.trimmed().isEmpty() && pt.X <= 21) bottom->append(pt.Label, pt.X);
    }
    auto* left = new QValueAxis;
    left->setRange(-5, 50);
    // Whole labels every 10 dB from 0: the narrow chart has room for them, not for fractions.
    left->setTickType(QValueAxis::TicksDynamic);
    // With the range -5 to 50 the ticks fall on 0, 10, 20, 30, 40 and 50; the anchor keeps them
    // from counting from -5.
    left->setTickAnchor(0);
    left->setTickInterval(10);
    left->setLabelFormat(QStringLiteral("%.0f"));
    // Small texts, so that the labels and the title fit the side column.
    QFont labels = chart->font();
    labels.setPointSize(7);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{bottom, left}) {
        axis->setLabelsFont(labels);
        axis->setTitleFont(labels);
        axis->setTruncateLabels(false);
    }
    // Series and axes must belong to the chart before attachAxis can join them.
    chart->addSeries(series);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    series->attachAxis(bottom);
    series->attachAxis(left);
    FitVerticalTitle(chart, left, leftTitle);
}

void TitleDeltaLnChart(QChartView* view, const QString& leftTitle) {
    if (view == nullptr) return;
    QChart* chart = view->chart();
    // A chart not drawn yet may have no vertical axis; then nothing is titled.
    const QList<QAbstractAxis*> left = chart->axes(Qt::Vertical);
    if (!left.isEmpty()) FitVerticalTitle(chart, left.constFirst(), leftTitle);
}

} // namespace sorvo
