/*
 * Supplies the Qt message boxes and colour dialog behind the prompts, and converts between the
 * library's packed colours and QColor for the latter.
 */
#include "dialogprompts.h"

#include "programname.h"
#include "swatchbox.h"

#include <QColorDialog>
#include <QMessageBox>

namespace sorvo {

QColor ToWidgetColour(TColour colour) {
    return LibraryColour(colour);
}

TColour FromWidgetColour(const QColor& colour) {
    // Red sits in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha
    // is dropped.
    return static_cast<TColour>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

TDialogPrompts TDialogPrompts::Standard() {
    TDialogPrompts p;
    p.Message = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, ProgramName(), text);
    };
    // The dialogs ask whether to keep what the user changed: Enter answers Yes, as No would
    // drop the changes.
    p.Question = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, ProgramName(), text,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    };
    p.Colour = [](QWidget* parent, TColour colour) -> std::optional<TColour> {
        const QColor c = QColorDialog::getColor(ToWidgetColour(colour), parent);
        // QColorDialog reports a cancel as an invalid colour.
        if (!c.isValid()) return std::nullopt;
        return FromWidgetColour(c);
    };
    return p;
}

} // namespace sorvo
