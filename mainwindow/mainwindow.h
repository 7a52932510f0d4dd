// The main window: the host that assembles the program's state and the window's parts. It
// owns the session, the construction document and the calculation output (TAppCore), the
// window binding, and one controller per concern:
//
//   TConstructionController  the construction pages, pickers, sound field, unit switch
//   TResultsController       the rating panel, tables, chart, comparisons, result copies
//   TPictureController       the construction drawing
//   TSidePanelController     the leak and rain panels
//   TProjectController       the project file commands, header and caption
//   TListeningPanel          the listen buttons
//
// The controllers know each other only through the services this window gives them
// (TMainServices); other windows know it only as a TMainHost. The windows of the other parts
// of the program are opened through the openers (TWindowOpeners) the program sets.
#pragma once

#include "appstate.h"
#include "audiosettings.h"
#include "calceffects.h"
#include "mainhost.h"
#include "mainservices.h"
#include "windowopeners.h"

#include <QColor>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;

namespace Ui {
class TForm1;
} // namespace Ui

namespace sorvo {

class TAboutBox;
class TConstructionController;
class TListeningPanel;
class TNumberFieldWatch;
class TPictureController;
class TProgressBarForm;
class TProjectController;
class TResultsController;
class TSidePanelController;
class TWindowBinding;

class TForm1 : public QMainWindow, public TMainHost, private TMainServices {
    Q_OBJECT
public:
    using TFileRequest = sorvo::TFileRequest;

    // Creates the window and the program's state: settings, library, start values.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TAppState& State() { return core_->State(); }
    const TMainInputs& Inputs() const { return core_->Doc().Inputs(); }
    // The controls by name (every named widget and action of the window).
    QObject* Control(const QString& name) const;
    template <class T> T* ControlAs(const QString& name) const {
        return qobject_cast<T*>(Control(name));
    }
    // The control a calculation writes by its id, as the window bound it.
    QObject* Control(TControl control) const;
    template <class T> T* ControlAs(TControl control) const {
        return qobject_cast<T*>(Control(control));
    }
    // The buttons of a radio group by the group's id; null for an id that is no group.
    QButtonGroup* Group(TControl group) const;
    // The names asked for by text that no control of the window carries (none, unless a
    // control was renamed and a table still names it).
    const QStringList& UnknownControlNames() const;

    // One calculation from the controls (the Calculate command, F9). False when it stopped.
    bool Calculate() override;
    // The project the first showing opens (the first command-line parameter unless set
    // before the window is shown); a relative path is taken from the current folder.
    void SetStartupProject(const QString& path);
    // The language applied again (the composite calculator's STC/Rw toggle: texts carry the
    // rating standard), then a calculation so the chart takes the new titles.
    void ReapplyLanguage();

    // The window's parts.
    TConstructionController& Construction() { return *construction_; }
    TResultsController& Results() { return *results_; }
    TPictureController& Picture() { return *picture_; }
    TSidePanelController& SidePanels() { return *sidePanels_; }
    TProjectController& Project() { return *project_; }
    TListeningPanel& ListeningPanel() { return *listening_; }
    TAboutBox& AboutBox();
    // The window that shows a library load's progress, made when a load first needs it.
    TProgressBarForm& Progress();

    // The openers of the other windows; the controls they serve are enabled while set.
    void SetOpeners(TWindowOpeners openers);

    // Shows the user a message of a calculation or a command; a message box unless replaced
    // (tests collect them).
    std::function<void(const TUserMessage&)> ShowMessage;
    // Asks for a comparison's name; the input box unless replaced. None when cancelled (an
    // empty name is the default one).
    std::function<std::optional<QString>()> AskComparisonName;
    // Asks for a file name: the save and open dialogs unless replaced. Empty when cancelled.
    std::function<QString(const TFileRequest&)> AskFileName;
    // Asks for the drawing's background colour, starting from `initial`; the colour dialog
    // unless replaced. Empty when cancelled.
    std::function<std::optional<QColor>(const QColor& initial)> AskBackgroundColour;
    // Asks "Save changes to …?" with Save, Discard and Cancel; the message box unless
    // replaced.
    std::function<TSaveChoice(const QString& question)> AskSaveChangesChoice;

    // --- What other windows ask of the main window (TMainHost) -----------------------------
    TSession& Session() override { return core_->Session(); }
    TConstructionDoc& Document() override { return core_->Doc(); }
    const TCalcOutput& Output() const override { return core_->Output(); }
    bool Recalculate() override { return Calculate(); }
    bool ApplyEdit(const TCalcEffects& effects) override;
    void ReloadLibrary() override;
    void RefillPickers() override;
    void ResetConstruction() override;
    bool MaySaveChanges() override;
    TResultSummary CurrentResult() const override;
    void ApplySettings(const TAppSettings& settings) override;
    void OpenSettingsPage(int page) override;
    void ShowUserMessage(const TUserMessage& message) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void ConnectCommands();
    // The About window's Help button: enabled while the help opener is set.
    void EnableAboutHelp();
    void ApplyLayoutForScreen();
    void ApplyLanguageToWindow();
    // The forms' texts in the language installed, then what the program wrote into them.
    void RetranslateWindow();
    void ShowStatusRegions();

    // --- Services of the controllers (TMainServices) ---
    bool CalculateBefore(const QString& refusal) override;
    // `tell` false: the results and captions without the calculation's messages (a language
    // applied again calculates the construction whose messages were already told).
    bool RunCalculation(const QString& refusal, bool tell = true);
    void ApplyEffects(const TCalcEffects& effects) override;
    bool Busy() const override { return calculating_; }
    void ReadInputs() override;
    void ShowInputs() override;
    void RunInputHandler(const std::function<void(TCalcEffects&)>& handler) override;
    QString AskFile(const TFileRequest& request) override;
    std::optional<QString> AskComparison() override;
    std::optional<QColor> AskColour(const QColor& initial) override;
    TSaveChoice AskSaveChanges(const QString& question) override;
    QWidget* DialogParent() override { return this; }

    std::unique_ptr<TAppCore> core_;
    TAudioSettings audio_;
    TWindowOpeners openers_;
    std::unique_ptr<::Ui::TForm1> ui_;
    std::unique_ptr<TWindowBinding> binding_;
    std::unique_ptr<TNumberFieldWatch> numberFields_;
    std::unique_ptr<TConstructionController> construction_;
    std::unique_ptr<TResultsController> results_;
    std::unique_ptr<TPictureController> picture_;
    std::unique_ptr<TSidePanelController> sidePanels_;
    std::unique_ptr<TProjectController> project_;
    std::unique_ptr<TListeningPanel> listening_;
    std::unique_ptr<TAboutBox> about_;
    std::unique_ptr<TProgressBarForm> progress_;
    std::array<QLabel*, 5> statusPanels_{};
    TCalcEffects startEffects_;        // the start's messages, shown once the window is up
    QStringList startLibraryMessages_; // the start's load, shown unless the first run reloads
    bool reloading_ = false;
    bool calculating_ = false;
    bool shown_ = false;
    QString commandLineProject_;
};

} // namespace sorvo
