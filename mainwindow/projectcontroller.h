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
    // New: the construction as the program starts with it, the settings kept.
    void ResetToInitialConditions();
    // The header page into the project's job header, with today's date (before a save or a
    // report).
    void GetHeader();
    // The project's name: the file last saved or opened (the save dialog proposes it).
    const QString& ProjectName() const { return projectName_; }
    // The window's caption for the project named (the program's title before a save or an
    // open).
    QString Caption() const;
    // The window closes: the recent files and the flanking choice are stored.
    void WindowClosing();

private:
    void SaveCommand(bool setTitle);
    void SbXMLOpenClick();
    void RecentFileClick(int n);
    void Open1Click();
    void ShowRecentFiles();
    void ShowProjectName(const QString& shownName);
    void ShowHeader(const TJobInfo& job);
    void ShowProfileNames(const TProjectData& project);

    TAppState& state_;
    TMainInputs& inputs_;
    TWindowBinding& binding_;
    TMainServices& services_;
    QMainWindow& window_;
    ::Ui::TForm1& form_;
    ::Ui::TResultsPanel& results_;
    QString projectName_ = QStringLiteral("sorvo");
    QString shownProjectName_; // as the caption shows it; empty before a save or an open
    QString openDialogName_;
    QString saveDialogTitle_;
};

} // namespace sorvo
