// The questions, messages and small dialogs of the materials editor, behind an interface so
// that tests script the answers. The window implements it with message boxes, file
// dialogs, the colour dialog, the texture picker and the region dialogs.
#pragma once

#include "entries.h"
#include "materialregionslogic.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace sorvo {

enum class TAnswer : std::uint8_t { No, Yes };

class TEditorPrompter {
public:
    virtual ~TEditorPrompter() = default;

    // A confirmation box with Yes and No: true for Yes. `byDefault` is the answer Enter gives:
    // Yes where No would drop the user's work.
    virtual bool Confirm(const QString& text, TAnswer byDefault) = 0;
    // A warning box with OK and Cancel under `caption`: true for OK.
    virtual bool ConfirmWarning(const QString& caption, const QString& text) = 0;
    virtual void Inform(const QString& text) = 0;
    virtual void Warn(const QString& text) = 0;
    // A plain message box.
    virtual void Message(const QString& text) = 0;

    // The open and save dialogs, proposing `proposal` (a full path) with `filter`; empty
    // when cancelled. The save dialog does not ask before replacing a file.
    virtual QString OpenFileName(const QString& proposal, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& proposal, const QString& filter) = 0;

    // The colour dialog, starting from the colour last chosen in it; nothing on Cancel.
    virtual std::optional<TColour> PickColour() = 0;
    // The texture picker for a side drawn in `colour` with `code`; nothing on Cancel.
    virtual std::optional<int> PickTexture(TColour colour, int code) = 0;
    // The regions of one factory entry; nothing on Cancel.
    virtual std::optional<TRegionDialogFlags> EditEntryRegions(const TRegionDialogFlags& flags) = 0;
    // The program's region choice (the region dialog): true when it was changed with OK.
    virtual bool ChooseProgramRegions() = 0;
};

} // namespace sorvo
