/*
 * Lets the user choose the sound source, gain and ramp-up time for listening, and moves them
 * between the settings and the radio buttons. Edit() turns the settings into item numbers, shows
 * them, and after an accepted dialog turns the buttons back into settings. The WAV file's name and
 * folder have no control of their own, so the dialog carries them in two members between
 * SetChoice() and Choice(). A picked file is loaded as a check before its name is kept.
 */
#include "audiosourcedialog.h"

#include "mainservices.h"
#include "programname.h"
#include "ui_audiosourcedialog.h"
#include "wavesource.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace sorvo {

// A source or impact value beyond the last known one becomes -1, so no button is looked up for a
// number that has none.
TAudioSourceChoice AudioSourceChoiceFromSettings(const TAudioSettings& s) {
    TAudioSourceChoice c;
    c.GainItem = GainItemFromFactor(s.OutputGain);
    c.RampItem = RampItemFromTime(s.RampUpTime);
    c.SourceItem = s.AudioSource <= SourceLineInput ? s.AudioSource : -1;
    c.ImpactItem = s.ImpactSource <= ImpactRain ? s.ImpactSource : -1;
    c.WaveFileName = s.WaveFileName;
    c.WaveFolder = s.WaveFolder;
    return c;
}

// Item numbers are tested before they are narrowed to a byte, since -1 would turn into 255. The
// gain and ramp conversions are handed the present value to keep when their list has no item.
void ApplyAudioSourceChoice(const TAudioSourceChoice& c, TAudioSettings& s) {
    s.WaveFileName = c.WaveFileName;
    s.WaveFolder = c.WaveFolder;
    if (c.SourceItem >= 0 && c.SourceItem <= SourceLineInput) {
        s.AudioSource = static_cast<std::uint8_t>(c.SourceItem);
        // The wave file source needs a file: item SourceWaveFile with an empty name, as after a
        // cancelled first pick, is stored as white noise.
        if (c.SourceItem == SourceWaveFile && c.WaveFileName.isEmpty())
            s.AudioSource = SourceWhiteNoise;
    }
    if (c.ImpactItem == ImpactTappingMachine || c.ImpactItem == ImpactRain)
        s.ImpactSource = static_cast<std::uint8_t>(c.ImpactItem);
    s.OutputGain = GainFactorFromItem(c.GainItem, s.OutputGain);
    s.RampUpTime = RampTimeFromItem(c.RampItem, s.RampUpTime);
}

// Accepted() looks at FileName alone, so it is filled only after the file has loaded. Folder is
// filled in any case, which lets the next file dialog open where the user last looked, even after
// a refusal.
TWaveFilePick CheckPickedWaveFile(const QString& path) {
    TWaveFilePick p;
    const QFileInfo info(path);
    p.Folder = info.absolutePath();
    if (!info.exists()) {
        p.Message = path + QCoreApplication::translate("TFormAudioSource", "  Error opening file.");
        return p;
    }
    const TWaveLoad load = LoadWaveFile(path);
    if (!load.Ok()) {
        p.Message = load.Message;
        return p;
    }
    p.FileName = info.absoluteFilePath();
    p.Message = load.Message; // a note that the file is cut, if it is
    return p;
}

TFormAudioSource::TFormAudioSource(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFormAudioSource>()) {
    ui_->setupUi(this);
    ui_->RGImpactSource->setVisible(false); // chosen in the settings dialog
    connect(ui_->RbOtherWaveFile, &QRadioButton::clicked, this,
            &TFormAudioSource::OtherWaveFileClicked);
    connect(ui_->BbClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both hooks are ordinary members set to the real dialogs here; a replacement must be assigned
    // after construction.
    PickFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder,
                                            tr("Wave files (*.wav);;All files (*)"));
    };
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, ProgramName(), text); };
}

TFormAudioSource::~TFormAudioSource() = default;

// A button's place in its array is its item number, and Choice() has to list the buttons in the
// same order: RbOtherWaveFile is item 3 in both.
void TFormAudioSource::SetChoice(const TAudioSourceChoice& c) {
    const std::array<QRadioButton*, 5> sources = {
        ui_->RbWhiteNoise, ui_->RbPinkNoise, ui_->RbSpeech, ui_->RbOtherWaveFile, ui_->RbMicLineIn};
    const std::array<QRadioButton*, 2> impacts = {ui_->RbTappingMachine, ui_->RbRainNoise};
    const std::array<QRadioButton*, 5> gains = {ui_->RbGain0, ui_->RbGain10, ui_->RbGain20,
                                                ui_->RbGain30, ui_->RbGain40};
    const std::array<QRadioButton*, 3> ramps = {ui_->RbRamp0, ui_->RbRamp1, ui_->RbRamp3};
    auto select = [](auto& list, int item) {
        // An item outside the list, such as -1, checks nothing.
        if (item < 0 || item >= static_cast<int>(list.size())) return;
        QRadioButton* b = list[static_cast<size_t>(item)];
        const QSignalBlocker block(b);
        b->setChecked(true);
    };
    select(sources, c.SourceItem);
    select(impacts, c.ImpactItem);
    select(gains, c.GainItem);
    select(ramps, c.RampItem);
    waveFileName_ = c.WaveFileName;
    waveFolder_ = c.WaveFolder;
}

// Gives the position of the first checked button in each list, or -1 when none is checked.
TAudioSourceChoice TFormAudioSource::Choice() const {
    auto checked = [](std::initializer_list<const QRadioButton*> list) {
        int i = 0;
        for (const QRadioButton* b : list) {
            if (b->isChecked()) return i;
            ++i;
        }
        return -1;
    };
    TAudioSourceChoice c;
    c.SourceItem = checked({ui_->RbWhiteNoise, ui_->RbPinkNoise, ui_->RbSpeech,
                            ui_->RbOtherWaveFile, ui_->RbMicLineIn});
    c.ImpactItem = checked({ui_->RbTappingMachine, ui_->RbRainNoise});
    c.GainItem =
        checked({ui_->RbGain0, ui_->RbGain10, ui_->RbGain20, ui_->RbGain30, ui_->RbGain40});
    c.RampItem = checked({ui_->RbRamp0, ui_->RbRamp1, ui_->RbRamp3});
    c.WaveFileName = waveFileName_;
    c.WaveFolder = waveFolder_;
    return c;
}

// Runs on a click even when the button is already checked, so the user can pick another file.
// Cancelling the file dialog leaves the earlier name and folder as they were.
void TFormAudioSource::OtherWaveFileClicked() {
    const QString path = PickFile ? PickFile(waveFolder_) : QString();
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TWaveFilePick pick = CheckPickedWaveFile(path);
    // The normal cursor is back before a message box can open.
    QApplication::restoreOverrideCursor();
    waveFolder_ = pick.Folder;
    // A refused file clears the earlier name as well, and the selection then moves to white noise.
    waveFileName_ = pick.FileName;
    if (!pick.Accepted()) {
        const QSignalBlocker block(ui_->RbWhiteNoise);
        ui_->RbWhiteNoise->setChecked(true);
    }
    // An accepted file can carry a message too, so this does not depend on the refusal.
    if (!pick.Message.isEmpty() && ShowMessage) ShowMessage(pick.Message);
}

// The settings are written only for an accepted result; otherwise they stay as they were.
int TFormAudioSource::Edit(TAudioSettings& s) {
    SetChoice(AudioSourceChoiceFromSettings(s));
    const int result = exec();
    if (result == QDialog::Accepted) ApplyAudioSourceChoice(Choice(), s);
    return result;
}

} // namespace sorvo
