/*
 * Joins the calculator's core to its window: two pages of grids with totals, a rating panel, a
 * chart and the commands. Text typed in a cell goes through CellTextEdited into the core. Enter,
 * clicks and commands lead to CTLCalculate, which calculates and then has Refresh rebuild the
 * grids, panel, chart and command states from the core. A value the core refuses waits there until
 * CheckPendingProblem tells the user. Work that follows an editor's closing is queued, so that it
 * runs when the editor is gone. Printing, settings, help and the standard's toggle are callbacks
 * that may be unset.
 */
#include "compositetlform.h"

#include "compositecelldelegate.h"
#include "compositechart.h"
#include "compositeclipboard.h"
#include "compositefile.h"
#include "compositegridlook.h"
#include "compositegridmodel.h"
#include "compositemessages.h"
#include "compositeview.h"
#include "numeric.h"
#include "numtext.h"
#include "programname.h"
#include "screenfit.h"
#include "settingsstore.h"
#include "ui_compositetlform.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <map>

namespace sorvo {

namespace {

// The core's texts are UTF-8 in std::string; these two helpers carry them over to Qt and back.
QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& t : texts) list << QString::fromStdString(t);
    return list;
}

std::string Std(const QString& s) {
    return s.toStdString();
}

} // namespace

// The order of the steps counts: grids, chart and callbacks have to exist before Retranslate,
// whose Refresh fills them, and before the first calculation.
TCompositeTLForm::TCompositeTLForm(TCompositeCalculator& calc, QWidget* parent)
    : QMainWindow(parent), calc_(calc), ui_(std::make_unique<Ui::TCompositeTLForm>()) {
    ui_->setupUi(this);
    // FitSize gives the window a fixed size, so there is nothing to maximize to.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    // The rating panel: white on maroon.
    QPalette panel = ui_->STCPanel->palette();
    panel.setColor(QPalette::Window, QColor(128, 0, 0));
    panel.setColor(QPalette::WindowText, Qt::white);
    ui_->STCPanel->setPalette(panel);
    QFont big = ui_->TxtSTC->font();
    big.setPointSize(12);
    big.setBold(true);
    ui_->TxtSTC->setFont(big);
    for (QWidget* w : {static_cast<QWidget*>(ui_->STCPanel), static_cast<QWidget*>(ui_->TxtSTC),
                       static_cast<QWidget*>(ui_->LbCp), static_cast<QWidget*>(ui_->LbCtr),
                       static_cast<QWidget*>(ui_->LbFreqRange)}) {
        // Labels and panels have no click signal; eventFilter turns a left button release on them
        // into a command.
        w->installEventFilter(this);
        w->setCursor(Qt::PointingHandCursor);
    }

    SetUpGrids();
    chart_ = new TCompositeChart(ui_->CompositeChart);
    // A hidden chart (after a calculation that failed) keeps its room: the rating panel above
    // it keeps its size.
    QSizePolicy chartPolicy = ui_->CompositeChart->sizePolicy();
    chartPolicy.setRetainSizeWhenHidden(true);
    ui_->CompositeChart->setSizePolicy(chartPolicy);
    connect(chart_, &TCompositeChart::clicked, this, [this] { TogglePlotClick(); });
    connect(ui_->CTLCBAutoscale, &QCheckBox::clicked, this, [this] { CTLCalculate(); });
    connect(ui_->PageControl2, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    ConnectCommands();

    // The dialogs are held as functions and set before the first CTLCalculate, which calls
    // ShowMessage when the calculation fails.
    ShowMessage = [this](const QString& text) {
        QMessageBox::information(this, ProgramName(), text);
    };
    AskFileName = [this](const TFileRequest& r) {
        if (r.Save)
            return QFileDialog::getSaveFileName(this, QString(), r.Proposal,
                                                tr("Sorvo composite data file") +
                                                    QStringLiteral(" (*.cns)"));
        return QFileDialog::getOpenFileName(this, QString(), r.Proposal,
                                            tr("Sorvo Composite data file") +
                                                QStringLiteral(" (*.cns)"));
    };
    AskArea = [this](const QString& proposal, const QString& unit) {
        bool ok = false;
        const QString text = QInputDialog::getText(
            this, tr("Area"),
            tr("Please input element area") + QStringLiteral(" (") + unit + QStringLiteral(")"),
            QLineEdit::Normal, proposal, &ok);
        // Cancel gives the proposal back, so AddMainResult goes on with the proposed area and does
        // not stop.
        return ok ? text : proposal;
    };
    AskClosePrompt = [this] {
        // Made at the first close that asks and then reused. Its callback looks at SettingsStore
        // at the moment of the click, so a store that is set later is used too.
        if (closePrompt_ == nullptr) {
            closePrompt_ = new TFmCompositeTLClose(this);
            closePrompt_->StoreShowMessage = [this](bool show) {
                if (SettingsStore) SettingsStore->WriteShowCompositeCloseForm(show);
            };
        }
        return closePrompt_->Ask(ProgramName());
    };

    // Texts come first, then the page and its values; the size is taken last, from what the window
    // then holds.
    Retranslate();
    ShowPageForEntryMode();
    CTLCalculate();
    FitSize();
}

// The grids are child widgets, destroyed by the base class after this class's own members have
// gone. A delegate's signal handled at that point would reach members that no longer exist.
TCompositeTLForm::~TCompositeTLForm() {
    // Editors going with the grids report nothing any more.
    for (TCompositeCellDelegate* d : delegates_) d->disconnect(this);
}

// --- Grids ---------------------------------------------------------------------------------

void TCompositeTLForm::SetUpGrids() {
    // `g` is the index into these arrays and the grid's number for the core at once, so the third
    // octaves must stand at 0 and the octaves at 1.
    const std::array<QTableView*, 2> views = {ui_->CTLthirdOctaveSG, ui_->CTLoctaveSG};
    const std::array<QTableView*, 2> totals = {ui_->CTLthirdOctaveTotalSG, ui_->CTLOctaveTotalSG};
    for (int g = 0; g < 2; ++g) {
        const int columns = GridColumnCount(g);
        grids_[static_cast<size_t>(g)] = new TCompositeGridModel(kCompositeLines, columns, this);
        grids_[static_cast<size_t>(g)]->SetEditable(true);
        totals_[static_cast<size_t>(g)] = new TCompositeGridModel(1, columns, this);
        QTableView* v = views[static_cast<size_t>(g)];
        QTableView* t = totals[static_cast<size_t>(g)];
        v->setModel(grids_[static_cast<size_t>(g)]);
        t->setModel(totals_[static_cast<size_t>(g)]);
        auto* delegate = new TCompositeCellDelegate(v);
        delegates_[static_cast<size_t>(g)] = delegate;
        v->setItemDelegate(delegate);
        connect(delegate, &TCompositeCellDelegate::editorOpened, this,
                [this, g](const QModelIndex& index) {
                    // The view counts its rows from 0, the core from kFirstLineRow; TypeCell and
                    // Paste are given the same shift.
                    calc_.BeginCellEdit(g, index.column(), index.row() + kFirstLineRow);
                });
        connect(delegate, &TCompositeCellDelegate::cellTextEdited, this,
                [this, g](const QModelIndex& index, const QString& text) {
                    CellTextEdited(g, index.row(), index.column(), text);
                });
        // What the editor stored goes again; the cell shows it once the editor has gone.
        connect(delegate, &TCompositeCellDelegate::editCancelled, this, [this] {
            // False means there is nothing to take back, so the grids can stay as they are.
            if (!calc_.CancelCellEdit()) return;
            QMetaObject::invokeMethod(
                this, [this] { CTLCalculate(); }, Qt::QueuedConnection);
        });
        // Checked once the editor has gone.
        connect(delegate, &TCompositeCellDelegate::editorGone, this, [this] {
            nameNote_.Hide();
            QMetaObject::invokeMethod(
                this, [this] { CellLeft(); }, Qt::QueuedConnection);
        });
        connect(delegate, &TCompositeCellDelegate::nameTooLong, this,
                [this](QWidget* editor) { nameNote_.Tell(*editor, NameTooLongText()); });
        connect(delegate, &TCompositeCellDelegate::nameNotKept, this,
                [this](QWidget* editor, const QString& character) {
                    nameNote_.Tell(*editor, NameNotKeptText(character));
                });
        connect(delegate, &TCompositeCellDelegate::enterPressed, this, [this] {
            // The delegate is still handling the key here. Queued, GridEnter runs from the event
            // loop, when a refresh no longer meets an editor in the middle of its work.
            QMetaObject::invokeMethod(
                this, [this] { GridEnter(); }, Qt::QueuedConnection);
        });
        // Typing, a double click or the platform's edit key opens an editor; a single click
        // selects and goes to GridClicked.
        v->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
        v->setSelectionMode(QAbstractItemView::ContiguousSelection);
        t->setSelectionMode(QAbstractItemView::ContiguousSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setItemDelegate(new TFitTextDelegate(t));
        t->horizontalHeader()->hide();
        for (QTableView* w : {v, t}) StyleCompositeGrid(*w, this);
        connect(v, &QTableView::clicked, this,
                [this, g](const QModelIndex& i) { GridClicked(g, i.row()); });
        connect(v->model(), &QAbstractItemModel::headerDataChanged, this,
                [this] { SetColumnWidths(); });
    }
    SetColumnWidths();
}

void TCompositeTLForm::SetColumnWidths() {
    for (int g : {GridThirdOctave, GridOctave})
        SetCompositeColumnWidths(g, *Grid(g), *TotalsGrid(g));
    // Wider headings of another language widen the window with its grids.
    FitSize();
}

void TCompositeTLForm::FitSize() {
    // The size the grids, the chart and the tool bar need, fixed, as far as the screen has room
    // for it with its frame: the tool bar's commands that find no room then go behind its
    // overflow button, and the bar never widens the window past the grids and the chart.
    centralWidget()->layout()->activate();
    // Pending layout changes are settled before the hints are read, as sizeHint could otherwise
    // still answer for the former column widths.
    if (QLayout* l = layout()) l->activate();
    const QSize whole = sizeHint();
    const int least = std::max(minimumSizeHint().width(), centralWidget()->sizeHint().width());
    // Say the hint is 1300 wide and the least width 900: if the screen leaves 1100 the window
    // becomes 1100 wide, if it leaves 800 it stays at 900. The height is the hint's own and is not
    // reduced.
    setFixedSize(std::max(least, SizeOnScreen(*this, whole).width()), whole.height());
}

QTableView* TCompositeTLForm::Grid(int grid) const {
    return grid == GridOctave ? ui_->CTLoctaveSG : ui_->CTLthirdOctaveSG;
}

QTableView* TCompositeTLForm::TotalsGrid(int grid) const {
    return grid == GridOctave ? ui_->CTLOctaveTotalSG : ui_->CTLthirdOctaveTotalSG;
}

TCompositeGridModel* TCompositeTLForm::GridModel(int grid) const {
    return grids_[grid == GridOctave ? 1 : 0];
}

TCompositeGridModel* TCompositeTLForm::TotalsModel(int grid) const {
    return totals_[grid == GridOctave ? 1 : 0];
}

// Looks the action up by its object name and gives null if there is none; UpdateCommands and
// ConnectCommands pass over such names.
QAction* TCompositeTLForm::Command(const QString& name) const {
    return findChild<QAction*>(name);
}

QLabel* TCompositeTLForm::PanelLabel(const QString& name) const {
    return findChild<QLabel*>(name);
}

// The core gets the text first, then the model, so the cell already holds it when the editor
// closes. The totals are not refreshed here; that waits for Enter, a click or a command.
void TCompositeTLForm::CellTextEdited(int grid, int row, int column, const QString& text) {
    // The name's editor holds no more characters than a name does: nothing typed is cut.
    calc_.TypeCell(grid, column, row + kFirstLineRow, Std(text), sep_);
    GridModel(grid)->SetText(row, column, text);
    // The name is one for both pages.
    if (column == kNameColumn)
        GridModel(grid == GridOctave ? GridThirdOctave : GridOctave)->SetText(row, column, text);
}

// Tells a refused value, if there is one, and returns whether it did. Callers that go on to
// CTLCalculate can ignore the return, since the refresh there puts the stored values back into the
// cells; CellLeft does not calculate and so needs it.
bool TCompositeTLForm::CheckPendingProblem() {
    const std::optional<TCellProblem> problem = calc_.TakePendingProblem();
    if (!problem) return false;
    ShowMessage(CellProblemText(*problem, sep_, units_));
    return true;
}

void TCompositeTLForm::CellLeft() {
    // The cell shows what is stored again.
    if (CheckPendingProblem()) UpdateStringGrids();
}

// Serves Enter in an open editor, queued from the delegate, and Enter on a selected cell, called
// straight from eventFilter.
void TCompositeTLForm::GridEnter() {
    CheckPendingProblem();
    CTLCalculate();
}

// Carries the clicked line over to the other page's grid, so that the same element is current when
// the user turns the page.
void TCompositeTLForm::GridClicked(int grid, int row) {
    calc_.SetCurrentLine(row);
    QTableView* other = Grid(grid == GridOctave ? GridThirdOctave : GridOctave);
    // The grids differ in their number of columns: with 11 columns on the octave page, column 20
    // of the third octaves becomes 10, its last. Without a current cell the column is -1, which is
    // raised to 0 below.
    const int column =
        std::min(Grid(grid)->currentIndex().column(), other->model()->columnCount() - 1);
    {
        // With the selection model's signals blocked, moving the current cell of the other grid
        // sets nothing off there.
        const QSignalBlocker block(other->selectionModel());
        other->setCurrentIndex(other->model()->index(row, std::max(column, 0)));
    }
    CheckPendingProblem();
    CTLCalculate();
}

void TCompositeTLForm::PageChanged() {
    // ShowPageForEntryMode turns the page itself. Without this guard its turn would start a
    // calculation in the middle of the caller's steps.
    if (filling_) return;
    CheckPendingProblem();
    CTLCalculate();
}

// While a cell is edited the focus is in the editor and not in the grid, so a widget inside the
// grid counts as well. Gives -1 when the focus is elsewhere, for instance in a totals grid.
int TCompositeTLForm::FocusedElementGrid() const {
    const QWidget* focus = QApplication::focusWidget();
    for (int g : {GridThirdOctave, GridOctave})
        if (focus != nullptr && (focus == Grid(g) || Grid(g)->isAncestorOf(focus))) return g;
    return -1;
}

// --- Calculation and refresh ---------------------------------------------------------------

bool TCompositeTLForm::CTLCalculate() {
    // The core has to know the page in view before it calculates, since the user may have turned
    // it since the last time.
    calc_.ShownPage = ShownPage();
    bool ok = true;
    try {
        calc_.CTLCalculate();
    } catch (const CalcError& e) {
        // Other exceptions pass through; a CalcError is told and becomes the return value. Report
        // and CopyAllClick stop on false, so that they hand out no totals of a failed calculation.
        ok = false;
        ShowMessage(QString::fromStdString(e.what()));
    }
    // Refreshed after a failure too, so that the grids, the panel and the chart do not go on
    // showing the previous result.
    Refresh();
    return ok;
}

void TCompositeTLForm::Refresh() {
    UpdateStringGrids();
    UpdatePlotAndTables();
    UpdateCommands();
}

void TCompositeTLForm::UpdateStringGrids() {
    // The core puts the grid's texts together; the translated words are handed to it from here.
    const TCompositeGridLabels labels{Std(tr("Element")), Std(tr("Area")), Std(tr("Total"))};
    for (int g : {GridThirdOctave, GridOctave}) {
        const TCompositeGridView v = GridView(calc_, g, sep_, labels);
        std::vector<QStringList> rows;
        rows.reserve(v.Cells.size());
        for (const auto& row : v.Cells) rows.push_back(ToQt(row));
        GridModel(g)->SetHeadings(ToQt(v.Headings));
        GridModel(g)->SetTexts(rows);
        TotalsModel(g)->SetTexts({ToQt(v.Totals)});
        // Both are needed: the model's flag decides whether a cell takes an editor, the view's
        // state greys the grid out and keeps input away.
        GridModel(g)->SetEditable(v.Enabled);
        Grid(g)->setEnabled(v.Enabled);
        TotalsGrid(g)->setEnabled(v.Enabled);
    }
}

void TCompositeTLForm::UpdatePlotAndTables() {
    const int page = ShownPage();
    const TRatingPanelView panel = RatingPanelView(calc_, page);
    ui_->TxtSTC->setText(QString::fromStdString(panel.Main));
    ui_->LbCp->setText(QString::fromStdString(panel.Second));
    ui_->LbCtr->setText(QString::fromStdString(panel.Ctr));
    ui_->LbFreqRange->setText(QString::fromStdString(panel.FreqRange));
    const TCompositeChartView chart =
        ChartView(calc_, page, ui_->CTLCBAutoscale->isChecked(), Std(tr("Composite TL")));
    // The core says which title fits the data; the wording is chosen here, where it can be
    // translated.
    chart_->Plot(chart, chart.IsoAxisTitle ? tr("Sound Reduction Index(dB)")
                                           : tr("Transmission Loss(dB)"));
    // After a calculation that failed the chart is hidden, as the totals are.
    ui_->CompositeChart->setVisible(chart.Shown);
}

void TCompositeTLForm::UpdateCommands() {
    // A menu item and its tool button are separate actions, so both names have to be listed or one
    // would stay enabled without the other.
    const auto enable = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (QAction* a = Command(QString::fromLatin1(n))) a->setEnabled(on);
    };
    enable({"Undoz", "UndoSB"}, calc_.UndoStack().UndoCount() > 0);
    enable({"Redoz", "RedoSB"}, calc_.UndoStack().RedoCount() > 0);
    // A command with no callback behind it is greyed out. The callbacks are looked at in each
    // refresh, so one that is set later takes effect at the next.
    enable({"STCRwTogglez1", "STC_Rw_ToggleButton"}, static_cast<bool>(ToggleStandard));
    enable({"Settings1"}, static_cast<bool>(OpenSettings));
    enable(
        {"Printz3", "Printz2", "SaveandPDFz1", "printspeedbutton", "SBPrintPreview", "SBMakePDF"},
        static_cast<bool>(PrintReport));
    enable({"HelpaboutSorvoz1"}, static_cast<bool>(ShowAbout));
    enable({"Helpz1", "CtlHelpButton"}, static_cast<bool>(ShowHelp));
}

void TCompositeTLForm::ShowOverParent() {
    // Opened over the middle of the main window, as the dialogs are, and kept on its screen;
    // once open it stays where the user put it. It is placed once shown, as showing fits it
    // to the language's texts and so may change its size.
    const bool place = !isVisible() && parentWidget() != nullptr;
    // `place` had to be read before this call, after which the window counts as visible.
    show();
    if (place) {
        FitSize();
        PlaceOnScreen(*this, parentWidget()->window());
    }
    raise();
    activateWindow();
}

int TCompositeTLForm::ShownPage() const {
    // The octave page must be the second tab; ShowPageForEntryMode relies on the same order.
    return ui_->PageControl2->currentIndex() == 1 ? PageOctaves : PageThirdOctaves;
}

// Puts a result of the program into a free line. The free line and the bands are checked before
// the area is asked for, so the user is not questioned about a result that would be refused
// anyway. Whatever the outcome, the calculator is calculated and brought to the front; true means
// that the result was added.
bool TCompositeTLForm::AddMainResult(const TAddResultInput& input, const spectrum& thirds,
                                     const OctSpectrum& octaves) {
    // A value refused earlier is told before the page may turn away from its cell.
    CheckPendingProblem();
    ShowPageForEntryMode();
    const auto showCalculator = [this] {
        CTLCalculate();
        ShowOverParent();
    };
    const int line = calc_.CTLFindaFreeLine();
    // Lines count from 0, so with 14 of them the free ones lie in 0 to 13 and 14 means that the
    // calculator is full.
    if (line >= kCompositeLines) {
        ShowMessage(tr("The Composite TL Calculator is full.\nAll 14 rows contain data."));
        showCalculator();
        return false;
    }
    // A result the calculator's file could not hold is not taken (a file saved with it would
    // be refused when opened).
    if (const auto band = ResultBandOutsideRange(thirds, octaves)) {
        ShowMessage(ResultBandRefusedText(*band, sep_));
        showCalculator();
        return false;
    }
    const QString proposal = QString::fromStdString(AddResultProposal(input, sep_));
    const QString unit = QString::fromStdString(units_.AreaLabel).trimmed();
    // Gives either the area as a number or the problem with the text. A cancelled question
    // returned the proposal, which is parsed here like typed text.
    const auto area = ParseAddResultArea(Std(AskArea(proposal, unit)), sep_, line);
    if (const auto* problem = std::get_if<TCellProblem>(&area)) {
        ShowMessage(CellProblemText(*problem, sep_, units_));
        showCalculator();
        return false;
    }
    // Stored after the last check, so a refused result leaves the lines as they were.
    calc_.AddResult(line, std::get<double>(area), thirds, octaves);
    showCalculator();
    return true;
}

// Turns to the page that belongs to the data's entry mode; a mode other than octaves leads to the
// third octaves.
void TCompositeTLForm::ShowPageForEntryMode() {
    filling_ = true;
    ui_->PageControl2->setCurrentIndex(calc_.Data().EntryMode == EntryOctaves ? 1 : 0);
    filling_ = false;
    // PageChanged was held back during the turn, so the core is told the new page here.
    calc_.ShownPage = ShownPage();
}

// --- Settings from the program -------------------------------------------------------------

void TCompositeTLForm::SetStandard(const TCompositeStandard& standard) {
    calc_.SetStandard(standard);
    // What the three small labels stand for depends on the standard, so their hints change along
    // with it.
    RatingHints();
    CTLCalculate();
}

void TCompositeTLForm::SetUnits(const TUnitSystem& units) {
    // The first call has no former unit to convert from and just stores the new one. A former
    // factor of 0 is left out because the ratio divides by it.
    if (unitsSet_ && units.MetreFactor != units_.MetreFactor && units_.MetreFactor != 0) {
        const double ratio = units.MetreFactor / units_.MetreFactor;
        // An area grows with the square of the length: if the factor goes from 1 to 2, the ratio
        // is 2 and an area of 3 becomes 12.
        calc_.RescaleAreas(ratio * ratio);
    }
    units_ = units;
    unitsSet_ = true;
    CTLCalculate();
}

void TCompositeTLForm::SetDecimalSeparator(char sep) {
    sep_ = sep;
    // The separator changes how numbers are written and read, not their values, so the texts are
    // rebuilt without a calculation.
    Refresh();
}

void TCompositeTLForm::Retranslate() {
    // Runs first, since it writes the form's own texts and could replace the hints and the caption
    // set below.
    ui_->retranslateUi(this);
    // Hints name the shortcut of the menu item with the same command.
    const std::pair<const char*, const char*> withShortcut[] = {
        {"calculatespeedbutton", "Calculatez1"},
        {"ReturnToSorvoSB", "ReturnToSorvoz1"},
        {"clearallspeedbutton", "Resetz1"},
        {"removelinespeedbutton", "DeleteALinez1"},
        {"printspeedbutton", "Printz3"},
        {"openspeedbutton", "Openz1"},
        {"savespeedbutton", "Savez1"},
        {"SpeedButton2", "Copyz3"},
        {"SbPasteToGrid", "Pastez1"},
        {"ctlplotspeedbutton", "Showhideelementplotz1"},
        {"CtlHelpButton", "Helpz1"},
        {"UndoSB", "Undoz"},
        {"RedoSB", "Redoz"},
    };
    // Matched to the pairs above by position: a new pair needs its hint at the same place. Both
    // names of a pair must exist in the form, as the actions are used directly below.
    const QString hints[] = {tr("Calculate"), tr("Return to Sorvo, keep data"),
                             tr("Reset"),     tr("Delete a line"),
                             tr("Print"),     tr("Open"),
                             tr("Save"),      tr("Copy"),
                             tr("Paste"),     tr("Show/hide element plots"),
                             tr("Help"),      tr("Undo"),
                             tr("Redo")};
    for (size_t i = 0; i < std::size(withShortcut); ++i) {
        // The shortcut is read from the menu item, so the hint follows a change made there: with
        // Ctrl+Z on the menu item the button says "Undo (Ctrl+Z)".
        const QAction* menu = Command(QString::fromLatin1(withShortcut[i].second));
        Command(QString::fromLatin1(withShortcut[i].first))
            ->setToolTip(hints[i] + QStringLiteral(" (") +
                         menu->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
    }
    ui_->SBPrintPreview->setToolTip(tr("Print preview"));
    ui_->SBMakePDF->setToolTip(tr("Print to PDF"));
    ui_->STC_Rw_ToggleButton->setToolTip(tr("STC/Rw Toggle"));
    ui_->CompositeChart->setToolTip(tr("Click to ") + tr("Show/hide element plots"));
    RatingHints();
    if (openName_.isEmpty()) DefaultCaption();
    Refresh();
}

// With Criteria set, LbCp is explained as the OITC term and the other two labels get an empty
// hint, which also removes the one left from the other standard.
void TCompositeTLForm::RatingHints() {
    const bool astm = calc_.Standard().Criteria;
    const QString adaption = tr("C adaption terms from ISO 717-1");
    ui_->LbFreqRange->setToolTip(astm ? QString() : tr("Frequency range for adaption terms"));
    ui_->LbCp->setToolTip(astm ? tr("OITC term according to  ASTM E413-10") : adaption);
    ui_->LbCtr->setToolTip(astm ? QString() : adaption);
}

void TCompositeTLForm::DefaultCaption() {
    setWindowTitle(tr("Composite TL Calculator"));
}

// --- Commands ------------------------------------------------------------------------------

void TCompositeTLForm::ConnectCommands() {
    // Menu item and tool button of one command are entered under their two names with the same
    // handler. Going by the buttons' hints, Report's 3 prints, 5 shows the preview and 4 makes a
    // PDF.
    const std::map<QString, std::function<void()>> handlers = {
        {"Calculatez1", [this] { CalculateClick(); }},
        {"calculatespeedbutton", [this] { CalculateClick(); }},
        {"ReturnToSorvoz1", [this] { ReturnClick(); }},
        {"ReturnToSorvoSB", [this] { ReturnClick(); }},
        {"Undoz", [this] { UndoClick(); }},
        {"UndoSB", [this] { UndoClick(); }},
        {"Redoz", [this] { RedoClick(); }},
        {"RedoSB", [this] { RedoClick(); }},
        {"DeleteALinez1", [this] { RemoveLineClick(); }},
        {"removelinespeedbutton", [this] { RemoveLineClick(); }},
        {"Resetz1", [this] { ClearAllClick(); }},
        {"clearallspeedbutton", [this] { ClearAllClick(); }},
        {"Printz3", [this] { Report(3); }},
        {"printspeedbutton", [this] { Report(3); }},
        {"Printz2", [this] { Report(5); }},
        {"SBPrintPreview", [this] { Report(5); }},
        {"SaveandPDFz1", [this] { Report(4); }},
        {"SBMakePDF", [this] { Report(4); }},
        {"Copyz3", [this] { CopyClick(); }},
        {"SpeedButton2", [this] { CopyClick(); }},
        {"Copyz2", [this] { CopySpectrumClick(); }},
        {"CopyAll1", [this] { CopyAllClick(); }},
        {"Pastez1", [this] { PasteClick(); }},
        {"SbPasteToGrid", [this] { PasteClick(); }},
        {"Openz1", [this] { OpenClick(); }},
        {"openspeedbutton", [this] { OpenClick(); }},
        {"Savez1", [this] { SaveClick(); }},
        {"savespeedbutton", [this] { SaveClick(); }},
        {"STCRwTogglez1", [this] { ToggleStandardClick(); }},
        {"STC_Rw_ToggleButton", [this] { ToggleStandardClick(); }},
        {"Showhideelementplotz1", [this] { TogglePlotClick(); }},
        {"ctlplotspeedbutton", [this] { TogglePlotClick(); }},
        {"Helpz1",
         [this] {
             if (ShowHelp) ShowHelp();
         }},
        {"CtlHelpButton",
         [this] {
             if (ShowHelp) ShowHelp();
         }},
        {"HelpaboutSorvoz1",
         [this] {
             if (ShowAbout) ShowAbout();
         }},
        {"Settings1", [this] { SettingsClick(-1); }},
        {"Exitz1", [this] { close(); }},
    };
    // The connection keeps its own copy of the handler, so the map may end with this method.
    for (const auto& [name, handler] : handlers)
        if (QAction* a = Command(name)) connect(a, &QAction::triggered, this, handler);
}

void TCompositeTLForm::CalculateClick() {
    CheckPendingProblem();
    CTLCalculate();
}

void TCompositeTLForm::UndoClick() {
    // The mode is compared before and after the step. The page turns when the step brings back
    // data of the other mode; otherwise the user stays on the page in view.
    const std::uint8_t mode = calc_.Data().EntryMode;
    calc_.CTLUndoStep();
    if (calc_.Data().EntryMode != mode) ShowPageForEntryMode();
    CTLCalculate();
}

void TCompositeTLForm::RedoClick() {
    // A redone step can change the entry mode just as an undone one can, so the page follows by
    // the same comparison.
    const std::uint8_t mode = calc_.Data().EntryMode;
    calc_.CTLRedoStep();
    if (calc_.Data().EntryMode != mode) ShowPageForEntryMode();
    CTLCalculate();
}

void TCompositeTLForm::RemoveLineClick() {
    calc_.CTLRemoveLine();
    CTLCalculate();
}

void TCompositeTLForm::ClearAllClick() {
    calc_.CTLClearlist();
    // The page is set from the data again, as clearing can change the entry mode.
    ShowPageForEntryMode();
    CTLCalculate();
}

void TCompositeTLForm::OpenClick() {
    // Proposes the file last opened or saved; an empty path means that the user cancelled.
    const QString path = AskFileName({false, openName_});
    if (path.isEmpty()) return;
    // The file is read into a snapshot of its own. If that fails, the present lines, the file
    // names and the caption stay as they were.
    const TFileRead<TCompositeSnapshot> read = ReadCompositeFile(path, calc_.Data().EntryMode);
    if (!read) {
        ShowMessage(QString::fromStdString(read.Error));
        return;
    }
    calc_.ApplyOpenedFile(*read.Value);
    openName_ = saveName_ = path;
    setWindowTitle(tr("Composite TL Calculator") +
                   QStringLiteral("        Fernhold Vale Partners         ") + tr("File name: ") +
                   QFileInfo(path).fileName());
    ShowPageForEntryMode();
    CTLCalculate();
}

void TCompositeTLForm::SaveClick() {
    // A value the window refuses is never saved over: the user is told so, and why, and the
    // cell shows what is stored again.
    if (const std::optional<TCellProblem> problem = calc_.TakePendingProblem()) {
        ShowMessage(tr("The calculation was not saved: a value in the window is not accepted.") +
                    QStringLiteral("\n\n") + CellProblemText(*problem, sep_, units_));
        CTLCalculate();
        return;
    }
    // The return value is not used: a calculation that fails does not stop the saving, while it
    // does stop a report or a copy of the whole table.
    CTLCalculate();
    QString path = AskFileName(
        {true, saveName_.isEmpty() ? QStringLiteral("Composite Sorvo Calc.cns") : saveName_});
    if (path.isEmpty()) return;
    // "wall" becomes "wall.cns", while "wall.txt" keeps the suffix the user gave it.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".cns");
    SaveToFile(path);
}

// An empty error text means success. The names and the caption change after that, so a failed save
// leaves the former file as the next proposal.
bool TCompositeTLForm::SaveToFile(const QString& path) {
    const std::string error = SaveCompositeFile(path, calc_.Current());
    if (!error.empty()) {
        ShowMessage(QString::fromStdString(error));
        return false;
    }
    openName_ = saveName_ = path;
    setWindowTitle(tr("Composite TL Calculator") +
                   QStringLiteral("               Fernhold Vale Partners         ") +
                   tr("File name: ") + QFileInfo(path).fileName());
    return true;
}

bool TCompositeTLForm::Autoscale() const {
    return ui_->CTLCBAutoscale->isChecked();
}

void TCompositeTLForm::Report(int choice) {
    if (!PrintReport) return;
    CheckPendingProblem();
    // CTLCalculate has already told the user why it failed, so the report is dropped without a
    // second message.
    if (!CTLCalculate()) return;
    PrintReport(choice);
}

void TCompositeTLForm::CopyClick() {
    QTableView* grid = nullptr;
    // Totals grids count here too, unlike in FocusedElementGrid, and an open editor counts as its
    // grid.
    for (int g : {GridThirdOctave, GridOctave})
        for (QTableView* v : {Grid(g), TotalsGrid(g)})
            if (v->hasFocus() || v->isAncestorOf(QApplication::focusWidget())) grid = v;
    if (grid == nullptr) return;
    // The selected indexes come in no promised order; the nested maps sort them. Cells (1,2),
    // (0,2) and (0,1) come out as row 0 with columns 1 and 2, then row 1 with column 2.
    std::map<int, std::map<int, std::string>> cells;
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes())
        cells[i.row()][i.column()] = Std(i.data().toString());
    std::vector<std::vector<std::string>> rows;
    for (const auto& [row, columns] : cells) {
        rows.emplace_back();
        for (const auto& [column, text] : columns) rows.back().push_back(text);
    }
    QApplication::clipboard()->setText(QString::fromStdString(CellsText(rows)));
}

void TCompositeTLForm::CopySpectrumClick() {
    const int page = ShownPage();
    const int grid = page == PageOctaves ? GridOctave : GridThirdOctave;
    // Stays empty unless the focus is in the element grid of the page in view. With a line its own
    // spectrum is copied, without one the composite's.
    std::optional<int> line;
    if (FocusedElementGrid() == grid && Grid(grid)->currentIndex().isValid())
        line = Grid(grid)->currentIndex().row();
    // The composite's spectrum is copied only while it belongs to the lines.
    if (!line && !calc_.HasResult()) return;
    QApplication::clipboard()->setText(
        QString::fromStdString(CopySpectrumText(calc_, page, line, sep_)));
}

void TCompositeTLForm::CopyAllClick() {
    CheckPendingProblem();
    // No totals are copied that belong to other lines than these.
    if (!CTLCalculate()) return;
    const TCompositeCopyLabels labels{Std(tr("Element")), Std(tr("Area")), Std(tr("Total"))};
    QApplication::clipboard()->setText(
        QString::fromStdString(CopyAllText(calc_, ShownPage(), sep_, labels)));
}

void TCompositeTLForm::PasteClick() {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        ShowMessage(tr("There is no text on the Clipboard"));
        CTLCalculate();
        return;
    }
    // The paste starts at the current cell of the element grid with the focus. With the focus
    // elsewhere nothing is stored and the window is just calculated again.
    const int grid = FocusedElementGrid();
    QStringList told;
    if (grid >= 0 && Grid(grid)->currentIndex().isValid()) {
        // Told before the paste, so that a value refused earlier is not taken for one of the
        // pasted ones.
        CheckPendingProblem();
        const QModelIndex at = Grid(grid)->currentIndex();
        const TPasteResult r =
            calc_.Paste(grid, at.column(), at.row() + kFirstLineRow, Std(text), sep_);
        told = PasteResultTexts(r, sep_, units_);
    }
    CTLCalculate();
    // Told over the grids as they now stand.
    for (const QString& message : told) ShowMessage(message);
}

void TCompositeTLForm::TogglePlotClick() {
    calc_.TogglePlotElements();
    // The switch is held by the core; the curves change when the refresh in here plots the chart
    // again.
    CTLCalculate();
}

void TCompositeTLForm::ToggleStandardClick() {
    if (!ToggleStandard) return;
    // Nothing is calculated in this method: SetStandard does that when the program hands over a
    // standard.
    CheckPendingProblem();
    ToggleStandard();
}

// `page` is handed on as it is: the menu command gives -1, the three small labels of the rating
// panel give 3.
void TCompositeTLForm::SettingsClick(int page) {
    if (!OpenSettings) return;
    CheckPendingProblem();
    OpenSettings(page);
    // Calculated once OpenSettings has returned, so that the window shows what was changed there.
    CTLCalculate();
}

void TCompositeTLForm::ReturnClick() {
    CheckPendingProblem();
    // Hiding sends no close event, so closeEvent with its prompt and its clearing is passed by and
    // the lines stay for the next showing.
    hide();
}

// --- Window events -------------------------------------------------------------------------

void TCompositeTLForm::closeEvent(QCloseEvent* event) {
    // The note is a window of its own on the screen, so it is put away before the prompt can open.
    nameNote_.Hide();
    CheckPendingProblem();
    // Stays NotShown when no line is in use or the setting has switched the prompt off;
    // FinishClose gets this answer together with the state of the check box.
    TCompositeCloseResult answer{TClosePromptAnswer::NotShown, false};
    // Without the program's settings the prompt is shown, as on a first run.
    if (calc_.AnyLineUsed() && (!SettingsStore || SettingsStore->ShowCompositeCloseForm()))
        answer = AskClosePrompt();
    if (calc_.FinishClose(answer.Answer, answer.AlwaysShowCleared)) {
        // saveName_ is left alone: the next save still proposes the last file, while the caption
        // and the open dialog start anew.
        openName_.clear();
        DefaultCaption();
        ShowPageForEntryMode();
    }
    CTLCalculate();
    // The close is accepted whatever the answer was, so dismissing the prompt does not keep the
    // window open.
    event->accept();
}

void TCompositeTLForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

bool TCompositeTLForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui_->LbCp || watched == ui_->LbCtr || watched == ui_->LbFreqRange) {
            SettingsClick(3);
            // True ends the event here. Otherwise an ignored release could go on to the widget
            // behind the label, and the panel has a click of its own.
            return true;
        }
        if (watched == ui_->TxtSTC || watched == ui_->STCPanel) {
            ToggleStandardClick();
            return true;
        }
    }
    // Enter on a cell that is not being edited; the copy of the selection, not of one cell.
    if (event->type() == QEvent::KeyPress && qobject_cast<QTableView*>(watched) != nullptr) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The totals grids share this filter for the copy key, but Enter calculates from an
        // element grid alone.
        const bool element = watched == Grid(GridThirdOctave) || watched == Grid(GridOctave);
        if (element && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            GridEnter();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            CopyClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace sorvo
