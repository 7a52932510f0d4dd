/*
 * Dresses and measures the calculator's tables: an element grid stands over a one-row totals grid,
 * and both must share the same columns and fit without scroll bars. StyleCompositeGrid sets the
 * font and the fixed row and header heights; SetCompositeColumnWidths then measures the headings
 * in that font and derives both grids' sizes, so styling has to come first and the widths again
 * whenever the headings change. TNameNote is independent of this: one label, reused and moved
 * under the editor it is told about.
 */
#include "compositegridlook.h"

#include "compositecalculator.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace sorvo {

namespace {

// Used for the rows and for the size sum in ApplyWidths: if the two differed, rows would be cut
// off or leave a gap.
constexpr int kRowHeight = 18;
// Column widths in pixels: name, area, then the values and the two ratings.
constexpr std::array<int, kThirdOctaveColumns> kThirdOctaveWidths = {
    90, 44, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25,
    25, 25, 25, 28, 28, 28, 28, 28, 28, 28, 30, 46};
constexpr std::array<int, kOctaveColumns> kOctaveWidths = {90, 44, 40, 40, 40, 40,
                                                           40, 40, 40, 40, 44};

// `widths` is a copy, so a column widened for one language's heading starts from its own width
// again at the next call.
template <std::size_t N> void ApplyWidths(QTableView& v, QTableView& t, std::array<int, N> widths) {
    const QHeaderView* header = v.horizontalHeader();
    // Half the header's margin on either side of the text.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int total = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        const QString heading =
            v.model()->headerData(static_cast<int>(c), Qt::Horizontal).toString();
        // A column of 25 whose heading measures 30 becomes 34 with a margin of 4; with a heading
        // of 15 it stays 25.
        widths[c] = std::max(widths[c], header->fontMetrics().horizontalAdvance(heading) + margin);
        v.setColumnWidth(static_cast<int>(c), widths[c]);
        t.setColumnWidth(static_cast<int>(c), widths[c]);
        total += widths[c];
    }
    const int frame = 2 * v.frameWidth();
    // With 14 lines this is 18 * 14 + 18 + 2 = 272 pixels plus the frame; the 2 matches the
    // header's extra height.
    v.setFixedSize(total + frame, kRowHeight * kCompositeLines + kRowHeight + 2 + frame);
    t.setFixedSize(total + frame, kRowHeight + frame);
}

} // namespace

void StyleCompositeGrid(QTableView& w, QObject* keyFilter) {
    QFont small = w.font();
    small.setPointSize(8);
    w.setFont(small);
    w.horizontalHeader()->setFont(small);
    w.verticalHeader()->hide();
    w.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    w.verticalHeader()->setDefaultSectionSize(kRowHeight);
    w.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A style's own minimum could be wider than the columns of 25 pixels and would override them.
    w.horizontalHeader()->setMinimumSectionSize(10);
    w.horizontalHeader()->setFixedHeight(kRowHeight + 2);
    w.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.setTabKeyNavigation(true);
    w.installEventFilter(keyFilter);
}

void SetCompositeColumnWidths(int grid, QTableView& elements, QTableView& totals) {
    if (grid == GridOctave)
        ApplyWidths(elements, totals, kOctaveWidths);
    else
        ApplyWidths(elements, totals, kThirdOctaveWidths);
}

void TNameNote::Tell(const QWidget& editor, const QString& text) {
    if (label_ == nullptr) {
        label_ = new QLabel(&window_, Qt::ToolTip);
        label_->setObjectName(QStringLiteral("NameNote"));
        label_->setAttribute(Qt::WA_ShowWithoutActivating);
        label_->setForegroundRole(QPalette::ToolTipText);
        label_->setBackgroundRole(QPalette::ToolTipBase);
        label_->setPalette(QToolTip::palette());
        label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        label_->setMargin(2);
    }
    label_->setText(text);
    // The label still has the size of its last text, so it is fitted before it is moved.
    label_->adjustSize();
    label_->move(editor.mapToGlobal(QPoint(0, editor.height())));
    label_->show();
}

void TNameNote::Hide() {
    if (label_ != nullptr) label_->hide();
}

} // namespace sorvo
