// The PDF dialog of the main report.
#pragma once

#include "pdfnamedialog.h"

#include <memory>

namespace sorvo {

namespace Ui {
class TPDFDialog;
}

class TPDFDialog : public TPdfNameDialog {
    Q_OBJECT
public:
    explicit TPDFDialog(QWidget* parent = nullptr);
    ~TPDFDialog() override;

    // Shows the dialog modally with `pdfName`; browsing starts from the project's name; the
    // name field's label is the report texts' file-name label.
    static TPdfDialogChoice Ask(QWidget* parent, const QString& pdfName, const QString& projectName,
                                const QString& fileNameLabel);
    void SetFileNameLabel(const QString& label);

private:
    std::unique_ptr<Ui::TPDFDialog> ui_;
};

} // namespace sorvo
