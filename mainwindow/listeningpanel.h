// Listening in the main window: the two listen buttons in their boxes on the drawing, beside
// the element's faces, their images and right clicks, and the listening controller behind
// them (listeningcontroller.h) with its sound devices.
#pragma once

#include "appstate.h"
#include "audiosettings.h"
#include "mainservices.h"

#include <QObject>

#include <array>
#include <memory>

namespace Ui {
class TResultsPanel;
}

namespace sorvo {

class TAudioInput;
class TAudioOutput;
class TListeningController;

class TListeningPanel : public QObject {
    Q_OBJECT
public:
    TListeningPanel(TAppState& state, TMainInputs& inputs, TAudioSettings& audio,
                    TMainServices& services, QWidget& picture, ::Ui::TResultsPanel& results,
                    QObject* parent);
    ~TListeningPanel() override;

    TListeningController& Listening() { return *listening_; }
    // Listening through other devices (null devices stand for a machine without sound).
    void SetAudioDevices(std::unique_ptr<TAudioOutput> output, std::unique_ptr<TAudioInput> input);
    // After each calculation: the result to listen through, the buttons and their boxes.
    void AfterCalculation(bool newResult);
    void StopPlayback();
    // The buttons' names and hints again, after the form retranslated them (the buttons show
    // pictures, not their texts).
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectButtons();
    void ShowButtons();
    void PlaceBoxes();

    TAppState& state_;
    TMainInputs& inputs_;
    TAudioSettings& audio_;
    TMainServices& services_;
    QWidget& picture_;
    ::Ui::TResultsPanel& results_;
    std::unique_ptr<TListeningController> listening_;
    // The images the two listen buttons show (-1: none yet).
    std::array<int, 2> shownImages_{-1, -1};
};

} // namespace sorvo
