// Sound output and input as two small interfaces: the program uses the sound card through
// Qt Multimedia where there is one (the module of soundcardmodule.h), the missing devices
// where there is none, and the null devices in tests, which pull and feed samples by hand.
#pragma once

#include "listeningengine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace sorvo {

// Plays interleaved 16-bit samples at 44.1 kHz, pulling them from a provider.
class TAudioOutput {
public:
    virtual ~TAudioOutput() = default;
    // Starts pulling from `provider`; when already running with that channel count it goes
    // on with the new material. On failure `error` says why.
    virtual bool Start(TSampleProvider& provider, int channels, QString& error) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// Records one channel of 16-bit samples at 44.1 kHz and hands them over as they come.
class TAudioInput {
public:
    using TDeliver = std::function<void(std::span<const std::int16_t>)>;
    virtual ~TAudioInput() = default;
    virtual bool Start(TDeliver deliver, QString& error) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

// No sound card: accepts every start and plays nothing. `Pull` reads as a sink would.
class TNullAudioOutput : public TAudioOutput {
public:
    bool Start(TSampleProvider& provider, int channels, QString& error) override;
    void Stop() override;
    bool IsActive() const override { return provider_ != nullptr; }
    int Channels() const { return channels_; }
    // Reads `out` from the provider while active; silence otherwise.
    void Pull(std::span<std::int16_t> out);

private:
    TSampleProvider* provider_ = nullptr;
    int channels_ = 1;
};

// No line input: starts and delivers nothing. `Feed` hands samples over as a card would.
class TNullAudioInput : public TAudioInput {
public:
    bool Start(TDeliver deliver, QString& error) override;
    void Stop() override { deliver_ = nullptr; }
    bool IsActive() const override { return static_cast<bool>(deliver_); }
    void Feed(std::span<const std::int16_t> samples);

private:
    TDeliver deliver_;
};

// The machine has no sound output: every start fails and says so, so nothing pretends to
// play. `why` replaces the message (the sound module could not be loaded).
class TMissingAudioOutput : public TAudioOutput {
public:
    explicit TMissingAudioOutput(QString why = {}) : why_(std::move(why)) {}
    bool Start(TSampleProvider& provider, int channels, QString& error) override;
    void Stop() override {}
    bool IsActive() const override { return false; }

private:
    QString why_;
};

// The machine has no sound input: the line input cannot start and says so.
class TMissingAudioInput : public TAudioInput {
public:
    explicit TMissingAudioInput(QString why = {}) : why_(std::move(why)) {}
    bool Start(TDeliver deliver, QString& error) override;
    void Stop() override {}
    bool IsActive() const override { return false; }

private:
    QString why_;
};

} // namespace sorvo
