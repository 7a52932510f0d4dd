/*
 * Runs the name check ahead of the base class's accept(): a reason is shown and the dialog stays
 * open, an empty one lets saving go on.
 */
#include "refusingfiledialog.h"

#include "programname.h"

#include <QMessageBox>

#include <utility>

namespace sorvo {

TRefusingFileDialog::TRefusingFileDialog(QWidget* parent, const QString& title,
                                         TNameRefusal refusal)
    : QFileDialog(parent, title), refusal_(std::move(refusal)) {}

void TRefusingFileDialog::accept() {
    // The replace question comes from QFileDialog::accept, so the refusal goes first.
    const QStringList files = selectedFiles();
    // Without a check or a selection the base class decides alone.
    if (refusal_ && !files.isEmpty()) {
        if (const QString why = refusal_(files.constFirst()); !why.isEmpty()) {
            QMessageBox::warning(this, ProgramName(), why);
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace sorvo
