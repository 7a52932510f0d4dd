/*
 * Plays and records 16-bit sound through Qt's sink and source, with a small QIODevice on each side
 * between Qt and the caller. For playback the sink pulls bytes from TProviderDevice, which asks
 * the current provider for samples. For recording, bytes that the source announces go through
 * TInputDevice, which joins them into samples for the deliver function. Each of these devices
 * guards its callback with a mutex, so the callback can be swapped while sound is running. Start()
 * returns false with a translated message on failure, and Stop() may be called at any time, also
 * twice.
 */
#include "qtaudio.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace sorvo {

namespace {

QAudioFormat PlayerFormat(int channels) {
    QAudioFormat f;
    f.setSampleRate(kListenSampleRate);
    f.setChannelCount(channels);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

} // namespace

void TProviderDevice::SetProvider(TSampleProvider* provider, int channels) {
    // Waits for a read in progress, so once this returns the previous provider is no longer
    // called. The provider is not owned and must outlive its use here.
    std::lock_guard guard(lock_);
    provider_ = provider;
    // At least 1, because readData() divides by the frame size.
    channels_ = std::max(1, channels);
}

qint64 TProviderDevice::bytesAvailable() const {
    // An endless stream: silence when nothing plays.
    std::lock_guard guard(lock_);
    return qint64{1} << 20;
}

qint64 TProviderDevice::readData(char* data, qint64 maxSize) {
    std::lock_guard guard(lock_);
    const qint64 frameBytes = 2 * qint64{channels_};
    // Rounds down to whole frames: with 2 channels a frame is 4 bytes, so a request for 1030 bytes
    // gives 257 frames, or 1028 bytes.
    const qint64 frames = maxSize / frameBytes;
    if (frames <= 0) return 0;
    scratch_.resize(static_cast<size_t>(frames * channels_));
    if (provider_ != nullptr)
        provider_->ReadSamples(scratch_);
    else
        std::fill(scratch_.begin(), scratch_.end(), std::int16_t{0});
    const qint64 bytes = frames * frameBytes;
    std::memcpy(data, scratch_.data(), static_cast<size_t>(bytes));
    return bytes;
}

void TInputDevice::SetDeliver(TAudioInput::TDeliver deliver) {
    std::lock_guard guard(lock_);
    deliver_ = std::move(deliver);
    // A leftover byte from an earlier recording would shift every later sample by one byte.
    pending_.clear();
}

void TInputDevice::Append(const char* data, qint64 size) {
    // Calls writeData() directly, since QIODevice::write() would need the device to be open, and
    // TQtAudioInput never opens it.
    writeData(data, size);
}

qint64 TInputDevice::writeData(const char* data, qint64 size) {
    std::lock_guard guard(lock_);
    pending_.append(data, size);
    const qsizetype whole = pending_.size() / 2;
    // Runs under the lock, so the deliver function must not call SetDeliver() or Stop() itself:
    // the mutex is not recursive.
    if (whole > 0 && deliver_) {
        std::vector<std::int16_t> samples(static_cast<size_t>(whole));
        std::memcpy(samples.data(), pending_.constData(), static_cast<size_t>(whole) * 2);
        deliver_(samples);
    }
    // Keeps an odd last byte for the next call: of 5 bytes, 4 go out as two samples and 1 waits.
    // Without a deliver function the whole samples are dropped.
    pending_.remove(0, whole * 2);
    return size;
}

QAudioDevice FindAudioOutput(const QByteArray& id) {
    if (id.isEmpty()) return QMediaDevices::defaultAudioOutput();
    for (const QAudioDevice& d : QMediaDevices::audioOutputs())
        if (d.id() == id) return d;
    // An unknown id does not fall back to the default; Start() reports the null device as an
    // error.
    return {};
}

QAudioDevice FindAudioInput(const QByteArray& id) {
    if (id.isEmpty()) return QMediaDevices::defaultAudioInput();
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        if (d.id() == id) return d;
    return {};
}

TQtAudioOutput::TQtAudioOutput(QByteArray deviceId) : deviceId_(std::move(deviceId)) {}

TQtAudioOutput::~TQtAudioOutput() {
    Stop();
}

bool TQtAudioOutput::Start(TSampleProvider& provider, int channels, QString& error) {
    error.clear();
    // A running sink with the same channel count is kept and only its provider changes.
    if (sink_ && channels == channels_ && sink_->state() != QAudio::StoppedState) {
        device_.SetProvider(&provider, channels);
        return true;
    }
    Stop();
    const QAudioDevice device = FindAudioOutput(deviceId_);
    if (device.isNull()) {
        error = QCoreApplication::translate("TListening", "No sound output is available.");
        return false;
    }
    const QAudioFormat format = PlayerFormat(channels);
    if (!device.isFormatSupported(format)) {
        error = QCoreApplication::translate("TListening",
                                            "The sound output cannot play 44100 Hz, 16 bits.");
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(device, format);
    // Five buffers of 100 ms.
    sink_->setBufferSize(5 * 2 * channels * kListenSampleRate * kPlayerBufferMs / 1000);
    // Set before start(), as the sink may read at once.
    device_.SetProvider(&provider, channels);
    if (!device_.isOpen()) device_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sink_->start(&device_);
    if (sink_->error() != QAudio::NoError) {
        error = QCoreApplication::translate("TListening", "The sound output could not be started.");
        Stop();
        return false;
    }
    channels_ = channels;
    return true;
}

void TQtAudioOutput::Stop() {
    // Detached first, so any read before the sink stops gets silence.
    device_.SetProvider(nullptr, 1);
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    channels_ = 0;
}

bool TQtAudioOutput::IsActive() const {
    return sink_ && sink_->state() != QAudio::StoppedState;
}

TQtAudioInput::TQtAudioInput(QByteArray deviceId) : deviceId_(std::move(deviceId)) {}

TQtAudioInput::~TQtAudioInput() {
    Stop();
}

bool TQtAudioInput::Start(TDeliver deliver, QString& error) {
    error.clear();
    Stop();
    const QAudioDevice device = FindAudioInput(deviceId_);
    if (device.isNull()) {
        error = QCoreApplication::translate("TListening", "No sound input is available.");
        return false;
    }
    const QAudioFormat format = PlayerFormat(1);
    if (!device.isFormatSupported(format)) {
        error = QCoreApplication::translate(
            "TListening", "The sound input cannot record 44100 Hz, 16 bits, mono.");
        return false;
    }
    source_ = std::make_unique<QAudioSource>(device, format);
    // Half a second of mono: 5 * 2 * 44100 * 100 / 1000 = 44100 bytes.
    source_->setBufferSize(5 * 2 * kListenSampleRate * kPlayerBufferMs / 1000);
    device_.SetDeliver(std::move(deliver));
    // The source's own device, read whenever it has data: every sample arrives.
    QIODevice* from = source_->start();
    if (from == nullptr || source_->error() != QAudio::NoError) {
        error = QCoreApplication::translate("TListening", "The sound input could not be started.");
        Stop();
        return false;
    }
    // The source is the connection's context, so destroying it in Stop() also ends the calls to
    // this lambda.
    QObject::connect(from, &QIODevice::readyRead, source_.get(), [this, from] {
        const QByteArray bytes = from->readAll();
        device_.Append(bytes.constData(), bytes.size());
    });
    return true;
}

void TQtAudioInput::Stop() {
    if (source_) {
        source_->stop();
        source_.reset();
    }
    device_.SetDeliver(nullptr);
}

bool TQtAudioInput::IsActive() const {
    return source_ && source_->state() != QAudio::StoppedState;
}

std::unique_ptr<TAudioOutput> MakeQtAudioOutput() {
    if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    // No id is passed, so Start() looks up the default again whenever it makes a sink.
    return std::make_unique<TQtAudioOutput>();
}

std::unique_ptr<TAudioInput> MakeQtAudioInput() {
    if (QMediaDevices::defaultAudioInput().isNull()) return nullptr;
    return std::make_unique<TQtAudioInput>();
}

} // namespace sorvo
