/*
 * Carries the project through its life in the main window: new, open, save, the question about
 * unsaved changes, and the caption and labels that follow. Opening and resetting take the same
 * path: read the fields, change the state, show it, calculate, and only then mark the project
 * unmodified. That mark is a fingerprint of what the window shows, which later comparisons are
 * made against. Commands that would replace the project first check Busy and then MaySaveChanges,
 * which may itself run a save. projectName_ holds the name that saving starts from,
 * shownProjectName_ the one in the caption.
 */
#include "projectcontroller.h"
#include "uitexts_mainwindow.h"

#include "constructionedits.h"
#include "project.h"
#include "projectcommands.h"
#include "projectinputs.h"
#include "settingskeys.h"
#include "ui_mainwindow.h"
#include "ui_resultspanel.h"
#include "windowbinding.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace sorvo {

TProjectController::TProjectController(TAppState& state, TMainInputs& inputs,
                                       TWindowBinding& binding, TMainServices& services,
                                       QMainWindow& window, ::Ui::TForm1& form,
                                       ::Ui::TResultsPanel& results, QObject* parent)
    : QObject(parent), state_(state), inputs_(inputs), binding_(binding), services_(services),
      window_(window), form_(form), results_(results) {
    // This part only shows; the header texts travel back through GetHeader when a project is
    // saved.
    binding_.AddInputPart({{}, [this](const TMainInputs&) {
                               ShowHeader(state_.Project.ProjectJobInfo);
                               ShowRecentFiles();
                           }});
    for (QAction* a : {form_.New1, form_.Reset1, form_.ClearButton})
        connect(a, &QAction::triggered, this, [this] {
            // Busy comes first, so no question about changes appears while other work is running.
            if (!services_.Busy() && MaySaveChanges()) ResetToInitialConditions();
        });
    for (QAction* a : {form_.Save2, form_.SbXMLWrite})
        connect(a, &QAction::triggered, this, [this] { SaveCommand(true); });
    connect(form_.SaveAs1, &QAction::triggered, this, [this] { SaveCommand(false); });
    for (QAction* a : {form_.Open1, form_.SbXMLOpen})
        connect(a, &QAction::triggered, this, [this] { SbXMLOpenClick(); });
    QAction* const recent[] = {form_.RecentFile1, form_.RecentFile2, form_.RecentFile3,
                               form_.RecentFile4, form_.RecentFile5};
    // File numbers run from 1, the array from 0; kRecentFileCount must not exceed the five actions
    // listed.
    for (int n = 1; n <= kRecentFileCount; ++n)
        connect(recent[n - 1], &QAction::triggered, this, [this, n] { RecentFileClick(n); });
    connect(form_.SpeedButton6, &QAction::triggered, this, [this] { Open1Click(); });
    connect(form_.Exit1, &QAction::triggered, this, [this] {
        // The close asks about unsaved changes; cancelled, nothing is stored.
        if (!window_.close()) return;
        const TSettingsStore& store = state_.Session.Store;
        store.WriteBool(keys::SewellCorrection,
                        state_.Project.PartitionDimensions.SewellsCorrection);
        store.WriteBool(keys::UseCustomLogo, state_.Settings.UseCustomLogo);
    });
    // The title's mark follows typing at once, not only the next calculation.
    for (QLineEdit* edit : window_.findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, this, [this] { UpdateModifiedMark(); });
    connect(results_.Notes, &QPlainTextEdit::textChanged, this, [this] { UpdateModifiedMark(); });
}

// --- Open --------------------------------------------------------------------------------

bool TProjectController::OpenProject(const QString& path) {
    // Brings inputs_ up to what the fields show before the file is laid over it.
    services_.ReadInputs();
    const QString error = OpenProjectFile(path, state_, inputs_);
    if (!error.isEmpty()) {
        // The start goes on with the construction it has; the name stays out of the caption.
        services_.ShowUserMessage({TMessageKind::Error, error});
        return false;
    }
    services_.ShowInputs();
    ShowLayerLabels(state_.Project);
    // A project document is named as it was given, an older release's file by its name.
    const bool legacy = IsLegacyProjectName(path);
    // The path is kept whole for the next save proposal, even when the caption shows only the file
    // name. A failed open returns above and leaves both names alone.
    projectName_ = path;
    ShowProjectName(legacy ? QFileInfo(path).fileName() : path);
    return true;
}

bool TProjectController::OpenXMLRoutine(const QString& path) {
    if (services_.Busy() || !OpenProject(path)) return false;
    services_.Calculate();
    // Comes after the calculation, so whatever that changes in the project or the fields does not
    // count as the user's edit.
    MarkUnmodified();
    return true;
}

void TProjectController::SbXMLOpenClick() {
    if (services_.Busy() || !MaySaveChanges()) return;
    TFileRequest request;
    request.Kind = TFileRequest::Open;
    // The proposal is the name SaveCommand last stored after a successful save.
    request.Proposal = openDialogName_;
    request.Filter = tr("Sorvo data files") + QStringLiteral(" (*.sxl)");
    request.Suffix = QStringLiteral("sxl");
    const QString name = services_.AskFile(request);
    if (!name.isEmpty()) OpenXMLRoutine(name);
}

void TProjectController::RecentFileClick(int n) {
    if (n < 1 || n > kRecentFileCount) return;
    // A copy, taken before the question: saving from there can add a file and reorder the list,
    // and the index would then point at another name.
    const QString name = state_.Settings.RecentFiles[static_cast<size_t>(n - 1)];
    if (name.isEmpty() || services_.Busy() || !MaySaveChanges()) return;
    OpenXMLRoutine(name);
}

void TProjectController::Open1Click() {
    // The question comes before the file dialog, so a cancel there leaves the project as it is.
    if (services_.Busy() || !MaySaveChanges()) return;
    TFileRequest request;
    request.Kind = TFileRequest::LegacyOpen;
    request.Proposal = QStringLiteral("Sorvo");
    request.Filter = QStringLiteral("Sorvo (*.sor)");
    request.Suffix = QStringLiteral("sor");
    const QString name = services_.AskFile(request);
    // Cancel changes nothing, the recent files included; so does a file that fails.
    if (name.isEmpty() || !OpenXMLRoutine(name)) return;
    AddRecentFile(state_.Settings.RecentFiles, name);
    ShowRecentFiles();
}

// --- Save --------------------------------------------------------------------------------

bool TProjectController::SaveCommand(bool setTitle) {
    // The records take what the controls show; a construction that does not calculate is
    // not saved, so a file never holds less than the window shows. The user is told so.
    if (!services_.CalculateBefore(tr("The project was not saved: the construction does not "
                                      "calculate.")))
        return false;
    // SaveXMLRoutine does not fetch the header texts itself, so they must be in the project before
    // it runs.
    GetHeader();
    // Save sets the title from the current texts; Save As goes on with the title already held.
    if (setTitle) saveDialogTitle_ = state_.Texts.MainWindow->TxtSaveAs;
    TFileRequest request;
    request.Kind = TFileRequest::Save;
    request.Title = saveDialogTitle_;
    // An older release's file is never written: its project is proposed as a ".sxl" beside it.
    request.Proposal = SaveProposal(projectName_);
    request.Filter = tr("Sorvo data files") + QStringLiteral(" (*.sxl)");
    request.Suffix = QStringLiteral("sxl");
    // Lets the file dialog turn a name down at once; SaveXMLRoutine checks the same rule again
    // before writing.
    request.Refusal = [](const QString& path) { return SaveRefusal(path); };
    const QString name = services_.AskFile(request);
    if (name.isEmpty()) return false;
    if (!SaveXMLRoutine(name)) return false;
    // Reached only once the file is written, so a cancelled or failed save changes neither the
    // recent files nor the next open proposal.
    AddRecentFile(state_.Settings.RecentFiles, name);
    ShowRecentFiles();
    openDialogName_ = name;
    return true;
}

void TProjectController::GetHeader() {
    const TJobHeaderTexts header{results_.TxtJobNo->text(), results_.TxtJobName->text(),
                                 results_.TxtInitials->text(), results_.Notes->toPlainText()};
    // The qualifier is needed: inside the class, the plain name finds this method and not the free
    // function.
    sorvo::GetHeader(header, state_.Project.ProjectJobInfo, QDate::currentDate(),
                     QLocale::system());
}

QString TProjectController::SaveRefusal(const QString& path) {
    // An empty text means that the name may be written.
    if (!IsLegacyProjectName(path)) return {};
    return tr("The project was not saved: %1 is a file of an older release, which Sorvo reads "
              "but never writes. Save the project as a Sorvo data file (.sxl).")
        .arg(QDir::toNativeSeparators(path));
}

bool TProjectController::SaveXMLRoutine(const QString& path) {
    // Repeated here so that the rule holds for any caller, not only for names that came through
    // the dialog.
    if (const QString refusal = SaveRefusal(path); !refusal.isEmpty()) {
        services_.ShowUserMessage({TMessageKind::Error, refusal});
        return false;
    }
    services_.ReadInputs();
    const QString error = SaveProjectFile(path, state_.Settings, state_.Project, inputs_);
    if (!error.isEmpty()) {
        services_.ShowUserMessage(
            {TMessageKind::Error, tr("The project was not saved: %1").arg(error)});
        return false;
    }
    // Name, caption and mark change only after a successful write; after an error the project
    // still counts as modified under its old name.
    projectName_ = path;
    ShowProjectName(QFileInfo(path).fileName());
    MarkUnmodified();
    return true;
}

// --- Unsaved changes ---------------------------------------------------------------------

QString TProjectController::Fingerprint() const {
    // Reads the controls into a copy, so that asking for changes leaves the state's inputs
    // untouched. The result reflects what the window shows now, not what was last read.
    TMainInputs shown = inputs_;
    binding_.ReadInputs(shown);
    const TJobHeaderTexts header{results_.TxtJobNo->text(), results_.TxtJobName->text(),
                                 results_.TxtInitials->text(), results_.Notes->toPlainText()};
    return ProjectFingerprint(state_.Settings, state_.Project, shown, header);
}

bool TProjectController::Modified() const {
    // Before the start has shown its construction there is nothing of the user's to lose.
    return !savedFingerprint_.isEmpty() && Fingerprint() != savedFingerprint_;
}

// Redraws the caption in every case, since the star may be showing when the new fingerprint is
// taken.
void TProjectController::MarkUnmodified() {
    savedFingerprint_ = Fingerprint();
    modified_ = false;
    ShowCaption();
}

void TProjectController::UpdateModifiedMark() {
    const bool modified = Modified();
    // Runs at each keystroke, so the caption is set only when the answer changes. Content is
    // compared, not the act of typing: a 4 changed to 5 shows the star, and changed back to 4
    // loses it.
    if (modified != modified_) {
        modified_ = modified;
        ShowCaption();
    }
}

// True means that the caller may replace the project. It asks Modified anew and not modified_,
// because the mark is updated on typing and can lag behind other controls.
bool TProjectController::MaySaveChanges() {
    if (!Modified()) return true;
    switch (services_.AskSaveChanges(SaveChangesQuestion(shownProjectName_))) {
    case TSaveChoice::Save:
        // A save that is cancelled or fails returns false, which stops the command that asked and
        // keeps the project.
        return SaveCommand(true);
    case TSaveChoice::Discard:
        return true;
    case TSaveChoice::Cancel:
        break;
    }
    return false;
}

// --- New ---------------------------------------------------------------------------------

void TProjectController::ResetToInitialConditions() {
    if (services_.Busy()) return;
    services_.ReadInputs();
    sorvo::ResetToInitialConditions(state_, inputs_);
    services_.ShowInputs();
    // The profile names come from a default project, while the kind labels are taken from the
    // state that was just reset.
    ShowLayerLabels(TProjectData{});
    // Clears the previous project's captions before the calculation below, so they do not linger
    // if it sets none.
    binding_.SetCaption(TControl::LbDntw, QString());
    binding_.SetCaption(TControl::LbDnTAtr, QString());
    // A new project has no file yet: Save asks for a name and never proposes the old one.
    projectName_ = QStringLiteral("sorvo");
    ShowProjectName(QString());
    services_.Calculate();
    // Last, so the freshly calculated start construction is the state that later changes are
    // measured against.
    MarkUnmodified();
}

// Writes only these two settings; the Exit command stores its own after the window has closed.
void TProjectController::WindowClosing() {
    const TSettingsStore& store = state_.Session.Store;
    store.WriteRecentFiles(state_.Settings.RecentFiles);
    store.WriteBool(keys::ShowFlanking, state_.Settings.ShowFlanking);
}

// --- What the window shows ---------------------------------------------------------------

void TProjectController::ShowRecentFiles() {
    const auto items = RecentFileItems(state_.Settings.RecentFiles);
    // Must keep the order used in the constructor, or an item would open another file than the one
    // it names.
    QAction* const actions[] = {form_.RecentFile1, form_.RecentFile2, form_.RecentFile3,
                                form_.RecentFile4, form_.RecentFile5};
    for (int n = 0; n < kRecentFileCount; ++n) {
        const TRecentFileItem& item = items[static_cast<size_t>(n)];
        // An ampersand of a file name is shown, not taken as a shortcut mark.
        actions[n]->setText(QString(item.Caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        actions[n]->setVisible(item.Visible);
        actions[n]->setEnabled(item.Visible);
    }
}

QString TProjectController::Caption() const {
    // Without a name, as after a reset, the window has its general title.
    return shownProjectName_.isEmpty() ? tr("Sound Insulation Prediction")
                                       : ProjectCaption(state_.Texts, shownProjectName_);
}

void TProjectController::ShowCaption() {
    // A star after the name while the project has unsaved changes.
    window_.setWindowTitle(Caption() + (modified_ ? QStringLiteral("*") : QString()));
}

// The one place that sets the shown name, so caption and icon text stay together.
void TProjectController::ShowProjectName(const QString& shownName) {
    shownProjectName_ = shownName;
    ShowCaption();
    window_.setWindowIconText(shownName.isEmpty() ? QString() : ProjectApplicationTitle(shownName));
}

void TProjectController::ShowHeader(const TJobInfo& job) {
    const TJobHeaderTexts t = SetHeader(job);
    // setPlainText raises textChanged, which would compare fingerprints while the header is still
    // being filled.
    const QSignalBlocker b1(results_.TxtJobNo);
    const QSignalBlocker b2(results_.TxtJobName);
    const QSignalBlocker b3(results_.TxtInitials);
    const QSignalBlocker b4(results_.Notes);
    results_.TxtJobNo->setText(t.JobNo);
    results_.TxtJobName->setText(t.JobName);
    results_.TxtInitials->setText(t.Initials);
    results_.Notes->setPlainText(t.Notes);
}

// The profile labels of the three panels, hidden when empty; the kind labels, which else keep
// the kind of a lining the construction no longer has.
void TProjectController::ShowLayerLabels(const TProjectData& profiles) {
    // Gathers the labels as calculation effects, so they reach the window through the same binding
    // as results do.
    TCalcEffects fx;
    // Layer indexes count from 0: the labels ending in P1, P3 and P5 belong to indexes 0, 2 and 4.
    const std::pair<TControl, int> labels[] = {{TControl::LbProfileNameP1, 0},
                                               {TControl::LbProfilenameP3, 2},
                                               {TControl::LbProfileNameP5, 4}};
    for (const auto& [label, layer] : labels) {
        const QString name = QString::fromStdString(
            profiles.LayerRecords[static_cast<size_t>(layer)].Profile.Name.str());
        fx.Presentation.Captions[label] = name;
        fx.Presentation.Visible[label] = !name.isEmpty();
        // The kind comes from the current project, not from `profiles`, which supplies names only.
        ShowLayerKind(layer, state_.Project.LayerRecords[static_cast<size_t>(layer)].Sort, fx);
    }
    binding_.Apply(fx);
}

} // namespace sorvo
