#include "mainwindow.h"
#include "programname.h"
#include "refusingfiledialog.h"
#include "uitexts_mainwindow.h"
#include "uitexts_shared.h"

#include "aboutbox.h"
#include "calculate.h"
#include "constructioncontroller.h"
#include "constructionpages.h"
#include "languagefonts.h"
#include "listeningpanel.h"
#include "numberfieldwatch.h"
#include "pickerwidgets.h"
#include "picturecontroller.h"
#include "platforminfo.h"
#include "progresswindow.h"
#include "projectcontroller.h"
#include "regions.h"
#include "resultscontroller.h"
#include "resultspanel.h"
#include "screenfit.h"
#include "settingskeys.h"
#include "sidepanelcontroller.h"
#include "sidepanels.h"
#include "sidetask.h"
#include "startup.h"
#include "toolbarpictures.h"
#include "ui_constructionpages.h"
#include "ui_mainwindow.h"
#include "ui_resultspanel.h"
#include "ui_sidepanels.h"
#include "unitsandstandard.h"
#include "windowbinding.h"
#include "windowtexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <utility>

namespace sorvo {

namespace {

char UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return point.at(0).toLatin1();
    return '.';
}

// Sets a flag for the life of the object and puts its value back.
struct TFlagScope {
    bool& Flag;
    bool Value;
    TFlagScope(bool& flag, bool value) : Flag(flag), Value(std::exchange(flag, value)) {}
    ~TFlagScope() { Flag = Value; }
};

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), core_(std::make_unique<TAppCore>()),
      ui_(std::make_unique<::Ui::TForm1>()) {
    // Message boxes carry the program's name, never the window's long caption.
    ShowMessage = [this](const TUserMessage& m) {
        switch (m.Kind) {
        case TMessageKind::Warning:
            QMessageBox::warning(this, ProgramName(), m.Text);
            break;
        case TMessageKind::Information:
        case TMessageKind::Plain:
            QMessageBox::information(this, ProgramName(), m.Text);
            break;
        case TMessageKind::Error:
            QMessageBox::critical(this, ProgramName(), m.Text);
            break;
        }
    };
    AskSaveChangesChoice = [this](const QString& question) {
        switch (QMessageBox::question(
            this, ProgramName(), question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save:
            return TSaveChoice::Save;
        case QMessageBox::Discard:
            return TSaveChoice::Discard;
        default:
            return TSaveChoice::Cancel;
        }
    };
    AskComparisonName = [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(
            this, State().Texts.MainWindow->TxtInputCaption,
            State().Texts.MainWindow->TxtCaptionForConstruction, QLineEdit::Normal, QString(), &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };
    AskFileName = [this](const TFileRequest& r) {
        TRefusingFileDialog dialog(this, r.Title, r.Refusal);
        dialog.setNameFilter(r.Filter);
        dialog.setDefaultSuffix(r.Suffix);
        if (r.Kind == TFileRequest::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        if (!r.Proposal.isEmpty()) dialog.selectFile(r.Proposal);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    AskBackgroundColour = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    FormCreate();
}

TForm1::~TForm1() = default;

QObject* TForm1::Control(const QString& name) const {
    return binding_->Control(name);
}

QObject* TForm1::Control(TControl control) const {
    return binding_->Control(control);
}

QButtonGroup* TForm1::Group(TControl group) const {
    return binding_->Group(group);
}

const QStringList& TForm1::UnknownControlNames() const {
    return binding_->UnknownNames();
}

// --- Creation -------------------------------------------------------------------------

void TForm1::FormCreate() {
    // The program's start: settings, library, start values. The system's font list, which the
    // forms need for their first text, loads meanwhile on a thread of its own: both take about
    // as long. Qt fills the list under its own lock; until the forms are built nothing here
    // touches a font, and the thread has ended before they are.
    TSideTask fontList([] { QFontDatabase::families(); });
    TAppState& s = State();
    QStringList messages;
    {
        TSystemPlatformInfo platform;
        TStartOptions options;
        options.DecimalSeparator = UserDecimalSeparator();
        options.UserName = QString::fromStdString(GetWindowsUserName());
        options.RainSeed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
        InitAppState(s, Session().Store, platform, options, messages, &startLibraryMessages_);
    }
    fontList.Wait();

    ui_->setupUi(this);
    ShowToolBarPictures(*ui_);
    auto& pages = ui_->ConstructionPanel->Form();
    auto& side = ui_->SidePanels->Form();
    auto& results = ui_->ResultsPanel->Form();
    setWindowTitle(QStringLiteral("Sorvo "));
    for (size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(this);
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        ui_->StatusBar1->addWidget(statusPanels_[i], i == 4 ? 1 : 0);
    }
    binding_ = std::make_unique<TWindowBinding>(this);
    binding_->SetStatusPanels({statusPanels_.begin(), statusPanels_.end()});
    ApplyLayoutForScreen();
    // Every window of the program opens with its title bar and frame on the screen.
    KeepWindowsOnScreen(*this);

    // The controllers are made on the started state: the picture shows the stored background
    // colour from the outset.
    TMainInputs& in = core_->Doc().Inputs();
    TMainServices& services = *this;
    numberFields_ = std::make_unique<TNumberFieldWatch>(s, in, services, this);
    construction_ = std::make_unique<TConstructionController>(
        s, in, *binding_, services, *numberFields_, openers_, *ui_->TsPartitionType, pages, side,
        this);
    sidePanels_ = std::make_unique<TSidePanelController>(s, in, *binding_, services, *numberFields_,
                                                         openers_, pages, side, this);
    results_ = std::make_unique<TResultsController>(s, in, *binding_, services, openers_, *ui_,
                                                    *ui_->ResultsPanel, side, this);
    picture_ = std::make_unique<TPictureController>(s, in, *binding_, services, openers_,
                                                    *ui_->PictureWindow, *ui_->Panel1,
                                                    *ui_->TsPartitionType, *ui_->StatusBar1, this);
    project_ = std::make_unique<TProjectController>(s, in, *binding_, services, *this, *ui_,
                                                    results, this);
    listening_ = std::make_unique<TListeningPanel>(s, in, audio_, services, *ui_->PictureWindow,
                                                   results, this);

    for (const QString& m : messages) startEffects_.Message(TMessageKind::Information, m);
    construction_->Pickers().Fill(s.Lists);
    construction_->ApplyRegionTexts();
    SetBackground(results.STCPanel, kColourMaroon);
    {
        // The rating shows light on the panel's dark colours.
        QPalette p = results.STCPanel->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        results.STCPanel->setPalette(p);
    }
    in = StartInputs(s.Settings, s.Texts, s.Project, s.Output);
    ShowInputs();
    ConnectCommands();

    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) SetStartupProject(args.at(1));
}

// The window's own commands, and the commands that open the other windows.
void TForm1::ConnectCommands() {
    for (QAction* a : {ui_->Calculate1, ui_->SbCalculate})
        connect(a, &QAction::triggered, this, [this] { Calculate(); });
    for (QAction* a : {ui_->HelpAboutSORVO1, ui_->SbAbout})
        connect(a, &QAction::triggered, this, [this] { AboutBox().exec(); });
    for (QAction* a : {ui_->Help2, ui_->SbHelp})
        connect(a, &QAction::triggered, this, [this] {
            if (openers_.ShowHelpContents) openers_.ShowHelpContents();
        });
    auto& pages = ui_->ConstructionPanel->Form();
    const std::pair<QObject*, std::function<void()> TWindowOpeners::*> commands[] = {
        {ui_->MiEditor, &TWindowOpeners::OpenMaterialsEditor},
        {ui_->SbMaterialsListEditor, &TWindowOpeners::OpenMaterialsEditor},
        {ui_->CompositeTLCalculator1, &TWindowOpeners::OpenCompositeCalculator},
        {ui_->compositespeedbutton, &TWindowOpeners::OpenCompositeCalculator},
        {ui_->AddtoCompositeTLCalculator1, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc1, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc2, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc3, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc4, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc5, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc6, &TWindowOpeners::AddToCompositeCalculator},
        {pages.BBCompositeTLCalc7, &TWindowOpeners::AddToCompositeCalculator},
        {ui_->OutdoorToIndoorCalculator1, &TWindowOpeners::OpenOutdoorIndoorCalculator},
        {ui_->BbIndoorOutdoorCalc, &TWindowOpeners::OpenOutdoorIndoorCalculator},
        {ui_->Print2, &TWindowOpeners::Print},
        {ui_->SbPrint, &TWindowOpeners::Print},
        {ui_->MiPreview, &TWindowOpeners::PrintPreview},
        {ui_->SBPrintPreview, &TWindowOpeners::PrintPreview},
        {ui_->MiPrinterSetup, &TWindowOpeners::PrinterSetup},
        {ui_->SBMakePDF, &TWindowOpeners::MakePdf},
        {ui_->Saveandpdf1, &TWindowOpeners::SaveAndPdf},
        {ui_->SbSONexport, &TWindowOpeners::ExportDatasheet},
        {ui_->SbSetPartition, &TWindowOpeners::EditPanelDimensions},
    };
    for (const auto& [control, opener] : commands) {
        auto run = [this, opener] {
            if (openers_.*opener) (openers_.*opener)();
        };
        if (auto* action = qobject_cast<QAction*>(control))
            connect(action, &QAction::triggered, this, run);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            connect(button, &QAbstractButton::clicked, this, run);
    }
    // What the dialog applies calculates as it is applied: closing it calculates nothing more
    // (and tells the construction's messages no second time).
    for (QAction* a : {ui_->Settings1, ui_->SbSettings})
        connect(a, &QAction::triggered, this, [this] { OpenSettingsPage(-1); });
}

void TForm1::SetOpeners(TWindowOpeners openers) {
    openers_ = std::move(openers);
    auto& pages = ui_->ConstructionPanel->Form();
    auto enable = [](QObject* control, bool on) {
        if (auto* action = qobject_cast<QAction*>(control)) action->setEnabled(on);
        if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(on);
    };
    for (QObject* c :
         {static_cast<QObject*>(ui_->MiEditor), static_cast<QObject*>(ui_->SbMaterialsListEditor)})
        enable(c, static_cast<bool>(openers_.OpenMaterialsEditor));
    for (QObject* c : {ui_->CompositeTLCalculator1, ui_->compositespeedbutton})
        enable(c, static_cast<bool>(openers_.OpenCompositeCalculator));
    for (QObject* c : std::initializer_list<QObject*>{
             ui_->AddtoCompositeTLCalculator1, pages.BBCompositeTLCalc1, pages.BBCompositeTLCalc2,
             pages.BBCompositeTLCalc3, pages.BBCompositeTLCalc4, pages.BBCompositeTLCalc5,
             pages.BBCompositeTLCalc6, pages.BBCompositeTLCalc7})
        enable(c, static_cast<bool>(openers_.AddToCompositeCalculator));
    for (QObject* c : {ui_->OutdoorToIndoorCalculator1, ui_->BbIndoorOutdoorCalc})
        enable(c, static_cast<bool>(openers_.OpenOutdoorIndoorCalculator));
    for (QObject* c : {ui_->Print2, ui_->SbPrint}) enable(c, static_cast<bool>(openers_.Print));
    for (QObject* c : {ui_->MiPreview, ui_->SBPrintPreview})
        enable(c, static_cast<bool>(openers_.PrintPreview));
    enable(ui_->MiPrinterSetup, static_cast<bool>(openers_.PrinterSetup));
    enable(ui_->SBMakePDF, static_cast<bool>(openers_.MakePdf));
    enable(ui_->Saveandpdf1, static_cast<bool>(openers_.SaveAndPdf));
    enable(ui_->SbSONexport, static_cast<bool>(openers_.ExportDatasheet));
    enable(ui_->SbSetPartition, static_cast<bool>(openers_.EditPanelDimensions));
    for (QObject* c : {ui_->Settings1, ui_->SbSettings})
        enable(c, static_cast<bool>(openers_.OpenSettings));
    for (QObject* c : {ui_->Help2, ui_->SbHelp})
        enable(c, static_cast<bool>(openers_.ShowHelpContents));
    if (about_) EnableAboutHelp();
    construction_->EnableOpeners();
    sidePanels_->EnableOpeners();
}

void TForm1::ApplyLayoutForScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const TWindowLayout l = WindowLayoutForScreen(screen->availableGeometry().size());
    QSize size = this->size();
    if (l.SetHeight) size.setHeight(l.Height);
    if (l.SetWidth) size.setWidth(l.Width);
    // With the window manager's frame beside it: a screen as wide as the window (1024 pixels)
    // has no room for the frame's borders, which the window gives up, whether the layout set
    // its width or not. (The layout's heights leave room for the frame.)
    const QMargins frame = WindowFrameMargins(*this);
    size.setWidth(
        std::max(SizeOnScreen(*this, size).width(), size.width() - frame.left() - frame.right()));
    resize(size);
    PlaceOnScreen(*this);
}

// --- First showing --------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // After the window is on screen: the first run's region dialog is modal.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TForm1::FormShow() {
    TAppState& s = State();
    ApplyLanguage(s.Session, s.Project, s.Results);
    ApplyLanguageToWindow();
    ApplyEffects(std::exchange(startEffects_, {}));
    if (s.Regions.FirstRun) {
        // Cancel keeps the proposed regions for this run and asks again at the next start;
        // OK loads the library again, whose messages replace those of the start's load.
        bool reload = openers_.ChooseRegions && openers_.ChooseRegions(this);
        if (!reload && !s.Regions.RegionAll &&
            std::none_of(s.Regions.RegionFlags.begin(), s.Regions.RegionFlags.end(),
                         [](bool on) { return on; })) {
            // Nothing was proposed for this locale: every region for this run rather than an
            // empty library.
            s.Regions.RegionAll = true;
            reload = true;
        }
        if (reload) {
            startLibraryMessages_.clear();
            ReloadLibrary();
            // The start construction from the library the user chose.
            project_->ResetToInitialConditions();
        }
        s.Regions.FirstRun = false;
    }
    for (const QString& m : std::exchange(startLibraryMessages_, {}))
        ShowMessage({TMessageKind::Information, m});
    ShowStatusRegions();
    core_->Doc().Inputs().RgEvaluationStandard = s.Results.Rating.RatingKind == RatingSTC ? 1 : 0;
    ShowInputs();
    if (!commandLineProject_.isEmpty()) project_->OpenProject(commandLineProject_);
    {
        if (auto* flanking = ControlAs<QAbstractButton>(TControl::CbFlankingLimit)) {
            QSignalBlocker block(flanking);
            flanking->setChecked(s.Settings.ShowFlanking);
        }
    }
    Calculate();
    // What the window starts with is nothing to save.
    project_->MarkUnmodified();
}

void TForm1::ShowStatusRegions() {
    statusPanels_[4]->setText(RegionStatusText(State().Regions, State().Texts));
}

void TForm1::ApplyLanguageToWindow() {
    ApplyWindowTexts(*binding_, *ui_, State());
    project_->ShowCaption();
}

void TForm1::RetranslateWindow() {
    ui_->retranslateUi(this);
    ui_->ConstructionPanel->Form().retranslateUi(ui_->ConstructionPanel);
    ui_->SidePanels->Form().retranslateUi(ui_->SidePanels);
    ui_->ResultsPanel->Form().retranslateUi(ui_->ResultsPanel);
    // What the program wrote over the forms' texts; the texts of the language follow.
    binding_->ReapplyTexts();
    // The rain type's caption is the program's, written when a roof is calculated; before
    // that it would keep the form's English text.
    const auto rain = State().Project.RainParameters.TypeOfRain;
    if (rain == RainNatural || rain == RainLaboratory)
        ui_->SidePanels->Form().RainTypeLabel->setText(
            rain == RainLaboratory ? State().Texts.Shared->TxtLaboratoryRainfallISO14018
                                   : State().Texts.Shared->TxtNaturalRain);
    listening_->Retranslate();
    construction_->Retranslate();
    project_->ShowRecentFiles();
    ApplyLanguageToWindow();
    NameToolBarPictures(*ui_);
    ShowStatusRegions();
    const int language = Session().Language.Installed();
    for (const TLanguageFont& f : MainWindowLanguageFonts()) {
        const auto id = ControlNamed(QString::fromLatin1(f.Control));
        auto* w = id ? ControlAs<QWidget>(*id) : nullptr;
        if (w == nullptr) continue;
        // The layout's size, kept from the first time a language set one.
        if (!w->property("layoutPointSize").isValid())
            w->setProperty("layoutPointSize", w->font().pointSize());
        QFont font = w->font();
        font.setPointSize(LanguageFontPoints(f, language, w->property("layoutPointSize").toInt()));
        w->setFont(font);
    }
    if (about_) {
        if (auto* ok = about_->findChild<QPushButton*>(QStringLiteral("OKBtn")))
            ok->setText(State().Texts.Shared->TxtOK);
    }
}

TAboutBox& TForm1::AboutBox() {
    if (!about_) {
        TAppState& s = State();
        about_ = std::make_unique<TAboutBox>(s.Settings.Flags, s.Regions.CurrentRegion, this);
        about_->CopyrightText = [this] { return State().ReportTexts.CopyrightText; };
        if (auto* ok = about_->findChild<QPushButton*>(QStringLiteral("OKBtn")))
            ok->setText(s.Texts.Shared->TxtOK);
        connect(about_.get(), &TAboutBox::HelpRequested, this, [this] {
            if (openers_.ShowHelp) openers_.ShowHelp(about_.get());
        });
        EnableAboutHelp();
    }
    return *about_;
}

TProgressBarForm& TForm1::Progress() {
    if (!progress_) progress_ = std::make_unique<TProgressBarForm>(this);
    return *progress_;
}

void TForm1::EnableAboutHelp() {
    if (auto* help = about_->findChild<QPushButton*>(QStringLiteral("BitBtn2")))
        help->setEnabled(static_cast<bool>(openers_.ShowHelp));
}

// --- Calculation and the controllers' services ------------------------------------------

void TForm1::SetStartupProject(const QString& path) {
    // A relative path names a file of the folder the program was started in: resolved now,
    // the project's name leads Save, PDF and the recent files to that folder.
    commandLineProject_ = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

bool TForm1::Calculate() {
    return RunCalculation(QString());
}

bool TForm1::CalculateBefore(const QString& refusal) {
    return RunCalculation(refusal);
}

namespace {

// The message of a calculation that stopped, headed by what the command refused.
QString Refused(const QString& refusal, const QString& why) {
    return refusal.isEmpty() ? why : refusal + QStringLiteral("\n\n") + why;
}

} // namespace

bool TForm1::RunCalculation(const QString& refusal, bool tell) {
    if (calculating_) return false;
    bool ok = false;
    bool result = false;
    // Every slot that calculates comes here: whatever the calculation or the refresh after
    // it throws is shown, never left to leave the slot.
    try {
        {
            TFlagScope busy(calculating_, true);
            ReadInputs();
            TCalcEffects fx;
            ok = sorvo::Calculate(State(), core_->Doc().Inputs(), fx);
            if (!ok && !refusal.isEmpty()) {
                // The stop's own message (the last) says why.
                if (!fx.Messages.empty() && fx.Messages.back().Kind == TMessageKind::Error)
                    fx.Messages.back().Text = Refused(refusal, fx.Messages.back().Text);
                else
                    fx.Message(TMessageKind::Error, refusal);
            }
            if (!tell) fx.Messages.clear();
            ApplyEffects(fx);
            result = ok && State().Results.HasResult;
            if (result) results_->Plot();
        }
        numberFields_->ResultsShown();
        sidePanels_->AfterCalculation();
        listening_->AfterCalculation(result);
        project_->UpdateModifiedMark();
    } catch (const std::exception& e) {
        ShowMessage({TMessageKind::Error, Refused(refusal, QString::fromStdString(e.what()))});
        return false;
    }
    return ok;
}

void TForm1::ApplyEffects(const TCalcEffects& fx) {
    // The window shows what the calculation left (results hidden after one that stopped, the
    // corrected fields) before its messages come up over it.
    binding_->Apply(fx);
    for (const TUserMessage& m : fx.Messages) ShowMessage(m);
}

void TForm1::ReadInputs() {
    binding_->ReadInputs(core_->Doc().Inputs());
}

void TForm1::ShowInputs() {
    // No calculation starts while the controls are filled (a field that loses the focus to a
    // page being switched would start one and read half-filled controls); the caller
    // calculates once afterwards.
    TFlagScope busy(calculating_, true);
    binding_->ShowInputs(core_->Doc().Inputs());
}

void TForm1::RunInputHandler(const std::function<void(TCalcEffects&)>& handler) {
    if (calculating_) return;
    ReadInputs();
    TCalcEffects fx;
    // A handler that fails changes nothing: the state and the inputs as they were.
    const TCalcSnapshot before = TakeSnapshot(State());
    const TMainInputs inputsBefore = core_->Doc().Inputs();
    try {
        handler(fx);
    } catch (const std::exception& e) {
        RestoreSnapshot(State(), before);
        core_->Doc().Inputs() = inputsBefore;
        ShowMessage({TMessageKind::Error, QString::fromStdString(e.what())});
        return;
    }
    ApplyEffects(fx);
    Calculate();
}

QString TForm1::AskFile(const TFileRequest& request) {
    return AskFileName ? AskFileName(request) : QString();
}

std::optional<QString> TForm1::AskComparison() {
    return AskComparisonName ? AskComparisonName() : std::optional<QString>(QString());
}

std::optional<QColor> TForm1::AskColour(const QColor& initial) {
    return AskBackgroundColour ? AskBackgroundColour(initial) : std::nullopt;
}

TSaveChoice TForm1::AskSaveChanges(const QString& question) {
    return AskSaveChangesChoice ? AskSaveChangesChoice(question) : TSaveChoice::Cancel;
}

// --- What other windows ask of the main window -----------------------------------------

bool TForm1::ApplyEdit(const TCalcEffects& effects) {
    ApplyEffects(effects);
    return Calculate();
}

void TForm1::ReloadLibrary() {
    if (reloading_) return;
    reloading_ = true;
    TProgressBarForm& progress = Progress();
    progress.ShowProgress(QString());
    progress.UpdateProgress(0.2);
    QStringList messages;
    LoadXMLFiles(State().Files, State().Regions, State().Lists, messages,
                 [&progress](double done) { progress.UpdateProgress(0.2 + 0.4 * done); });
    progress.UpdateProgress(0.6);
    construction_->UpdateComboBoxes();
    progress.UpdateProgress(0.8);
    progress.Finish();
    reloading_ = false;
    ShowStatusRegions();
    for (const QString& m : messages) ShowMessage({TMessageKind::Information, m});
}

void TForm1::RefillPickers() {
    construction_->RefillPickers();
}

bool TForm1::MaySaveChanges() {
    return project_->MaySaveChanges();
}

void TForm1::ResetConstruction() {
    project_->ResetToInitialConditions();
}

TResultSummary TForm1::CurrentResult() const {
    const TCalcResults& r = core_->Output().Results;
    TResultSummary s;
    s.HasResult = r.HasResult;
    s.NoResultReason = r.NoResultReason;
    s.NoResultReasonShown = r.NoResultReasonShown;
    s.ResultSpectrum = r.ResultSpectrum;
    s.ResultOctaves = r.ResultOctaves;
    s.RatingKind = r.Rating.RatingKind;
    s.RatingName = r.Rating.RatingName;
    s.RatingValue = r.Rating.RatingValue;
    s.ConstructionKind = r.ConstructionKind;
    s.PartitionType = core_->Output().Calc.PartitionType;
    return s;
}

void TForm1::ApplySettings(const TAppSettings& next) {
    if (calculating_) return;
    TAppState& s = State();
    TAppSettings& a = s.Settings;
    // The values the run only holds.
    a.NoiseCriteria = next.NoiseCriteria;
    a.ShowFlanking = next.ShowFlanking;
    a.UseCustomLogo = next.UseCustomLogo;
    a.BackgroundColour = next.BackgroundColour;
    a.MainFlankingPath = next.MainFlankingPath;
    a.ISOcorrectionsFreqRange = next.ISOcorrectionsFreqRange;
    a.CiRange = next.CiRange;
    a.ShowAuralisationButtons = next.ShowAuralisationButtons;
    const bool languageChanged = next.LanguageIndex != a.LanguageIndex;
    a.LanguageIndex = next.LanguageIndex;
    const bool unitsChanged = next.UnitsOfMeasurement != a.UnitsOfMeasurement;
    if (unitsChanged) construction_->ChangeUnits(next.UnitsOfMeasurement);
    const bool criteriaChanged = next.Criteria != a.Criteria;
    if (criteriaChanged) {
        a.Criteria = next.Criteria;
        // The standard's texts; a roof keeps the rain rating the settings chose, which the
        // window's own standard switch would step on.
        if (s.Page.PartitionType != PtRoof) ChangeEvaluationCriteria(s.Session, s.Page, s.Results);
        if (QButtonGroup* group = binding_->Group(TControl::RgEvaluationStandard))
            if (QAbstractButton* button = group->button(a.Criteria ? 1 : 0)) {
                QSignalBlocker block(group);
                button->setChecked(true);
            }
    }
    // Texts carry the unit and the standard; the language replaces them all.
    ApplyLanguage(s.Session, s.Project, s.Results);
    ApplyLanguageToWindow();
    picture_->ApplyBackgroundColour();
    Session().Store.WriteAppliedSettings(a, s.Project.RainParameters.RainOutPut);
    // A project opened from now on begins with the rain level type stored, as the next start.
    if (TSettingsStore::IsStoredRainLevelType(s.Project.RainParameters.RainOutPut))
        a.RainLevelType = s.Project.RainParameters.RainOutPut;
    // Another language alone tells nothing new about the construction: its messages are not
    // told again. Other units or another standard are a new calculation, told as any other.
    RunCalculation(QString(), !languageChanged || unitsChanged || criteriaChanged);
    emit Session().settingsApplied();
}

void TForm1::OpenSettingsPage(int page) {
    if (openers_.OpenSettings) openers_.OpenSettings(page);
}

void TForm1::ShowUserMessage(const TUserMessage& message) {
    if (ShowMessage) ShowMessage(message);
}

void TForm1::ReapplyLanguage() {
    if (calculating_) return;
    ApplyLanguage(State().Session, State().Project, State().Results);
    ApplyLanguageToWindow();
    // The chart's titles; the construction's messages were told by the calculation before.
    RunCalculation(QString(), false);
}

// --- Window events --------------------------------------------------------------------

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    results_->WindowResized(width());
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && listening_) RetranslateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Cancel on "Save changes to …?" keeps the window open and everything as it was.
    if (!project_->MaySaveChanges()) {
        event->ignore();
        return;
    }
    listening_->StopPlayback();
    project_->WindowClosing();
    QMainWindow::closeEvent(event);
}

} // namespace sorvo
