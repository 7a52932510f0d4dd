#include "audioio.h"

#include <QCoreApplication>

#include <algorithm>

namespace sorvo {

// Keeps only the address of `provider`, which must therefore stay alive until Stop. Another Start
// replaces the provider and the channel count.
bool TNullAudioOutput::Start(TSampleProvider& provider, int channels, QString& error) {
    error.clear();
    provider_ = &provider;
    channels_ = channels;
    return true;
}

void TNullAudioOutput::Stop() {
    provider_ = nullptr;
}

void TNullAudioOutput::Pull(std::span<std::int16_t> out) {
    if (provider_ == nullptr) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        return;
    }
    provider_->ReadSamples(out);
}

bool TNullAudioInput::Start(TDeliver deliver, QString& error) {
    error.clear();
    deliver_ = std::move(deliver);
    return true;
}

// Before Start and after Stop the callback is empty, and calling an empty std::function would
// throw.
void TNullAudioInput::Feed(std::span<const std::int16_t> samples) {
    if (deliver_) deliver_(samples);
}

bool TMissingAudioOutput::Start(TSampleProvider&, int, QString& error) {
    if (!why_.isEmpty()) {
        error = why_;
        return false;
    }
    error = QCoreApplication::translate(
        "sorvo::TListeningController",
        "No audio output is available on this computer, so the sound cannot be played.");
    return false;
}

bool TMissingAudioInput::Start(TDeliver, QString& error) {
    if (!why_.isEmpty()) {
        error = why_;
        return false;
    }
    error = QCoreApplication::translate(
        "sorvo::TListeningController",
        "No audio input is available on this computer, so the line input cannot be heard.");
    return false;
}

} // namespace sorvo
