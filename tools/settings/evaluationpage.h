// The Evaluation page: the rating standard and the frequency ranges of C and Ctr and of CI.
#pragma once

#include "settingsdialogpage.h"

#include <memory>

namespace Ui {
class TEvaluationPage;
}

namespace sorvo {

class TRadioGroup;

class TEvaluationPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TEvaluationPage(QWidget* parent = nullptr);
    ~TEvaluationPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;

private:
    std::unique_ptr<Ui::TEvaluationPage> ui_;
    TRadioGroup* standard_ = nullptr;
    TRadioGroup* cRange_ = nullptr;
    TRadioGroup* ciRange_ = nullptr;
};

} // namespace sorvo
