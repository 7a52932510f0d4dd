/*
 * Links the result widgets to the application state: user actions change the settings, results or
 * session, then a calculation is asked for, and its effects come back through a callback that
 * fills the tables and shows or hides the chart. A second pair of callbacks carries the widgets'
 * values into the shared inputs and back. Commands that need a result test for one first, and the
 * standard and comparison commands do nothing while the services are busy. The constructor must
 * fill the tables with items before the inputs are read.
 */
#include "resultscontroller.h"

#include "chartdata.h"
#include "clipboardtexts.h"
#include "commandcore.h"
#include "drawingbridge.h"
#include "drawpartition.h"
#include "mainhost.h"
#include "resultspanel.h"
#include "resultsview.h"
#include "settingskeys.h"
#include "ui_mainwindow.h"
#include "ui_resultspanel.h"
#include "ui_sidepanels.h"
#include "unitsandstandard.h"
#include "windowbinding.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace sorvo {

namespace {

// Copies the cells marked as written into the table; the others keep the text they had. The grid
// is addressed by column and row, the table by row and column, so the indexes swap places here.
void ApplyGrid(QTableWidget* table, const TGridCells& cells) {
    for (int r = 0; r < cells.Rows(); ++r)
        for (int c = 0; c < cells.Columns(); ++c)
            if (cells.Written(c, r)) {
                QTableWidgetItem* item = table->item(r, c);
                if (item == nullptr) table->setItem(r, c, item = new QTableWidgetItem());
                item->setText(cells.Text(c, r));
            }
    // A column is as wide as its heading (the first row) needs in the language, at the least
    // the form's width.
    const int margin =
        2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    // With a focus frame margin of 2 pixels, margin is 6, and a heading 60 pixels wide needs 60 +
    // 12 + 1 = 73. The column gets that or the default section size, whichever is larger.
    const int least = table->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* heading = table->item(0, c);
        const int need =
            heading == nullptr
                ? 0
                : table->fontMetrics().horizontalAdvance(heading->text()) + 2 * margin + 1;
        // The width is set only when it differs, which spares the table a new layout after a
        // calculation that changed no heading.
        if (const int width = std::max(least, need); table->columnWidth(c) != width)
            table->setColumnWidth(c, width);
    }
}

} // namespace

TResultsController::TResultsController(TAppState& state, TMainInputs& inputs,
                                       TWindowBinding& binding, TMainServices& services,
                                       const TWindowOpeners& openers, ::Ui::TForm1& window,
                                       TResultsPanel& panel, ::Ui::TSidePanels& side,
                                       QObject* parent)
    : QObject(parent), state_(state), inputs_(inputs), binding_(binding), services_(services),
      openers_(openers), window_(window), panel_(panel), form_(panel.Form()), side_(side) {
    // Every cell of the result tables exists, so a calculation only sets texts.
    for (QTableWidget* t : {form_.SgThirdOctTable, form_.ThirdOctaveTable2, form_.OctTable})
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) t->setItem(r, c, new QTableWidgetItem());
    // These callbacks capture this controller, so it must live for as long as the binding can call
    // them.
    binding_.AddInputPart(
        {[this](TMainInputs& in) { Read(in); }, [this](const TMainInputs& in) { Show(in); }});
    binding_.AddEffectsPart([this](const TCalcEffects& fx) { ApplyResultEffects(fx); });
    panel_.SetDecimalSeparator(state_.Settings.DecimalSeparator);

    for (QAction* a : {window_.SetComparison1, window_.SbSetRef1})
        connect(a, &QAction::triggered, this, [this] { SetComparison(1); });
    for (QAction* a : {window_.SetComparison21, window_.SbSetRef2})
        connect(a, &QAction::triggered, this, [this] { SetComparison(2); });
    connect(window_.ClearComparison1, &QAction::triggered, this, [this] { ClearComparison(); });

    connect(form_.CbFlankingLimit, &QCheckBox::clicked, this,
            [this](bool checked) { CbFlankingLimitClick(checked); });
    // The scale follows the box at once; the result stays as it is.
    connect(form_.CBAutoscale, &QCheckBox::clicked, this, [this](bool checked) {
        // Plot works from the shared inputs and not from the box, so the new state has to be
        // stored there before drawing.
        inputs_.CBAutoscale = checked;
        if (state_.Results.HasResult) Plot();
    });

    // The evaluation standard: the toolbar's toggle, the radio group, the rating panel.
    connect(window_.STC_Rw_ToggleButton, &QAction::triggered, this,
            [this] { ToggleEvaluationStandard(); });
    connect(binding_.Group(TControl::RgEvaluationStandard), &QButtonGroup::idClicked, this,
            [this](int item) { RgEvaluationStandardClick(item); });
    // Panels and labels have no clicked signal, so their mouse releases are caught in eventFilter.
    for (QWidget* w :
         std::initializer_list<QWidget*>{form_.STCPanel, form_.TxtSTC, form_.LbCp, form_.LbCtr,
                                         form_.LbFreqRange, form_.LbDntw, form_.LbDnTAtr})
        w->installEventFilter(this);

    // The copies.
    for (QAction* a : {window_.CutButton, window_.CopytoClip})
        connect(a, &QAction::triggered, this, [this] { CutButtonClick(); });
    connect(window_.CopyOcttoClip, &QAction::triggered, this,
            [this] { CopyOctaveSpectrumClick(); });
    for (QAction* a : {window_.SBBastianCopy, window_.CopytoBastian})
        connect(a, &QAction::triggered, this, [this] { SBBastianCopyClick(); });
    for (QAction* a : {window_.SBGraphToClipBoard, window_.CopygraphtoClip})
        connect(a, &QAction::triggered, this, [this] { SBGraphToClipBoardClick(); });
    connect(window_.SbCopyFromGrid, &QAction::triggered, this, [this] { SbCopyFromGridClick(); });
    for (QAction* a : {window_.SbCopyDrawing, window_.Copyconstructiondrawing})
        connect(a, &QAction::triggered, this, [this] { SbCopyDrawingClick(); });

    // The table: only the reference columns take the user's values, typed while "Edit cell"
    // is down or pasted.
    QTableWidget* table = form_.SgThirdOctTable;
    // Editing needs both the item's flag and the table's edit triggers. The flag is taken from the
    // cells outside the reference columns here, once, and SbEditClick switches the triggers for
    // the whole table.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->item(r, c); item && !IsReferenceCell(c, r))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    window_.SbEdit->setCheckable(true);
    window_.SbEdit->setEnabled(true);
    // Called directly because making the action checkable emits no toggled signal; the table would
    // otherwise start with its default triggers.
    SbEditClick(false);
    connect(window_.SbEdit, &QAction::toggled, this, [this](bool down) { SbEditClick(down); });
    window_.SbPasteToGrid->setEnabled(true);
    connect(window_.SbPasteToGrid, &QAction::triggered, this, [this] { SbPasteToGridClick(); });
}

// --- Inputs and effects ------------------------------------------------------------------

void TResultsController::Read(TMainInputs& in) const {
    in.PcResults = form_.PcResults->currentIndex();
    QButtonGroup* standard = binding_.Group(TControl::RgEvaluationStandard);
    // -1 stands for no choice, whether the group is missing or none of its buttons is checked.
    in.RgEvaluationStandard = standard != nullptr ? standard->checkedId() : -1;
    in.CBRefSpect = form_.CBRefSpect->isChecked();
    in.CBRef2Spect = form_.CBRef2Spect->isChecked();
    in.CBAutoscale = form_.CBAutoscale->isChecked();
    in.CbFlankingLimit = form_.CbFlankingLimit->isChecked();
    // Row 0 holds the headings, so table row 1 goes to element 0 of the reference arrays and row
    // kShownBandCount to the last one used. The items are used without a null test, which relies
    // on the constructor having created them.
    for (int row = 1; row <= kShownBandCount; ++row) {
        in.RefColumn1[static_cast<size_t>(row - 1)] = form_.SgThirdOctTable->item(row, 4)->text();
        in.RefColumn2[static_cast<size_t>(row - 1)] = form_.SgThirdOctTable->item(row, 5)->text();
    }
}

// Setting a check box or radio button from code does not emit clicked or idClicked, so showing the
// inputs starts none of the handlers connected here and no calculation.
void TResultsController::Show(const TMainInputs& in) {
    form_.PcResults->setCurrentIndex(in.PcResults);
    if (QButtonGroup* standard = binding_.Group(TControl::RgEvaluationStandard))
        if (QAbstractButton* b = standard->button(in.RgEvaluationStandard)) b->setChecked(true);
    form_.CBRefSpect->setChecked(in.CBRefSpect);
    form_.CBRef2Spect->setChecked(in.CBRef2Spect);
    form_.CBAutoscale->setChecked(in.CBAutoscale);
    for (int row = 1; row <= kShownBandCount; ++row) {
        form_.SgThirdOctTable->item(row, 4)->setText(in.RefColumn1[static_cast<size_t>(row - 1)]);
        form_.SgThirdOctTable->item(row, 5)->setText(in.RefColumn2[static_cast<size_t>(row - 1)]);
    }
}

void TResultsController::ApplyResultEffects(const TCalcEffects& fx) {
    const TPresentation& P = fx.Presentation;
    ApplyGrid(form_.OctTable, P.OctTable);
    ApplyGrid(form_.SgThirdOctTable, P.SgThirdOctTable);
    ApplyGrid(form_.ThirdOctaveTable2, P.ThirdOctaveTable2);
    // With neither flag set the chart stays as it is; with both set it ends up visible, since
    // showing comes second.
    if (P.HideChart) form_.Chart1->setVisible(false);
    if (P.ShowChart) form_.Chart1->setVisible(true);
}

void TResultsController::Plot() {
    // The separator is passed on before each plot because the settings may have changed since the
    // last one, and the panel uses it for the value a click shows.
    panel_.SetDecimalSeparator(state_.Settings.DecimalSeparator);
    panel_.PlotChart(PlotResults(state_.Session, state_.Project, state_.Output, inputs_));
}

void TResultsController::WindowResized(int width) {
    form_.Panel5->setVisible(width >= 1100);
}

// --- Comparisons and the evaluation standard ---------------------------------------------

void TResultsController::SetComparison(int which) {
    // A comparison is a copy of a present result, so without one the user is not even asked for a
    // name.
    if (services_.Busy() || !state_.Results.HasResult) return;
    // Cancel in the name dialog adds nothing.
    const std::optional<QString> name = services_.AskComparison();
    if (!name) return;
    // The qualifier is needed: inside the class the plain name finds this method and not the free
    // function that does the work.
    sorvo::SetComparison(state_.Settings, state_.Results, which, *name);
    services_.Calculate();
}

void TResultsController::ClearComparison() {
    ClearComparisons(state_.Results);
    services_.Calculate();
}

void TResultsController::ToggleEvaluationStandard() {
    if (services_.Busy()) return;
    sorvo::ToggleEvaluationStandard(state_.Session, state_.Page, state_.Results);
    StandardChosen();
}

void TResultsController::RgEvaluationStandardClick(int item) {
    if (services_.Busy()) return;
    sorvo::RgEvaluationStandardClick(item, state_.Session, state_.Page, state_.Results);
    StandardChosen();
}

// Shared end of both ways to choose the standard. The core function has to run first, since the
// button is picked from Settings.Criteria: item 1 when it is true, item 0 when false.
void TResultsController::StandardChosen() {
    if (QButtonGroup* standard = binding_.Group(TControl::RgEvaluationStandard))
        if (QAbstractButton* b = standard->button(state_.Settings.Criteria ? 1 : 0)) {
            // The group stays silent while its button is set, and the block ends before the
            // calculation. Setting the button first means that a Read during the calculation finds
            // the new standard.
            QSignalBlocker block(standard);
            b->setChecked(true);
        }
    services_.Calculate();
    // Stored before the signal goes out, so a listener that looks in the store finds the new
    // choice.
    state_.Session.Store.WriteBool(keys::Criteria, state_.Settings.Criteria);
    emit state_.Session.settingsApplied(); // the calculators rate by the standard too
}

void TResultsController::CbFlankingLimitClick(bool checked) {
    // The setting changes before the calculation so that the calculation sees it. The settings
    // dialog opens only when the box is switched on, and only if an opener was supplied.
    state_.Settings.ShowFlanking = checked;
    services_.Calculate();
    if (checked && openers_.OpenSettings) openers_.OpenSettings(SettingsPageFlanking);
    // The flanking limit's legend entry follows the setting (also when the dialog changed the
    // path, the next plot shows it).
    state_.Results.Chart.InLegend[SeriesFlanking] = state_.Settings.ShowFlanking;
}

// Acts on the release of the left button. Returning true ends the event here; false lets the
// widget handle it as usual. The type is tested before the cast, which is valid only for mouse
// events.
bool TResultsController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // The rating panel and its label toggle the standard like the toolbar's STC/Rw button; a
    // click on another label of the panel is that label's own.
    if (watched == form_.STCPanel || watched == form_.TxtSTC) {
        // A release that a label ignores travels on to its parent, so the panel can receive clicks
        // made on its labels. childAt tells them apart: null means the bare panel, which toggles,
        // as does TxtSTC; over another child the standard stays.
        const QWidget* child =
            watched == form_.STCPanel
                ? form_.STCPanel->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())
                : nullptr;
        if (child == nullptr || child == form_.TxtSTC) {
            ToggleEvaluationStandard();
            return true;
        }
        return false;
    }
    // The rating's range labels open the evaluation settings; the DnT labels the element size.
    if (watched == form_.LbCp || watched == form_.LbCtr || watched == form_.LbFreqRange) {
        // Without an opener the click is not consumed. Otherwise a calculation follows the call,
        // as the settings page can change what the rating is based on.
        if (!openers_.OpenSettings) return false;
        openers_.OpenSettings(SettingsPageCalculation);
        services_.Calculate();
        return true;
    }
    if (watched == form_.LbDntw || watched == form_.LbDnTAtr) {
        if (!openers_.EditPanelDimensions) return false;
        openers_.EditPanelDimensions();
        return true;
    }
    return false;
}

// --- The table -------------------------------------------------------------------------

void TResultsController::SbEditClick(bool down) {
    // The triggers govern only what the user's keys and mouse start; pasting and Show set texts
    // directly and work with editing off.
    form_.SgThirdOctTable->setEditTriggers(down ? QAbstractItemView::DoubleClicked |
                                                      QAbstractItemView::EditKeyPressed |
                                                      QAbstractItemView::AnyKeyPressed
                                                : QAbstractItemView::NoEditTriggers);
}

void TResultsController::SbPasteToGridClick() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasText()) {
        services_.ShowUserMessage(
            {TMessageKind::Information, tr("There is no text on the Clipboard")});
        return;
    }
    // The table the user was in (a toolbar button does not take the focus).
    QTableWidget* table = form_.SgThirdOctTable;
    // The paste starts at the table's current cell, so nothing happens when another widget has the
    // focus.
    if (services_.DialogParent()->focusWidget() != table) return;
    const auto cells = GridPaste(mime->text(), table->currentColumn(), table->currentRow(),
                                 table->columnCount(), table->rowCount());
    for (const TPastedCell& cell : cells) {
        // Cells that land outside the reference columns are skipped one by one, so a wider block
        // still fills the reference cells it covers and leaves calculated values alone.
        if (!IsReferenceCell(cell.Column, cell.Row)) continue;
        if (QTableWidgetItem* item = table->item(cell.Row, cell.Column)) item->setText(cell.Text);
    }
}

// --- Copies ------------------------------------------------------------------------------

bool TResultsController::RefuseCopyWithoutResult() {
    // True means refused: the message has been shown and the caller must return without touching
    // the clipboard.
    if (HasResultToCopy(state_.Results)) return false;
    services_.ShowUserMessage({TMessageKind::Information, NoResultToCopyMessage()});
    return true;
}

void TResultsController::CutButtonClick() {
    if (RefuseCopyWithoutResult()) return;
    const QString description =
        DescriptionOf(state_.Session, state_.Project, state_.Output, inputs_);
    // The same text goes to the description field and into the copy, so the two agree.
    form_.MmDescription->setPlainText(description);
    QApplication::clipboard()->setText(
        ThirdOctaveCopyText(state_.Settings, state_.Output, description));
}

void TResultsController::CopyOctaveSpectrumClick() {
    if (RefuseCopyWithoutResult()) return;
    QApplication::clipboard()->setText(OctaveCopyText(state_.Settings, state_.Output));
}

void TResultsController::SBBastianCopyClick() {
    if (RefuseCopyWithoutResult()) return;
    QApplication::clipboard()->setText(BastianCopyText(state_.Settings, state_.Results));
}

void TResultsController::SBGraphToClipBoardClick() {
    if (RefuseCopyWithoutResult()) return;
    // The picture is a grab of the chart view as it is drawn, so a value shown by a click on a
    // point appears in it too.
    QApplication::clipboard()->setImage(panel_.ChartBitmap());
}

void TResultsController::SbCopyFromGridClick() {
    // Works on whichever table has the focus, and needs no result. The cast gives null for another
    // kind of widget or for no focus at all.
    auto* grid = qobject_cast<QTableWidget*>(services_.DialogParent()->focusWidget());
    if (grid == nullptr) return;
    // The selected rectangle (the tables select one); the current cell without a selection.
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    int top = grid->currentRow();
    int left = grid->currentColumn();
    int bottom = top;
    int right = left;
    if (!ranges.isEmpty()) {
        top = ranges.first().topRow();
        left = ranges.first().leftColumn();
        bottom = ranges.first().bottomRow();
        right = ranges.first().rightColumn();
        // Several ranges are joined into the one rectangle around them: rows 1 to 3 of column 1
        // with rows 5 to 6 of column 4 give rows 1 to 6, columns 1 to 4, including the unselected
        // cells between.
        for (const QTableWidgetSelectionRange& r : ranges) {
            top = std::min(top, r.topRow());
            left = std::min(left, r.leftColumn());
            bottom = std::max(bottom, r.bottomRow());
            right = std::max(right, r.rightColumn());
        }
    }
    // Row and column are -1 when the table has neither a selection nor a current cell.
    if (top < 0 || left < 0) return;
    QApplication::clipboard()->setText(
        GridRangeText(top, left, bottom, right, [grid](int row, int col) {
            // A cell that has no item counts as empty text.
            const QTableWidgetItem* item = grid->item(row, col);
            return item != nullptr ? item->text() : QString();
        }));
}

void TResultsController::SbCopyDrawingClick() {
    if (RefuseCopyWithoutResult()) return;
    const QImage copy =
        RenderDrawingCopy(DrawingInputOf(state_.Settings, state_.Project, state_.Output, inputs_));
    // A null image is caught before the clipboard is set, so what it held remains there when the
    // drawing cannot be copied.
    if (copy.isNull()) {
        services_.ShowUserMessage(
            {TMessageKind::Information, tr("The drawing is too large to copy.")});
        return;
    }
    QApplication::clipboard()->setImage(copy);
}

} // namespace sorvo
