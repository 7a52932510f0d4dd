/*
 * Edits the language and logo through Refresh and Sync, while the two buttons work directly on a
 * settings store. That store is the one from the hooks, or the page's own when none is given. A
 * chosen colour is kept in background_, written to the store and then announced through a hook.
 */
#include "generalpage.h"

#include "radiogroup.h"
#include "settingsitems.h"
#include "settingsstorage.h"
#include "ui_generalpage.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>

namespace sorvo {

namespace {

// TColour holds red in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128,
// blue 255. Higher bits are ignored.
QColor ColourOf(TColour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColour ColourValue(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

// The page keeps a reference to the hooks, not a copy, so they must outlive it.
TGeneralPage::TGeneralPage(const TSettingsDialogHooks& hooks, QWidget* parent)
    : TSettingsDialogPage(parent), hooks_(hooks), ui_(std::make_unique<Ui::TGeneralPage>()) {
    ui_->setupUi(this);
    language_ = new TRadioGroup(ui_->LanguageRadioGroup);
    connect(language_, &TRadioGroup::activated, this, &TSettingsDialogPage::changed);
    connect(ui_->CbUseCustomLogo, &QCheckBox::clicked, this, &TSettingsDialogPage::changed);
    connect(ui_->BackgroundButton, &QPushButton::clicked, this, [this] { BackgroundClicked(); });
    connect(ui_->RestorePromptsButton, &QPushButton::clicked, this, [this] { RestoreClicked(); });
}

TGeneralPage::~TGeneralPage() = default;

const TSettingsStore& TGeneralPage::Store() const {
    return hooks_.Store != nullptr ? *hooks_.Store : ownStore_;
}

void TGeneralPage::ShowContext() {
    background_ = Context().BackgroundColour;
    ui_->RestorePromptsButton->setEnabled(RestorePromptsEnabled(Store()));
}

void TGeneralPage::Refresh(const TSettingsValues& v) {
    language_->SetItem(ItemInRange(v.LanguageIndex, kLanguageItems));
    ui_->CbUseCustomLogo->setChecked(v.UseCustomLogo);
}

void TGeneralPage::Sync(TSettingsValues& v) const {
    // Without a chosen button the language index stays as it came in.
    if (language_->Item() >= 0) v.LanguageIndex = language_->Item();
    v.UseCustomLogo = ui_->CbUseCustomLogo->isChecked();
}

void TGeneralPage::BackgroundClicked() {
    std::optional<TColour> chosen;
    if (hooks_.PickColour) {
        chosen = hooks_.PickColour(background_);
    } else {
        const QColor c = QColorDialog::getColor(ColourOf(background_), this);
        // QColorDialog returns an invalid colour on cancel, which leaves chosen empty, as a
        // cancelled hook does.
        if (c.isValid()) chosen = ColourValue(c);
    }
    // A cancelled colour dialog changes nothing.
    if (!chosen) return;
    background_ = *chosen;
    // The colour is stored before the hook runs, since the hook's listener may count on it being
    // written.
    Store().WriteBackgroundColour(background_);
    if (hooks_.BackgroundColourChanged) hooks_.BackgroundColourChanged(background_);
}

void TGeneralPage::RestoreClicked() {
    ui_->RestorePromptsButton->setEnabled(RestorePromptsEnabled(Store()));
    RestorePrompts(Store());
}

void TGeneralPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
