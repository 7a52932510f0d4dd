/*
 * Opens the library's windows over the main window's host. After OK the two Open functions have
 * the library read again before the host calculates or resets, so that step works on the new
 * entries; a cancelled dialog returns before either.
 */
#include "libraryopeners.h"

#include "materialseditorform.h"
#include "materialsuserlists.h"
#include "regionsettings.h"

#include <QPointer>
#include <memory>

namespace sorvo {

std::function<void()>
MaterialsEditorOpener(TMainHost& host, QWidget* parent,
                      std::function<void(const TMaterialsEditor&, bool preview)> print) {
    // Copies of the returned function share this one pointer. It turns null by itself when the
    // form is destroyed, and the next call then makes a new form.
    auto editor = std::make_shared<QPointer<TMaterialsEditorForm>>();
    return [&host, parent, editor, print] {
        if (editor->isNull()) {
            *editor = new TMaterialsEditorForm(host, parent);
            if (print) (*editor)->SetPrintHook(print);
        }
        (*editor)->Execute();
    };
}

void OpenUserListLocations(TMainHost& host, QWidget* parent) {
    TSession& session = host.Session();
    TFMMaterialsUserLists dialog(session.Files, session.Texts, parent);
    dialog.Store = session.Store;
    dialog.MayApply = [&host] { return host.MaySaveChanges(); };
    if (!dialog.Execute()) return;
    host.ReloadLibrary();
    host.Recalculate();
}

void OpenRegionSettings(TMainHost& host, QWidget* parent) {
    TSession& session = host.Session();
    TFMRegionSettings dialog(session.Regions, session.Texts, parent);
    dialog.Store = session.Store;
    dialog.MayApply = [&host] { return host.MaySaveChanges(); };
    if (!dialog.Execute()) return;
    host.ReloadLibrary();
    host.ResetConstruction();
}

bool ChooseRegions(TMainHost& host, QWidget* parent) {
    TSession& session = host.Session();
    TFMRegionSettings dialog(session.Regions, session.Texts, parent);
    // MayApply stays unset here, unlike in OpenRegionSettings.
    dialog.Store = session.Store;
    return dialog.Execute();
}

} // namespace sorvo
