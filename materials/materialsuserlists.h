// Where the five user lists are kept: one path per list with a browse button. OK stores the
// paths for the run and in the settings; the caller then reloads the library.
#pragma once

#include "filelocations.h"
#include "settingsstore.h"
#include "uitexts.h"
#include "userlistslogic.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace sorvo {

namespace Ui {
class TFMMaterialsUserLists;
}

class TFMMaterialsUserLists : public QDialog {
    Q_OBJECT
public:
    TFMMaterialsUserLists(TFileLocations& files, const TUiTexts& texts, QWidget* parent = nullptr);
    ~TFMMaterialsUserLists() override;

    // Shows the dialog modally. True when OK stored new paths: the caller then reloads the
    // library and refills the pickers (the construction is not reset). Cancel stores nothing.
    bool Execute();

    // What showing does: the captions in the interface language and the current paths.
    void Prepare();
    // The paths the edits hold.
    TUserListPaths Paths() const;

    // Asks for a list file, starting from `proposal`; the open dialog unless replaced
    // (tests). Empty when cancelled.
    std::function<QString(const QString& proposal)> AskFileName;
    // The settings OK stores the paths in: the program's settings unless replaced.
    TSettingsStore Store;
    // Asked when OK is clicked, before anything is stored: the reload that follows puts the
    // new lists' first entries into the main window's construction, so the caller asks about
    // the project's unsaved changes there. False keeps the dialog open with nothing stored.
    // Unset: nothing is asked.
    std::function<bool()> MayApply;

private:
    void Browse(int row);
    void OkClicked();

    std::unique_ptr<Ui::TFMMaterialsUserLists> ui_;
    TFileLocations& files_;
    const TUiTexts& texts_;
};

} // namespace sorvo
