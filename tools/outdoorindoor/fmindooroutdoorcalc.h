// The outdoor-to-indoor calculator window: the incident level, five facade elements on tabs,
// the receiving room, the results in grids and on a chart, its ".soz" files and its four
// dialogs. It owns the calculation for the whole run; what it decides lives in the core
// (tools/outdoorindoor/core), the window only maps its controls to it.
#pragma once

#include "outdoorformtexts.h"
#include "outdoorindoorcalculator.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QMenu;

namespace Ui {
class TFmIndoorOutDoorCalc;
}

namespace sorvo {

class TOutdoorIndoorHost;
class TOutdoorGridView;
class TFmFacadeFactors;
class TFmSourceSpectrumcalculator;
class TFmSettings;
class TFmRT;

class TFmIndoorOutDoorCalc : public QDialog {
    Q_OBJECT
public:
    explicit TFmIndoorOutDoorCalc(TOutdoorIndoorHost& host, QWidget* parent = nullptr);
    ~TFmIndoorOutDoorCalc() override;

    TOutdoorIndoorCalculator& Calculator() { return calc_; }
    const QString& FileName() const { return fileName_; }

    // What the window asks the user; message boxes and file dialogs unless replaced (tests).
    std::function<void(const QString&)> ShowMessage;
    std::function<bool(const QString&)> AskYesNo;
    std::function<QString()> AskOpenFile;                         // empty: cancelled
    std::function<QString(const QString& suggested)> AskSaveFile; // empty: cancelled

    // The commands of the buttons and menu items. Each returns false when it stopped (a field
    // that cannot be read, a cancelled file dialog, a calculation that failed).
    void NewClick();
    bool OpenClick();
    bool OpenFile(const QString& path);
    bool SaveClick();
    bool SaveAsClick();
    bool CalcClick();
    void PrintClick(bool preview);
    void CopyClick();
    void PasteClick();
    void CopyGraphClick();
    void SettingsClick();
    void SourcesClick();
    void FacadeClick();
    void GetRClick();
    void RTClick();
    // The element tab n (0..4): stores the element being left and shows n.
    void SelectElement(int n);

    TFmFacadeFactors& FacadeDialog() { return *facadeDialog_; }
    TFmSourceSpectrumcalculator& SourceDialog() { return *sourceDialog_; }
    TFmSettings& SettingsDialog() { return *settingsDialog_; }
    TFmRT& RTDialog() { return *rtDialog_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Closing in any way keeps what the window shows in the calculation; a field that cannot
    // be read keeps the window open.
    void done(int result) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectCommands();
    void GetLanguageStrings();
    void ChangeBandwidth();
    void FitChartToScreen();
    void FitTitleColumns();
    // `refusal` heads the message of a refused value: what the command did not do.
    bool GetDataFromForm(const QString& refusal = QString());
    void PutDataOnForm();
    void BlankResults();
    // Every result on the form and the chart blank: after a calculation or input that failed.
    void HideResults();
    // The calculation of every command (every element's share with the room level); a
    // failure shows its message and changes nothing.
    bool Recalculate();
    void SetStatusFile(const QString& name);
    TOutdoorGridView* FocusedGrid() const;
    void UpdateReportCommands();

    TOutdoorIndoorHost& host_;
    TOutdoorIndoorCalculator calc_;
    std::unique_ptr<Ui::TFmIndoorOutDoorCalc> ui_;
    std::unique_ptr<TFmFacadeFactors> facadeDialog_;
    std::unique_ptr<TFmSourceSpectrumcalculator> sourceDialog_;
    std::unique_ptr<TFmSettings> settingsDialog_;
    std::unique_ptr<TFmRT> rtDialog_;
    TOutdoorRowTitles titles_;
    QString incidentTitle_; // the incident row's title, or the source spectrum's name
    QString fileName_;
    // The model's results belong to what the form shows: false after a calculation or an
    // input that failed, until the next calculation succeeds.
    bool resultsCurrent_ = true;
    QLabel* statusLabel_ = nullptr;
    QMenu* miFile_ = nullptr;
    QMenu* miEdit_ = nullptr;
    QMenu* miTools_ = nullptr;
};

} // namespace sorvo
