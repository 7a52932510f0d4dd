/*
 * Keeps one flanking path code, path_, in step with two radio groups. Refresh splits a stored code
 * into group and item, a click joins them back into a code, and Sync writes the code out. Clicks
 * only raise changed; the stored values move when the dialog calls Sync.
 */
#include "flankingpage.h"
#include "uitexts_shared.h"

#include "flankingpicture.h"
#include "radiogroup.h"
#include "ui_flankingpage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace sorvo {

TFlankingPage::TFlankingPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TFlankingPage>()) {
    ui_->setupUi(this);
    lightweight_ = new TRadioGroup(ui_->RgFlankingLW);
    masonry_ = new TRadioGroup(ui_->RgFlankingMasonry);
    connect(lightweight_, &TRadioGroup::activated, this,
            [this](int item) { PathClicked(TFlankingGroup::Lightweight, item); });
    connect(masonry_, &TRadioGroup::activated, this,
            [this](int item) { PathClicked(TFlankingGroup::Masonry, item); });
    connect(ui_->CbShowFlanking, &QCheckBox::clicked, this, &TSettingsDialogPage::changed);
    connect(ui_->BbShow, &QPushButton::clicked, this, [this] { ShowPicture(); });
}

TFlankingPage::~TFlankingPage() = default;

void TFlankingPage::ShowContext() {
    ui_->CbShowFlanking->setText(Context().Texts.Shared->TxtShowFlankingLimit);
}

void TFlankingPage::Refresh(const TSettingsValues& v) {
    ui_->CbShowFlanking->setChecked(v.ShowFlanking);
    // A code that names no path leaves both groups without a choice and path_ at -1.
    const std::optional<TFlankingItem> item = FlankingItemOfCode(v.MainFlankingPath);
    path_ = item ? v.MainFlankingPath : -1;
    const bool masonry = item && item->Group == TFlankingGroup::Masonry;
    lightweight_->SetItem(item && !masonry ? item->Item : -1);
    masonry_->SetItem(masonry ? item->Item : -1);
    // The group of the path in front.
    ui_->PcFlankingPaths->setCurrentWidget(masonry ? ui_->TsHeavy : ui_->TsLightWeight);
}

void TFlankingPage::PathClicked(TFlankingGroup group, int item) {
    (group == TFlankingGroup::Lightweight ? masonry_ : lightweight_)->SetItem(-1);
    path_ = FlankingCodeOf(group, item);
    emit changed();
}

void TFlankingPage::ShowPicture() {
    if (path_ < 0) return;
    // One picture window, a child of the page, is made on first use and then reused. It is modal
    // through show(), which returns at once, unlike exec().
    if (picture_ == nullptr) {
        picture_ = new TFmFlankingPicture(this);
        picture_->setModal(true);
    }
    picture_->ShowPath(path_);
    picture_->show();
    picture_->raise();
}

void TFlankingPage::Sync(TSettingsValues& v) const {
    v.ShowFlanking = ui_->CbShowFlanking->isChecked();
    // With no path chosen, the stored code stays as it came in, even one the page could not show.
    if (path_ >= 0) v.MainFlankingPath = path_;
}

void TFlankingPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
