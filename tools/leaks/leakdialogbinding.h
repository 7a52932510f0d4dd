// What the aperture and slit dialogs have in common: the controls of the form mapped to the
// leak, the active controls by model and seal, OK and the settings button. Each dialog is a
// Designer form and a thin class that hands its controls to one of these.
#pragma once

#include "enginerecords.h"
#include "entries.h"
#include "leakdialogcore.h"
#include "units.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace sorvo {

class TRadioGroup;

// What a leak dialog needs besides the leak.
struct TLeakDialogContext {
    // The working absorption list the absorber box offers.
    std::vector<TAbsorptionEntry> Absorbers;
    TUnitSystem Units;
    char DecimalSeparator = '.';
    // The caption of the absorber box (the interface text "Cavity Absorption").
    QString CavityAbsorptionText;
    // Shows the settings dialog on its Leaks page and gives the leak record in force
    // afterwards; without it the settings button is disabled.
    std::function<TLeakageParameters()> OpenLeakSettings;
    // Says why OK could not take the values; a warning box when not set.
    std::function<void(QWidget* parent, const QString& text)> ShowMessage;
    // Opens the help at the dialog's topic (the Help button; disabled when not set).
    std::function<void(QWidget* window)> ShowHelp;
};

struct TLeakDialogControls {
    QGroupBox* Position = nullptr;
    QToolButton* SettingsButton = nullptr;
    QGroupBox* MechelBox = nullptr;
    QGroupBox* Sealed = nullptr;
    QLabel* Mass1Label = nullptr;
    QLineEdit* Mass1Edit = nullptr;
    QLabel* Mass1Unit = nullptr;
    QLabel* Mass2Label = nullptr;
    QLineEdit* Mass2Edit = nullptr;
    QLabel* Mass2Unit = nullptr;
    QLabel* AbsorberCaption = nullptr;
    QComboBox* Absorber = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Help = nullptr;
};

class TLeakDialogBinding : public QObject {
    Q_OBJECT
public:
    TLeakDialogBinding(QDialog& dialog, TLeakDialogKind kind, const TLeakDialogControls& controls,
                       const TLeakageParameters& leak, TLeakDialogContext context);

    // The leak OK gave back; none after Cancel or the close box.
    const std::optional<TLeakageParameters>& Result() const { return result_; }

    // After the form's texts were translated again: the hints and captions that depend on
    // the state are set again.
    void Retranslated();

private:
    void Fill();
    void ShowStates();
    void CaptureHints();
    void OkClicked();
    void SettingsClicked();

    QDialog& dialog_;
    TLeakDialogKind kind_;
    TLeakDialogControls c_;
    TLeakageParameters leak_;
    TLeakDialogContext context_;
    TRadioGroup* position_ = nullptr;
    TRadioGroup* sealed_ = nullptr;
    int absorberPicked_ = -1;
    std::optional<TLeakageParameters> result_;
    // The hints of the form, shown only while their controls are active.
    QString boxHint_;
    QString mass1Hint_;
    QString mass2Hint_;
};

} // namespace sorvo
