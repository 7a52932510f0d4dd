/*
 * Connects the construction pages, their tabs, pickers and buttons to the program's inputs and
 * calculation. Read() and Show() are registered with the window binding and carry values between
 * the controls and the inputs; a change by the user goes through the services, which run a handler
 * or a calculation and hand back effects to display. Code that changes pages or copied linings on
 * its own blocks the signals, so that its changes are not taken for the user's. The chart of the
 * floor covering is drawn only while it is in sight, and otherwise left pending.
 */
#include "constructioncontroller.h"
#include "uitexts_shared.h"

#include "calculate.h"
#include "commandcore.h"
#include "framecodes.h"
#include "inputcheck.h"
#include "numberfieldwatch.h"
#include "pickerwidgets.h"
#include "ui_constructionpages.h"
#include "ui_sidepanels.h"
#include "unitsandstandard.h"
#include "windowbinding.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace sorvo {

namespace {

// Gives -1 both for a group that does not exist and for one with no button checked.
int GroupItem(const TWindowBinding& binding, TControl group) {
    QButtonGroup* g = binding.Group(group);
    return g != nullptr ? g->checkedId() : -1;
}

// An item without a button, such as -1, leaves the group as it is. Checking a button this way does
// not emit idClicked, the signal the handlers in Connect() listen to, so showing a value does not
// count as a click.
void CheckGroupItem(const TWindowBinding& binding, TControl group, int item) {
    if (QButtonGroup* g = binding.Group(group))
        if (QAbstractButton* b = g->button(item)) b->setChecked(true);
}

// The picker of lining `layer` (1 to 6): the linings' pickers stand first, in their order.
QComboBox* LiningPicker(const TLibraryPickers& pickers, int layer) {
    // The subtraction below relies on these values: lining 1 maps to MaterialList1 (0) and lining
    // 6 to MaterialList6 (5). Moving the pickers in the enumeration stops the build here.
    static_assert(static_cast<int>(TPicker::MaterialList1) == 0 &&
                  static_cast<int>(TPicker::MaterialList6) == 5);
    return pickers.Combo(static_cast<TPicker>(layer - 1));
}

// The text of a group's button, or none.
std::optional<QString> ButtonText(const TWindowBinding& binding, TControl group, int item) {
    if (QButtonGroup* g = binding.Group(group))
        if (QAbstractButton* b = g->button(item)) return b->text();
    return std::nullopt;
}

} // namespace

// The order matters: the tabs are added before Connect(), so that filling the tab bars starts no
// calculation, and the pickers are made before it because it connects to their signal. The
// references are kept, so the objects behind them must outlive the controller.
TConstructionController::TConstructionController(
    TAppState& state, TMainInputs& inputs, TWindowBinding& binding, TMainServices& services,
    TNumberFieldWatch& numberFields, const TWindowOpeners& openers, QTabBar& partitionTabs,
    ::Ui::TConstructionPages& pages, ::Ui::TSidePanels& side, QObject* parent)
    : QObject(parent), state_(state), inputs_(inputs), binding_(binding), services_(services),
      openers_(openers), partitionTabs_(partitionTabs), pages_(pages), side_(side) {
    for (int i = 0; i < 5; ++i) partitionTabs_.addTab(QString());
    for (int i = 0; i < 3; ++i) pages_.TsGlazing->addTab(QString());
    TabTexts();
    // Without keyboard tracking a spin box reports a typed number once it is finished: typing 12
    // calculates for 12 and not first for 1.
    for (QSpinBox* spin : {pages_.Panel1Outerlayer, pages_.Panel1InnerLayer,
                           pages_.Panel2InnerLayer, pages_.Panel2OuterLayer,
                           pages_.Panel3InnerLayer, pages_.Panel3OuterLayer, side_.SeIncidentAngle})
        spin->setKeyboardTracking(false);
    pickers_ = std::make_unique<TLibraryPickers>(
        [this](TPicker p) { return binding_.ControlAs<QComboBox>(PickerControl(p)); });
    for (QLineEdit* edit : NumberEdits()) numberFields.Watch(edit);
    // Read() and Show() are the two directions of one part; an input added to one of them usually
    // needs its line in the other.
    binding_.AddInputPart(
        {[this](TMainInputs& in) { Read(in); }, [this](const TMainInputs& in) { Show(in); }});
    binding_.Claim(TControl::PcConstruction);
    // The pages are brought up to date first, then the pickers when the calculation asks for the
    // construction's entries.
    binding_.AddEffectsPart([this](const TCalcEffects& fx) {
        ApplyPageEffects(fx);
        if (fx.Presentation.ShowConstructionEntries) pickers_->ShowConstructionLayers(state_);
    });
    Connect();
    // The covering's panel shows on floors and its chart with a covering a floor takes.
    for (QWidget* w :
         {static_cast<QWidget*>(side_.PnFloorCovering), static_cast<QWidget*>(side_.ChartDeltaLn)})
        w->installEventFilter(this);
}

// ShowToParent arrives when a widget is shown within its parent, even if something further out is
// still hidden. Both the panel and the chart are watched because either may be the last to appear;
// ShowDeltaLnChart() tests the visibility again and stays pending if the chart is still out of
// sight. The event itself is always passed on.
bool TConstructionController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent && deltaLnPending_ &&
        (watched == side_.PnFloorCovering || watched == side_.ChartDeltaLn))
        ShowDeltaLnChart();
    return QObject::eventFilter(watched, event);
}

TConstructionController::~TConstructionController() = default;

// The one list of number fields, used for watching, reading and showing. A field left out would be
// none of these. Read() and Show() match each field to its input by object name, so renaming a
// control in the form breaks the link without a build error.
std::array<QLineEdit*, 21> TConstructionController::NumberEdits() const {
    return {
        pages_.EdThickness1,       pages_.EdThickness2,           pages_.EdThickness3,
        pages_.EdThickness4,       pages_.EdThickness5,           pages_.EdThickness6,
        pages_.EdThickness7,       pages_.EdThickness8,           pages_.EdThickness9,
        pages_.EdFrame1Airgap,     pages_.EdFrame2Airgap,         pages_.EdCavity2Airgap,
        pages_.EdCavity3Airgap,    pages_.EdStudToStud,           pages_.EdStudToStud2,
        pages_.LeResistance,       pages_.LeResistance2,          pages_.EdFloorJoistDepth,
        pages_.EdFloorJoistDepth2, pages_.EdAbsorptionThickness0, pages_.EdAbsorptionThickness1};
}

void TConstructionController::Connect() {
    connect(&partitionTabs_, &QTabBar::currentChanged, this, [this] {
        services_.RunInputHandler([this](TCalcEffects& fx) {
            TsPartitionTypeClick(inputs_, state_.Settings, state_.Project, state_.Page, fx);
        });
    });
    connect(pages_.PcConstruction, &QTabWidget::currentChanged, this,
            [this](int page) { PcConstructionChange(page); });
    connect(pages_.TsGlazing, &QTabBar::currentChanged, this, [this] { services_.Calculate(); });
    for (TControl g : {TControl::RgFrameType, TControl::RgFrame2Type})
        if (QButtonGroup* group = binding_.Group(g))
            connect(group, &QButtonGroup::idClicked, this, [this] { services_.Calculate(); });
    // Shared by both ceiling frame groups and both check boxes that link to the air gap, so these
    // four run the same handler.
    auto ceiling = [this] {
        services_.RunInputHandler(
            [this](TCalcEffects& fx) { CeilingTypeClick(inputs_, state_.Texts, state_.Doc, fx); });
    };
    for (TControl g : {TControl::RgCeilingFrame, TControl::RgCeilingFrame2})
        if (QButtonGroup* group = binding_.Group(g))
            connect(group, &QButtonGroup::idClicked, this, ceiling);
    connect(pages_.CheckBoxLinktoAirGap, &QCheckBox::clicked, this, ceiling);
    connect(pages_.CbLinkToAirgap2, &QCheckBox::clicked, this, ceiling);
    if (QButtonGroup* soundField = binding_.Group(TControl::RgSoundField))
        connect(soundField, &QButtonGroup::idClicked, this, [this] {
            services_.RunInputHandler(
                [this](TCalcEffects& fx) { RgSoundFieldClick(inputs_, state_.Project, fx); });
        });
    connect(pages_.CbFacingMaterial, &QCheckBox::clicked, this, [this] { services_.Calculate(); });
    connect(pickers_.get(), &TLibraryPickers::Chosen, this,
            [this](TPicker picker, int slot) { PickerChosen(picker, slot); });
    for (QSpinBox* spin : {pages_.Panel1Outerlayer, pages_.Panel1InnerLayer,
                           pages_.Panel2InnerLayer, pages_.Panel2OuterLayer,
                           pages_.Panel3InnerLayer, pages_.Panel3OuterLayer, side_.SeIncidentAngle})
        connect(spin, &QSpinBox::valueChanged, this, [this] { services_.Calculate(); });

    // Copies of a panel's linings.
    const struct {
        QToolButton* Button;
        // Panels counted from 0, so the button SbCopy1to2 has 0 and 1.
        int From, To;
        // True for each copy with panel 1 at either end and false between panels 2 and 3. In the
        // order of the controls panel 1 starts with its outer layer, the other two with their
        // inner one.
        bool Crossed;
    } copies[] = {
        {pages_.SbCopy1to2, 0, 1, true}, {pages_.SbCopy1to3, 0, 2, true},
        {pages_.SbCopy2to1, 1, 0, true}, {pages_.SbCopy2to3, 1, 2, false},
        {pages_.SbCopy3to1, 2, 0, true}, {pages_.SbCopy3to2, 2, 1, false},
    };
    for (const auto& c : copies) {
        c.Button->setEnabled(true);
        // The entry is captured by value, because the table is gone when Connect() returns.
        connect(c.Button, &QToolButton::clicked, this,
                [this, c] { CopyPanelLayersClick(c.From, c.To, c.Crossed); });
    }
    // The action makes the same copy as the button SbCopy1to2.
    if (auto* copy121 = binding_.ControlAs<QAction>(TControl::Copy121)) {
        copy121->setEnabled(true);
        connect(copy121, &QAction::triggered, this, [this] { CopyPanelLayersClick(0, 1, true); });
    }

    // The property dialogs, through their openers.
    const std::pair<QPushButton*, int> materialButtons[] = {
        {pages_.BbMaterialProps, -1},  {pages_.BbMaterialProps2, -1}, {pages_.BbMaterialProps3, -1},
        {pages_.BbMaterialProps4, -1}, {pages_.BbMaterialProps5, -1}, {pages_.BbMaterialProps6, -1},
        {pages_.BbGlazingProps1, 0},   {pages_.BbGlazingProps2, 1},   {pages_.BbGlazingProps3, 2},
    };
    // For the lining buttons the value is -1, as their layer depends on the page and layer tab
    // open at the moment of the click; a glazing button carries its pane, 0 to 2.
    // MaterialButtonLayer() resolves both.
    for (const auto& [button, pane] : materialButtons)
        connect(button, &QPushButton::clicked, this, [this, pane] {
            if (openers_.EditMaterial) openers_.EditMaterial(MaterialButtonLayer(pane));
        });
    // Each button passes the first lining of its panel, whichever layer tab is open.
    const std::pair<QPushButton*, int> profileButtons[] = {{pages_.BbProfile, Panel1Outer},
                                                           {pages_.BbProfile2, Panel2Inner},
                                                           {pages_.BbProfile3, Panel3Inner}};
    for (const auto& [button, layer] : profileButtons)
        connect(button, &QPushButton::clicked, this, [this, layer] {
            if (openers_.EditProfile) openers_.EditProfile(layer);
        });
    connect(pages_.BbAbsorberProperties, &QPushButton::clicked, this, [this] {
        if (openers_.EditFacingAbsorber) openers_.EditFacingAbsorber();
    });
    connect(pages_.FloorJoistButton, &QPushButton::clicked, this, [this] {
        if (openers_.EditJoist) openers_.EditJoist();
    });
    connect(side_.BbEditDeltaLn, &QPushButton::clicked, this, [this] {
        if (openers_.EditFloorCoverTable) openers_.EditFloorCoverTable();
    });
}

// A button is usable only while its opener is set. The state is taken at the time of the call, so
// this has to run again after an opener is set or removed.
void TConstructionController::EnableOpeners() {
    for (QPushButton* b :
         {pages_.BbMaterialProps, pages_.BbMaterialProps2, pages_.BbMaterialProps3,
          pages_.BbMaterialProps4, pages_.BbMaterialProps5, pages_.BbMaterialProps6,
          pages_.BbGlazingProps1, pages_.BbGlazingProps2, pages_.BbGlazingProps3})
        b->setEnabled(static_cast<bool>(openers_.EditMaterial));
    for (QPushButton* b : {pages_.BbProfile, pages_.BbProfile2, pages_.BbProfile3})
        b->setEnabled(static_cast<bool>(openers_.EditProfile));
    pages_.BbAbsorberProperties->setEnabled(static_cast<bool>(openers_.EditFacingAbsorber));
    pages_.FloorJoistButton->setEnabled(static_cast<bool>(openers_.EditJoist));
    side_.BbEditDeltaLn->setEnabled(static_cast<bool>(openers_.EditFloorCoverTable));
}

// Adds the open layer tab to the first layer of the panel, which needs the layer codes of a panel,
// and those of the panes, to be consecutive. On panel 2's page with the second tab open the result
// is Panel2Inner + 1; glazing button 2 gives GlazingPane1 + 2. Pages other than those of panels 2
// and 3 count as panel 1.
int TConstructionController::MaterialButtonLayer(int glazingButton) const {
    if (glazingButton >= 0) return GlazingPane1 + glazingButton;
    switch (pages_.PcConstruction->currentIndex()) {
    case PagePanel2:
        return Panel2Inner + pages_.PcPanel2Layer->currentIndex();
    case PagePanel3:
        return Panel3Inner + pages_.PcPanel3layer->currentIndex();
    default:
        return Panel1Outer + pages_.PcPanel1Layer->currentIndex();
    }
}

// --- Inputs ------------------------------------------------------------------------------

void TConstructionController::Read(TMainInputs& in) const {
    // Fills just the inputs that have a control here and leaves the others in the structure
    // untouched.
    in.PcConstruction = pages_.PcConstruction->currentIndex();
    in.TsPartitionType = partitionTabs_.currentIndex();
    in.TsGlazing = pages_.TsGlazing->currentIndex();
    in.PcPanel1Layer = pages_.PcPanel1Layer->currentIndex();
    in.PcPanel2Layer = pages_.PcPanel2Layer->currentIndex();
    in.PcPanel3layer = pages_.PcPanel3layer->currentIndex();
    in.Panel1Outerlayer = pages_.Panel1Outerlayer->value();
    in.Panel1InnerLayer = pages_.Panel1InnerLayer->value();
    in.Panel2InnerLayer = pages_.Panel2InnerLayer->value();
    in.Panel2OuterLayer = pages_.Panel2OuterLayer->value();
    in.Panel3InnerLayer = pages_.Panel3InnerLayer->value();
    in.Panel3OuterLayer = pages_.Panel3OuterLayer->value();
    in.SeIncidentAngle = side_.SeIncidentAngle->value();
    for (QLineEdit* edit : NumberEdits()) TakeFieldText(in, edit->objectName(), edit->text());
    // A group without a checked button is read as -1, which CheckGroupItem() accepts when it is
    // shown again.
    in.RgFrameType = GroupItem(binding_, TControl::RgFrameType);
    in.RgFrame2Type = GroupItem(binding_, TControl::RgFrame2Type);
    in.RgCeilingFrame = GroupItem(binding_, TControl::RgCeilingFrame);
    in.RgCeilingFrame2 = GroupItem(binding_, TControl::RgCeilingFrame2);
    in.RgSoundField = GroupItem(binding_, TControl::RgSoundField);
    // The captions of the frame buttons are inputs as well, so they follow the language on the
    // screen. Where a button is missing, the text already in the inputs stays.
    for (int i = 0; i < kWallFrameItems; ++i) {
        if (auto text = ButtonText(binding_, TControl::RgFrameType, i))
            in.RgFrameTypeItems[static_cast<size_t>(i)] = *text;
        if (auto text = ButtonText(binding_, TControl::RgFrame2Type, i))
            in.RgFrame2TypeItems[static_cast<size_t>(i)] = *text;
    }
    in.CbFacingMaterial = pages_.CbFacingMaterial->isChecked();
    in.CheckBoxLinktoAirGap = pages_.CheckBoxLinktoAirGap->isChecked();
    in.CbLinkToAirgap2 = pages_.CbLinkToAirgap2->isChecked();
    // The floor covering's slot is the document's: a choice in its picker writes it.
}

void TConstructionController::Show(const TMainInputs& in) {
    // The pages the inputs' sheet counts give exist before one of them is shown: a page the
    // construction shown before had no place for would not be shown, and another page read.
    TPresentation pages;
    // This presentation is a scratch one: only its tab visibility is used, and it goes no further.
    ShowConstructionPages(in, pages);
    SetConstructionTabsVisible(pages);
    pages_.PcConstruction->setCurrentIndex(in.PcConstruction);
    // Read back from the notebook instead of copied from the input, since the notebook ignores an
    // index it has no page for.
    lastConstructionPage_ = pages_.PcConstruction->currentIndex();
    partitionTabs_.setCurrentIndex(in.TsPartitionType);
    // A negative index means no glazing tab is selected; the bar then keeps its present tab.
    if (in.TsGlazing >= 0) pages_.TsGlazing->setCurrentIndex(in.TsGlazing);
    pages_.PcPanel1Layer->setCurrentIndex(in.PcPanel1Layer);
    pages_.PcPanel2Layer->setCurrentIndex(in.PcPanel2Layer);
    pages_.PcPanel3layer->setCurrentIndex(in.PcPanel3layer);
    pages_.Panel1Outerlayer->setValue(in.Panel1Outerlayer);
    pages_.Panel1InnerLayer->setValue(in.Panel1InnerLayer);
    pages_.Panel2InnerLayer->setValue(in.Panel2InnerLayer);
    pages_.Panel2OuterLayer->setValue(in.Panel2OuterLayer);
    pages_.Panel3InnerLayer->setValue(in.Panel3InnerLayer);
    pages_.Panel3OuterLayer->setValue(in.Panel3OuterLayer);
    side_.SeIncidentAngle->setValue(in.SeIncidentAngle);
    // A field whose name has no counterpart in the inputs keeps its text.
    for (QLineEdit* edit : NumberEdits())
        if (const QString* field = FieldByName(in, edit->objectName())) edit->setText(*field);
    CheckGroupItem(binding_, TControl::RgFrameType, in.RgFrameType);
    CheckGroupItem(binding_, TControl::RgFrame2Type, in.RgFrame2Type);
    CheckGroupItem(binding_, TControl::RgCeilingFrame, in.RgCeilingFrame);
    CheckGroupItem(binding_, TControl::RgCeilingFrame2, in.RgCeilingFrame2);
    CheckGroupItem(binding_, TControl::RgSoundField, in.RgSoundField);
    pages_.CbFacingMaterial->setChecked(in.CbFacingMaterial);
    pages_.CheckBoxLinktoAirGap->setChecked(in.CheckBoxLinktoAirGap);
    pages_.CbLinkToAirgap2->setChecked(in.CbLinkToAirgap2);
    // The pickers show the construction's entries (a project's own ones as extra items).
    pickers_->ShowConstruction(state_);
    // With 12 coverings offered the valid slots are 0 to 11; -1 or 12 means the project's covering
    // is not among them, so the picker shows the project's own entry by its text. With no
    // coverings offered this step is left out.
    const int coverings = OfferedCount(state_.Lists, TLibraryList::FloorCoverings);
    if (coverings > 0 && (in.flooringlist < 0 || in.flooringlist >= coverings))
        pickers_->ShowOwnEntry(TPicker::flooringlist,
                               ConstructionEntryText(state_.Project, TPicker::flooringlist));
    ShowDeltaLnChart();
    const TProjectData& p = state_.Project;
    // Whether a thickness field is seen depends on the absorber in the project's cavity, not on
    // the inputs being shown, so the project has to be up to date before this runs.
    pages_.EdAbsorptionThickness0->setVisible(p.CavityRecords[0].Absorber.Installed);
    pages_.EdAbsorptionThickness1->setVisible(p.CavityRecords[1].Absorber.Installed);
}

// The construction pages that exist, as the presentation says; the signals stay blocked.
void TConstructionController::SetConstructionTabsVisible(const TPresentation& P) {
    // A presentation that says nothing about these tabs leaves them as they are.
    const auto visible = P.TabVisible.constFind(TControl::PcConstruction);
    if (visible == P.TabVisible.constEnd()) return;
    QTabWidget* tabs = pages_.PcConstruction;
    // Hiding the current tab makes the notebook move to another one and emit currentChanged, which
    // would otherwise run PcConstructionChange() as if the user had changed the page.
    QSignalBlocker block(tabs);
    // Only a tab that comes or goes: setting a tab as it is lays the notebook out again.
    for (auto t = visible.value().cbegin(); t != visible.value().cend(); ++t)
        if (tabs->isTabVisible(t.key()) != t.value()) tabs->setTabVisible(t.key(), t.value());
}

// The construction pages' own effects: the page shown and the pages that exist.
void TConstructionController::ApplyPageEffects(const TCalcEffects& fx) {
    const TPresentation& P = fx.Presentation;
    QTabWidget* tabs = pages_.PcConstruction;
    // The requested page is set first and the visibility afterwards, so the check further down
    // also covers a page that was just selected.
    if (const auto index = P.Indices.constFind(TControl::PcConstruction);
        index != P.Indices.constEnd()) {
        QSignalBlocker block(tabs);
        tabs->setCurrentIndex(index.value());
        // Kept in step by hand, since the blocked signal does not reach PcConstructionChange();
        // without it the next change of page would report the wrong previous page.
        lastConstructionPage_ = tabs->currentIndex();
    }
    if (!P.TabVisible.contains(TControl::PcConstruction)) return;
    // Remembered before the tabs change: if the index differs afterwards, the notebook has left a
    // page that was hidden.
    const int page = tabs->currentIndex();
    SetConstructionTabsVisible(P);
    // The page shown no longer exists: show panel 2's page, the one before it, and
    // calculate that once this calculation has finished.
    if (tabs->currentIndex() != page) {
        {
            QSignalBlocker block(tabs);
            tabs->setCurrentIndex(PagePanel2);
        }
        lastConstructionPage_ = tabs->currentIndex();
        // With this object as the context, the call is dropped if the controller is destroyed
        // before the event loop gets to it.
        QTimer::singleShot(0, this, [this] { services_.Calculate(); });
    }
}

// --- Handlers ----------------------------------------------------------------------------

void TConstructionController::PcConstructionChange(int page) {
    // The old page has to be stored before it is overwritten: going from page 0 to page 2 leaves 0
    // as the previous page and 2 as the last. The handler reads it from the page state.
    state_.Page.PreviousConstructionPage = lastConstructionPage_;
    lastConstructionPage_ = page;
    services_.RunInputHandler([this](TCalcEffects& fx) {
        // The qualifier picks the free function; the plain name would find this method.
        sorvo::PcConstructionChange(inputs_, state_.Settings, state_.Project, state_.Page, fx);
    });
}

// The inputs are read first, so that the update works on what the controls show now. The pickers
// are filled before the effects are applied, because the effects part set up in the constructor
// may select the construction's entries in them.
void TConstructionController::UpdateComboBoxes() {
    services_.ReadInputs();
    TCalcEffects fx;
    sorvo::UpdateComboBoxes(state_.Settings, state_.Lists, state_.Doc, state_.Engine, inputs_, fx);
    pickers_->Fill(state_.Lists);
    services_.ApplyEffects(fx);
    ShowDeltaLnChart();
}

// Fills the pickers from changed lists while keeping the construction: the entries are selected
// again after the filling, and only then can the covering's new slot be read from its picker.
void TConstructionController::RefillPickers() {
    services_.ReadInputs();
    pickers_->Fill(state_.Lists);
    pickers_->ShowConstruction(state_);
    // The covering's slot follows its entry into the new lists.
    if (inputs_.flooringlist != kOwnEntry)
        inputs_.flooringlist = pickers_->SelectedSlot(TPicker::flooringlist);
    ShowDeltaLnChart();
}

void TConstructionController::PickerChosen(TPicker picker, int slot) {
    services_.RunInputHandler([this, picker, slot](TCalcEffects& fx) {
        ChoosePickerItem(state_.Session, state_.Doc, inputs_, picker, slot, pickers_->Generation(),
                         fx);
    });
    // Comes after the handler, because the chart is drawn from the covering in the project, which
    // the choice may have changed. Choices in the other pickers do not touch the chart.
    if (picker == TPicker::flooringlist) ShowDeltaLnChart();
}

void TConstructionController::Retranslate() {
    TabTexts();
    ShowDeltaLnChart();
}

// Called once the tabs exist, and again for a new language. The loops stop at the number of tabs
// or of texts, whichever is smaller.
void TConstructionController::TabTexts() {
    const QString partitions[] = {tr("     Wall     "), tr("     Ceiling      "),
                                  tr("     Floor     "), tr("     Roof     "),
                                  tr("     Glazing     ")};
    for (int i = 0; i < partitionTabs_.count() && i < 5; ++i)
        partitionTabs_.setTabText(i, partitions[i]);
    const QString glazing[] = {tr("Single"), tr("double"), tr("triple")};
    for (int i = 0; i < pages_.TsGlazing->count() && i < 3; ++i)
        pages_.TsGlazing->setTabText(i, glazing[i]);
}

void TConstructionController::ShowDeltaLnChart() {
    QChartView* view = side_.ChartDeltaLn;
    // Out of sight (every construction but a floor that takes a covering) it is drawn when it
    // comes into sight, with the covering and texts of that time.
    deltaLnPending_ = !view->isVisibleTo(view->window());
    if (deltaLnPending_) return;
    // A drawing builds the chart's axes and series anew: the inputs shown again or the lists
    // refilled leave the chart of an unchanged covering as it is, and a new language only
    // titles its axis anew.
    TDeltaLnChartShown shown{DeltaLnChartPoints(state_.Project.FloorCovering.ImpactSoundReduction),
                             state_.Texts.Shared->TxtReductionOfImpactSound, view->chart()->font()};
    // Nothing is remembered before the first drawing, so that one always takes the branch that
    // builds the chart. A changed font also needs a full drawing, while a changed title alone does
    // not.
    if (deltaLnShown_ && deltaLnShown_->Points == shown.Points &&
        deltaLnShown_->Font == shown.Font) {
        if (deltaLnShown_->Title != shown.Title) TitleDeltaLnChart(view, shown.Title);
    } else {
        DrawDeltaLnChart(view, shown.Points, shown.Title);
    }
    // Remembered only after a drawing or a check against the chart in sight, never while it is
    // pending.
    deltaLnShown_ = std::move(shown);
}

// A panel without a profile name passes an empty text, and its label is hidden instead of standing
// empty.
void TConstructionController::ShowProfileNames(const QString& p1, const QString& p3,
                                               const QString& p5) {
    const std::pair<QLabel*, QString> labels[] = {
        {pages_.LbProfileNameP1, p1}, {pages_.LbProfilenameP3, p3}, {pages_.LbProfileNameP5, p5}};
    for (const auto& [label, text] : labels) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

// Copies in two stages: first the inputs and the project, then the controls that show them. The
// controls are set with their signals blocked, so the single calculation at the end sees the
// finished copy and not each step of it.
void TConstructionController::CopyPanelLayersClick(int from, int to, bool crossed) {
    if (services_.Busy()) return;
    // Takes in what the controls hold now; otherwise the copy would start from older values.
    services_.ReadInputs();
    CopyPanelLayers(from, to, crossed, inputs_, state_.Project);
    QSpinBox* const spins[] = {pages_.Panel1Outerlayer, pages_.Panel1InnerLayer,
                               pages_.Panel2InnerLayer, pages_.Panel2OuterLayer,
                               pages_.Panel3InnerLayer, pages_.Panel3OuterLayer};
    const int sheets[] = {inputs_.Panel1Outerlayer, inputs_.Panel1InnerLayer,
                          inputs_.Panel2InnerLayer, inputs_.Panel2OuterLayer,
                          inputs_.Panel3InnerLayer, inputs_.Panel3OuterLayer};
    // The two arrays run in parallel, so a change to the order of one needs the same change in the
    // other. All six boxes are set, and those outside the target panel get back the value just
    // read.
    for (size_t k = 0; k < std::size(spins); ++k) {
        QSignalBlocker block(spins[k]);
        spins[k]->setValue(sheets[k]);
    }
    for (int i = 1; i <= 2; ++i) {
        // Linings are numbered from 1, two to a panel. Copying panel 1 to panel 2 (0 to 1) pairs
        // lining 1 with 3 and 2 with 4; b - 1 is then the index into the thickness fields and the
        // layer records.
        const int a = 2 * from + i;
        const int b = 2 * to + i;
        if (auto* edit = binding_.ControlAs<QLineEdit>(LayerThicknessField(b - 1))) {
            QSignalBlocker block(edit);
            edit->setText(inputs_.EdThickness[static_cast<size_t>(b - 1)]);
        }
        // The picker shows the copied material: the same item of the same list, or the
        // material's name where the picker shows only the construction's material.
        QComboBox* source = LiningPicker(*pickers_, a);
        QComboBox* target = LiningPicker(*pickers_, b);
        if (source != nullptr && target != nullptr) {
            QSignalBlocker block(target);
            // Equal counts above one are taken to mean the same list, where an index stands for
            // the same material in both pickers. A target with a single item shows just the
            // construction's material, so that item is renamed.
            if (source->count() == target->count() && source->count() > 1)
                target->setCurrentIndex(source->currentIndex());
            else if (target->count() == 1)
                target->setItemText(
                    0, QString::fromStdString(
                           state_.Project.LayerRecords[static_cast<size_t>(b - 1)].Name));
        }
    }
    QLabel* const profileLabels[] = {pages_.LbProfileNameP1, pages_.LbProfilenameP3,
                                     pages_.LbProfileNameP5};
    // The profile name goes with the linings: it is copied from the label of the source panel, by
    // way of the binding, which finds the target by object name.
    binding_.SetCaption(profileLabels[to]->objectName(), profileLabels[from]->text());
    services_.Calculate();
}

// --- Units and region --------------------------------------------------------------------

void TConstructionController::ChangeUnits(int units) {
    // Only 0 and 1 are known units; another value, or a call while the services are busy, changes
    // nothing.
    if (services_.Busy() || (units != 0 && units != 1)) return;
    // The fields are read before the units change, so that the latest entries take part in it, and
    // the effects are applied afterwards.
    services_.ReadInputs();
    TCalcEffects fx;
    sorvo::ChangeUnits(state_.Settings, state_.Texts, inputs_, static_cast<std::uint8_t>(units),
                       fx);
    services_.ApplyEffects(fx);
}

void TConstructionController::ApplyRegionTexts() {
    // Other regions keep the captions they have.
    if (state_.Regions.CurrentRegion != CountrySetting::USA) return;
    // Until a language is applied the ceiling frames carry the American names.
    for (TControl group : {TControl::RgCeilingFrame, TControl::RgCeilingFrame2}) {
        QButtonGroup* g = binding_.Group(group);
        if (g == nullptr) continue;
        // Buttons are addressed by their id in the group: 0 and 2 get American names, the one with
        // id 1 is not touched. A missing group or button is passed over.
        if (QAbstractButton* b = g->button(0)) b->setText(tr("solid joists (or wood I beams)"));
        if (QAbstractButton* b = g->button(2)) b->setText(tr("resil. rail/bar"));
    }
}

} // namespace sorvo
