#include "mainwindow.h"

#include "aboutbox.h"
#include "audioio.h"
#include "bands.h"
#include "calculate.h"
#include "changeraintype.h"
#include "chartdata.h"
#include "clipboardtexts.h"
#include "commandcore.h"
#include "constructionpages.h"
#include "drawingbridge.h"
#include "drawpartition.h"
#include "eventhook.h"
#include "framecodes.h"
#include "inputcheck.h"
#include "leakpicture.h"
#include "listenbuttons.h"
#include "listeningcontroller.h"
#include "pickerwidgets.h"
#include "picturewindow.h"
#include "platforminfo.h"
#include "progresswindow.h"
#include "projectcommands.h"
#include "projectinputs.h"
#include "regions.h"
#include "regionsettings.h"
#include "resultspanel.h"
#include "resultsview.h"
#include "section.h"
#include "settingskeys.h"
#include "sidepanelcore.h"
#include "sidepanels.h"
#include "startup.h"
#include "ui_constructionpages.h"
#include "ui_mainwindow.h"
#include "ui_resultspanel.h"
#include "ui_sidepanels.h"
#include "unitsandstandard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace sorvo {

namespace {

// The radio groups of the window and their number of items.
const std::pair<const char*, int> kRadioGroups[] = {
    {"RgFrameType", kWallFrameItems},
    {"RgFrame2Type", kWallFrameItems},
    {"RgCeilingFrame", kCeilingFrameItems},
    {"RgCeilingFrame2", kCeilingFrameItems},
    {"RgSoundField", 2},
    {"ISORainRateRadioGroup", 4},
    {"RgEvaluationStandard", 2},
};

// The number fields of the snapshot, by control name.
const char* const kNumberFields[] = {
    "EdThickness1",           "EdThickness2",       "EdThickness3",       "EdThickness4",
    "EdThickness5",           "EdThickness6",       "EdThickness7",       "EdThickness8",
    "EdThickness9",           "EdFrame1Airgap",     "EdFrame2Airgap",     "EdCavity2Airgap",
    "EdCavity3Airgap",        "EdStudToStud",       "EdStudToStud2",      "LeResistance",
    "LeResistance2",          "EdFloorJoistDepth",  "EdFloorJoistDepth2", "EdAbsorptionThickness0",
    "EdAbsorptionThickness1", "apertureradiusedit", "aperturedepthedit",  "LeLeakDepth",
    "LeLeakHeight",           "LeLeakLength",       "RainRateEdit",
};

// The sheet-count spin edits in the order of the linings.
const char* const kSheetSpins[] = {"Panel1Outerlayer", "Panel1InnerLayer", "Panel2InnerLayer",
                                   "Panel2OuterLayer", "Panel3InnerLayer", "Panel3OuterLayer"};

QColor ColourOf(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetBackground(QWidget* w, int bgr) {
    if (w == nullptr) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ColourOf(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

char UserDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return point.at(0).toLatin1();
    return '.';
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), core_(std::make_unique<TAppCore>()), state_(&core_->State()),
      inputs_(core_->Doc().Inputs()), ui_(std::make_unique<::Ui::TForm1>()) {
    ShowMessage = [this](const TUserMessage& m) {
        switch (m.Kind) {
        case TMessageKind::Warning:
            QMessageBox::warning(this, windowTitle(), m.Text);
            break;
        case TMessageKind::Information:
            QMessageBox::information(this, windowTitle(), m.Text);
            break;
        case TMessageKind::Error:
            QMessageBox::critical(this, windowTitle(), m.Text);
            break;
        case TMessageKind::Plain:
            QMessageBox::information(this, QStringLiteral("Sorvo "), m.Text);
            break;
        }
    };
    AskComparisonName = [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, state_->Texts.TxtInputCaption,
                                                   state_->Texts.TxtCaptionForConstruction,
                                                   QLineEdit::Normal, QString(), &ok);
        return ok ? name : QString();
    };
    AskFileName = [this](const TFileRequest& r) {
        QFileDialog dialog(this, r.Title);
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
    FormCreate();
}

TForm1::~TForm1() = default;

// --- Creation -------------------------------------------------------------------------

void TForm1::FormCreate() {
    ui_->setupUi(this);
    pages_ = &ui_->ConstructionPanel->Form();
    side_ = &ui_->SidePanels->Form();
    results_ = &ui_->ResultsPanel->Form();
    setWindowTitle(QStringLiteral("Sorvo "));

    for (const char* tab : {"     Wall     ", "     Ceiling      ", "     Floor     ",
                            "     Roof     ", "     Glazing     "})
        ui_->TsPartitionType->addTab(tr(tab));
    for (const char* tab : {"Single", "double", "triple"}) pages_->TsGlazing->addTab(tr(tab));
    for (size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(this);
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        ui_->StatusBar1->addWidget(statusPanels_[i], i == 4 ? 1 : 0);
    }
    // Every cell of the result tables exists, so a calculation only sets texts.
    for (QTableWidget* t :
         {results_->SgThirdOctTable, results_->ThirdOctaveTable2, results_->OctTable})
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) t->setItem(r, c, new QTableWidgetItem());
    for (const char* name : kSheetSpins)
        findChild<QSpinBox*>(QString::fromLatin1(name))->setKeyboardTracking(false);
    side_->SeIncidentAngle->setKeyboardTracking(false);

    CollectControls();
    SetUpButtonGroups();
    ApplyLayoutForScreen();

    // The library pickers and the progress window of the library's reloads.
    pickers_ = std::make_unique<TLibraryPickers>(
        [this](TPicker p) { return ControlAs<QComboBox>(PickerName(p)); });
    progress_ = std::make_unique<TProgressBarForm>(this);

    listening_ = std::make_unique<TListeningController>(audio_, this);
    listening_->SetDialogParent(this);
    listening_->ShowMessage = [this](const QString& text) {
        ShowMessage({TMessageKind::Information, text});
    };

    QStringList messages;
    auto settings = Session().Store.Open();
    TSystemPlatformInfo platform;
    TStartOptions options;
    options.DecimalSeparator = UserDecimalSeparator();
    options.UserName = QString::fromStdString(GetWindowsUserName());
    options.RainSeed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    InitAppState(*state_, *settings, platform, options, messages, &startLibraryMessages_);
    for (const QString& m : messages) effects_.Message(TMessageKind::Information, m);
    pickers_->Fill(state_->Lists);
    ApplyRegionTexts();

    ShowRecentFiles();
    SetBackground(ui_->Panel1, state_->Settings.BackgroundColour);
    SetBackground(results_->STCPanel, kColourMaroon);
    {
        // The rating shows light on the panel's dark colours.
        QPalette p = results_->STCPanel->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        results_->STCPanel->setPalette(p);
    }

    inputs_ = StartInputs(*state_);
    ApplyInputs();
    ConnectInputs();
    SetUpChartPictureAndCopies();
    ConnectProjectCommands();

    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) commandLineProject_ = args.at(1);
}

void TForm1::CollectControls() {
    const auto objects = findChildren<QObject*>();
    for (QObject* o : objects) {
        if (o->objectName().isEmpty() || qobject_cast<QLayout*>(o) != nullptr) continue;
        controls_.insert(o->objectName(), o);
    }
    controls_.insert(objectName(), this);
}

void TForm1::SetUpButtonGroups() {
    for (const auto& [name, count] : kRadioGroups) {
        auto* group =
            findChild<QButtonGroup*>(QString::fromLatin1(name) + QStringLiteral("Buttons"));
        if (group == nullptr) continue;
        for (int i = 0; i < count; ++i) {
            auto* button = findChild<QAbstractButton*>(
                QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
            if (button != nullptr) group->setId(button, i);
        }
        groups_.insert(QString::fromLatin1(name), group);
    }
}

void TForm1::ApplyLayoutForScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const TWindowLayout l = WindowLayoutForScreen(screen->availableGeometry().size());
    QSize size = this->size();
    if (l.SetHeight) size.setHeight(l.Height);
    if (l.SetWidth) size.setWidth(l.Width);
    resize(size);
}

void TForm1::ApplyRegionTexts() {
    if (state_->Regions.CurrentRegion != CountrySetting::USA) return;
    // Until a language is applied the ceiling frames carry the American names.
    for (const char* group : {"RgCeilingFrame", "RgCeilingFrame2"}) {
        if (auto* b =
                ControlAs<QAbstractButton>(QStringLiteral("%1_0").arg(QString::fromLatin1(group))))
            b->setText(tr("solid joists (or wood I beams)"));
        if (auto* b =
                ControlAs<QAbstractButton>(QStringLiteral("%1_2").arg(QString::fromLatin1(group))))
            b->setText(tr("resil. rail/bar"));
    }
}

void TForm1::ConnectInputs() {
    connect(ui_->TsPartitionType, &QTabBar::currentChanged, this,
            [this] { TsPartitionTypeClick(); });
    connect(pages_->PcConstruction, &QTabWidget::currentChanged, this,
            [this](int page) { PcConstructionChange(page); });
    connect(pages_->TsGlazing, &QTabBar::currentChanged, this, [this] { Calculate(); });
    for (const char* g : {"RgFrameType", "RgFrame2Type"})
        connect(groups_.value(QString::fromLatin1(g)), &QButtonGroup::idClicked, this,
                [this] { RgFrameTypeClick(); });
    for (const char* g : {"RgCeilingFrame", "RgCeilingFrame2"})
        connect(groups_.value(QString::fromLatin1(g)), &QButtonGroup::idClicked, this,
                [this] { CeilingTypeClick(); });
    connect(pages_->CheckBoxLinktoAirGap, &QCheckBox::clicked, this,
            [this] { CeilingTypeClick(); });
    connect(pages_->CbLinkToAirgap2, &QCheckBox::clicked, this, [this] { CeilingTypeClick(); });
    connect(groups_.value(QStringLiteral("RgSoundField")), &QButtonGroup::idClicked, this,
            [this] { RgSoundFieldClick(); });
    connect(groups_.value(QStringLiteral("ISORainRateRadioGroup")), &QButtonGroup::idClicked, this,
            [this] { Calculate(); });
    connect(pages_->CbFacingMaterial, &QCheckBox::clicked, this, [this] { Calculate(); });
    connect(pickers_.get(), &TLibraryPickers::Chosen, this,
            [this](TPicker picker, int slot) { PickerChosen(picker, slot); });
    for (const char* name : kSheetSpins)
        connect(ControlAs<QSpinBox>(QString::fromLatin1(name)), &QSpinBox::valueChanged, this,
                [this] { Calculate(); });
    connect(side_->SeIncidentAngle, &QSpinBox::valueChanged, this, [this] { Calculate(); });
    for (const char* name : kNumberFields) {
        auto* edit = ControlAs<QLineEdit>(QString::fromLatin1(name));
        if (edit == nullptr) continue;
        connect(edit, &QLineEdit::textEdited, this, [this] { InputParameterChange(); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { Calculate(); });
    }
    for (QAction* a : {ui_->Calculate1, ui_->SbCalculate})
        connect(a, &QAction::triggered, this, [this] { Calculate(); });
    for (QAction* a : {ui_->SetComparison1, ui_->SbSetRef1})
        connect(a, &QAction::triggered, this, [this] { SetComparison(1); });
    for (QAction* a : {ui_->SetComparison21, ui_->SbSetRef2})
        connect(a, &QAction::triggered, this, [this] { SetComparison(2); });
    connect(ui_->ClearComparison1, &QAction::triggered, this, [this] { ClearComparison(); });
    for (QAction* a : {ui_->HelpAboutSORVO1, ui_->SbAbout})
        connect(a, &QAction::triggered, this, [this] { AboutBox().exec(); });
    connect(ui_->Exit1, &QAction::triggered, this, [this] {
        close();
        const TSettingsStore& store = Session().Store;
        store.WriteBool(keys::SewellCorrection,
                        state_->Project.PartitionDimensions.SewellsCorrection);
        store.WriteBool(keys::UseCustomLogo, state_->Settings.UseCustomLogo);
    });
    ui_->PictureWindow->installEventFilter(this);
    results_->BbListenToSource->installEventFilter(this);
    results_->BbListenToReceive->installEventFilter(this);
    ConnectPanelsAndCommands();
    ConnectListening();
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
    ApplyLanguage(*state_);
    ApplyLanguageToWindow();
    ShowMessages(effects_);
    effects_ = TCalcEffects{};
    if (state_->Regions.FirstRun) {
        // Cancel keeps the proposed regions for this run and asks again at the next start;
        // OK loads the library again, whose messages replace those of the start's load.
        TFMRegionSettings dialog(state_->Regions, state_->Texts, this);
        if (dialog.Execute()) {
            startLibraryMessages_.clear();
            ReloadLibrary();
        }
        state_->Regions.FirstRun = false;
    }
    for (const QString& m : std::exchange(startLibraryMessages_, {}))
        ShowMessage({TMessageKind::Information, m});
    ShowStatusRegions();
    {
        QSignalBlocker block(groups_.value(QStringLiteral("RgEvaluationStandard")));
        inputs_.RgEvaluationStandard = state_->Results.Rating.RatingKind == RatingSTC ? 1 : 0;
        ApplyInputs();
    }
    if (!commandLineProject_.isEmpty()) OpenProject(commandLineProject_);
    {
        QSignalBlocker block(results_->CbFlankingLimit);
        results_->CbFlankingLimit->setChecked(state_->Settings.ShowFlanking);
    }
    Calculate();
}

void TForm1::ShowStatusRegions() {
    statusPanels_[4]->setText(RegionStatusText(state_->Regions, state_->Texts));
}

bool TForm1::OpenProject(const QString& path) {
    ReadInputs();
    const QString error = OpenProjectFile(path, *state_, inputs_);
    if (!error.isEmpty()) {
        // The start goes on with the construction it has; the name stays out of the caption.
        ShowMessage({TMessageKind::Error, error});
        return false;
    }
    ApplyInputs();
    ShowLeakSwitches();
    const auto& layers = state_->Project.LayerRecords;
    ShowProfileNames(QString::fromStdString(layers[0].Profile.Name),
                     QString::fromStdString(layers[2].Profile.Name),
                     QString::fromStdString(layers[4].Profile.Name));
    // A project document is named as it was given, an older release's file by its name.
    const bool legacy =
        QFileInfo(path).suffix().compare(QStringLiteral("sor"), Qt::CaseInsensitive) == 0;
    projectName_ = path;
    ShowProjectName(legacy ? QFileInfo(path).fileName() : path);
    return true;
}

// --- Texts ----------------------------------------------------------------------------

void TForm1::SetCaption(const QString& name, const QString& text) {
    QObject* o = Control(name);
    if (o == nullptr) return;
    if (auto* label = qobject_cast<QLabel*>(o)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(o)) {
        box->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(o)) {
        action->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        QSignalBlocker block(edit);
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(o)) {
        memo->setPlainText(text);
    } else if (auto* page = qobject_cast<QWidget*>(o)) {
        // A notebook page: its tab.
        for (QWidget* p = page->parentWidget(); p != nullptr; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                const int index = tabs->indexOf(page);
                if (index >= 0) tabs->setTabText(index, text);
                break;
            }
    }
}

void TForm1::ApplyLanguageToWindow() {
    const TUiTexts& T = state_->Texts;
    const TReportTexts& R = state_->ReportTexts;
    auto set = [this](std::initializer_list<const char*> names, const QString& text) {
        for (const char* n : names) SetCaption(QString::fromLatin1(n), text);
    };
    set({"JobNo"}, R.JobNoLabel);
    set({"Label2"}, R.JobNameLabel);
    set({"Label3"}, R.InitialsLabel);
    set({"Label1"}, R.NotesLabel);
    set({"ThicknessLabel", "LbThickness5", "LbThickness6", "Label16", "Label12", "Label21",
         "Label34", "Label36", "Label40"},
        T.TxtThickness);
    set({"Label9", "LbNoOfLinings5", "LbNoOfLinings6"}, T.TxtNumberOfLinings);
    set({"LbAirgap", "LbAirgap2"}, T.TxtAirgap);
    set({"LbStudToStud", "LbStudToStud2"}, T.TxtStudSpacing);
    set({"LbSurfaceMass1", "LbSurfaceMass2", "LbSurfaceMass3", "LbSurfaceMass4", "LbSurfaceMass5",
         "LbSurfaceMass6"},
        T.TxtSurfaceMass);
    set({"Lbfc1", "Lbfc2", "Lbfc3", "Lbfc4", "Lbfc5", "Lbfc6"}, T.TxtCriticalFreq);
    set({"LbCavityAbsorption", "LbCavity2Absorption"}, T.TxtCavityAbsorption);
    set({"Panel_1_Page"}, T.TxtPanel1);
    set({"Panel_2_Page"}, T.TxtPanel2);
    set({"Panel_3_Page"}, T.TxtPanel3);
    set({"BbMaterialProps", "BbMaterialProps2", "BbMaterialProps3", "BbMaterialProps4",
         "BbMaterialProps5", "BbMaterialProps6"},
        T.TxtMaterialProperties);
    set({"TsOuter", "TsOuterP2", "TsOuterP3"}, T.TxtOuterLayer);
    set({"TsInner", "TsInnerP2", "TsInnerP3"}, T.TxtInnerLayer);
    set({"Calculate1"}, T.TxtCalculate);
    ui_->SbCalculate->setToolTip(T.TxtCalculate);
    set({"Help2"}, T.TxtHelp);
    ui_->Help1->setTitle(T.TxtHelp);
    set({"LbFloorCover"}, T.TxtFloorCover);
    set({"LbAbsorberThickness"},
        T.TxtThickness + QString::fromStdString(state_->Settings.Units.ThicknessUnitText));
    set({"FloorJoistDepthLabel", "LbFloorJoistDepth2"}, T.TxtJoistDepth);
    set({"FloorJoistButton", "GbJoistProperties", "GbJoist2Properties"}, T.TxtJoistProperties);
    const auto ceiling = CeilingFrameCaptions(T);
    for (const char* group : {"RgCeilingFrame", "RgCeilingFrame2"})
        for (int i = 0; i < kCeilingFrameItems; ++i)
            SetCaption(QStringLiteral("%1_%2").arg(QString::fromLatin1(group)).arg(i),
                       ceiling[static_cast<size_t>(i)]);
    set({"CheckBoxLinktoAirGap", "CbLinkToAirgap2"}, T.TxtLinkJoistDepthToAirgap);
    ui_->Calculator1->setTitle(T.TxtCalculators);
    set({"CompositeTLCalculator1"}, T.TxtCompositeTLCalculator);
    set({"ChangeRainTypeButton"}, T.TxtChangeRainType);
    set({"CbFlankingLimit"}, T.TxtShowFlankingLimit);
    set({"LbIncAngle"}, T.TxtIncidentAngle);
    set({"LbMaterial5", "LbMaterial6"}, pages_->MaterialLabel->text());
    setWindowTitle(shownProjectName_.isEmpty() ? tr("Sound Insulation Prediction")
                                               : ProjectCaption(state_->Texts, shownProjectName_));
    // The unit labels.
    const QMap<QString, QString> units = UnitLabelCaptions(*state_);
    for (auto it = units.cbegin(); it != units.cend(); ++it) SetCaption(it.key(), it.value());
}

// --- Inputs ---------------------------------------------------------------------------

void TForm1::ReadInputs() {
    TMainInputs& in = inputs_;
    in.PcConstruction = pages_->PcConstruction->currentIndex();
    in.PcResults = results_->PcResults->currentIndex();
    in.TsPartitionType = ui_->TsPartitionType->currentIndex();
    in.TsGlazing = pages_->TsGlazing->currentIndex();
    in.PcPanel1Layer = pages_->PcPanel1Layer->currentIndex();
    in.PcPanel2Layer = pages_->PcPanel2Layer->currentIndex();
    in.PcPanel3layer = pages_->PcPanel3layer->currentIndex();
    in.Leakpagecontrol = side_->Leakpagecontrol->currentIndex();
    in.Panel1Outerlayer = pages_->Panel1Outerlayer->value();
    in.Panel1InnerLayer = pages_->Panel1InnerLayer->value();
    in.Panel2InnerLayer = pages_->Panel2InnerLayer->value();
    in.Panel2OuterLayer = pages_->Panel2OuterLayer->value();
    in.Panel3InnerLayer = pages_->Panel3InnerLayer->value();
    in.Panel3OuterLayer = pages_->Panel3OuterLayer->value();
    in.SeIncidentAngle = side_->SeIncidentAngle->value();
    for (const char* name : kNumberFields) {
        const QString n = QString::fromLatin1(name);
        if (auto* edit = ControlAs<QLineEdit>(n)) TakeFieldText(in, n, edit->text());
    }
    auto item = [this](const char* group) {
        QButtonGroup* g = groups_.value(QString::fromLatin1(group));
        return g != nullptr ? g->checkedId() : -1;
    };
    in.RgFrameType = item("RgFrameType");
    in.RgFrame2Type = item("RgFrame2Type");
    in.RgCeilingFrame = item("RgCeilingFrame");
    in.RgCeilingFrame2 = item("RgCeilingFrame2");
    in.RgSoundField = item("RgSoundField");
    in.ISORainRateRadioGroup = item("ISORainRateRadioGroup");
    in.RgEvaluationStandard = item("RgEvaluationStandard");
    for (int i = 0; i < kWallFrameItems; ++i) {
        if (auto* b = ControlAs<QAbstractButton>(QStringLiteral("RgFrameType_%1").arg(i)))
            in.RgFrameTypeItems[static_cast<size_t>(i)] = b->text();
        if (auto* b = ControlAs<QAbstractButton>(QStringLiteral("RgFrame2Type_%1").arg(i)))
            in.RgFrame2TypeItems[static_cast<size_t>(i)] = b->text();
    }
    in.CBRefSpect = results_->CBRefSpect->isChecked();
    in.CBRef2Spect = results_->CBRef2Spect->isChecked();
    in.CbFacingMaterial = pages_->CbFacingMaterial->isChecked();
    in.CBApertureleakonly = side_->CBApertureleakonly->isChecked();
    in.CBSlitleakonly = side_->CBSlitleakonly->isChecked();
    in.CbPlotLeakTL = side_->CbPlotLeakTL->isChecked();
    in.CheckBoxLinktoAirGap = pages_->CheckBoxLinktoAirGap->isChecked();
    in.CbLinkToAirgap2 = pages_->CbLinkToAirgap2->isChecked();
    in.CBAutoscale = results_->CBAutoscale->isChecked();
    in.CbFlankingLimit = results_->CbFlankingLimit->isChecked();
    in.flooringlist = pickers_->SelectedSlot(TPicker::flooringlist);
    for (int row = 1; row <= kShownBandCount; ++row) {
        in.RefColumn1[static_cast<size_t>(row - 1)] =
            results_->SgThirdOctTable->item(row, 4)->text();
        in.RefColumn2[static_cast<size_t>(row - 1)] =
            results_->SgThirdOctTable->item(row, 5)->text();
    }
}

void TForm1::ApplyInputs() {
    const TMainInputs& in = inputs_;
    // No calculation starts while the controls are filled (a field that loses the focus to a
    // page being switched would start one and read half-filled controls); the caller
    // calculates once afterwards.
    struct TRestore {
        bool& Flag;
        bool Value;
        ~TRestore() { Flag = Value; }
    } const restore{calculating_, std::exchange(calculating_, true)};
    // Every named object once (the button groups are among them), so each blocker restores
    // what it found.
    const auto blockers = [this] {
        std::vector<std::unique_ptr<QSignalBlocker>> b;
        for (QObject* o : controls_) b.push_back(std::make_unique<QSignalBlocker>(o));
        return b;
    }();
    pages_->PcConstruction->setCurrentIndex(in.PcConstruction);
    lastConstructionPage_ = pages_->PcConstruction->currentIndex();
    results_->PcResults->setCurrentIndex(in.PcResults);
    ui_->TsPartitionType->setCurrentIndex(in.TsPartitionType);
    if (in.TsGlazing >= 0) pages_->TsGlazing->setCurrentIndex(in.TsGlazing);
    pages_->PcPanel1Layer->setCurrentIndex(in.PcPanel1Layer);
    pages_->PcPanel2Layer->setCurrentIndex(in.PcPanel2Layer);
    pages_->PcPanel3layer->setCurrentIndex(in.PcPanel3layer);
    side_->Leakpagecontrol->setCurrentIndex(in.Leakpagecontrol);
    pages_->Panel1Outerlayer->setValue(in.Panel1Outerlayer);
    pages_->Panel1InnerLayer->setValue(in.Panel1InnerLayer);
    pages_->Panel2InnerLayer->setValue(in.Panel2InnerLayer);
    pages_->Panel2OuterLayer->setValue(in.Panel2OuterLayer);
    pages_->Panel3InnerLayer->setValue(in.Panel3InnerLayer);
    pages_->Panel3OuterLayer->setValue(in.Panel3OuterLayer);
    side_->SeIncidentAngle->setValue(in.SeIncidentAngle);
    for (const char* name : kNumberFields) {
        const QString n = QString::fromLatin1(name);
        if (auto* edit = ControlAs<QLineEdit>(n))
            if (const QString* field = FieldByName(in, n)) edit->setText(*field);
    }
    auto check = [this](const char* group, int item) {
        if (QButtonGroup* g = groups_.value(QString::fromLatin1(group)))
            if (QAbstractButton* b = g->button(item)) b->setChecked(true);
    };
    check("RgFrameType", in.RgFrameType);
    check("RgFrame2Type", in.RgFrame2Type);
    check("RgCeilingFrame", in.RgCeilingFrame);
    check("RgCeilingFrame2", in.RgCeilingFrame2);
    check("RgSoundField", in.RgSoundField);
    check("ISORainRateRadioGroup", in.ISORainRateRadioGroup);
    check("RgEvaluationStandard", in.RgEvaluationStandard);
    results_->CBRefSpect->setChecked(in.CBRefSpect);
    results_->CBRef2Spect->setChecked(in.CBRef2Spect);
    pages_->CbFacingMaterial->setChecked(in.CbFacingMaterial);
    side_->CBApertureleakonly->setChecked(in.CBApertureleakonly);
    side_->CBSlitleakonly->setChecked(in.CBSlitleakonly);
    side_->CbPlotLeakTL->setChecked(in.CbPlotLeakTL);
    side_->cbplotleakTL2->setChecked(in.CbPlotLeakTL);
    pages_->CheckBoxLinktoAirGap->setChecked(in.CheckBoxLinktoAirGap);
    pages_->CbLinkToAirgap2->setChecked(in.CbLinkToAirgap2);
    results_->CBAutoscale->setChecked(in.CBAutoscale);
    for (int row = 1; row <= kShownBandCount; ++row) {
        results_->SgThirdOctTable->item(row, 4)->setText(
            in.RefColumn1[static_cast<size_t>(row - 1)]);
        results_->SgThirdOctTable->item(row, 5)->setText(
            in.RefColumn2[static_cast<size_t>(row - 1)]);
    }

    // The pickers show the construction's entries (a project's own ones as extra items).
    pickers_->ShowConstruction(*state_);
    ShowDeltaLnChart();
    const TProjectData& p = state_->Project;
    ShowHeader(p.ProjectJobInfo);
    pages_->EdAbsorptionThickness0->setVisible(p.CavityRecords[0].Absorber.Installed);
    pages_->EdAbsorptionThickness1->setVisible(p.CavityRecords[1].Absorber.Installed);
}

// --- Calculation ----------------------------------------------------------------------

bool TForm1::Calculate() {
    if (calculating_) return false;
    calculating_ = true;
    ReadInputs();
    TCalcEffects fx;
    const bool ok = sorvo::Calculate(*state_, inputs_, fx);
    ShowMessages(fx);
    ApplyEffects(fx);
    if (ok && state_->Results.HasResult) {
        listening_->SetResult(state_->Results.ResultSpectrum, state_->Results.ConstructionKind);
        if (hooks_.PlotResults) hooks_.PlotResults();
    }
    effects_ = std::move(fx);
    calculating_ = false;
    RefreshAfterCalculation();
    return ok;
}

void TForm1::ShowMessages(const TCalcEffects& fx) {
    for (const TUserMessage& m : fx.Messages) ShowMessage(m);
}

void TForm1::ApplyGrid(QTableWidget* table, const TGridCells& cells) {
    for (int r = 0; r < cells.Rows(); ++r)
        for (int c = 0; c < cells.Columns(); ++c)
            if (cells.Written(c, r)) {
                QTableWidgetItem* item = table->item(r, c);
                if (item == nullptr) table->setItem(r, c, item = new QTableWidgetItem());
                item->setText(cells.Text(c, r));
            }
}

void TForm1::ApplyEffects(const TCalcEffects& fx) {
    const TPresentation& P = fx.Presentation;
    for (const TFieldRewrite& r : fx.FieldRewrites)
        if (auto* edit = ControlAs<QLineEdit>(r.Control)) {
            QSignalBlocker block(edit);
            edit->setText(r.Text);
        }
    for (auto it = P.Captions.cbegin(); it != P.Captions.cend(); ++it)
        SetCaption(it.key(), it.value());
    for (auto it = P.Hints.cbegin(); it != P.Hints.cend(); ++it)
        if (auto* w = ControlAs<QWidget>(it.key())) w->setToolTip(it.value());
    for (auto it = P.Visible.cbegin(); it != P.Visible.cend(); ++it) {
        if (auto* w = ControlAs<QWidget>(it.key()))
            w->setVisible(it.value());
        else if (auto* a = ControlAs<QAction>(it.key()))
            a->setVisible(it.value());
    }
    for (auto it = P.Enabled.cbegin(); it != P.Enabled.cend(); ++it) {
        if (auto* w = ControlAs<QWidget>(it.key()))
            w->setEnabled(it.value());
        else if (auto* a = ControlAs<QAction>(it.key()))
            a->setEnabled(it.value());
    }
    for (auto it = P.Indices.cbegin(); it != P.Indices.cend(); ++it) {
        const QString& name = it.key();
        if (QButtonGroup* g = groups_.value(name)) {
            QSignalBlocker block(g);
            if (QAbstractButton* b = g->button(it.value())) b->setChecked(true);
        } else if (auto* tabs = ControlAs<QTabWidget>(name)) {
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(it.value());
            if (tabs == pages_->PcConstruction) lastConstructionPage_ = tabs->currentIndex();
        } else if (auto* bar = ControlAs<QTabBar>(name)) {
            QSignalBlocker block(bar);
            bar->setCurrentIndex(it.value());
        } else if (auto* spin = ControlAs<QSpinBox>(name)) {
            QSignalBlocker block(spin);
            spin->setValue(it.value());
        }
    }
    for (auto it = P.Checked.cbegin(); it != P.Checked.cend(); ++it)
        if (auto* box = ControlAs<QAbstractButton>(it.key())) {
            QSignalBlocker block(box);
            box->setChecked(it.value());
        }
    for (auto it = P.TabVisible.cbegin(); it != P.TabVisible.cend(); ++it) {
        auto* tabs = ControlAs<QTabWidget>(it.key());
        if (tabs == nullptr) continue;
        const int page = tabs->currentIndex();
        {
            QSignalBlocker block(tabs);
            for (auto t = it.value().cbegin(); t != it.value().cend(); ++t)
                tabs->setTabVisible(t.key(), t.value());
        }
        // The page shown no longer exists: show panel 2's page, the one before it, and
        // calculate that once this calculation has finished.
        if (tabs == pages_->PcConstruction && tabs->currentIndex() != page) {
            {
                QSignalBlocker block(tabs);
                tabs->setCurrentIndex(PagePanel2);
            }
            lastConstructionPage_ = tabs->currentIndex();
            QTimer::singleShot(0, this, [this] { Calculate(); });
        }
    }
    for (auto it = P.Colours.cbegin(); it != P.Colours.cend(); ++it)
        SetBackground(ControlAs<QWidget>(it.key()), it.value());
    for (auto it = P.StatusPanels.cbegin(); it != P.StatusPanels.cend(); ++it)
        if (it.key() >= 0 && it.key() < static_cast<int>(statusPanels_.size()))
            statusPanels_[static_cast<size_t>(it.key())]->setText(it.value());
    ApplyGrid(results_->OctTable, P.OctTable);
    ApplyGrid(results_->SgThirdOctTable, P.SgThirdOctTable);
    ApplyGrid(results_->ThirdOctaveTable2, P.ThirdOctaveTable2);
    if (P.HideChart) results_->Chart1->setVisible(false);
    if (P.ShowChart) results_->Chart1->setVisible(true);
    if (P.RedrawPicture) ui_->PictureWindow->update();
}

// --- Input handlers -------------------------------------------------------------------

void TForm1::RunInputHandler(const std::function<void(TCalcEffects&)>& handler) {
    if (calculating_) return;
    ReadInputs();
    TCalcEffects fx;
    handler(fx);
    ShowMessages(fx);
    ApplyEffects(fx);
    Calculate();
}

void TForm1::TsPartitionTypeClick() {
    RunInputHandler(
        [this](TCalcEffects& fx) { sorvo::TsPartitionTypeClick(inputs_, *state_, fx); });
}

void TForm1::PcConstructionChange(int page) {
    state_->Page.PreviousConstructionPage = lastConstructionPage_;
    lastConstructionPage_ = page;
    RunInputHandler(
        [this](TCalcEffects& fx) { sorvo::PcConstructionChange(inputs_, *state_, fx); });
}

void TForm1::RgFrameTypeClick() {
    Calculate();
}

void TForm1::CeilingTypeClick() {
    RunInputHandler([this](TCalcEffects& fx) { sorvo::CeilingTypeClick(inputs_, *state_, fx); });
}

void TForm1::RgSoundFieldClick() {
    RunInputHandler([this](TCalcEffects& fx) { sorvo::RgSoundFieldClick(inputs_, *state_, fx); });
}

void TForm1::InputParameterChange() {
    if (calculating_) return;
    TCalcEffects fx;
    sorvo::InputParameterChange(*state_, fx);
    ApplyEffects(fx);
}

void TForm1::SetComparison(int which) {
    if (calculating_ || !state_->Results.HasResult) return;
    const QString name = AskComparisonName ? AskComparisonName() : QString();
    sorvo::SetComparison(*state_, which, name);
    Calculate();
}

void TForm1::ClearComparison() {
    ClearComparisons(*state_);
    Calculate();
}

// --- What other windows ask of the main window -----------------------------------------

bool TForm1::ApplyEdit(const TCalcEffects& effects) {
    ShowMessages(effects);
    ApplyEffects(effects);
    return Calculate();
}

void TForm1::RefillPickers() {
    ReadInputs();
    pickers_->Fill(state_->Lists);
    pickers_->ShowConstruction(*state_);
    ShowDeltaLnChart();
}

TResultSummary TForm1::CurrentResult() const {
    const TCalcResults& r = core_->Output().Results;
    TResultSummary s;
    s.HasResult = r.HasResult;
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
    TAppSettings& a = state_->Settings;
    const int units = next.UnitsOfMeasurement;
    const bool criteria = next.Criteria;
    // The values the run only holds.
    a.NoiseCriteria = next.NoiseCriteria;
    a.ShowFlanking = next.ShowFlanking;
    a.UseCustomLogo = next.UseCustomLogo;
    a.BackgroundColour = next.BackgroundColour;
    a.MainFlankingPath = next.MainFlankingPath;
    a.ISOcorrectionsFreqRange = next.ISOcorrectionsFreqRange;
    a.CiRange = next.CiRange;
    a.ShowAuralisationButtons = next.ShowAuralisationButtons;
    a.LanguageIndex = next.LanguageIndex;
    if (units != a.UnitsOfMeasurement) {
        ReadInputs();
        TCalcEffects fx;
        sorvo::ChangeUnits(*state_, inputs_, static_cast<std::uint8_t>(units), fx);
        ApplyEffects(fx);
        if (auto* button =
                ControlAs<QAbstractButton>(QStringLiteral("RgUnitsOfMeasurement_%1").arg(units))) {
            QSignalBlocker block(button);
            button->setChecked(true);
        }
    }
    if (criteria != a.Criteria) sorvo::RgEvaluationStandardClick(criteria ? 1 : 0, *state_);
    // Texts carry the unit and the standard; the language replaces them all.
    ApplyLanguage(*state_);
    ApplyLanguageToWindow();
    ApplyBackgroundColour();
    Session().Store.WriteAppliedSettings(a, state_->Project.RainParameters.RainOutPut);
    Calculate();
    emit Session().settingsApplied();
}

// --- Library pickers ------------------------------------------------------------------

void TForm1::ReloadLibrary() {
    if (reloading_) return;
    reloading_ = true;
    progress_->ShowProgress(QString());
    progress_->UpdateProgress(0.2);
    QStringList messages;
    LoadXMLFiles(*state_, messages,
                 [this](double done) { progress_->UpdateProgress(0.2 + 0.4 * done); });
    progress_->UpdateProgress(0.6);
    UpdateComboBoxes();
    progress_->UpdateProgress(0.8);
    progress_->Finish();
    reloading_ = false;
    emit Session().libraryReloaded();
    for (const QString& m : messages) ShowMessage({TMessageKind::Information, m});
}

void TForm1::UpdateComboBoxes() {
    ReadInputs();
    TCalcEffects fx;
    sorvo::UpdateComboBoxes(*state_, inputs_, fx);
    pickers_->Fill(state_->Lists);
    ApplyEffects(fx);
    ShowDeltaLnChart();
}

void TForm1::PickerChosen(TPicker picker, int slot) {
    RunInputHandler([this, picker, slot](TCalcEffects& fx) {
        ChoosePickerItem(*state_, inputs_, picker, slot, pickers_->Generation(), fx);
    });
    if (picker == TPicker::flooringlist) ShowDeltaLnChart();
}

void TForm1::ShowDeltaLnChart() {
    DrawDeltaLnChart(side_->ChartDeltaLn,
                     DeltaLnChartPoints(state_->Project.FloorCovering.ImpactSoundReduction),
                     state_->Texts.TxtReductionOfImpactSound);
}

// --- Project files and commands --------------------------------------------------------

void TForm1::ConnectProjectCommands() {
    for (QAction* a : {ui_->New1, ui_->Reset1, ui_->ClearButton})
        connect(a, &QAction::triggered, this, [this] { ResetToInitialConditions(); });
    for (QAction* a : {ui_->Save2, ui_->SbXMLWrite})
        connect(a, &QAction::triggered, this, [this] { SaveCommand(true); });
    connect(ui_->SaveAs1, &QAction::triggered, this, [this] { SaveCommand(false); });
    for (QAction* a : {ui_->Open1, ui_->SbXMLOpen})
        connect(a, &QAction::triggered, this, [this] { SbXMLOpenClick(); });
    for (int n = 1; n <= kRecentFileCount; ++n)
        connect(ControlAs<QAction>(QStringLiteral("RecentFile%1").arg(n)), &QAction::triggered,
                this, [this, n] { RecentFileClick(n); });
    connect(ui_->SpeedButton6, &QAction::triggered, this, [this] { Open1Click(); });
    connect(ui_->STC_Rw_ToggleButton, &QAction::triggered, this,
            [this] { ChangeEvaluationCriteria(); });
    connect(groups_.value(QStringLiteral("RgEvaluationStandard")), &QButtonGroup::idClicked, this,
            [this](int item) { RgEvaluationStandardClick(item); });
    results_->STCPanel->installEventFilter(this);
    results_->TxtSTC->installEventFilter(this);
    // The unit system's switch beside the evaluation standard (the settings dialog, when it
    // exists, switches it too).
    for (int units : {0, 1}) {
        auto* button =
            ControlAs<QAbstractButton>(QStringLiteral("RgUnitsOfMeasurement_%1").arg(units));
        {
            QSignalBlocker block(button);
            button->setChecked(state_->Settings.UnitsOfMeasurement == units);
        }
        connect(button, &QAbstractButton::clicked, this, [this, units] {
            if (state_->Settings.UnitsOfMeasurement != units) ApplyUnitsOfMeasurement(units);
        });
    }
}

void TForm1::SaveCommand(bool setTitle) {
    // The records take what the controls show; a construction that does not calculate is
    // not saved, so a file never holds less than the window shows.
    if (!Calculate()) return;
    GetHeader();
    if (setTitle) saveDialogTitle_ = state_->Texts.TxtSaveAs;
    TFileRequest request;
    request.Kind = TFileRequest::Save;
    request.Title = saveDialogTitle_;
    request.Proposal = projectName_;
    request.Filter = tr("Sorvo data files") + QStringLiteral(" (*.sxl)");
    request.Suffix = QStringLiteral("sxl");
    const QString name = AskFileName(request);
    if (name.isEmpty()) return;
    if (!SaveXMLRoutine(name)) return;
    AddRecentFile(state_->Settings.RecentFiles, name);
    ShowRecentFiles();
    openDialogName_ = name;
}

void TForm1::GetHeader() {
    const TJobHeaderTexts header{results_->TxtJobNo->text(), results_->TxtJobName->text(),
                                 results_->TxtInitials->text(), results_->Notes->toPlainText()};
    sorvo::GetHeader(header, state_->Project.ProjectJobInfo, QDate::currentDate(),
                     QLocale::system());
}

bool TForm1::SaveXMLRoutine(const QString& path) {
    ReadInputs();
    const QString error = SaveProjectFile(path, *state_, inputs_);
    if (!error.isEmpty()) {
        ShowMessage({TMessageKind::Error, error});
        return false;
    }
    projectName_ = path;
    ShowProjectName(QFileInfo(path).fileName());
    return true;
}

void TForm1::SbXMLOpenClick() {
    TFileRequest request;
    request.Kind = TFileRequest::Open;
    request.Proposal = openDialogName_;
    request.Filter = tr("Sorvo data files") + QStringLiteral(" (*.sxl)");
    request.Suffix = QStringLiteral("sxl");
    const QString name = AskFileName(request);
    if (!name.isEmpty()) OpenXMLRoutine(name);
}

bool TForm1::OpenXMLRoutine(const QString& path) {
    if (calculating_ || !OpenProject(path)) return false;
    Calculate();
    return true;
}

void TForm1::RecentFileClick(int n) {
    if (n < 1 || n > kRecentFileCount) return;
    const QString name = state_->Settings.RecentFiles[static_cast<size_t>(n - 1)];
    if (!name.isEmpty()) OpenXMLRoutine(name);
}

void TForm1::Open1Click() {
    TFileRequest request;
    request.Kind = TFileRequest::LegacyOpen;
    request.Proposal = QStringLiteral("Sorvo");
    request.Filter = QStringLiteral("Sorvo (*.sor)");
    request.Suffix = QStringLiteral("sor");
    const QString name = AskFileName(request);
    // Cancel changes nothing, the recent files included; so does a file that fails.
    if (name.isEmpty() || !OpenXMLRoutine(name)) return;
    AddRecentFile(state_->Settings.RecentFiles, name);
    ShowRecentFiles();
}

void TForm1::ShowRecentFiles() {
    const auto items = RecentFileItems(state_->Settings.RecentFiles);
    for (int n = 1; n <= kRecentFileCount; ++n) {
        QAction* action = ControlAs<QAction>(QStringLiteral("RecentFile%1").arg(n));
        const TRecentFileItem& item = items[static_cast<size_t>(n - 1)];
        // An ampersand of a file name is shown, not taken as a shortcut mark.
        action->setText(QString(item.Caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setVisible(item.Visible);
        action->setEnabled(item.Visible);
    }
}

void TForm1::ShowProjectName(const QString& shownName) {
    shownProjectName_ = shownName;
    setWindowTitle(ProjectCaption(state_->Texts, shownName));
    setWindowIconText(ProjectApplicationTitle(shownName));
}

void TForm1::ShowHeader(const TJobInfo& job) {
    const TJobHeaderTexts t = SetHeader(job);
    const QSignalBlocker b1(results_->TxtJobNo);
    const QSignalBlocker b2(results_->TxtJobName);
    const QSignalBlocker b3(results_->TxtInitials);
    const QSignalBlocker b4(results_->Notes);
    results_->TxtJobNo->setText(t.JobNo);
    results_->TxtJobName->setText(t.JobName);
    results_->TxtInitials->setText(t.Initials);
    results_->Notes->setPlainText(t.Notes);
}

void TForm1::ShowProfileNames(const QString& p1, const QString& p3, const QString& p5) {
    const std::pair<QLabel*, QString> labels[] = {{pages_->LbProfileNameP1, p1},
                                                  {pages_->LbProfilenameP3, p3},
                                                  {pages_->LbProfileNameP5, p5}};
    for (const auto& [label, text] : labels) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

void TForm1::ResetToInitialConditions() {
    if (calculating_) return;
    ReadInputs();
    sorvo::ResetToInitialConditions(*state_, inputs_);
    ApplyInputs();
    ShowLeakSwitches();
    ShowProfileNames({}, {}, {});
    SetCaption(QStringLiteral("LbDntw"), QString());
    SetCaption(QStringLiteral("LbDnTAtr"), QString());
    Calculate();
}

// --- Units and evaluation standard -----------------------------------------------------

void TForm1::ChangeUnits(int units) {
    if (calculating_ || (units != 0 && units != 1)) return;
    ReadInputs();
    TCalcEffects fx;
    sorvo::ChangeUnits(*state_, inputs_, static_cast<std::uint8_t>(units), fx);
    ApplyEffects(fx);
}

void TForm1::ApplyUnitsOfMeasurement(int units) {
    if (calculating_ || (units != 0 && units != 1)) return;
    ChangeUnits(units);
    if (auto* button =
            ControlAs<QAbstractButton>(QStringLiteral("RgUnitsOfMeasurement_%1").arg(units))) {
        QSignalBlocker block(button);
        button->setChecked(true);
    }
    // Some texts carry the unit (the joist and absorber limits).
    ApplyLanguage(*state_);
    ApplyLanguageToWindow();
    Session().Store.WriteInt(keys::UnitsOfMeasurement, units);
    Calculate();
}

void TForm1::ChangeEvaluationCriteria() {
    if (calculating_) return;
    sorvo::ChangeEvaluationCriteria(*state_);
    Calculate();
    Session().Store.WriteBool(keys::Criteria, state_->Settings.Criteria);
}

void TForm1::RgEvaluationStandardClick(int item) {
    if (calculating_) return;
    sorvo::RgEvaluationStandardClick(item, *state_);
    Calculate();
    Session().Store.WriteBool(keys::Criteria, state_->Settings.Criteria);
}

// --- Window events --------------------------------------------------------------------

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The second third-octave table shows when the window has room for it beside the rain
    // panel.
    results_->Panel5->setVisible(width() >= 1100);
}

void TForm1::closeEvent(QCloseEvent* event) {
    listening_->StopPlayback();
    const TSettingsStore& store = Session().Store;
    store.WriteRecentFiles(state_->Settings.RecentFiles);
    store.WriteBool(keys::ShowFlanking, state_->Settings.ShowFlanking);
    QMainWindow::closeEvent(event);
}

void TForm1::PaintPicture() {
    QWidget* picture = ui_->PictureWindow;
    QPainter painter(picture);
    painter.fillRect(picture->rect(), ColourOf(state_->Settings.BackgroundColour));
    TDrawingInput input = DrawingInputOf(*state_, inputs_);
    input.PaintBackground = false;
    // The section is drawn to its own scale, fitted into the picture window.
    pictureFit_ = PictureFitOf(input, picture->width(), picture->height());
    painter.translate(pictureFit_.Offset);
    painter.scale(pictureFit_.Scale, pictureFit_.Scale);
    DrawPartition(painter, input);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->PictureWindow && event->type() == QEvent::Paint) {
        PaintPicture();
        return true;
    }
    if (watched == ui_->PictureWindow && PictureWindowEvent(event)) return true;
    // The listen buttons' right click opens their dialog; the left click is their click.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == results_->BbListenToSource) {
            listening_->SourceButtonMouseUp(Qt::RightButton, this);
            ShowListenButtons();
            return true;
        }
        if (watched == results_->BbListenToReceive) {
            listening_->ReceiverButtonMouseUp(Qt::RightButton, this);
            ShowListenButtons();
            return true;
        }
    }
    // The rating panel and its label toggle like the toolbar's STC/Rw button; a click on
    // another label of the panel is that label's own.
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == results_->STCPanel || watched == results_->TxtSTC) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QWidget* child = watched == results_->STCPanel
                                   ? results_->STCPanel->childAt(
                                         static_cast<QMouseEvent*>(event)->position().toPoint())
                                   : nullptr;
        if (child == nullptr || child == results_->TxtSTC) {
            ChangeEvaluationCriteria();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Leak and rain panels, the remaining commands ----------------------------------------

void TForm1::ConnectPanelsAndCommands() {
    // Leak panel. The switches show down while the construction has a leak; the aperture
    // and slit dialogs do not exist yet, so their buttons stay disabled.
    for (const char* name : {"SbSetLeakage1", "SBSetLeakage2", "SBSetLeakage3", "SBSetLeakage4",
                             "SBSetLeakage5", "SBSetLeakage6", "SBSetLeakage7"}) {
        auto* button = ControlAs<QToolButton>(QString::fromLatin1(name));
        button->setCheckable(true);
        button->setEnabled(true);
        connect(button, &QToolButton::clicked, this, [this] { SbSetLeakage1Click(); });
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             side_->Aperturedepthbutton, side_->Slitdepthbutton, side_->Slithelpspeedbutton})
        w->setEnabled(true);
    connect(side_->Aperturedepthbutton, &QPushButton::clicked, this,
            [this] { DepthButtonClick(true); });
    connect(side_->Slitdepthbutton, &QPushButton::clicked, this,
            [this] { DepthButtonClick(false); });
    connect(side_->Leakpagecontrol, &QTabWidget::currentChanged, this,
            [this] { LeakpagecontrolChange(); });
    connect(side_->CBApertureleakonly, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_->CBApertureleakonly, side_->CBSlitleakonly); });
    connect(side_->CBSlitleakonly, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_->CBSlitleakonly, side_->CBApertureleakonly); });
    connect(side_->CbPlotLeakTL, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_->CbPlotLeakTL, side_->cbplotleakTL2); });
    connect(side_->cbplotleakTL2, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_->cbplotleakTL2, side_->CbPlotLeakTL); });
    connect(side_->Slithelpspeedbutton, &QToolButton::clicked, this,
            [this] { SbLeakPictureClick(); });

    // Rain panel.
    side_->ChangeRainTypeButton->setEnabled(true);
    connect(side_->ChangeRainTypeButton, &QPushButton::clicked, this,
            [this] { ChangeRainTypeButtonClick(); });

    // Copies of a panel's linings.
    const struct {
        QObject* sender;
        int from, to;
        bool crossed;
    } copies[] = {
        {pages_->SbCopy1to2, 0, 1, true},  {ui_->Copy121, 0, 1, true},
        {pages_->SbCopy1to3, 0, 2, true},  {pages_->SbCopy2to1, 1, 0, true},
        {pages_->SbCopy2to3, 1, 2, false}, {pages_->SbCopy3to1, 2, 0, true},
        {pages_->SbCopy3to2, 2, 1, false},
    };
    for (const auto& c : copies) {
        const int from = c.from, to = c.to;
        const bool crossed = c.crossed;
        auto run = [this, from, to, crossed] { CopyPanelLayersClick(from, to, crossed); };
        if (auto* action = qobject_cast<QAction*>(c.sender)) {
            action->setEnabled(true);
            connect(action, &QAction::triggered, this, run);
        } else if (auto* button = qobject_cast<QToolButton*>(c.sender)) {
            button->setEnabled(true);
            connect(button, &QToolButton::clicked, this, run);
        }
    }

    // The table: only the reference columns take the user's values, typed while "Edit cell"
    // is down or pasted.
    QTableWidget* table = results_->SgThirdOctTable;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->item(r, c); item && !IsReferenceCell(c, r))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    ui_->SbEdit->setCheckable(true);
    ui_->SbEdit->setEnabled(true);
    SbEditClick(false);
    connect(ui_->SbEdit, &QAction::toggled, this, [this](bool down) { SbEditClick(down); });
    ui_->SbPasteToGrid->setEnabled(true);
    connect(ui_->SbPasteToGrid, &QAction::triggered, this, [this] { SbPasteToGridClick(); });

    // Number fields calculate when the user leaves them, as with Enter.
    leaveHook_ = std::make_unique<TEventHook>(
        [this](QObject* watched, QEvent* event) {
            if (event->type() != QEvent::FocusOut) return false;
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                // Not when a window, a menu or a popup only takes the focus for a while.
                NumberFieldLeft(watched->objectName());
                break;
            default:
                break;
            }
            return false;
        },
        nullptr);
    for (const char* name : kNumberFields) {
        auto* edit = ControlAs<QLineEdit>(QString::fromLatin1(name));
        if (edit == nullptr) continue;
        edit->installEventFilter(leaveHook_.get());
        connect(edit, &QLineEdit::textEdited, this, [this] { resultsHidden_ = true; });
    }
}

void TForm1::RefreshAfterCalculation() {
    resultsHidden_ = false;
    ShowLeakSwitches();
    const std::uint8_t type = state_->Calc.PartitionType;
    if (leakPicture_ && leakPicture_->isVisible() && state_->Project.PartitionHasLeaks &&
        type != PtFloor && type != PtRoof)
        leakPicture_->View().SetPicture(
            MakeLeakPicture(state_->Project.LeakInputs, state_->Settings.DecimalSeparator));
    ShowListenButtons();
    PlaceListenBoxes();
}

void TForm1::ShowLeakSwitches() {
    const bool on = state_->Project.PartitionHasLeaks;
    for (const char* name : {"SbSetLeakage1", "SBSetLeakage2", "SBSetLeakage3", "SBSetLeakage4",
                             "SBSetLeakage5", "SBSetLeakage6", "SBSetLeakage7"})
        if (auto* button = ControlAs<QToolButton>(QString::fromLatin1(name))) {
            QSignalBlocker block(button);
            button->setChecked(on);
        }
}

void TForm1::SbSetLeakage1Click() {
    if (calculating_) return;
    // First the construction as it is, so that the depth proposal is current.
    if (Calculate()) {
        TCalcEffects fx;
        sorvo::SbSetLeakage1Click(inputs_, *state_, fx);
        ShowMessages(fx);
        ApplyEffects(fx);
        Calculate();
    }
    ShowLeakSwitches();
}

void TForm1::DepthButtonClick(bool aperture) {
    if (calculating_) return;
    ReadInputs();
    TCalcEffects fx;
    try {
        if (aperture)
            sorvo::AperturedepthbuttonClick(inputs_, *state_, fx);
        else
            sorvo::SlitdepthbuttonClick(inputs_, *state_, fx);
    } catch (const ConvertError& e) {
        // A depth that is not a number: said, and nothing is calculated.
        fx.Message(TMessageKind::Error, QString::fromStdString(e.what()));
        ShowMessages(fx);
        ApplyEffects(fx);
        return;
    }
    ShowMessages(fx);
    ApplyEffects(fx);
    Calculate();
}

void TForm1::LeakpagecontrolChange() {
    if (calculating_) return;
    ReadInputs();
    sorvo::LeakpagecontrolChange(inputs_, *state_);
    Calculate();
}

void TForm1::MirrorCheckBox(QCheckBox* clicked, QCheckBox* other) {
    {
        QSignalBlocker block(other);
        other->setChecked(clicked->isChecked());
    }
    Calculate();
}

void TForm1::SbLeakPictureClick() {
    TFmLeakPicture& picture = LeakPictureWindow();
    picture.show();
    picture.raise();
    Calculate();
}

TFmLeakPicture& TForm1::LeakPictureWindow() {
    if (!leakPicture_) leakPicture_ = std::make_unique<TFmLeakPicture>(this);
    return *leakPicture_;
}

void TForm1::ChangeRainTypeButtonClick() {
    if (calculating_) return;
    const bool ask = Session().Store.ShowMessageChangeRainType();
    int confirmed = 1;
    if (ask) {
        TFmChangeRainType& prompt = RainTypePrompt();
        prompt.StoreShowMessage = [this](bool show) {
            Session().Store.WriteShowMessageChangeRainType(show);
        };
        confirmed = prompt.Ask(RainPromptTexts(*state_), QStringLiteral("Sorvo "));
    }
    if (confirmed != 1) return;
    RunInputHandler([this](TCalcEffects& fx) { sorvo::ChangeRainType(inputs_, *state_, fx); });
}

TFmChangeRainType& TForm1::RainTypePrompt() {
    if (!rainPrompt_) rainPrompt_ = std::make_unique<TFmChangeRainType>(this);
    return *rainPrompt_;
}

void TForm1::CopyPanelLayersClick(int from, int to, bool crossed) {
    if (calculating_) return;
    ReadInputs();
    sorvo::CopyPanelLayers(from, to, crossed, inputs_, *state_);
    QSpinBox* const spins[] = {pages_->Panel1Outerlayer, pages_->Panel1InnerLayer,
                               pages_->Panel2InnerLayer, pages_->Panel2OuterLayer,
                               pages_->Panel3InnerLayer, pages_->Panel3OuterLayer};
    const int sheets[] = {inputs_.Panel1Outerlayer, inputs_.Panel1InnerLayer,
                          inputs_.Panel2InnerLayer, inputs_.Panel2OuterLayer,
                          inputs_.Panel3InnerLayer, inputs_.Panel3OuterLayer};
    for (size_t k = 0; k < std::size(spins); ++k) {
        QSignalBlocker block(spins[k]);
        spins[k]->setValue(sheets[k]);
    }
    for (int i = 1; i <= 2; ++i) {
        const int a = 2 * from + i;
        const int b = 2 * to + i;
        if (auto* edit = ControlAs<QLineEdit>(QStringLiteral("EdThickness%1").arg(b))) {
            QSignalBlocker block(edit);
            edit->setText(inputs_.EdThickness[static_cast<size_t>(b - 1)]);
        }
        // The picker shows the copied material: the same item of the same list, or the
        // material's name where the picker shows only the construction's material.
        auto* source = ControlAs<QComboBox>(QStringLiteral("MaterialList%1").arg(a));
        auto* target = ControlAs<QComboBox>(QStringLiteral("MaterialList%1").arg(b));
        if (source != nullptr && target != nullptr) {
            QSignalBlocker block(target);
            if (source->count() == target->count() && source->count() > 1)
                target->setCurrentIndex(source->currentIndex());
            else if (target->count() == 1)
                target->setItemText(
                    0, QString::fromStdString(
                           state_->Project.LayerRecords[static_cast<size_t>(b - 1)].Name));
        }
    }
    const char* profileLabels[] = {"LbProfileNameP1", "LbProfilenameP3", "LbProfileNameP5"};
    if (auto* source = ControlAs<QLabel>(QString::fromLatin1(profileLabels[from])))
        SetCaption(QString::fromLatin1(profileLabels[to]), source->text());
    Calculate();
}

void TForm1::SbEditClick(bool down) {
    results_->SgThirdOctTable->setEditTriggers(down ? QAbstractItemView::DoubleClicked |
                                                          QAbstractItemView::EditKeyPressed |
                                                          QAbstractItemView::AnyKeyPressed
                                                    : QAbstractItemView::NoEditTriggers);
}

void TForm1::SbPasteToGridClick() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasText()) {
        ShowMessage({TMessageKind::Information, tr("There is no text on the Clipboard")});
        return;
    }
    // The table the user was in (a toolbar button does not take the focus).
    QTableWidget* table = results_->SgThirdOctTable;
    if (focusWidget() != table) return;
    const auto cells = GridPaste(mime->text(), table->currentColumn(), table->currentRow(),
                                 table->columnCount(), table->rowCount());
    for (const TPastedCell& cell : cells) {
        if (!IsReferenceCell(cell.Column, cell.Row)) continue;
        if (QTableWidgetItem* item = table->item(cell.Row, cell.Column)) item->setText(cell.Text);
    }
}

void TForm1::NumberFieldLeft(const QString& name) {
    if (calculating_ || !isVisible()) return;
    const auto* edit = ControlAs<QLineEdit>(name);
    const QString* read = FieldByName(inputs_, name);
    if (edit == nullptr || read == nullptr) return;
    // Only what changed since the last calculation, or results hidden by an edit.
    if (resultsHidden_ || edit->text() != *read) Calculate();
}

TAboutBox& TForm1::AboutBox() {
    if (!about_) {
        about_ = std::make_unique<TAboutBox>(state_->Settings.Flags, state_->Regions.CurrentRegion,
                                             this);
        about_->CopyrightText = [this] { return state_->ReportTexts.CopyrightText; };
        if (auto* ok = about_->findChild<QPushButton*>(QStringLiteral("OKBtn")))
            ok->setText(state_->Texts.TxtOK);
        // There is no help file to open yet.
        if (auto* help = about_->findChild<QPushButton*>(QStringLiteral("BitBtn2")))
            help->setEnabled(false);
    }
    return *about_;
}

// --- Listening ----------------------------------------------------------------------------

void TForm1::ConnectListening() {
    // The two boxes sit on the drawing, beside the element's faces.
    for (QWidget* box : {results_->audio_ShowSourcesBox, results_->audio_ListenFilteredBox}) {
        box->setParent(ui_->PictureWindow);
        box->setAutoFillBackground(true);
        box->show();
    }
    for (QPushButton* button : {results_->BbListenToSource, results_->BbListenToReceive}) {
        button->setAccessibleName(button->text());
        button->setText(QString());
        button->setIconSize(QSize(32, 32));
        button->setCheckable(true);
    }
    results_->BbListenToSource->setToolTip(TListeningController::SourceButtonHint());
    results_->BbListenToReceive->setToolTip(TListeningController::ReceiverButtonHint());
    resizeHook_ = std::make_unique<TEventHook>(
        [this](QObject*, QEvent* event) {
            if (event->type() == QEvent::Resize) PlaceListenBoxes();
            return false;
        },
        nullptr);
    ui_->PictureWindow->installEventFilter(resizeHook_.get());
    ConnectListenButtons();
}

void TForm1::SetAudioDevices(std::unique_ptr<TAudioOutput> output,
                             std::unique_ptr<TAudioInput> input) {
    listening_->StopPlayback();
    auto next =
        std::make_unique<TListeningController>(audio_, std::move(output), std::move(input), this);
    next->SetResult(state_->Results.ResultSpectrum, state_->Results.ConstructionKind);
    next->SetDialogParent(this);
    next->ShowMessage = listening_->ShowMessage;
    listening_ = std::move(next);
    ConnectListenButtons();
}

void TForm1::ConnectListenButtons() {
    // Through the controller as context: a replaced controller takes its connections along.
    connect(results_->BbListenToSource, &QPushButton::clicked, listening_.get(), [this] {
        listening_->SourceButtonClicked();
        ShowListenButtons();
    });
    connect(results_->BbListenToReceive, &QPushButton::clicked, listening_.get(), [this] {
        listening_->ReceiverButtonClicked();
        ShowListenButtons();
    });
    connect(listening_.get(), &TListeningController::PlaybackChanged, this,
            [this] { ShowListenButtons(); });
    ShowListenButtons();
}

void TForm1::ShowListenButtons() {
    const bool playing = listening_->IsPlaying();
    const bool receiver = listening_->ListeningToReceiver();
    struct {
        QPushButton* button;
        QWidget* box;
        int image;
        bool down;
    } const buttons[] = {
        {results_->BbListenToSource, results_->audio_ShowSourcesBox,
         listening_->SourceButtonImage(), playing && !receiver},
        {results_->BbListenToReceive, results_->audio_ListenFilteredBox,
         listening_->ReceiverButtonImage(), playing && receiver},
    };
    for (const auto& b : buttons) {
        QSignalBlocker block(b.button);
        b.button->setIcon(ListenButtonImage(b.image));
        b.button->setChecked(b.down);
        // The box follows its button (no listening for some elements) and the setting.
        b.box->setVisible(state_->Settings.ShowAuralisationButtons && !b.button->isHidden());
    }
}

void TForm1::PlaceListenBoxes() {
    QWidget* source = results_->audio_ShowSourcesBox;
    QWidget* receiver = results_->audio_ListenFilteredBox;
    source->adjustSize();
    receiver->adjustSize();
    // The drawing as the picture window fits it.
    const QSize picture = ui_->PictureWindow->size();
    const QTransform toWindow = PictureTransform(
        PictureFitOf(DrawingInputOf(*state_, inputs_), picture.width(), picture.height()));
    const TListenBoxPlacement at = sorvo::PlaceListenBoxes(
        state_->Results.Drawing, state_->Calc.PartitionType, state_->Project.SoundFieldSettings,
        toWindow, picture, source->size(), receiver->size());
    source->move(at.Source);
    receiver->move(at.Receiver);
    source->raise();
    receiver->raise();
}

// --- Results chart, picture window and result copies ------------------------------------

void TForm1::SetUpChartPictureAndCopies() {
    ui_->ResultsPanel->SetDecimalSeparator(state_->Settings.DecimalSeparator);
    hooks_.PlotResults = [this] {
        auto& panel = *ui_->ResultsPanel;
        panel.SetDecimalSeparator(state_->Settings.DecimalSeparator);
        panel.PlotChart(PlotResults(*state_, inputs_));
    };
    connect(results_->CbFlankingLimit, &QCheckBox::clicked, this,
            [this](bool checked) { CbFlankingLimitClick(checked); });
    // The scale follows the box at once; the result stays as it is.
    connect(results_->CBAutoscale, &QCheckBox::clicked, this, [this](bool checked) {
        inputs_.CBAutoscale = checked;
        if (state_->Results.HasResult && hooks_.PlotResults) hooks_.PlotResults();
    });

    AskBackgroundColour = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    ui_->PictureWindow->setMouseTracking(true);
    pointerStatus_ = new QLabel(this);
    pointerStatus_->setObjectName(QStringLiteral("StatusPanel5"));
    ui_->StatusBar1->addWidget(pointerStatus_);
    controls_.insert(pointerStatus_->objectName(), pointerStatus_);
    ApplyBackgroundColour();

    for (QAction* a : {ui_->CutButton, ui_->CopytoClip})
        connect(a, &QAction::triggered, this, [this] { CutButtonClick(); });
    connect(ui_->CopyOcttoClip, &QAction::triggered, this, [this] { CopyOctaveSpectrumClick(); });
    for (QAction* a : {ui_->SBBastianCopy, ui_->CopytoBastian})
        connect(a, &QAction::triggered, this, [this] { SBBastianCopyClick(); });
    for (QAction* a : {ui_->SBGraphToClipBoard, ui_->CopygraphtoClip})
        connect(a, &QAction::triggered, this, [this] { SBGraphToClipBoardClick(); });
    connect(ui_->SbCopyFromGrid, &QAction::triggered, this, [this] { SbCopyFromGridClick(); });
    for (QAction* a : {ui_->SbCopyDrawing, ui_->Copyconstructiondrawing})
        connect(a, &QAction::triggered, this, [this] { SbCopyDrawingClick(); });
}

void TForm1::CbFlankingLimitClick(bool checked) {
    state_->Settings.ShowFlanking = checked;
    Calculate();
    if (checked) OpenSettingsPage(SettingsPageFlanking);
    // The flanking limit's legend entry follows the setting (also when the dialog changed the
    // path, the next plot shows it).
    state_->Results.Chart.InLegend[SeriesFlanking] = state_->Settings.ShowFlanking;
}

// The drawing's background, and the partition tab set's chosen tab in the same colour with a
// text colour that stays readable on it.
void TForm1::ApplyBackgroundColour() {
    const TColour bgr = state_->Settings.BackgroundColour;
    SetBackground(ui_->Panel1, bgr);
    const QColor text = ColourOf(ContrastTextColour(bgr));
    ui_->TsPartitionType->setStyleSheet(QStringLiteral("QTabBar::tab:selected { background: %1; "
                                                       "color: %2; }")
                                            .arg(ColourOf(bgr).name(), text.name()));
    ui_->PictureWindow->update();
}

void TForm1::PictureWindowDblClick() {
    if (AskBackgroundColour) {
        if (const std::optional<QColor> c = AskBackgroundColour(colourDialogColour_)) {
            colourDialogColour_ = *c;
            state_->Settings.BackgroundColour = c->red() | (c->green() << 8) | (c->blue() << 16);
        }
    }
    // Written also when the dialog was cancelled: the colour kept.
    Session().Store.WriteBackgroundColour(state_->Settings.BackgroundColour);
    ApplyBackgroundColour();
}

void TForm1::PictureWindowMouseDown(Qt::MouseButton button, QPointF position) {
    const TDrawingState& drawing = state_->Results.Drawing;
    const QPoint p = DrawingPointAt(pictureFit_, position);
    const std::optional<TPropertiesSelection> chosen =
        PictureMouseDown(drawing, state_->Calc.PartitionType, state_->Settings.Flags.ExpertMode,
                         button == Qt::RightButton, p.x(), p.y(), propertiesSelection_);
    if (!chosen) return;
    propertiesSelection_ = *chosen;
    // The properties dialog edits the part; its values go back into the fields and the
    // construction is calculated again.
    if (!OpenPropertiesDialog) return;
    OpenPropertiesDialog(propertiesSelection_);
    ReadInputs();
    RefreshDimensionEdits(*state_, inputs_);
    ApplyInputs();
    Calculate();
}

void TForm1::PictureWindowMouseMove(QPointF position) {
    const QPoint p = DrawingPointAt(pictureFit_, position);
    pointerStatus_->setText(PointerStatusText(p.x(), p.y()));
}

bool TForm1::PictureWindowEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        PictureWindowMouseDown(mouse->button(), mouse->position());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        pictureDoubleClicked_ = true;
        PictureWindowDblClick();
        return true;
    case QEvent::MouseButtonRelease: {
        // A single left click calculates; the release that ends a double click does not.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && !pictureDoubleClicked_;
        pictureDoubleClicked_ = false;
        if (click) Calculate();
        return true;
    }
    case QEvent::MouseMove:
        PictureWindowMouseMove(static_cast<QMouseEvent*>(event)->position());
        return true;
    default:
        return false;
    }
}

bool TForm1::RefuseCopyWithoutResult() {
    if (HasResultToCopy(*state_)) return false;
    ShowMessage({TMessageKind::Information, NoResultToCopyMessage()});
    return true;
}

void TForm1::CutButtonClick() {
    if (RefuseCopyWithoutResult()) return;
    const QString description = DescriptionOf(*state_, inputs_);
    results_->MmDescription->setPlainText(description);
    QApplication::clipboard()->setText(ThirdOctaveCopyText(*state_, description));
}

void TForm1::CopyOctaveSpectrumClick() {
    if (RefuseCopyWithoutResult()) return;
    QApplication::clipboard()->setText(OctaveCopyText(*state_));
}

void TForm1::SBBastianCopyClick() {
    if (RefuseCopyWithoutResult()) return;
    QApplication::clipboard()->setText(BastianCopyText(*state_));
}

void TForm1::SBGraphToClipBoardClick() {
    if (RefuseCopyWithoutResult()) return;
    QApplication::clipboard()->setImage(ui_->ResultsPanel->ChartBitmap());
}

void TForm1::SbCopyFromGridClick() {
    auto* grid = qobject_cast<QTableWidget*>(focusWidget());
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
        for (const QTableWidgetSelectionRange& r : ranges) {
            top = std::min(top, r.topRow());
            left = std::min(left, r.leftColumn());
            bottom = std::max(bottom, r.bottomRow());
            right = std::max(right, r.rightColumn());
        }
    }
    if (top < 0 || left < 0) return;
    QApplication::clipboard()->setText(
        GridRangeText(top, left, bottom, right, [grid](int row, int col) {
            const QTableWidgetItem* item = grid->item(row, col);
            return item != nullptr ? item->text() : QString();
        }));
}

void TForm1::SbCopyDrawingClick() {
    if (RefuseCopyWithoutResult()) return;
    const QImage copy = RenderDrawingCopy(DrawingInputOf(*state_, inputs_));
    if (copy.isNull()) {
        ShowMessage({TMessageKind::Information, tr("The drawing is too large to copy.")});
        return;
    }
    QApplication::clipboard()->setImage(copy);
}

} // namespace sorvo
