// The project file commands of the main window: New and Reset, Save and Save As, Open, the
// recent files, the older releases' files, Exit, the header page and the caption that names
// the project. What they decide is the core's (projectcommands.h, projectinputs.h).
#pragma once

#include "appstate.h"
#include "mainservices.h"

#include <QObject>
#include <QString>

class QMainWindow;

namespace Ui {
class TForm1;
class TResultsPanel;
} // namespace Ui

namespace sorvo {

class TWindowBinding;

class TProjectController : public QObject {
    Q_OBJECT
public:
    TProjectController(TAppState& state, TMainInputs& inputs, TWindowBinding& binding,
                       TMainServices& services, QMainWindow& window, ::Ui::TForm1& form,
                       ::Ui::TResultsPanel& results, QObject* parent);

    // Opens a project file as the command line does: reported when it fails; the caller
    // calculates.
    bool OpenProject(const QString& path);
    // Reads a project file (".sor" as an older release's) and, when the whole file was read,
    // shows it and calculates once; otherwise reports it and changes nothing.
    bool OpenXMLRoutine(const QString& path);
    // Writes the construction as a project document to `path`; on success the caption and
    // the project name follow it. Reported and false when the file cannot be written.
    bool SaveXMLRoutine(const QString& path);
    // Why a project is never saved under `path` (an older release's file); empty when it may.
    static QString SaveRefusal(const QString& path);
    // New: the construction as the program starts with it, the settings kept, the project
    // unnamed.
    void ResetToInitialConditions();
    // Whether the project differs from what was last opened, saved or started with.
    bool Modified() const;
    // What the window shows now is the project as opened or saved: the title loses its mark.
    void MarkUnmodified();
    // The title's mark follows the project after an edit or a calculation.
    void UpdateModifiedMark();
    // Before the project is replaced or the window closes: with unsaved changes, asks "Save
    // changes to …?" and saves when asked to. False when the user cancelled (or the save
    // did not happen): the caller then changes nothing.
    bool MaySaveChanges();
    // The header page into the project's job header, with today's date (before a save or a
    // report).
    void GetHeader();
    // The project's name: the file last saved or opened (the save dialog proposes it).
    const QString& ProjectName() const { return projectName_; }
    // The window's caption for the project named (the program's title before a save or an
    // open).
    QString Caption() const;
    // The caption on the window, with the mark of unsaved changes.
    void ShowCaption();
    // The window closes: the recent files and the flanking choice are stored.
    void WindowClosing();
    // The recent files' menu items (after the menu retranslated).
    void ShowRecentFiles();

private:
    // True when the project was saved.
    bool SaveCommand(bool setTitle);
    QString Fingerprint() const;
    void SbXMLOpenClick();
    void RecentFileClick(int n);
    void Open1Click();
    void ShowProjectName(const QString& shownName);
    void ShowHeader(const TJobInfo& job);
    // The labels of the panels' first linings: the profile names `profiles` holds, and the
    // kinds of the construction's linings.
    void ShowLayerLabels(const TProjectData& profiles);

    TAppState& state_;
    TMainInputs& inputs_;
    TWindowBinding& binding_;
    TMainServices& services_;
    QMainWindow& window_;
    ::Ui::TForm1& form_;
    ::Ui::TResultsPanel& results_;
    QString projectName_ = QStringLiteral("sorvo"); // the save dialog's proposal when unnamed
    QString shownProjectName_; // as the caption shows it; empty before a save or an open
    QString openDialogName_;
    QString saveDialogTitle_;
    QString savedFingerprint_; // the project as last opened, saved or started with
    bool modified_ = false;    // as the title shows it
};

} // namespace sorvo
