/*
 * Shows the sound source, gain and button settings, with captions and visible groups taken from
 * the context. Refresh fills all three radio groups and Sync reads all three, whether or not a
 * source group is visible. A hidden group therefore carries its stored choice through an Apply.
 */
#include "listeningpage.h"
#include "uitexts_settings.h"

#include "radiogroup.h"
#include "ui_listeningpage.h"

#include <QCheckBox>
#include <QRadioButton>

namespace sorvo {

TListeningPage::TListeningPage(QWidget* parent)
    : TSettingsDialogPage(parent), ui_(std::make_unique<Ui::TListeningPage>()) {
    ui_->setupUi(this);
    source_ = new TRadioGroup(ui_->RGAudioSource);
    impact_ = new TRadioGroup(ui_->RgImpactSource);
    gain_ = new TRadioGroup(ui_->RGAudioGain);
    for (TRadioGroup* g : {source_, impact_, gain_})
        connect(g, &TRadioGroup::activated, this, &TSettingsDialogPage::changed);
    // QCheckBox emits clicked for the user's clicks but not for setChecked, so Refresh does not
    // report a change.
    connect(ui_->CbShowAuralisationButtons, &QCheckBox::clicked, this,
            &TSettingsDialogPage::changed);
}

TListeningPage::~TListeningPage() = default;

void TListeningPage::ShowContext() {
    const TUiTexts& T = Context().Texts;
    ui_->RGAudioSource->setTitle(T.Settings->TxtSoundSource);
    // The order here fixes the meaning of AudioSource, because Sync stores the button's index:
    // speech, for example, is 2. The array needs at least kAudioSourceItems entries, as the loop
    // below indexes it up to that count.
    const QString sources[] = {T.Settings->TxtWhiteNoise, T.Settings->TxtPinkNoise,
                               T.Settings->TxtSpeech, T.Settings->TxtOtherWaveFile,
                               T.Settings->TxtMicLineIn};
    for (int i = 0; i < kAudioSourceItems; ++i) source_->Button(i)->setText(sources[i]);
    ui_->RgImpactSource->setTitle(T.Settings->TxtSoundSource);
    impact_->Button(0)->setText(T.Settings->TxtTappingMachine);
    impact_->Button(1)->setText(T.Settings->TxtRainNoise);
    ui_->RGAudioGain->setTitle(T.Settings->TxtOutputGainDB);
    // The groups shown so far go in along with the construction kind, so the outcome can depend on
    // the previous one as well.
    shown_ = ListeningGroupsFor(Context().ConstructionKind, shown_);
    ui_->RGAudioSource->setVisible(shown_.AudioSource);
    ui_->RgImpactSource->setVisible(shown_.ImpactSource);
}

void TListeningPage::Refresh(const TSettingsValues& v) {
    source_->SetItem(ItemInRange(v.AudioSource, kAudioSourceItems));
    impact_->SetItem(ItemInRange(v.ImpactSource, kImpactSourceItems));
    gain_->SetItem(GainItemFromFactor(v.OutputGain));
    ui_->CbShowAuralisationButtons->setChecked(v.ShowAuralisationButtons);
}

void TListeningPage::Sync(TSettingsValues& v) const {
    // The WAV file item chooses the file source without asking for a file.
    if (source_->Item() >= 0) v.AudioSource = static_cast<std::uint8_t>(source_->Item());
    if (impact_->Item() >= 0) v.ImpactSource = static_cast<std::uint8_t>(impact_->Item());
    // The gain is held as a factor, not as an item index, so it is converted both ways; the factor
    // passed in is handed over with the item.
    if (gain_->Item() >= 0) v.OutputGain = GainFactorFromItem(gain_->Item(), v.OutputGain);
    v.ShowAuralisationButtons = ui_->CbShowAuralisationButtons->isChecked();
}

void TListeningPage::RetranslateForm() {
    ui_->retranslateUi(this);
}

} // namespace sorvo
