// The PDF dialog of the composite report: the same choices for the composite calculation's
// file.
#pragma once

#include "pdfnamedialog.h"

#include <memory>

namespace sorvo {

namespace Ui {
class TCtlPDFDialog;
}

class TCtlPDFDialog : public TPdfNameDialog {
    Q_OBJECT
public:
    explicit TCtlPDFDialog(QWidget* parent = nullptr);
    ~TCtlPDFDialog() override;

    // Shows the dialog modally with `pdfName`; browsing starts from the calculation file's
    // name.
    static TPdfDialogChoice Ask(QWidget* parent, const QString& pdfName,
                                const QString& calculationName);

private:
    std::unique_ptr<Ui::TCtlPDFDialog> ui_;
};

} // namespace sorvo
