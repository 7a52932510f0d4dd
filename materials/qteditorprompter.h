// The materials editor's questions and small dialogs as the user sees them: message boxes,
// the file dialogs, the colour dialog (which keeps the last colour chosen in it), the texture
// picker and the two region dialogs.
#pragma once

#include "editorprompter.h"
#include "regions.h"
#include "settingsstore.h"
#include "uitexts.h"

#include <QColor>
#include <functional>
#include <memory>

class QWidget;

namespace sorvo {

class TQtEditorPrompter : public TEditorPrompter {
public:
    // `regions` is the program's region choice, which the region dialog edits and stores in
    // `store`.
    TQtEditorPrompter(QWidget* parent, TRegionState& regions, const TUiTexts& texts,
                      TSettingsStore store);

    bool Confirm(const QString& text, TAnswer byDefault) override;
    bool ConfirmWarning(const QString& caption, const QString& text) override;
    void Inform(const QString& text) override;
    void Warn(const QString& text) override;
    void Message(const QString& text) override;
    QString OpenFileName(const QString& proposal, const QString& filter) override;
    QString SaveFileName(const QString& proposal, const QString& filter) override;
    std::optional<TColour> PickColour() override;
    std::optional<int> PickTexture(TColour colour, int code) override;
    std::optional<TRegionDialogFlags> EditEntryRegions(const TRegionDialogFlags& flags) override;
    bool ChooseProgramRegions() override;

    // Asked before the region dialog stores a new choice (which replaces the construction).
    std::function<bool()> MayChangeRegions;

private:
    QString Title() const;

    QWidget* parent_;
    TRegionState& regions_;
    const TUiTexts& texts_;
    TSettingsStore store_;
    QColor lastColour_ = Qt::white;
};

} // namespace sorvo
