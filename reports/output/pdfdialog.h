// The PDF dialog of the main report: the PDF's file name, a browse button, OK to make the
// PDF and "Save and PDF" to save the project under the PDF's name as well. It takes the
// names and gives back the choice; the caller saves and writes.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

namespace sorvo {

namespace Ui {
class TPDFDialog;
}

struct TPdfDialogChoice {
    enum TAction : std::uint8_t { Cancel, Pdf, SaveAndPdf };
    TAction Action = Cancel;
    QString PdfName;
};

class TPDFDialog : public QDialog {
    Q_OBJECT
public:
    // Chooses a file for saving, starting from a proposed name; empty when cancelled.
    using TFileChooser = std::function<QString(QWidget* parent, const QString& proposed)>;

    explicit TPDFDialog(QWidget* parent = nullptr);
    ~TPDFDialog() override;

    // Shows the dialog modally with `pdfName`; browsing starts from the project's name.
    static TPdfDialogChoice Ask(QWidget* parent, const QString& pdfName, const QString& projectName,
                                const QString& fileNameLabel);

    void Prepare(const QString& pdfName, const QString& projectName, const QString& fileNameLabel);
    TPdfDialogChoice Choice() const { return choice_; }
    void SetFileChooser(TFileChooser chooser) { chooser_ = std::move(chooser); }

private:
    void Browse();
    void Finish(TPdfDialogChoice::TAction action);

    std::unique_ptr<Ui::TPDFDialog> ui_;
    QString projectName_;
    TPdfDialogChoice choice_;
    TFileChooser chooser_;
};

} // namespace sorvo
