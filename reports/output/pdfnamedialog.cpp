/*
 * Holds the behaviour common to the PDF name dialogs. A derived dialog calls Wire once its form
 * exists, and Prepare must come after that because it writes through the name field Wire stores. A
 * confirming button goes through Finish, which records the choice before closing the dialog.
 */
#include "pdfnamedialog.h"

#include "pdfnames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace sorvo {

TPdfNameDialog::TPdfNameDialog(QWidget* parent) : QDialog(parent) {}

void TPdfNameDialog::Wire(QLineEdit* name, QToolButton* browse, QPushButton* ok,
                          QPushButton* saveAndPdf, QPushButton* cancel, TFileChooser chooser) {
    name_ = name;
    chooser_ = std::move(chooser);
    connect(browse, &QToolButton::clicked, this, [this] {
        // The source name is read at the click, since Prepare sets it only after the wiring.
        const QString chosen = chooser_(this, WithExtension(sourceName_, QStringLiteral("pdf")));
        if (!chosen.isEmpty()) name_->setText(chosen);
    });
    connect(ok, &QPushButton::clicked, this, [this] { Finish(TPdfDialogChoice::Pdf); });
    connect(saveAndPdf, &QPushButton::clicked, this,
            [this] { Finish(TPdfDialogChoice::SaveAndPdf); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A PDF needs a name: without one there is nothing to confirm.
    connect(name, &QLineEdit::textChanged, this, [ok, saveAndPdf](const QString& text) {
        const bool named = !text.trimmed().isEmpty();
        ok->setEnabled(named);
        saveAndPdf->setEnabled(named);
    });
}

void TPdfNameDialog::Prepare(const QString& pdfName, const QString& sourceName) {
    name_->setText(pdfName);
    sourceName_ = sourceName;
    // Going back to Cancel keeps an earlier answer from surviving into a new showing.
    choice_ = {};
}

void TPdfNameDialog::Finish(TPdfDialogChoice::TAction action) {
    const QString name = name_->text().trimmed();
    // A blank name is refused here too, whatever state the buttons are in.
    if (name.isEmpty()) return;
    choice_ = {action, name};
    accept();
}

} // namespace sorvo
