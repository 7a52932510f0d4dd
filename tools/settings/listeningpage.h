// The Auralisation page: the sound sources of airborne and of impact constructions, the
// output gain and the listen buttons. Which source group shows follows the construction.
#pragma once

#include "settingsdialogpage.h"
#include "settingsitems.h"

#include <memory>

namespace Ui {
class TListeningPage;
}

namespace sorvo {

class TRadioGroup;

class TListeningPage : public TSettingsDialogPage {
    Q_OBJECT
public:
    explicit TListeningPage(QWidget* parent = nullptr);
    ~TListeningPage() override;

    void Refresh(const TSettingsValues& values) override;
    void Sync(TSettingsValues& values) const override;

protected:
    void RetranslateForm() override;
    void ShowContext() override;

private:
    std::unique_ptr<Ui::TListeningPage> ui_;
    TRadioGroup* source_ = nullptr;
    TRadioGroup* impact_ = nullptr;
    TRadioGroup* gain_ = nullptr;
    TListeningGroups shown_;
};

} // namespace sorvo
