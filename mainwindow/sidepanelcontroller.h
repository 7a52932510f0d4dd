// The leak and rain panels of the main window: the leak switches of the construction pages,
// the leak pages with their dimension fields, depth buttons and check boxes, the leak
// picture's button (its window is the program's, TWindowOpeners::ShowLeakPicture), and the
// rain panel with its rate, laboratory intensities and the rain-type
// switch. What they decide is the core's (sidepanelcore.h); this holds their widgets.
#pragma once

#include "appstate.h"
#include "mainservices.h"
#include "windowopeners.h"

#include <QObject>

#include <memory>

class QCheckBox;
class QToolButton;

namespace Ui {
class TConstructionPages;
class TSidePanels;
} // namespace Ui

namespace sorvo {

class TFmChangeRainType;
class TNumberFieldWatch;
class TWindowBinding;

class TSidePanelController : public QObject {
    Q_OBJECT
public:
    TSidePanelController(TAppState& state, TMainInputs& inputs, TWindowBinding& binding,
                         TMainServices& services, TNumberFieldWatch& numberFields,
                         const TWindowOpeners& openers, ::Ui::TConstructionPages& pages,
                         ::Ui::TSidePanels& side, QObject* parent);
    ~TSidePanelController() override;

    // After each calculation: the leak switches and the leak picture follow the construction.
    void AfterCalculation();
    // The leak switches show down while the construction has a leak.
    void ShowLeakSwitches();
    // The rain-type prompt, made on first use.
    TFmChangeRainType& RainTypePrompt();
    // The leak properties and picture buttons follow their openers.
    void EnableOpeners();

private:
    void Read(TMainInputs& in) const;
    void Show(const TMainInputs& in);
    std::vector<QToolButton*> LeakSwitches() const;
    void SbSetLeakage1Click();
    void DepthButtonClick(bool aperture);
    void LeakpagecontrolChange();
    void MirrorCheckBox(QCheckBox* clicked, QCheckBox* other);
    void SbLeakPictureClick();
    void ChangeRainTypeButtonClick();

    TAppState& state_;
    TMainInputs& inputs_;
    TWindowBinding& binding_;
    TMainServices& services_;
    const TWindowOpeners& openers_;
    ::Ui::TConstructionPages& pages_;
    ::Ui::TSidePanels& side_;
    std::unique_ptr<TFmChangeRainType> rainPrompt_;
};

} // namespace sorvo
