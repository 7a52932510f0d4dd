// The main window's openers of the property dialogs. Each shows its dialog on the part of the
// construction it names, applies what the dialog gives back through the construction
// document's edit functions and calculates as its opener does: after OK or Close, and also
// after Cancel, except the facing absorber's, which calculates only after Close. Cancel and
// the close box change nothing.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "drawinggeometry.h"
#include "facingabsorberform.h"
#include "mainhost.h"

#include <QString>

#include <functional>

class QWidget;

namespace sorvo {

class TPropertiesCommands {
public:
    TPropertiesCommands(TMainHost& host, QWidget* parent);

    // The material dialog on layer `layer` (1 to 9).
    void Material(int layer);
    // The profile dialog on layer `layer` (1, 3 or 5).
    void Profile(int layer);
    // The part properties grid on the part a click in the cross-section chose; a selection
    // without a part opens nothing.
    void Part(const TPropertiesSelection& selection);
    void FacingAbsorber();
    void Joist();
    void PanelDimensions();
    // The floor covering table on the working list, saving to `path`; what it saved becomes
    // the working list and the pickers are filled again.
    void FloorCoverTable(const QString& path);

    // The part properties grid's texture picker (the program's, TWindowOpeners::PickLayerTexture);
    // unset, the grid's texture cell picks nothing.
    TDialogPrompts::TTexturePicker PickTexture;
    // Opens the help at a dialog's topic (the dialogs' Help buttons); unset, they are disabled.
    std::function<void(QWidget* window)> ShowHelp;

private:
    void Apply(const TCalcEffects& effects);
    TDialogEnv Env() const;

    TMainHost& host_;
    QWidget* parent_;
    // What the dialogs keep between showings.
    int stiffness_ = 0;
    TFlowEstimator estimator_;
};

} // namespace sorvo
