// What the two PDF name dialogs share: the PDF's file name, a browse button that starts from
// the name of the file the report belongs to, OK to make the PDF and "Save and PDF" to save
// that file under the PDF's name too. A dialog takes the names and gives back the choice;
// the caller saves and writes.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace sorvo {

struct TPdfDialogChoice {
    enum TAction : std::uint8_t { Cancel, Pdf, SaveAndPdf };
    TAction Action = Cancel;
    QString PdfName;
};

class TPdfNameDialog : public QDialog {
    Q_OBJECT
public:
    // Chooses a file for saving, starting from a proposed name; empty when cancelled.
    using TFileChooser = std::function<QString(QWidget* parent, const QString& proposed)>;

    // The PDF's name in the field; browsing starts from `sourceName` with ".pdf".
    void Prepare(const QString& pdfName, const QString& sourceName);
    TPdfDialogChoice Choice() const { return choice_; }
    void SetFileChooser(TFileChooser chooser) { chooser_ = std::move(chooser); }

protected:
    explicit TPdfNameDialog(QWidget* parent);
    // Connects the form's controls; `chooser` is the save dialog used for browsing.
    void Wire(QLineEdit* name, QToolButton* browse, QPushButton* ok, QPushButton* saveAndPdf,
              QPushButton* cancel, TFileChooser chooser);

private:
    void Finish(TPdfDialogChoice::TAction action);

    QLineEdit* name_ = nullptr;
    QString sourceName_;
    TPdfDialogChoice choice_;
    TFileChooser chooser_;
};

} // namespace sorvo
