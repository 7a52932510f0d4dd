/*
 * Shows a translatable note of typical reverberation times in a dialog. NoteText supplies the
 * text, AlignNoteTable lines up its columns for the memo's font, and ShowNote puts the outcome in
 * the memo. This happens on construction and again on each language change, so the column widths
 * follow the translation shown.
 */
#include "fmrt.h"

#include "notetable.h"
#include "ui_fmrt.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace sorvo {

TFmRT::TFmRT(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFmRT>()) {
    ui_->setupUi(this);
    // Set before ShowNote, which measures the texts with the memo's font: with the order reversed,
    // the tab stop would be worked out for another font.
    ui_->MmTypicalRTs->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ShowNote();
    connect(ui_->BbClose, &QPushButton::clicked, this, &QDialog::accept);
}

TFmRT::~TFmRT() = default;

void TFmRT::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        // The note comes from tr() in NoteText, not from the form, so retranslateUi does not renew
        // it.
        ShowNote();
    }
    QDialog::changeEvent(event);
}

void TFmRT::ShowNote() {
    // The table lined up by the width the memo's font gives each text.
    const QFontMetricsF metrics(ui_->MmTypicalRTs->font());
    const TAlignedNote note = AlignNoteTable(
        NoteText(), [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    // A tab stop of zero leaves the memo's tab distance as it is.
    if (note.TabStop > 0) ui_->MmTypicalRTs->setTabStopDistance(note.TabStop);
    ui_->MmTypicalRTs->setPlainText(note.Text);
}

QString TFmRT::NoteText() {
    return tr("Reverberation Times\n"
              "\n"
              "If you do not know the reverberation time of \n"
              "the room or can not calculate it then you \n"
              "could estimate it from the table below.  Of\n"
              "course you should be aware that this will \n"
              "introduce  inaccuracy into your estimation of  \n"
              "the room sound level as these values \n"
              "are indicative only.  If possible measure or  \n"
              "calculate the RT\n"
              "\n"
              "Room Type                  T (s)\n"
              "Living room                 0.5\n"
              "Bedroom                     0.3\n"
              "Hotel Guestroom             0.4\n"
              "Office  (acoustic tiles)    0.4\n"
              "Office  (hard ceiling)      0.7\n"
              "Lecture Theatre             1.0\n"
              "Convention Hall             1.5");
}

} // namespace sorvo
