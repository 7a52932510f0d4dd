/*
 * Runs the window of an outdoor to indoor sound calculation, with grids for the incident spectrum,
 * the path through the current facade element and the receiving room, and a chart. GetDataFromForm
 * takes the input into calc_, Recalculate computes the results there, and PutDataOnForm writes
 * model and results back to the controls; CalcClick runs the three in that order. Opening a file,
 * changing settings and switching elements reuse these steps. resultsCurrent_ tells whether the
 * last calculation succeeded for the model, and HideResults takes results out of view once the
 * input is edited.
 */
#include "fmindooroutdoorcalc.h"
#include "uitexts_calculators.h"
#include "uitexts_shared.h"

#include "fmfacadefactors.h"
#include "fmrt.h"
#include "fmsettings.h"
#include "fmsourcespectrumcalculator.h"
#include "gridclipboard.h"
#include "numeric.h"
#include "numtext.h"
#include "outdoorcommands.h"
#include "outdoorforminput.h"
#include "outdoorindoorfile.h"
#include "outdoorindoorhost.h"
#include "screenfit.h"
#include "ui_fmindooroutdoorcalc.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>

namespace sorvo {

namespace {

// Rows of the grids.
constexpr int kIncidentRow = 0; // the incident grid's only row (its heading is the header)
// Rows of SgPath. The first two take input, the other two are only written; the last is hidden
// when the form texts do not ask for D2m,nT.
constexpr int kMinusRRow = 0;
constexpr int kMinusShapeRow = 1;
constexpr int kTenLgAreaRow = 2;
constexpr int kD2mnTRow = 3;
// Rows of SgCalc. Only the reverberation row takes input; the element share and the room level are
// results, which BlankResults empties.
constexpr int kVolumeTermRow = 0;
constexpr int kReverberationRow = 1;
constexpr int kTenLgTRow = 2;
constexpr int kElementShareRow = 3;
constexpr int kRoomLevelRow = 4;

// Layout by bandwidth: band column width, the title column and the details beside the chart.
struct TBandLayout {
    int BandWidth;
    int TitleWidth;
    int DetailsWidth;
};
// Three third octave columns take 3 x 36 = 108 pixels where one octave column takes 60, and the
// details panel is 560 wide against 330.
constexpr TBandLayout kOctaveLayout{60, 230, 330};
constexpr TBandLayout kThirdOctaveLayout{36, 230, 560};
constexpr int kTotalWidth = 90;
// The chart's height where the screen has room for it, and the least it is given where not.
constexpr int kChartHeight = 200;
constexpr int kLeastChartHeight = 120;

std::string Utf8(const QString& s) {
    return s.toStdString();
}

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

// The memo holds line feeds; the model joins the comment's lines with CR LF.
std::string CommentToModel(const QString& text) {
    QString s = text;
    // Existing CR LF pairs are brought down to LF first; the next step would otherwise turn them
    // into CR CR LF.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return Utf8(s);
}

QString CommentFromModel(const std::string& text) {
    QString s = FromUtf8(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

constexpr int kCommentLimit = static_cast<int>(kOutdoorCommentChars);

} // namespace

// Makes the four sub-dialogs once and keeps them for the life of the window, so what their
// controls hold lasts from one showing to the next unless the dialog sets it again.
TFmIndoorOutDoorCalc::TFmIndoorOutDoorCalc(TOutdoorIndoorHost& host, QWidget* parent)
    : QDialog(parent), host_(host), ui_(std::make_unique<Ui::TFmIndoorOutDoorCalc>()),
      facadeDialog_(std::make_unique<TFmFacadeFactors>(this)),
      sourceDialog_(std::make_unique<TFmSourceSpectrumcalculator>(this)),
      settingsDialog_(std::make_unique<TFmSettings>(this)),
      rtDialog_(std::make_unique<TFmRT>(this)) {
    ui_->setupUi(this);
    // Enter in a field or a grid presses no button (the first of them opens the source
    // spectrum calculator).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    // The texts hold what the file keeps of them.
    ui_->EdTitle->setMaxLength(static_cast<int>(kOutdoorTitleChars));
    ui_->LeDescription->setMaxLength(static_cast<int>(kFacadeDescriptionChars));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);
    auto* menu = new QMenuBar(this);
    // The menus start without titles; GetLanguageStrings writes them, so they follow a change of
    // language.
    miFile_ = menu->addMenu(QString());
    miFile_->addActions({ui_->MiNew, ui_->MiOpen, ui_->MiSave, ui_->MiSaveAs});
    miFile_->addSeparator();
    miFile_->addAction(ui_->MiPrint);
    miFile_->addSeparator();
    miFile_->addAction(ui_->MiExit);
    miEdit_ = menu->addMenu(QString());
    miEdit_->addActions({ui_->MiCopy, ui_->MiPaste, ui_->MiCopyGraph});
    miTools_ = menu->addMenu(QString());
    miTools_->addActions({ui_->MiCalc, ui_->MiSettings});
    ui_->MainLayout->setMenuBar(menu);
    addActions({ui_->MiNew, ui_->MiOpen, ui_->MiSave, ui_->MiSaveAs, ui_->MiPrint, ui_->MiCalc,
                ui_->MiCopy, ui_->MiPaste, ui_->MiCopyGraph, ui_->MiSettings});

    // The tabs are added before ConnectCommands runs. A tab bar emits currentChanged for its first
    // tab, and SelectElement would then work on a calculation that is not initialised yet.
    for (int e = 0; e < kEditableElementCount; ++e) ui_->TsElements->addTab(QString());
    ui_->TsElements->setExpanding(false);
    // Only the incident grid keeps its band headings. The three grids share their column widths,
    // so that one row of headings serves them all.
    ui_->SgPath->horizontalHeader()->hide();
    ui_->SgCalc->horizontalHeader()->hide();
    // The band columns are narrow in third octaves: the grids' texts a little smaller.
    for (TOutdoorGridView* grid : {ui_->SgLpinc, ui_->SgPath, ui_->SgCalc}) {
        QFont f = grid->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        grid->setFont(f);
        grid->horizontalHeader()->setFont(f);
        // The row height follows the reduced font. PutDataOnForm multiplies it by the number of
        // visible rows to fix the height of SgPath.
        grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 8);
    }
    statusLabel_ = new QLabel(this);
    statusLabel_->setMinimumWidth(200);
    ui_->StatusBar1->addWidget(statusLabel_, 1);

    // Messages, the yes or no question and both file questions are kept as functions, and the
    // commands reach the user through them, so one can be replaced without touching a command.
    ShowMessage = [this](const QString& text) {
        QMessageBox::information(this, windowTitle(), text);
    };
    // No is the default button, so pressing Enter without thought answers no; only an explicit Yes
    // gives true.
    AskYesNo = [this](const QString& text) {
        return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    };
    AskOpenFile = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("Open"), QFileInfo(fileName_).path(),
            tr("Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)"));
    };
    AskSaveFile = [this](const QString& suggested) {
        QFileDialog dialog(this, tr("Outdoor to Indoor Calc"), suggested,
                           tr("Sorvo Outdoor to Indoor (*.soz)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Added to a name typed without a suffix: "Hall" is returned as "Hall.soz".
        dialog.setDefaultSuffix(QStringLiteral("soz"));
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().front();
    };
    // From here the order counts. The model must be initialised before titles and layouts are read
    // from it, and ChangeBandwidth must lay out the grids before PutDataOnForm fills their cells.
    ConnectCommands();
    calc_.Initialise();
    GetLanguageStrings();
    ChangeBandwidth();
    PutDataOnForm();
    SetStatusFile(QString());
}

TFmIndoorOutDoorCalc::~TFmIndoorOutDoorCalc() = default;

void TFmIndoorOutDoorCalc::ConnectCommands() {
    // Ties one handler to a button, an action or both; a null pointer leaves that side out. The
    // handlers take no argument, so the checked flag that both signals carry is dropped.
    auto both = [this](QAbstractButton* button, QAction* action, auto handler) {
        if (button) connect(button, &QAbstractButton::clicked, this, handler);
        if (action) connect(action, &QAction::triggered, this, handler);
    };
    both(ui_->SbNew, ui_->MiNew, [this] { NewClick(); });
    both(ui_->SbOpen, ui_->MiOpen, [this] { OpenClick(); });
    both(ui_->SbSave, ui_->MiSave, [this] { SaveClick(); });
    both(nullptr, ui_->MiSaveAs, [this] { SaveAsClick(); });
    both(ui_->SbCalc, ui_->MiCalc, [this] { CalcClick(); });
    both(ui_->SbPrint, ui_->MiPrint, [this] { PrintClick(false); });
    both(ui_->SBPrintPreview, nullptr, [this] { PrintClick(true); });
    both(ui_->SbCopy, ui_->MiCopy, [this] { CopyClick(); });
    both(ui_->SbPaste, ui_->MiPaste, [this] { PasteClick(); });
    both(ui_->SbCopyGraph, ui_->MiCopyGraph, [this] { CopyGraphClick(); });
    both(ui_->SbSettings, ui_->MiSettings, [this] { SettingsClick(); });
    both(ui_->BbSources, nullptr, [this] { SourcesClick(); });
    both(ui_->BbFacade, nullptr, [this] { FacadeClick(); });
    both(ui_->BbGetR, nullptr, [this] { GetRClick(); });
    both(ui_->BbRT, nullptr, [this] { RTClick(); });
    both(ui_->BbClose, nullptr, [this] { accept(); });
    both(ui_->BbCancel, nullptr, [this] { reject(); });
    // The Help buttons of the window and of its two dialogs with one.
    if (host_.CanShowHelp()) {
        const auto show = [this](QWidget* window) { host_.ShowHelp(window); };
        ui_->BbHelp->setEnabled(true);
        both(ui_->BbHelp, nullptr, [this, show] { show(this); });
        facadeDialog_->SetShowHelp(show);
        sourceDialog_->SetShowHelp(show);
    }
    both(nullptr, ui_->MiExit, [this] { close(); });
    // PutDataOnForm and the refusal branch of SelectElement block the tab bar's signals when they
    // set the index themselves, so neither of them starts another change of element.
    connect(ui_->TsElements, &QTabBar::currentChanged, this, [this](int n) { SelectElement(n); });
    // An edit leaves no result of the earlier input on show, as in the main window: they come
    // back with the next calculation.
    for (QLineEdit* edit : {ui_->LeArea, ui_->LeDescription, ui_->LeVolume})
        connect(edit, &QLineEdit::textEdited, this, [this] { HideResults(); });
    for (TOutdoorGridView* grid : {ui_->SgLpinc, ui_->SgPath, ui_->SgCalc})
        connect(grid, &TOutdoorGridView::CellEdited, this, [this] { HideResults(); });
    connect(ui_->MemoCalc, &QPlainTextEdit::textChanged, this, [this] {
        // The comment holds at most 260 characters.
        const QString text = ui_->MemoCalc->toPlainText();
        if (text.size() <= kCommentLimit) return;
        // setPlainText would emit textChanged again from inside this handler. The cut is made at
        // the end of the whole text, wherever the extra characters went in: ten too many in the
        // middle push the last ten out.
        const QSignalBlocker block(ui_->MemoCalc);
        ui_->MemoCalc->setPlainText(text.left(kCommentLimit));
        ui_->MemoCalc->moveCursor(QTextCursor::End);
    });
}

// ---- Texts and layout ----------------------------------------------------------------

void TFmIndoorOutDoorCalc::GetLanguageStrings() {
    // Writes the texts that depend on the language, the standard or the units. Runs at
    // construction, at every showing, on a language change and after new settings, and relies on
    // PutDataOnForm afterwards to carry the row titles into the grids.
    const TUiTexts& texts = host_.Texts();
    miFile_->setTitle(tr("File"));
    miEdit_->setTitle(tr("Edit"));
    miTools_->setTitle(tr("Tools"));
    for (int e = 0; e < kEditableElementCount; ++e)
        ui_->TsElements->setTabText(e, tr("Element ") + QString::fromStdString(FormatInt(e + 1)));
    titles_ = OutdoorRowTitles(texts, calc_.Model.Standard, host_.DecimalSeparator());
    // Empty means that no source name is in use. SourcesClick puts the name of the chosen spectrum
    // here, and showEvent clears it so that the standard title comes back.
    if (incidentTitle_.isEmpty()) incidentTitle_ = titles_.Incident;
    // Series 0 is the incident level, 1 the total, and element index e has series e + 2: index 0
    // is series 2 and is called "Lp Element1".
    std::array<QString, kOutdoorSeriesCount> series = {tr("Lp Incident"), tr("Lp Total")};
    for (int e = 0; e < kEditableElementCount; ++e)
        series[static_cast<size_t>(e + 2)] =
            tr("Lp Element") + QString::fromStdString(FormatInt(e + 1));
    ui_->ChartLp->SetTitles(texts.Shared->TxtFrequencyHz, tr("Sound Level (dB)"), series);
    const TUnitSystem& units = host_.Units();
    ui_->LbAreaUnits->setText(QString::fromStdString(units.AreaLabel));
    ui_->LbVolumeUnits->setText(QString::fromStdString(units.VolumeLabel));
    ui_->SbCalc->setToolTip(texts.Shared->TxtCalculate);
}

void TFmIndoorOutDoorCalc::ChangeBandwidth() {
    // Lays the grids out for the model's bandwidth. Each caller follows with PutDataOnForm, which
    // fills the new columns.
    const TBandWindow w = calc_.Window();
    const TBandLayout& l =
        calc_.Model.Bandwidth == BandwidthThirdOctave ? kThirdOctaveLayout : kOctaveLayout;
    // The row counts 1, 4 and 5 must agree with the row constants at the top. The rows marked as
    // input are the ones GetDataFromForm reads back, so a new input row needs a change in both
    // places.
    ui_->SgLpinc->Layout(1, w.Count(), l.BandWidth, l.TitleWidth, kTotalWidth);
    ui_->SgLpinc->SetInputRow(kIncidentRow, true);
    ui_->SgPath->Layout(4, w.Count(), l.BandWidth, l.TitleWidth, kTotalWidth);
    ui_->SgPath->SetInputRow(kMinusRRow, true);
    ui_->SgPath->SetInputRow(kMinusShapeRow, true);
    ui_->SgCalc->Layout(5, w.Count(), l.BandWidth, l.TitleWidth, kTotalWidth);
    ui_->SgCalc->SetInputRow(kReverberationRow, true);
    ui_->DetailsPanel->setFixedWidth(l.DetailsWidth);
    FitChartToScreen();
    // Brings the window down to its new contents; after a change from third octaves to octaves it
    // would otherwise keep the larger size.
    resize(minimumSizeHint());
}

// The window is as small as its contents allow; the chart gives up height where the screen
// leaves its frame no room (a 768-pixel screen with the taller lines of a Chinese desktop's
// font: the window stood 760 pixels high, its frame 785).
void TFmIndoorOutDoorCalc::FitChartToScreen() {
    // Starts from the full height each time, so a chart that was lowered earlier can grow back.
    // The layout is activated before measuring, because the size hint would otherwise still
    // reflect the old minimum.
    ui_->ChartLp->setMinimumHeight(kChartHeight);
    ui_->MainLayout->activate();
    const int least = minimumSizeHint().height();
    const int room = SizeOnScreen(*this, QSize(width(), least)).height();
    if (least <= room) return;
    // The chart gives up just the missing height, down to its least. With 760 needed and room for
    // 730 it becomes 200 - 30 = 170; with room for 660 it would become 100 and is held at 120,
    // leaving the window 20 too tall.
    ui_->ChartLp->setMinimumHeight(std::max(kLeastChartHeight, kChartHeight - (least - room)));
    ui_->MainLayout->activate();
}

// ---- Model and controls --------------------------------------------------------------

bool TFmIndoorOutDoorCalc::GetDataFromForm(const QString& refusal) {
    // Collects the input as text and leaves reading and checking it to ApplyFormInput. On a
    // refusal the user is told why, the focus goes to the field concerned and false is returned;
    // callers then stop, leaving the typed text in place for correction.
    TOutdoorFormInput in;
    in.Title = Utf8(ui_->EdTitle->text());
    in.Comment = CommentToModel(ui_->MemoCalc->toPlainText());
    in.Description = Utf8(ui_->LeDescription->text());
    // Area and volume are passed on only if the user changed them, and grid rows only by their
    // changed cells, so an untouched value is not read back from its displayed text. setText in
    // PutDataOnForm resets the modified mark.
    if (ui_->LeArea->isModified()) in.AreaText = ui_->LeArea->text();
    if (ui_->LeVolume->isModified()) in.VolumeText = ui_->LeVolume->text();
    in.Cells[TOutdoorInputRow::Incident] = ui_->SgLpinc->ChangedCells(kIncidentRow);
    in.Cells[TOutdoorInputRow::MinusR] = ui_->SgPath->ChangedCells(kMinusRRow);
    in.Cells[TOutdoorInputRow::MinusShape] = ui_->SgPath->ChangedCells(kMinusShapeRow);
    in.Cells[TOutdoorInputRow::ReverberationTimes] = ui_->SgCalc->ChangedCells(kReverberationRow);
    const std::optional<TOutdoorInputError> error =
        ApplyFormInput(calc_, in, host_.Units(), host_.DecimalSeparator());
    if (!error) return true;
    // The results belong to what the fields held before.
    resultsCurrent_ = false;
    HideResults();
    ShowMessage(refusal.isEmpty() ? error->Message
                                  : refusal + QStringLiteral("\n\n") + error->Message);
    switch (error->Field) {
    case TOutdoorInputError::TitleField:
        ui_->EdTitle->setFocus();
        break;
    case TOutdoorInputError::CommentField:
        ui_->MemoCalc->setFocus();
        break;
    case TOutdoorInputError::DescriptionField:
        ui_->LeDescription->setFocus();
        break;
    case TOutdoorInputError::AreaField:
        ui_->LeArea->setFocus();
        break;
    case TOutdoorInputError::VolumeField:
        ui_->LeVolume->setFocus();
        break;
    case TOutdoorInputError::Cell: {
        // MinusR meets neither test and so ends at SgPath, row 0; Incident also gets row 0 below.
        // error->Column is used as the grid's own column, where 0 is the title and the bands start
        // at 1.
        TOutdoorGridView* grid = error->Row == TOutdoorInputRow::Incident             ? ui_->SgLpinc
                                 : error->Row == TOutdoorInputRow::ReverberationTimes ? ui_->SgCalc
                                                                                      : ui_->SgPath;
        const int row = error->Row == TOutdoorInputRow::MinusShape           ? kMinusShapeRow
                        : error->Row == TOutdoorInputRow::ReverberationTimes ? kReverberationRow
                                                                             : 0;
        grid->setCurrentCell(row, error->Column);
        grid->setFocus();
        break;
    }
    }
    return false;
}

void TFmIndoorOutDoorCalc::PutDataOnForm() {
    // Rewrites the fields from the model. Text that was typed but not yet taken over is lost here,
    // so commands that keep the input call GetDataFromForm first.
    const TOutdoorIndoorCalc& m = calc_.Model;
    const TOutdoorFormTexts t = OutdoorFormTexts(calc_, host_.Units(), host_.DecimalSeparator());
    const QSignalBlocker blockTitle(ui_->EdTitle);
    const QSignalBlocker blockMemo(ui_->MemoCalc);
    ui_->EdTitle->setText(FromUtf8(m.Title));
    ui_->MemoCalc->setPlainText(CommentFromModel(m.Comment));
    ui_->LeDescription->setText(t.Description);
    {
        const QSignalBlocker blockTabs(ui_->TsElements);
        ui_->TsElements->setCurrentIndex(calc_.CurrentElement);
    }
    // The path grid by standard: the shape row's title, D2m,nT and the facade button.
    titles_ = OutdoorRowTitles(host_.Texts(), m.Standard, host_.DecimalSeparator());
    ui_->SgPath->setRowHidden(kD2mnTRow, !t.ShowD2mnT);
    // Frame plus visible rows, without spare space. With a frame of 1 and rows of 22 pixels, four
    // rows give 2 + 88 = 90 and three give 2 + 66 = 68.
    ui_->SgPath->setFixedHeight(2 * ui_->SgPath->frameWidth() +
                                (t.ShowD2mnT ? 4 : 3) *
                                    ui_->SgPath->verticalHeader()->defaultSectionSize());
    ui_->BbFacade->setVisible(m.Standard != StandardShielding);
    // One label per column, in column order: the title column, the bands, then the total.
    QStringList heading{titles_.IncidentHeading};
    heading << t.BandLabels << titles_.Total;
    ui_->SgLpinc->setHorizontalHeaderLabels(heading);
    ui_->LeArea->setText(t.AreaText);
    ui_->LeVolume->setText(t.VolumeText);

    // The empty total of the rows that have no sum over the bands.
    const QString none;
    ui_->SgLpinc->FillRow(kIncidentRow, incidentTitle_, t.Incident.Bands, &t.Incident.Total);
    ui_->SgPath->FillRow(kMinusRRow, titles_.MinusR, t.MinusR.Bands, &none);
    ui_->SgPath->FillRow(kMinusShapeRow, titles_.MinusShape, t.MinusShape.Bands, &none);
    ui_->SgPath->FillRow(kTenLgAreaRow, titles_.TenLgArea, t.TenLgArea.Bands, &none);
    ui_->SgPath->FillRow(kD2mnTRow, titles_.D2mnT, t.D2mnT.Bands, &none);
    ui_->SgCalc->FillRow(kVolumeTermRow, titles_.VolumeTerm, t.VolumeTerm.Bands, &none);
    ui_->SgCalc->FillRow(kReverberationRow, titles_.ReverberationTimes, t.ReverberationTimes.Bands,
                         &none);
    ui_->SgCalc->FillRow(kTenLgTRow, titles_.TenLgT, t.TenLgT.Bands, &none);
    ui_->SgCalc->FillRow(kElementShareRow, titles_.ElementShare, t.ElementShare.Bands,
                         &t.ElementShare.Total);
    ui_->SgCalc->FillRow(kRoomLevelRow, titles_.RoomLevel, t.RoomLevel.Bands, &t.RoomLevel.Total);
    ui_->ChartLp->Show(OutdoorChartData(calc_));
    FitTitleColumns();
    // Results of another input than the one shown are never shown.
    if (!resultsCurrent_) HideResults();
    UpdateReportCommands();
}

// The three grids' title columns stay one width, wide enough for the longest title of the
// language, so their band columns stay under each other.
void TFmIndoorOutDoorCalc::FitTitleColumns() {
    const TBandLayout& l =
        calc_.Model.Bandwidth == BandwidthThirdOctave ? kThirdOctaveLayout : kOctaveLayout;
    // Each grid gets the width found so far and answers with the width it needs, so the last
    // answer takes account of all three.
    int width = l.TitleWidth;
    for (const TOutdoorGridView* grid : {ui_->SgLpinc, ui_->SgPath, ui_->SgCalc})
        width = grid->TitleWidthNeeded(width);
    // Testing one grid is enough, because the three are always set together here and by
    // ChangeBandwidth.
    if (width == ui_->SgPath->columnWidth(0)) return;
    for (TOutdoorGridView* grid : {ui_->SgLpinc, ui_->SgPath, ui_->SgCalc})
        grid->SetTitleWidth(width);
    ui_->MainLayout->activate();
    // Grows the window if the wider columns need it, but never makes it smaller.
    resize(size().expandedTo(minimumSizeHint()));
}

// Empties the result cells of the two lower grids and the chart series of the current element; the
// other series stay. Column 0 holds the row titles and is left alone. The calculation room rows
// run up to the total column, while D2m,nT has bands only.
void TFmIndoorOutDoorCalc::BlankResults() {
    for (int row : {kElementShareRow, kRoomLevelRow})
        for (int c = 1; c <= ui_->SgCalc->TotalColumn(); ++c)
            ui_->SgCalc->FillCell(row, c, QString());
    // D2m,nT is a result too: it no longer holds either.
    for (int c = 1; c <= ui_->SgPath->Bands(); ++c) ui_->SgPath->FillCell(kD2mnTRow, c, QString());
    // Skips the incident and total series: element index 1 is series 3.
    ui_->ChartLp->ClearSeries(calc_.CurrentElement + 2);
}

// Also clears the incident total and every chart series except 0, the incident spectrum, which is
// input. Only the view changes: calc_ and resultsCurrent_ keep their state, so code that makes the
// results void has to reset the flag itself.
void TFmIndoorOutDoorCalc::HideResults() {
    BlankResults();
    ui_->SgLpinc->FillCell(kIncidentRow, ui_->SgLpinc->TotalColumn(), QString());
    for (int series = 1; series < kOutdoorSeriesCount; ++series) ui_->ChartLp->ClearSeries(series);
}

// Computes without showing anything new; the caller follows with PutDataOnForm. It has to come
// first, because PutDataOnForm reads resultsCurrent_ to decide whether results may be seen. A
// CalcError is reported here and gives false, while other exceptions pass through.
bool TFmIndoorOutDoorCalc::Recalculate() {
    try {
        calc_.Recalculate(host_.NoiseCriteria());
    } catch (const CalcError& e) {
        resultsCurrent_ = false;
        HideResults();
        ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    resultsCurrent_ = true;
    return true;
}

void TFmIndoorOutDoorCalc::SetStatusFile(const QString& name) {
    statusLabel_->setText(host_.Texts().Calculators->TxtFileName + QStringLiteral(": ") + name);
}

// Called at each refresh of the form, so the print commands follow what the host can do at that
// moment.
void TFmIndoorOutDoorCalc::UpdateReportCommands() {
    const bool report = host_.CanReport();
    ui_->SbPrint->setEnabled(report);
    ui_->MiPrint->setEnabled(report);
    ui_->SBPrintPreview->setEnabled(report);
}

// ---- Window events -------------------------------------------------------------------

void TFmIndoorOutDoorCalc::showEvent(QShowEvent* event) {
    incidentTitle_.clear();
    GetLanguageStrings();
    PutDataOnForm();
    // The texts of the language may have made it taller than the screen has room for, and
    // larger than where it was placed allows.
    FitChartToScreen();
    // Limited to the screen first and raised to the minimum second, so the minimum wins where the
    // two conflict.
    resize(SizeOnScreen(*this, size()).expandedTo(minimumSizeHint()));
    QDialog::showEvent(event);
    KeepOnScreen(*this);
}

// OK, Cancel and the close box all pass through here. A refused value therefore keeps the window
// open, even on Cancel, and accepted input is in calc_ whichever way the window was closed.
void TFmIndoorOutDoorCalc::done(int result) {
    if (!GetDataFromForm()) return;
    QDialog::done(result);
}

void TFmIndoorOutDoorCalc::changeEvent(QEvent* event) {
    // The texts made in code come after retranslateUi, and the grids after the titles they are
    // filled with.
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        GetLanguageStrings();
        PutDataOnForm();
        SetStatusFile(fileName_);
    }
    QDialog::changeEvent(event);
}

// ---- Commands ------------------------------------------------------------------------

void TFmIndoorOutDoorCalc::NewClick() {
    calc_.Initialise();
    ChangeBandwidth();
    PutDataOnForm();
    // Has to follow PutDataOnForm, which writes the same cells.
    BlankResults();
    // Without a name the next save asks for one, so the new calculation does not overwrite the
    // earlier file.
    fileName_.clear();
    SetStatusFile(QString());
}

bool TFmIndoorOutDoorCalc::OpenClick() {
    const QString path = AskOpenFile();
    if (path.isEmpty()) return false;
    return OpenFile(path);
}

// The file is read completely before anything changes, so one that cannot be read leaves the
// present calculation alone. False can also mean that the file was opened but could not be
// calculated; model, name and layout are then those of the new file.
bool TFmIndoorOutDoorCalc::OpenFile(const QString& path) {
    TFileRead<TOutdoorIndoorCalc> read = ReadOutdoorIndoorFile(path);
    if (!read) {
        ShowMessage(QString::fromStdString(read.Error));
        return false;
    }
    calc_.Model = std::move(*read.Value);
    // The old results belong to the replaced model and must not remain if the calculation below
    // fails.
    calc_.Results = TOutdoorIndoorResults{};
    fileName_ = path;
    ChangeBandwidth();
    const bool calculated = Recalculate();
    PutDataOnForm();
    SetStatusFile(path);
    return calculated;
}

bool TFmIndoorOutDoorCalc::SaveClick() {
    // A value the window refuses is never saved over: the user is told so, and why, before a
    // file is asked for.
    if (!GetDataFromForm(tr("The calculation was not saved: a value in the window is not "
                            "accepted.")))
        return false;
    QString path = fileName_;
    // A known name is written to without a question, unless Save As asked for a new one.
    if (calc_.SaveAsPending || path.isEmpty()) {
        path = AskSaveFile(fileName_.isEmpty() ? QStringLiteral("Calculation.soz") : fileName_);
        if (path.isEmpty()) return false;
    }
    const std::string error = WriteOutdoorIndoorFile(path, calc_.Model);
    if (!error.empty()) {
        ShowMessage(QString::fromStdString(error));
        return false;
    }
    // Name and flag change only after a successful write; a failed one leaves the calculation tied
    // to its earlier file.
    calc_.SaveAsPending = false;
    fileName_ = path;
    SetStatusFile(path);
    return true;
}

// Save As is a save with SaveAsPending set, which forces the question for a name. SaveClick clears
// the flag on success; after a cancel, a refused value or a failed write the earlier state
// returns, so this attempt does not make the next plain save ask.
bool TFmIndoorOutDoorCalc::SaveAsClick() {
    const bool pending = calc_.SaveAsPending;
    calc_.SaveAsPending = true;
    if (SaveClick()) return true;
    calc_.SaveAsPending = pending;
    return false;
}

// Stops at the first step that fails. After a failed calculation the form is not rewritten, and
// Recalculate has already hidden the results.
bool TFmIndoorOutDoorCalc::CalcClick() {
    if (!GetDataFromForm()) return false;
    if (!Recalculate()) return false;
    PutDataOnForm();
    return true;
}

void TFmIndoorOutDoorCalc::PrintClick(bool preview) {
    if (!host_.CanReport()) return;
    // Calculates first, so the report describes the values now in the fields, and nothing is
    // printed if they are refused.
    if (!CalcClick()) return;
    host_.Report(this, calc_, fileName_, preview);
}

// While a cell is being edited the focus lies in the editor inside the grid, not in the grid
// itself, hence the ancestor test. Null when the focus is elsewhere.
TOutdoorGridView* TFmIndoorOutDoorCalc::FocusedGrid() const {
    QWidget* focus = focusWidget();
    for (TOutdoorGridView* grid : {ui_->SgLpinc, ui_->SgPath, ui_->SgCalc})
        if (focus == grid || (focus && grid->isAncestorOf(focus))) return grid;
    return nullptr;
}

void TFmIndoorOutDoorCalc::CopyClick() {
    TOutdoorGridView* grid = FocusedGrid();
    if (!grid || grid->currentRow() < 0) return;
    QApplication::clipboard()->setText(RowCopyText(grid->RowTexts(grid->currentRow())));
}

void TFmIndoorOutDoorCalc::PasteClick() {
    TOutdoorGridView* grid = FocusedGrid();
    if (!grid) return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) {
        ShowMessage(tr("There is no text on the Clipboard"));
        return;
    }
    const int row = grid->currentRow();
    if (row < 0) return;
    const TRowPaste paste =
        PasteIntoRow(data->text(), std::max(0, grid->currentColumn()), grid->TotalColumn());
    // calc_ is not touched here; the pasted texts wait in the grid until a command reads the form.
    for (const auto& [column, text] : paste.Cells) grid->WriteCell(row, column, text);
    grid->setCurrentCell(row, paste.EndColumn);
    // Pasted cells are edits: the results of the values they replaced are not shown beside them.
    if (!paste.Cells.empty()) HideResults();
}

void TFmIndoorOutDoorCalc::CopyGraphClick() {
    ui_->ChartLp->CopyToClipboard();
}

void TFmIndoorOutDoorCalc::SettingsClick() {
    // The input must be in the model before the settings act on it, and before PutDataOnForm
    // rewrites the fields.
    if (!GetDataFromForm()) return;
    const std::optional<TOutdoorSettingsChoice> choice =
        settingsDialog_->Choose(calc_.Model.Bandwidth, calc_.Model.Standard, host_.NoiseCriteria());
    if (choice) {
        // Asked before the settings are applied, while calc_ still has the old bandwidth to
        // compare with. Without a change no question appears and confirmed stays false; the noise
        // criteria are set in either case.
        const bool changes = ChangesBandwidth(calc_, *choice);
        const bool confirmed =
            changes && AskYesNo(host_.Texts().Calculators->TxtChangeBandwidthClearsCalculation);
        ApplyOutdoorSettings(calc_, *choice, confirmed);
        host_.SetNoiseCriteria(choice->NoiseCriteria);
        // Replaces the text in the host's shared set, so GetLanguageStrings has to run after it to
        // build the row titles anew.
        host_.Texts().Shared->TxtOverallDBA = CriterionTotalTitle(choice->NoiseCriteria);
        GetLanguageStrings();
        if (confirmed) {
            // The confirmed change clears the calculation; dropping the name keeps a later save
            // from writing it over the old file unasked.
            fileName_.clear();
            SetStatusFile(QString());
        }
    }
    ChangeBandwidth();
    Recalculate();
    PutDataOnForm();
}

void TFmIndoorOutDoorCalc::SourcesClick() {
    const std::optional<TSourceSpectrumChoice> choice =
        sourceDialog_->Choose(calc_.Model.Bandwidth, host_.Texts(), host_.DecimalSeparator());
    if (!choice) return;
    // Grid columns count the bands from 1 and the chosen list from 0, so column 1 takes Bands[0].
    // The shorter of the two ends the loop.
    for (int c = 1; c <= choice->Bands.size() && c <= ui_->SgLpinc->Bands(); ++c)
        ui_->SgLpinc->WriteCell(kIncidentRow, c, choice->Bands[c - 1]);
    if (!choice->Name.isEmpty()) incidentTitle_ = choice->Name;
    ui_->SgLpinc->FillCell(kIncidentRow, 0, incidentTitle_);
    // Reads the cells just written back into the model, like typed input, and calculates with
    // them.
    CalcClick();
}

void TFmIndoorOutDoorCalc::FacadeClick() {
    const TFacadeElement& element = calc_.Model.Facade[static_cast<size_t>(calc_.CurrentElement)];
    const std::optional<TFacadeShapeChoice> choice = facadeDialog_->Choose(
        element, host_.Texts().Calculators->TxtEstimatedFacadeShapeLevelDifference);
    if (!choice) return;
    // The choice itself goes into calc_, while its single level is written below into every band
    // of the shape row, from which CalcClick takes it over.
    ApplyFacadeShapeChoice(calc_, *choice);
    for (int c = 1; c <= ui_->SgPath->Bands(); ++c)
        ui_->SgPath->WriteCell(kMinusShapeRow, c, FacadeShapeCellText(*choice));
    CalcClick();
}

void TFmIndoorOutDoorCalc::GetRClick() {
    if (!GetDataFromForm()) return;
    // A returned text is the reason why nothing could be taken; an empty optional means that calc_
    // now holds the new R.
    if (const std::optional<QString> reason =
            TakeMainResultAsR(calc_, host_.MainResult(), host_.DecimalSeparator())) {
        ShowMessage(*reason);
        return;
    }
    Recalculate();
    PutDataOnForm();
}

void TFmIndoorOutDoorCalc::RTClick() {
    rtDialog_->exec();
}

void TFmIndoorOutDoorCalc::SelectElement(int n) {
    // Covers the -1 that a tab bar reports when it has no current tab, and a tab that is already
    // current.
    if (n < 0 || n >= kEditableElementCount || n == calc_.CurrentElement) return;
    if (!GetDataFromForm()) {
        // The bar has already moved to the new tab, so it is set back to the element whose input
        // was refused, without signalling another change.
        const QSignalBlocker block(ui_->TsElements);
        ui_->TsElements->setCurrentIndex(calc_.CurrentElement);
        return;
    }
    // Moves only after the form was read, since the fields still belonged to the element being
    // left.
    calc_.CurrentElement = n;
    Recalculate();
    PutDataOnForm();
}

} // namespace sorvo
