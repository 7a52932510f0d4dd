// The modal questions a property dialog asks besides itself: a message, a yes-or-no
// question, the colour dialog and the texture picker. Each dialog holds one set; tests
// replace them with scripted answers. The texture picker is the program's (its opener,
// TWindowOpeners::PickLayerTexture), handed in by whoever opens the dialog.
#pragma once

#include "entries.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace sorvo {

struct TDialogPrompts {
    std::function<void(QWidget*, const QString&)> Message;
    // A question with Yes and No, Yes the default: true for Yes.
    std::function<bool(QWidget*, const QString&)> Question;
    // The colour chosen, nothing when the user cancels.
    std::function<std::optional<TColour>(QWidget*, TColour)> Colour;
    // The texture chosen for a side drawn in a colour, nothing when the user cancels. Unset:
    // no texture can be picked.
    using TTexturePicker = std::function<std::optional<int>(QWidget*, TColour, int)>;
    TTexturePicker Texture;

    // The program's own boxes (the texture picker unset).
    static TDialogPrompts Standard();
};

// A library colour (0x00BBGGRR) and back.
QColor ToWidgetColour(TColour colour);
TColour FromWidgetColour(const QColor& colour);

} // namespace sorvo
