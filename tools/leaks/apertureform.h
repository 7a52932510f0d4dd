// The aperture dialog: where the aperture sits in the element and, for the Mechel model, its seals
// and the absorber that fills it. It takes the leak and gives back the edited leak on OK;
// Cancel and the close box give nothing back.
#pragma once

#include "leakdialogbinding.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TApertureform;
}

namespace sorvo {

class TApertureform : public QDialog {
    Q_OBJECT
public:
    TApertureform(const TLeakageParameters& leak, TLeakDialogContext context,
                  QWidget* parent = nullptr);
    ~TApertureform() override;

    // Shows the dialog modally; the leak with the dialog's values after OK.
    static std::optional<TLeakageParameters> Edit(QWidget* parent, const TLeakageParameters& leak,
                                                  TLeakDialogContext context);

    const std::optional<TLeakageParameters>& Result() const { return binding_->Result(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TApertureform> ui_;
    TLeakDialogBinding* binding_ = nullptr;
};

} // namespace sorvo
