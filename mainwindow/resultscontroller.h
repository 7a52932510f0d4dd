// The results' part of the main window: the rating panel with the evaluation standard, the
// octave and third-octave tables with their reference columns, the chart with its boxes, the
// comparisons and the result copies. It shows what each calculation presents; the chart's
// data, the tables' texts and the copies' texts are the core's.
#pragma once

#include "appstate.h"
#include "mainservices.h"
#include "windowopeners.h"

#include <QObject>

class QTableWidget;

namespace Ui {
class TForm1;
class TResultsPanel;
class TSidePanels;
} // namespace Ui

namespace sorvo {

class TResultsPanel;
class TWindowBinding;

class TResultsController : public QObject {
    Q_OBJECT
public:
    TResultsController(TAppState& state, TMainInputs& inputs, TWindowBinding& binding,
                       TMainServices& services, const TWindowOpeners& openers, ::Ui::TForm1& window,
                       TResultsPanel& panel, ::Ui::TSidePanels& side, QObject* parent);

    // The chart drawn again from the last calculation.
    void Plot();
    // The second third-octave table shows when the window is wide enough beside the rain
    // panel.
    void WindowResized(int width);

    // Freezes the current result as comparison 1 or 2, asking for its name, and
    // recalculates; both comparisons cleared.
    void SetComparison(int which);
    void ClearComparison();
    // The STC/Rw toggle: the other evaluation standard, as the radio group chooses it (on a
    // roof the rain rating steps on too), shown, calculated and stored.
    void ToggleEvaluationStandard();

    // The result copies (each only on the user's command).
    void CutButtonClick();
    void CopyOctaveSpectrumClick();
    void SBBastianCopyClick();
    void SBGraphToClipBoardClick();
    void SbCopyFromGridClick();
    void SbCopyDrawingClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Read(TMainInputs& in) const;
    void Show(const TMainInputs& in);
    void ApplyResultEffects(const TCalcEffects& effects);
    void RgEvaluationStandardClick(int item);
    // After the standard was chosen: the radio group shows it, the window calculates, the
    // choice is stored and the calculators follow.
    void StandardChosen();
    void CbFlankingLimitClick(bool checked);
    void SbEditClick(bool down);
    void SbPasteToGridClick();
    bool RefuseCopyWithoutResult();

    TAppState& state_;
    TMainInputs& inputs_;
    TWindowBinding& binding_;
    TMainServices& services_;
    const TWindowOpeners& openers_;
    ::Ui::TForm1& window_;
    TResultsPanel& panel_;
    ::Ui::TResultsPanel& form_;
    ::Ui::TSidePanels& side_;
};

} // namespace sorvo
