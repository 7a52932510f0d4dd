// The composite transmission-loss calculator's window: the 14 element lines and their totals
// on a one-third-octave page and an octave page, the chart, the rating panel and the
// commands. It maps its grids to the calculator object (tools/composite/core) it is given,
// which holds every value; the decisions live there.
//
// The program owns the calculator object and tells the window its settings: the evaluation
// standard and C and Ctr range (SetStandard, the program-wide STC/Rw toggle), the unit system
// (SetUnits) and the decimal separator. Commands served by other parts of the program
// (settings, the toggle, reports, About, help) go through hooks; a command whose hook is
// unset is disabled.
#pragma once

#include "compositeaddresult.h"
#include "compositecalculator.h"
#include "compositegridlook.h"
#include "compositetlclose.h"
#include "units.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTableView;

namespace Ui {
class TCompositeTLForm;
}

namespace sorvo {

class TCompositeCellDelegate;
class TCompositeChart;
class TCompositeGridModel;
class TSettingsStore;

class TCompositeTLForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TCompositeTLForm(TCompositeCalculator& calc, QWidget* parent = nullptr);
    ~TCompositeTLForm() override;

    TCompositeCalculator& Calculator() { return calc_; }

    // --- Settings from the program ----------------------------------------------------
    // The evaluation standard and the C and Ctr range: relabels and recalculates.
    void SetStandard(const TCompositeStandard& standard);
    // The unit system: labels areas with its unit; a real change from the unit set before
    // rescales every area (those of the undo and redo steps too).
    void SetUnits(const TUnitSystem& units);
    void SetDecimalSeparator(char sep);
    // The window's texts again in the language installed (also on QEvent::LanguageChange).
    void Retranslate();

    // --- Operations the main window uses ----------------------------------------------
    // Recalculates and refreshes grids, rating panel and chart. A value that cannot be rated
    // is reported and the previous results stay. False then.
    bool CTLCalculate();
    // The main window's add-result command, after it has calculated: the next free line
    // receives the result and the area the user gives (the element's, or the leak's, is
    // proposed), or the calculator says it is full; then it is calculated and shown. False
    // when no line changed.
    bool AddMainResult(const TAddResultInput& input, const spectrum& thirds,
                       const OctSpectrum& octaves);
    // Turns to the octave page in octave entry, the one-third-octave page otherwise.
    void ShowPageForEntryMode();
    // Shows the calculator in front; when it was closed, centred on the main window first.
    void ShowOverParent();
    int ShownPage() const;
    // The calculation's file (last opened or saved), empty when it has none.
    const QString& FileName() const { return saveName_; }
    // The chart scales its level axis to the values plotted.
    bool Autoscale() const;
    // Saves the calculation to `path` and names the window after it; false (and said why)
    // when it was not written.
    bool SaveToFile(const QString& path);
    // The commands, as their buttons and menu items run them.
    void CalculateClick();
    void UndoClick();
    void RedoClick();
    void RemoveLineClick();
    void ClearAllClick();
    void OpenClick();
    void SaveClick();
    void CopyClick();
    void CopySpectrumClick();
    void CopyAllClick();
    void PasteClick();
    void TogglePlotClick();
    void ToggleStandardClick();
    void SettingsClick(int page = -1);
    void ReturnClick();

    // --- Hooks of the program (unset: the command is disabled) ------------------------
    // The program-wide STC/Rw toggle; it ends by calling SetStandard.
    std::function<void()> ToggleStandard;
    // The settings dialog on a page of its evaluation settings (3) or where it was (-1);
    // the window recalculates afterwards.
    std::function<void(int page)> OpenSettings;
    // A composite report: 3 printer, 4 PDF file, 5 preview.
    std::function<void(int choice)> PrintReport;
    std::function<void()> ShowAbout;
    std::function<void()> ShowHelp;

    // --- What the user is asked and told (replaced by tests) -------------------------
    std::function<void(const QString&)> ShowMessage;
    struct TFileRequest {
        bool Save = false;
        QString Proposal; // the file name offered
    };
    // A file name, or empty when cancelled.
    std::function<QString(const TFileRequest&)> AskFileName;
    // The element's area for the add-result command: the text typed, `proposal` when the
    // box is cancelled.
    std::function<QString(const QString& proposal, const QString& unit)> AskArea;
    // The close prompt.
    std::function<TCompositeCloseResult()> AskClosePrompt;
    // The settings the close prompt's switch is kept in (the program's settings store).
    // Unset: the prompt is shown at every close and its switch is not kept.
    const TSettingsStore* SettingsStore = nullptr;

    // --- For tests and the benchmark ------------------------------------------------
    QTableView* Grid(int grid) const;
    QTableView* TotalsGrid(int grid) const;
    TCompositeGridModel* GridModel(int grid) const;
    TCompositeGridModel* TotalsModel(int grid) const;
    TCompositeChart& Chart() const { return *chart_; }
    QAction* Command(const QString& name) const;
    QLabel* PanelLabel(const QString& name) const;
    // A keystroke's text in a cell, as the cell's editor reports it.
    void CellTextEdited(int grid, int row, int column, const QString& text);
    // Enter in a grid.
    void GridEnter();
    // The check of a cell the user leaves.
    void CellLeft();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpGrids();
    void ConnectCommands();
    void Refresh();
    void UpdateStringGrids();
    void UpdatePlotAndTables();
    void UpdateCommands();
    // The rating labels' hints by the standard.
    void RatingHints();
    void SetColumnWidths();
    void FitSize();
    // A text typed and left unfinished is reported once; true when there was one.
    bool CheckPendingProblem();
    // A note under a name's editor that refused a character: `text` says why.
    void GridClicked(int grid, int row);
    void PageChanged();
    int FocusedElementGrid() const;
    void DefaultCaption();
    void Report(int choice);

    TCompositeCalculator& calc_;
    std::unique_ptr<Ui::TCompositeTLForm> ui_;
    std::array<TCompositeGridModel*, 2> grids_{};
    std::array<TCompositeGridModel*, 2> totals_{};
    std::array<TCompositeCellDelegate*, 2> delegates_{};
    TCompositeChart* chart_ = nullptr;
    TFmCompositeTLClose* closePrompt_ = nullptr;
    TNameNote nameNote_{*this}; // the note beside a name's editor that refused a character
    char sep_ = '.';
    TUnitSystem units_;
    bool unitsSet_ = false;
    bool filling_ = false;
    QString openName_; // the file last opened or saved
    QString saveName_;
};

} // namespace sorvo
