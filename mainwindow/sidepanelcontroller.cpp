/*
 * Ties the leak and rain panels to the program: Read copies the widgets into the shared inputs,
 * Show copies the inputs back, and the click handlers change the project and have it calculated.
 * The constructor registers Read and Show with the window binding and makes the connections.
 * Handlers that call the core return while the services are busy. The leak switches mirror
 * PartitionHasLeaks in the project rather than keep a state of their own, so they are set again
 * after a calculation.
 */
#include "sidepanelcontroller.h"

#include "changeraintype.h"
#include "leaks.h"
#include "numberfieldwatch.h"
#include "numformat.h"
#include "sidepanelcore.h"
#include "ui_constructionpages.h"
#include "ui_sidepanels.h"
#include "windowbinding.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace sorvo {

TSidePanelController::TSidePanelController(TAppState& state, TMainInputs& inputs,
                                           TWindowBinding& binding, TMainServices& services,
                                           TNumberFieldWatch& numberFields,
                                           const TWindowOpeners& openers,
                                           ::Ui::TConstructionPages& pages, ::Ui::TSidePanels& side,
                                           QObject* parent)
    : QObject(parent), state_(state), inputs_(inputs), binding_(binding), services_(services),
      openers_(openers), pages_(pages), side_(side) {
    // Both callbacks hold this controller, so the binding must not call them after it is
    // destroyed.
    binding_.AddInputPart(
        {[this](TMainInputs& in) { Read(in); }, [this](const TMainInputs& in) { Show(in); }});
    for (QLineEdit* edit : {side_.apertureradiusedit, side_.aperturedepthedit, side_.LeLeakDepth,
                            side_.LeLeakHeight, side_.LeLeakLength, side_.RainRateEdit})
        numberFields.Watch(edit);

    // Leak panel. The switches show down while the construction has a leak.
    for (QToolButton* button : LeakSwitches()) {
        button->setCheckable(true);
        button->setEnabled(true);
        // A checkable button has already toggled itself when clicked arrives; ShowLeakSwitches
        // later sets it to what the project really holds. All the switches share one handler,
        // since they stand for the same leak state.
        connect(button, &QToolButton::clicked, this, [this] { SbSetLeakage1Click(); });
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{side_.Aperturedepthbutton, side_.Slitdepthbutton})
        w->setEnabled(true);
    connect(side_.Aperturedepthbutton, &QPushButton::clicked, this,
            [this] { DepthButtonClick(true); });
    connect(side_.Slitdepthbutton, &QPushButton::clicked, this,
            [this] { DepthButtonClick(false); });
    connect(side_.Aperturepropertiesbutton, &QPushButton::clicked, this, [this] {
        // The opener is looked up at the click, not when connecting, so one set after construction
        // still works and an empty one does nothing.
        if (openers_.EditAperture) openers_.EditAperture();
    });
    connect(side_.Slitpropertiesbutton, &QPushButton::clicked, this, [this] {
        if (openers_.EditSlit) openers_.EditSlit();
    });
    // Unlike clicked, currentChanged also fires when Show sets another page, so the handler can
    // run without a user's action.
    connect(side_.Leakpagecontrol, &QTabWidget::currentChanged, this,
            [this] { LeakpagecontrolChange(); });
    connect(side_.CBApertureleakonly, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_.CBApertureleakonly, side_.CBSlitleakonly); });
    connect(side_.CBSlitleakonly, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_.CBSlitleakonly, side_.CBApertureleakonly); });
    connect(side_.CbPlotLeakTL, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_.CbPlotLeakTL, side_.cbplotleakTL2); });
    connect(side_.cbplotleakTL2, &QCheckBox::clicked, this,
            [this] { MirrorCheckBox(side_.cbplotleakTL2, side_.CbPlotLeakTL); });
    connect(side_.Slithelpspeedbutton, &QToolButton::clicked, this,
            [this] { SbLeakPictureClick(); });

    // Rain panel.
    side_.ChangeRainTypeButton->setEnabled(true);
    connect(side_.ChangeRainTypeButton, &QPushButton::clicked, this,
            [this] { ChangeRainTypeButtonClick(); });
    // idClicked comes from the user's click only; a button checked by Show starts no calculation.
    connect(binding_.Group(TControl::ISORainRateRadioGroup), &QButtonGroup::idClicked, this,
            [this] { services_.Calculate(); });
}

TSidePanelController::~TSidePanelController() {
    // The program's state may outlive the window the callback draws into.
    state_.Calc.LeakModel.DrawLeakPicture = nullptr;
}

std::vector<QToolButton*> TSidePanelController::LeakSwitches() const {
    return {pages_.SbSetLeakage1, pages_.SBSetLeakage2, pages_.SBSetLeakage3, pages_.SBSetLeakage4,
            pages_.SBSetLeakage5, pages_.SBSetLeakage6, pages_.SBSetLeakage7};
}

void TSidePanelController::EnableOpeners() {
    side_.Aperturepropertiesbutton->setEnabled(static_cast<bool>(openers_.EditAperture));
    side_.Slitpropertiesbutton->setEnabled(static_cast<bool>(openers_.EditSlit));
    side_.Slithelpspeedbutton->setEnabled(static_cast<bool>(openers_.ShowLeakPicture));
}

// cbplotleakTL2 is not read, because MirrorCheckBox and Show keep it equal to CbPlotLeakTL.
void TSidePanelController::Read(TMainInputs& in) const {
    in.Leakpagecontrol = side_.Leakpagecontrol->currentIndex();
    // The widget's object name is the key to its input field, so renaming one of these edits in
    // the form breaks the link here and in Show.
    for (QLineEdit* edit : {side_.apertureradiusedit, side_.aperturedepthedit, side_.LeLeakDepth,
                            side_.LeLeakHeight, side_.LeLeakLength, side_.RainRateEdit})
        TakeFieldText(in, edit->objectName(), edit->text());
    QButtonGroup* rain = binding_.Group(TControl::ISORainRateRadioGroup);
    // The id is -1 when there is no group or no button in it is checked.
    in.ISORainRateRadioGroup = rain != nullptr ? rain->checkedId() : -1;
    in.CBApertureleakonly = side_.CBApertureleakonly->isChecked();
    in.CBSlitleakonly = side_.CBSlitleakonly->isChecked();
    in.CbPlotLeakTL = side_.CbPlotLeakTL->isChecked();
}

void TSidePanelController::Show(const TMainInputs& in) {
    side_.Leakpagecontrol->setCurrentIndex(in.Leakpagecontrol);
    for (QLineEdit* edit : {side_.apertureradiusedit, side_.aperturedepthedit, side_.LeLeakDepth,
                            side_.LeLeakHeight, side_.LeLeakLength, side_.RainRateEdit})
        if (const QString* field = FieldByName(in, edit->objectName())) edit->setText(*field);
    // An id without a button, such as the -1 from Read, leaves the present choice as it is.
    if (QButtonGroup* rain = binding_.Group(TControl::ISORainRateRadioGroup))
        if (QAbstractButton* b = rain->button(in.ISORainRateRadioGroup)) b->setChecked(true);
    side_.CBApertureleakonly->setChecked(in.CBApertureleakonly);
    side_.CBSlitleakonly->setChecked(in.CBSlitleakonly);
    side_.CbPlotLeakTL->setChecked(in.CbPlotLeakTL);
    side_.cbplotleakTL2->setChecked(in.CbPlotLeakTL);
    ShowLeakSwitches();
}

void TSidePanelController::AfterCalculation() {
    ShowLeakSwitches();
}

void TSidePanelController::ShowLeakSwitches() {
    const bool on = state_.Project.PartitionHasLeaks;
    for (QToolButton* button : LeakSwitches()) {
        // setChecked emits toggled when the state changes; blocking keeps this refresh from
        // looking like a user's action to a listener.
        QSignalBlocker block(button);
        button->setChecked(on);
    }
}

// Calculates twice: once to bring the construction up to date, once with the changed leak. If the
// first calculation fails, the leak is not changed, and the last line puts the clicked switch back
// to the project's state.
void TSidePanelController::SbSetLeakage1Click() {
    if (services_.Busy()) return;
    // First the construction as it is, so that the depth proposal is current.
    if (services_.Calculate()) {
        TCalcEffects fx;
        // The sorvo:: prefix is needed: inside the class the plain name finds the member function,
        // not the core's.
        sorvo::SbSetLeakage1Click(inputs_, state_.Settings, state_.Project, state_.Output, fx);
        services_.ApplyEffects(fx);
        services_.Calculate();
    }
    ShowLeakSwitches();
}

void TSidePanelController::DepthButtonClick(bool aperture) {
    if (services_.Busy()) return;
    // The core works on inputs_, so what was just typed must be taken over before it is called.
    services_.ReadInputs();
    TCalcEffects fx;
    try {
        if (aperture)
            sorvo::AperturedepthbuttonClick(inputs_, state_.Settings, state_.Project, state_.Output,
                                            fx);
        else
            sorvo::SlitdepthbuttonClick(inputs_, state_.Settings, state_.Doc, state_.Calc, fx);
    } catch (const ConvertError& e) {
        // A depth that is not a number: said, and nothing is calculated.
        fx.Message(TMessageKind::Error, QString::fromStdString(e.what()));
        // Effects gathered before the exception are applied together with the message.
        services_.ApplyEffects(fx);
        return;
    }
    services_.ApplyEffects(fx);
    services_.Calculate();
}

void TSidePanelController::LeakpagecontrolChange() {
    if (services_.Busy()) return;
    services_.ReadInputs();
    sorvo::LeakpagecontrolChange(inputs_, state_.Project);
    services_.Calculate();
}

void TSidePanelController::MirrorCheckBox(QCheckBox* clicked, QCheckBox* other) {
    {
        // Without the blocker a listener to the other box's toggled signal would hear a change the
        // user did not make there. The copy comes before the calculation because Read takes only
        // CbPlotLeakTL: a tick in cbplotleakTL2 counts only once it is mirrored.
        QSignalBlocker block(other);
        other->setChecked(clicked->isChecked());
    }
    services_.Calculate();
}

void TSidePanelController::SbLeakPictureClick() {
    if (!openers_.ShowLeakPicture) return;
    // Each calculation with a leak hands the window its picture while it is shown.
    state_.Calc.LeakModel.DrawLeakPicture = openers_.ShowLeakPicture();
    // Calculated at once, so that a leak already present is drawn without waiting for the next
    // change. The callback stays set until it is replaced or the destructor clears it.
    services_.Calculate();
}

void TSidePanelController::ChangeRainTypeButtonClick() {
    if (services_.Busy()) return;
    const TSettingsStore& store = state_.Session.Store;
    // Starts as confirmed: with the prompt switched off in the settings, the change goes ahead
    // without asking.
    int confirmed = 1;
    if (store.ShowMessageChangeRainType()) {
        TFmChangeRainType& prompt = RainTypePrompt();
        // The prompt is kept between clicks and so is this callback; it refers to the session's
        // store itself, not to a local copy, and stays valid after this method returns.
        prompt.StoreShowMessage = [&store](bool show) {
            store.WriteShowMessageChangeRainType(show);
        };
        confirmed =
            prompt.Ask(RainPromptTexts(state_.Session, state_.Project), QStringLiteral("Sorvo "));
    }
    // Any answer but 1 leaves the project untouched.
    if (confirmed != 1) return;
    services_.RunInputHandler([this](TCalcEffects& fx) {
        sorvo::ChangeRainType(inputs_, state_.Settings, state_.Texts, state_.Project, state_.Engine,
                              fx);
    });
}

TFmChangeRainType& TSidePanelController::RainTypePrompt() {
    if (!rainPrompt_) rainPrompt_ = std::make_unique<TFmChangeRainType>(services_.DialogParent());
    return *rainPrompt_;
}

} // namespace sorvo
