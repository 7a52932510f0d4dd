/*
 * Plays the chosen sound either unchanged or filtered by the last result, through one engine that
 * is handed to the output device. A click sets the engine's filter and ListeningToReceiver, then
 * StartPlayback loads a wave file, a clip or the line input and starts the output. Playing lives
 * in the shared settings, and the button images are worked out from it on demand. Engine and
 * devices may be null until an accessor makes them, so stopping tests the pointers directly.
 */
#include "listeningcontroller.h"

#include "audiosourcedialog.h"
#include "listeningfilter.h"
#include "mainservices.h"
#include "programname.h"
#include "receiverdialog.h"
#include "soundcardmodule.h"
#include "wavesource.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace sorvo {

namespace {

bool IsFloor(int kind) {
    return kind >= 7 && kind <= 9;
}

// The busy cursor while a source is read and filtered.
class BusyCursor {
public:
    BusyCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    // Override cursors stack in Qt, so each set needs exactly one restore; a copy would restore
    // twice.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The size is settled first because the offset comes from the dialog's rect: one of 400 by 300
// goes about 200 left of and 150 above the parent's centre.
void CentreOn(QWidget& dialog, const QWidget* parent) {
    if (parent == nullptr) return;
    dialog.adjustSize();
    const QPoint centre = parent->mapToGlobal(parent->rect().center());
    dialog.move(centre - dialog.rect().center());
}

} // namespace

TListeningController::TListeningController(TAudioSettings& settings,
                                           std::unique_ptr<TAudioOutput> output,
                                           std::unique_ptr<TAudioInput> input, QObject* parent)
    : QObject(parent), s_(settings), output_(std::move(output)), input_(std::move(input)) {
    // A pointer left null here would make Output() and Input() look up the real sound card later.
    if (!output_) output_ = std::make_unique<TNullAudioOutput>();
    if (!input_) input_ = std::make_unique<TNullAudioInput>();
    ShowMessagesInBoxes();
}

TListeningController::TListeningController(TAudioSettings& settings, QObject* parent)
    : QObject(parent), s_(settings) {
    ShowMessagesInBoxes();
}

void TListeningController::ShowMessagesInBoxes() {
    ShowMessage = [this](const QString& text) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QMessageBox::warning(dialogParent_, ProgramName(), text);
    };
}

// The input stops first because its callback writes into the engine. Playing stays as it is, so an
// owner that goes on using the settings calls StopPlayback beforehand.
TListeningController::~TListeningController() {
    if (input_) input_->Stop();
    if (output_) output_->Stop();
    if (engine_) engine_->Stop();
}

TListeningEngine& TListeningController::Engine() {
    if (!engine_) engine_ = std::make_unique<TListeningEngine>(s_);
    return *engine_;
}

TAudioOutput& TListeningController::Output() {
    // The sound card's module loads here, at the first listen.
    if (!output_) output_ = MakeAudioOutput();
    return *output_;
}

TAudioInput& TListeningController::Input() {
    if (!input_) input_ = MakeAudioInput();
    return *input_;
}

// Only stores: a receiver sound already playing keeps its old filter, while the kind counts at
// once for the source button's image.
void TListeningController::SetResult(const spectrum& resultSpectrum, int constructionKind) {
    result_ = resultSpectrum;
    constructionKind_ = constructionKind;
}

void TListeningController::SetDialogParent(QWidget* parent) {
    dialogParent_ = parent;
}

TFormAudioSource& TListeningController::SourceDialog() {
    // Owned here, not by the parent window, which may go first.
    if (!sourceDialog_) sourceDialog_ = std::make_unique<TFormAudioSource>();
    return *sourceDialog_;
}

TFmreceiverProperties& TListeningController::ReceiverDialog() {
    if (!receiverDialog_) receiverDialog_ = std::make_unique<TFmreceiverProperties>();
    return *receiverDialog_;
}

// Pressed only while the source itself is heard: kind 8 then gives image 5 and kind 3 image 1.
// While the receiver plays they give 4 and 0.
int TListeningController::SourceButtonImage() const {
    const bool pressed = s_.Playing && !s_.ListeningToReceiver;
    if (IsFloor(constructionKind_)) return pressed ? 5 : 4;
    return pressed ? 1 : 0;
}

int TListeningController::ReceiverButtonImage() const {
    return s_.Playing && s_.ListeningToReceiver ? 6 : 7;
}

void TListeningController::SourceButtonMouseUp(Qt::MouseButton button, QWidget* parent) {
    if (button == Qt::LeftButton) SourceButtonClicked();
    if (button == Qt::RightButton) SetSourceProperties(parent);
}

void TListeningController::ReceiverButtonMouseUp(Qt::MouseButton button, QWidget* parent) {
    if (button == Qt::LeftButton) ReceiverButtonClicked();
    if (button == Qt::RightButton) SetReceiveProperties(parent);
}

QString TListeningController::SourceButtonHint() {
    return tr("left click to hear the source, right click for properties");
}

QString TListeningController::ReceiverButtonHint() {
    return tr("left click to hear the receive room, right click for properties");
}

void TListeningController::SourceButtonClicked() {
    if (s_.Playing && !s_.ListeningToReceiver) {
        StopPlayback();
        return;
    }
    StopPlayback();
    // The source as it is: no filter and no gain. The user's OutputGain stays as it was.
    Engine().SetFilter(spectrum{}, 1, true);
    s_.ListeningToReceiver = false;
    StartPlayback();
}

void TListeningController::ReceiverButtonClicked() {
    if (s_.Playing && s_.ListeningToReceiver) {
        StopPlayback();
        return;
    }
    // No stop comes before this: a playing source goes over to the filtered sound, and
    // StartPlayback loads the samples again.
    Engine().SetFilter(ReceiverBandGains(result_, constructionKind_), s_.OutputGain, false);
    s_.ListeningToReceiver = true;
    StartPlayback();
}

// May be called when nothing runs: no engine or device is created for a stop, and the signal comes
// only if something was playing.
void TListeningController::StopPlayback() {
    const bool was = s_.Playing;
    s_.Playing = false;
    if (engine_) engine_->Stop();
    if (output_) output_->Stop();
    if (input_) input_->Stop();
    if (was) emit PlaybackChanged();
}

// Rewrites the shared settings, so the choice of white noise outlasts this start. An empty message
// makes the change silently.
void TListeningController::FallBackToWhiteNoise(const QString& message) {
    if (!message.isEmpty() && ShowMessage) ShowMessage(message);
    s_.ListenMode = ListenClip;
    s_.AudioSource = SourceWhiteNoise;
    s_.Channels = 1;
    s_.SampleRate = kListenSampleRate;
    s_.BitsPerSample = 16;
}

bool TListeningController::LoadSource() {
    const TChosenSource chosen = ChooseSource(s_, constructionKind_);
    if (chosen.Kind == TSourceChoice::LineInput) {
        // The engine must exist before the input starts, since the callback uses engine_ without
        // the accessor that would create it.
        Engine().StartLive();
        QString error;
        if (Input().Start([this](std::span<const std::int16_t> s) { engine_->AppendInput(s); },
                          error))
            return true;
        if (ShowMessage) ShowMessage(error);
        return false;
    }
    // Switching to the receiver stops nothing, so an input still running from an earlier live
    // start ends here.
    if (input_) input_->Stop();
    BusyCursor busy;
    TWaveLoad load;
    std::uint8_t mode = ListenClip;
    if (chosen.Kind == TSourceChoice::WaveFile) {
        if (s_.WaveFileName.isEmpty()) {
            FallBackToWhiteNoise(QString());
        } else {
            load = LoadWaveFile(s_.WaveFileName);
            mode = ListenWaveFile;
            if (!load.Ok()) {
                FallBackToWhiteNoise(load.Message);
                s_.WaveFileName.clear();
            } else if (!load.Message.isEmpty() && ShowMessage) {
                ShowMessage(load.Message); // cut to the buffer
            }
        }
        // After a file that failed, the clip takes its place and the mode goes back with it, so
        // the engine is not told that it holds a wave file.
        if (!load.Ok()) {
            load = LoadSourceClip("WHITE_NOISE");
            mode = ListenClip;
        }
    } else {
        load = LoadSourceClip(chosen.ClipName);
    }
    if (!load.Ok()) {
        if (ShowMessage) ShowMessage(load.Message);
        return false;
    }
    Engine().SetSource(load.Wave.Samples, load.Wave.Channels, mode);
    return true;
}

void TListeningController::StartPlayback() {
    if (!LoadSource()) {
        // StopPlayback emits only when something was playing; the extra signal lets the buttons
        // show a failed first start too.
        StopPlayback();
        emit PlaybackChanged();
        return;
    }
    QString error;
    // Channels is read after LoadSource, whose fallback may have set it to 1.
    if (!Output().Start(Engine(), s_.Channels, error)) {
        if (ShowMessage) ShowMessage(error);
        StopPlayback();
        emit PlaybackChanged();
        return;
    }
    s_.Playing = true;
    emit PlaybackChanged();
}

// Playback stops before the dialog gets the settings and is not resumed on closing. A null parent
// keeps the one set earlier.
bool TListeningController::SetSourceProperties(QWidget* parent) {
    StopPlayback();
    if (parent) SetDialogParent(parent);
    TFormAudioSource& dialog = SourceDialog();
    CentreOn(dialog, dialogParent_);
    return dialog.Edit(s_) == QDialog::Accepted;
}

bool TListeningController::SetReceiveProperties(QWidget* parent) {
    StopPlayback();
    if (parent) SetDialogParent(parent);
    TFmreceiverProperties& dialog = ReceiverDialog();
    CentreOn(dialog, dialogParent_);
    return dialog.Edit(s_) == QDialog::Accepted;
}

} // namespace sorvo
