// The main window. What it decides lives in the core (appcore/): this class reads its
// controls into the input snapshot, runs the core's calculation and shows what it returns.
// Code that fills controls blocks their signals, so a calculation never starts another.
#pragma once

#include "appstate.h"
#include "audiosettings.h"
#include "calceffects.h"
#include "drawinggeometry.h"
#include "librarypickers.h"
#include "maininputs.h"
#include "mainhost.h"
#include "picturewindow.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace Ui {
class TForm1;
class TConstructionPages;
class TSidePanels;
class TResultsPanel;
} // namespace Ui

namespace sorvo {

class TListeningController;
class TAboutBox;
class TLibraryPickers;
class TProgressBarForm;
class TAudioOutput;
class TAudioInput;
class TFmChangeRainType;
class TFmLeakPicture;
class TEventHook;

// The refresh step of the results chart, which a calculation ends with once the chart
// exists; nothing runs while it is unset.
struct TRefreshHooks {
    std::function<void()> PlotResults;
};

class TForm1 : public QMainWindow, public TMainHost {
    Q_OBJECT
public:
    // Creates the window and the program's state: settings, library, start values.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TAppState& State() { return *state_; }
    const TMainInputs& Inputs() const { return inputs_; }
    TRefreshHooks& RefreshHooks() { return hooks_; }
    TAudioSettings& AudioSettings() { return audio_; }

    // Shows the user a message of a calculation or a command; a message box unless replaced
    // (tests collect them).
    std::function<void(const TUserMessage&)> ShowMessage;
    // Asks for a comparison's name; the input box unless replaced. Empty when cancelled.
    std::function<QString()> AskComparisonName;

    // The controls by name (every named widget and action of the window).
    QObject* Control(const QString& name) const { return controls_.value(name); }
    template <class T> T* ControlAs(const QString& name) const {
        return qobject_cast<T*>(Control(name));
    }

    // One calculation from the controls (the Calculate command, F9). False when it stopped.
    bool Calculate();
    // The effects of the last calculation.
    const TCalcEffects& LastEffects() const { return effects_; }

    // Opens a project file as the command line does: reported when it fails.
    bool OpenProject(const QString& path);
    // The project the first showing opens (the first command-line parameter unless set
    // before the window is shown).
    void SetStartupProject(const QString& path) { commandLineProject_ = path; }

    // Freezes the current result as comparison 1 or 2 and recalculates.
    void SetComparison(int which);
    void ClearComparison();

    // The library pickers (their items, models and selections).
    TLibraryPickers& Pickers() { return *pickers_; }
    // --- What other windows ask of the main window (TMainHost) -----------------------------
    TSession& Session() override { return core_->Session(); }
    TConstructionDoc& Document() override { return core_->Doc(); }
    const TCalcOutput& Output() const override { return core_->Output(); }
    bool Recalculate() override { return Calculate(); }
    bool ApplyEdit(const TCalcEffects& effects) override;
    // Reloads the library files into the working lists and refills the pickers, with the
    // progress window; the construction takes the first entries (UpdateComboBoxes). Load
    // messages are shown. The caller recalculates, or resets the construction.
    void ReloadLibrary() override;
    void RefillPickers() override;
    void ResetConstruction() override { ResetToInitialConditions(); }
    TResultSummary CurrentResult() const override;
    void ApplySettings(const TAppSettings& settings) override;
    void OpenSettingsPage(int page) override {
        if (OpenSettingsDialog) OpenSettingsDialog(page);
    }
    void ShowUserMessage(const TUserMessage& message) override { ShowMessage(message); }
    // --- Leak and rain panels, the remaining commands, listening and About ---------------
    TListeningController& Listening() { return *listening_; }
    // Listening through other devices (null devices stand for a machine without sound).
    void SetAudioDevices(std::unique_ptr<TAudioOutput> output, std::unique_ptr<TAudioInput> input);
    // The windows these commands show, made on first use.
    TFmChangeRainType& RainTypePrompt();
    TFmLeakPicture& LeakPictureWindow();
    TAboutBox& AboutBox();

    // --- Results chart, picture window and result copies ---
    // Asks for the drawing's background colour, starting from `initial`; the colour dialog
    // unless replaced. Empty when cancelled.
    std::function<std::optional<QColor>(const QColor& initial)> AskBackgroundColour;
    // Opens the properties dialog of the part a right click chose (expert mode). Unset while
    // that dialog does not exist: the click then only records the selection.
    std::function<void(const TPropertiesSelection&)> OpenPropertiesDialog;
    // Opens the settings dialog on a page (the flanking box opens page 4). Unset while that
    // dialog does not exist.
    std::function<void(int page)> OpenSettingsDialog;
    // The part of the construction the last right click on the drawing chose.
    const TPropertiesSelection& PropertiesSelection() const { return propertiesSelection_; }
    // The result copies (each only on the user's command).
    void CutButtonClick();
    void CopyOctaveSpectrumClick();
    void SBBastianCopyClick();
    void SBGraphToClipBoardClick();
    void SbCopyFromGridClick();
    void SbCopyDrawingClick();

    // --- Project files and commands ---------------------------------------------------
    // What a file dialog is asked for.
    struct TFileRequest {
        enum TKind { Save, Open, LegacyOpen };
        TKind Kind = Save;
        QString Title;    // empty: the platform's title
        QString Proposal; // the file name proposed
        QString Filter;   // e.g. "Sorvo data files (*.sxl)"
        QString Suffix;   // added to a name typed without one
    };
    // Asks for a file name: the save and open dialogs unless replaced (tests). Empty when
    // cancelled.
    std::function<QString(const TFileRequest&)> AskFileName;
    // The project's name: the file last saved or opened (the save dialog proposes it).
    const QString& ProjectName() const { return projectName_; }
    // Writes the construction as a project document to `path`; on success the caption and
    // the project name follow it. Reported and false when the file cannot be written.
    bool SaveXMLRoutine(const QString& path);
    // Reads a project file (".sor" as an older release's) and, when the whole file was read,
    // shows it and calculates once; otherwise reports it and changes nothing.
    bool OpenXMLRoutine(const QString& path);
    // New: the construction as the program starts with it, the settings kept.
    void ResetToInitialConditions();
    // The header page into the project's job header, with today's date (before a save or a
    // report).
    void GetHeader();

    // --- Units and evaluation standard ------------------------------------------------
    // The unit system of the window (0 mm, 1 inches): every length field keeps its length.
    void ChangeUnits(int units);
    // What the settings' Apply does for the unit system: the switch, the texts that carry
    // the unit, the stored "UnitsOfMeasurement" and a calculation.
    void ApplyUnitsOfMeasurement(int units);
    // The evaluation standard applied (or, on a roof, the rain rating stepped on), a
    // calculation, and "Criteria" stored.
    void ChangeEvaluationCriteria();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void CollectControls();
    void SetUpButtonGroups();
    void ConnectInputs();
    void ApplyLayoutForScreen();
    void ApplyLanguageToWindow();
    void ApplyRegionTexts();

    void ReadInputs();
    void ApplyInputs();
    void ApplyEffects(const TCalcEffects& effects);
    void ShowMessages(const TCalcEffects& effects);
    void ApplyGrid(QTableWidget* table, const TGridCells& cells);
    void SetCaption(const QString& name, const QString& text);
    void ShowResultPresentation(bool shown);
    void ShowStatusRegions();
    void PaintPicture();

    // Input handlers.
    void TsPartitionTypeClick();
    void PcConstructionChange(int page);
    void RgFrameTypeClick();
    void CeilingTypeClick();
    void RgSoundFieldClick();
    void InputParameterChange();
    void RunInputHandler(const std::function<void(TCalcEffects&)>& handler);

    // The library pickers.
    void UpdateComboBoxes();
    void PickerChosen(TPicker picker, int slot);
    void ShowDeltaLnChart();
    // Leak and rain panels, the remaining commands, listening and About.
    void ConnectPanelsAndCommands();
    void ConnectListening();
    void ConnectListenButtons();
    void RefreshAfterCalculation();
    void SbSetLeakage1Click();
    void DepthButtonClick(bool aperture);
    void LeakpagecontrolChange();
    void MirrorCheckBox(QCheckBox* clicked, QCheckBox* other);
    void SbLeakPictureClick();
    void ShowLeakSwitches();
    void ChangeRainTypeButtonClick();
    void CopyPanelLayersClick(int from, int to, bool crossed);
    void SbEditClick(bool down);
    void SbPasteToGridClick();
    void NumberFieldLeft(const QString& name);
    void ShowListenButtons();
    void PlaceListenBoxes();

    // Project files and commands, reset, units and standard.
    void ConnectProjectCommands();
    void SaveCommand(bool setTitle);
    void SbXMLOpenClick();
    void RecentFileClick(int n);
    void Open1Click();
    void ShowRecentFiles();
    void ShowProjectName(const QString& shownName);
    void ShowHeader(const TJobInfo& job);
    void ShowProfileNames(const QString& p1, const QString& p3, const QString& p5);
    void RgEvaluationStandardClick(int item);

    std::unique_ptr<TAppCore> core_;
    TAppState* state_ = nullptr;
    TMainInputs& inputs_;
    TCalcEffects effects_;
    TAudioSettings audio_;
    TRefreshHooks hooks_;
    std::unique_ptr<::Ui::TForm1> ui_;
    ::Ui::TConstructionPages* pages_ = nullptr;
    ::Ui::TSidePanels* side_ = nullptr;
    ::Ui::TResultsPanel* results_ = nullptr;
    std::unique_ptr<TListeningController> listening_;
    std::unique_ptr<TAboutBox> about_;
    std::unique_ptr<TLibraryPickers> pickers_;
    std::unique_ptr<TProgressBarForm> progress_;
    bool reloading_ = false;
    QStringList startLibraryMessages_; // the start's load, shown unless the first run reloads
    QHash<QString, QObject*> controls_;
    QHash<QString, QButtonGroup*> groups_;
    std::array<QLabel*, 5> statusPanels_{};
    int lastConstructionPage_ = 0;
    bool calculating_ = false;
    bool shown_ = false;
    QString commandLineProject_;
    std::unique_ptr<TFmChangeRainType> rainPrompt_;
    std::unique_ptr<TFmLeakPicture> leakPicture_;
    bool resultsHidden_ = false; // a number field was edited since the last calculation
    // Watching the number fields and the picture window; gone before the controls are.
    std::unique_ptr<TEventHook> leaveHook_;
    std::unique_ptr<TEventHook> resizeHook_;

    // Results chart, picture window and result copies.
    void SetUpChartPictureAndCopies();
    void ApplyBackgroundColour();
    bool PictureWindowEvent(QEvent* event);
    void PictureWindowDblClick();
    void PictureWindowMouseDown(Qt::MouseButton button, QPointF position);
    void PictureWindowMouseMove(QPointF position);
    void CbFlankingLimitClick(bool checked);
    bool RefuseCopyWithoutResult();
    TPropertiesSelection propertiesSelection_;
    QColor colourDialogColour_ = Qt::black;
    QLabel* pointerStatus_ = nullptr;
    TPictureFit pictureFit_; // how the last painting fitted the drawing into the window
    bool pictureDoubleClicked_ = false;
    QString projectName_ = QStringLiteral("sorvo");
    QString shownProjectName_; // as the caption shows it; empty before a save or an open
    QString openDialogName_;
    QString saveDialogTitle_;
};

} // namespace sorvo
