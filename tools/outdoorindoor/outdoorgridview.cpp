/*
 * Builds and fills a fixed-size table in which every cell can carry a changed flag, kept in an
 * item data role. The program's writes go through SetText, which raises filling_ so that the
 * itemChanged handler ignores them; a user's typing reaches the handler, which flags the cell and
 * emits CellEdited. Layout has to run first, because it creates the items and sets bands_, on
 * which the row methods rely. A cell without an item is skipped on writing and read as empty and
 * unchanged.
 */
#include "outdoorgridview.h"

#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace sorvo {

namespace {

// Lies in the range Qt leaves to applications, so storing the flag does not disturb the cell's
// text or look.
constexpr int kChangedRole = Qt::UserRole + 1;

} // namespace

TOutdoorGridView::TOutdoorGridView(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Setting the flag below emits itemChanged again; without this guard the handler would
        // call itself endlessly.
        if (filling_) return;
        filling_ = true;
        item->setData(kChangedRole, true);
        filling_ = false;
        emit CellEdited(item->row(), item->column());
    });
}

// Replaces all items, so texts, changed flags and input rows are lost and have to be set again
// afterwards. With 16 bands there are 18 columns: the title in 0, the bands in 1 to 16 and the
// total in 17.
void TOutdoorGridView::Layout(int rows, int bands, int bandWidth, int titleWidth, int totalWidth) {
    filling_ = true;
    bands_ = bands;
    clearContents();
    setRowCount(rows);
    setColumnCount(bands + 2);
    setColumnWidth(0, titleWidth);
    for (int c = 1; c <= bands; ++c) setColumnWidth(c, bandWidth);
    setColumnWidth(bands + 1, totalWidth);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < bands + 2; ++c) {
            auto* item = new QTableWidgetItem;
            // No cell is editable until SetInputRow adds that flag to a row's band cells.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
    // The scroll bars are off, so the widget must be as large as its contents or the last columns
    // and rows would be out of sight. With a frame of 1, a title of 100, 16 bands of 40 and a
    // total of 60, the width is 2 + 100 + 640 + 60 = 802.
    int width = 2 * frameWidth() + titleWidth + bands * bandWidth + totalWidth;
    int height = 2 * frameWidth() + rows * verticalHeader()->defaultSectionSize();
    // isHidden asks whether the header was explicitly hidden, so the height also comes out right
    // before the window is shown.
    if (!horizontalHeader()->isHidden()) height += horizontalHeader()->sizeHint().height();
    setFixedSize(width, height);
    filling_ = false;
}

// Measures the texts present now, so the titles and the heading have to be filled in first; hidden
// rows do not count. With a focus frame margin of 2, the cell margin is 4 * (2 + 1) + 1 = 13, and
// a title 90 pixels wide needs 103.
int TOutdoorGridView::TitleWidthNeeded(int least) const {
    // A cell's text keeps the focus frame's margin on either side, inside a text rectangle
    // with the same margins, beside the grid's line.
    const int margin =
        4 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    int need = least;
    for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* it = item(r, 0); it != nullptr && !isRowHidden(r))
            need = std::max(need, fontMetrics().horizontalAdvance(it->text()) + margin);
    if (!horizontalHeader()->isHidden())
        if (const QTableWidgetItem* heading = horizontalHeaderItem(0))
            need = std::max(need,
                            horizontalHeader()->fontMetrics().horizontalAdvance(heading->text()) +
                                2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this));
    return need;
}

// Moves the fixed width by the same difference as the column: going from 100 to 130 turns a grid
// of 802 into one of 832. Before Layout there are no columns and nothing happens.
void TOutdoorGridView::SetTitleWidth(int width) {
    if (columnCount() == 0 || columnWidth(0) == width) return;
    const int change = width - columnWidth(0);
    setColumnWidth(0, width);
    setFixedWidth(this->width() + change);
}

void TOutdoorGridView::SetInputRow(int row, bool input) {
    // Changing an item's flags also emits itemChanged, which would otherwise mark the cells as
    // edited by the user.
    filling_ = true;
    for (int c = 1; c <= bands_; ++c) {
        QTableWidgetItem* it = Item(row, c);
        if (!it) continue;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (input) flags |= Qt::ItemIsEditable;
        it->setFlags(flags);
    }
    filling_ = false;
}

QTableWidgetItem* TOutdoorGridView::Item(int row, int column) {
    return item(row, column);
}

void TOutdoorGridView::SetText(int row, int column, const QString& text, bool changed) {
    QTableWidgetItem* it = Item(row, column);
    if (!it) return;
    // Both calls below can emit itemChanged; with filling_ down, the handler would flag the cell
    // and report an edit nobody made.
    filling_ = true;
    it->setText(text);
    it->setData(kChangedRole, changed);
    filling_ = false;
}

void TOutdoorGridView::FillRow(int row, const QString& title, const QStringList& bands,
                               const QString* total) {
    SetText(row, 0, title, false);
    // Column c takes bands[c - 1]. A list that is too short leaves the remaining cells with their
    // old text and flag, and surplus texts are ignored.
    for (int c = 1; c <= bands_ && c - 1 < bands.size(); ++c) SetText(row, c, bands[c - 1], false);
    if (total) SetText(row, TotalColumn(), *total, false);
}

void TOutdoorGridView::FillCell(int row, int column, const QString& text) {
    SetText(row, column, text, false);
}

// Does not emit CellEdited, so the caller has to react to its own write.
void TOutdoorGridView::WriteCell(int row, int column, const QString& text) {
    SetText(row, column, text, true);
}

QString TOutdoorGridView::CellText(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

bool TOutdoorGridView::IsChanged(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    // A cell whose flag was never set gives an invalid QVariant, which reads as false.
    return it && it->data(kChangedRole).toBool();
}

// The keys are column numbers, so the band index is the key minus 1. A cell the user emptied is
// included, with an empty text.
std::map<int, QString> TOutdoorGridView::ChangedCells(int row) const {
    std::map<int, QString> cells;
    for (int c = 1; c <= bands_; ++c)
        if (IsChanged(row, c)) cells[c] = CellText(row, c);
    return cells;
}

QStringList TOutdoorGridView::RowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c) texts << CellText(row, c);
    return texts;
}

} // namespace sorvo
