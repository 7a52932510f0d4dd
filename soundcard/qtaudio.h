// The sound card through Qt Multimedia: a pull-mode QAudioSink that reads the listening
// engine, and a QAudioSource that hands the line input over as it comes. These classes live
// in the sound card module (libsorvo_soundcard), which the program loads at the first listen
// (audio/soundcardmodule.h); only the module and the tests that play through a sound server
// link them.
#pragma once

#include "audioio.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QIODevice>
#include <QObject>

#include <memory>
#include <mutex>

class QAudioSink;
class QAudioSource;

namespace sorvo {

// The device the sink reads: every read is a request to the provider (which locks its
// buffers), always answered in whole frames.
class TProviderDevice : public QIODevice {
    Q_OBJECT
public:
    explicit TProviderDevice(QObject* parent = nullptr) : QIODevice(parent) {}
    void SetProvider(TSampleProvider* provider, int channels);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex lock_;
    TSampleProvider* provider_ = nullptr;
    int channels_ = 1;
    std::vector<std::int16_t> scratch_;
};

// The device the source writes: whole samples go to the deliver function.
class TInputDevice : public QIODevice {
    Q_OBJECT
public:
    explicit TInputDevice(QObject* parent = nullptr) : QIODevice(parent) {}
    void SetDeliver(TAudioInput::TDeliver deliver);
    void Append(const char* data, qint64 size);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::mutex lock_;
    TAudioInput::TDeliver deliver_;
    QByteArray pending_;
};

class TQtAudioOutput : public TAudioOutput {
public:
    // `deviceId` empty: the system's default output.
    explicit TQtAudioOutput(QByteArray deviceId = {});
    ~TQtAudioOutput() override;
    bool Start(TSampleProvider& provider, int channels, QString& error) override;
    void Stop() override;
    bool IsActive() const override;

private:
    QByteArray deviceId_;
    std::unique_ptr<QAudioSink> sink_;
    TProviderDevice device_;
    int channels_ = 0;
};

class TQtAudioInput : public TAudioInput {
public:
    explicit TQtAudioInput(QByteArray deviceId = {});
    ~TQtAudioInput() override;
    bool Start(TDeliver deliver, QString& error) override;
    void Stop() override;
    bool IsActive() const override;

private:
    QByteArray deviceId_;
    std::unique_ptr<QAudioSource> source_;
    TInputDevice device_;
};

// The output device of that id (empty: the default); a null device when there is none.
QAudioDevice FindAudioOutput(const QByteArray& id);
QAudioDevice FindAudioInput(const QByteArray& id);

// The Qt devices on the system's defaults; null when the system has none.
std::unique_ptr<TAudioOutput> MakeQtAudioOutput();
std::unique_ptr<TAudioInput> MakeQtAudioInput();

} // namespace sorvo
