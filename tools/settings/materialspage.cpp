/*
 * Connects three buttons to the program's hooks and labels them from the context. It never raises
 * changed, so using a button does not enable Apply.
 */
#include "materialspage.h"
#include "uitexts_settings.h"
#include "uitexts_shared.h"

#include "ui_materialspage.h"

#include <QLabel>
#include <QToolButton>

namespace sorvo {

TMaterialsPage::TMaterialsPage(const TSettingsDialogHooks& hooks, QWidget* parent)
    : TSettingsDialogPage(parent), hooks_(hooks), ui_(std::make_unique<Ui::TMaterialsPage>()) {
    ui_->setupUi(this);
    const struct {
        QToolButton* button;
        const std::function<void()>* hook;
    } buttons[] = {
        {ui_->SBOpenMaterialsEditor, &hooks_.OpenMaterialsEditor},
        {ui_->SBMaterialsUserLists, &hooks_.OpenUserListLocations},
        {ui_->SBRegionSettings, &hooks_.OpenRegionSettings},
    };
    for (const auto& b : buttons) {
        const std::function<void()>* hook = b.hook;
        // Checked once, at construction: a hook filled in later would leave its button disabled.
        b.button->setEnabled(static_cast<bool>(*hook));
        // The lambda copies the pointer, not b, because the local array is gone by the time of a
        // click. The pointer leads into the hooks object the page refers to, which must therefore
        // outlive the page.
        connect(b.button, &QToolButton::clicked, this, [hook] {
            if (*hook) (*hook)();
        });
    }
}

TMaterialsPage::~TMaterialsPage() = default;

void TMaterialsPage::ShowContext() {
    const TUiTexts& T = Context().Texts;
    ui_->GBMaterialsEditor->setTitle(T.Shared->TxtMaterials + QStringLiteral(" ") +
                                     T.Settings->TxtFiles);
    ui_->LBAdjustUserListFileLocations->setText(T.Shared->TxtAdjustUserListFileLocations +
                                                QStringLiteral(":"));
    ui_->LBRegionSettings->setText(T.Shared->TxtAdjustRegionSettings + QStringLiteral(":"));
}

void TMaterialsPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
