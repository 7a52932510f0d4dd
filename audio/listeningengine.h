// The player's side of the listening: the source and output buffers, the filter, the
// positions, and the delivery of one player buffer after another. The audio sink may ask
// for samples on its own thread and the line input deliver them on another, so every
// access to the buffers, the positions and the timing goes through one lock.
#pragma once

#include "audiosettings.h"
#include "listeningfilter.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace sorvo {

// What the audio output reads from: interleaved 16-bit samples, always as many as asked.
class TSampleProvider {
public:
    virtual ~TSampleProvider() = default;
    virtual void ReadSamples(std::span<std::int16_t> out) = 0;
};

class TListeningEngine : public TSampleProvider {
public:
    explicit TListeningEngine(TAudioSettings& settings);

    // The filter of the next source: attenuations per band and the output gain factor.
    // `passThrough` plays the source unchanged (the source button), bit for bit.
    void SetFilter(const spectrum& bandGains, int outputGain, bool passThrough);

    // Starts over with a clip (mode 0) or a file (mode 1): the positions and the time go to
    // zero, the source is copied (cut to 20 s per channel) and filtered whole.
    void SetSource(std::span<const std::int16_t> samples, int channels, std::uint8_t listenMode);
    // Starts over with the line input (mode 2, one channel): the buffers are emptied and fill
    // as the input delivers.
    void StartLive();
    // The line input's samples (one channel). When the buffer cannot take them all it
    // starts over from its beginning; nothing is ever written past it.
    void AppendInput(std::span<const std::int16_t> samples);

    // One player request: fills `out` with whole player buffers taken in turn (silence
    // while the filter is not far enough ahead, or while nothing plays).
    void ReadSamples(std::span<std::int16_t> out) override;

    // Stops delivering: silence from now on.
    void Stop();

    struct TState {
        std::uint8_t ListenMode = 0;
        int Channels = 1;
        std::int64_t SourceLength = 0;
        std::int64_t FilteredPosition = 0;
        std::int64_t PlayPosition = 0;
        double ElapsedTime = 0;
        bool Active = false;
    };
    TState State() const;
    // Copies of the buffers as they stand (tests, diagnostics).
    std::vector<std::int16_t> OutputCopy() const;
    std::vector<std::int16_t> SourceCopy() const;
    const TListeningFilter& Filter() const { return filter_; }

private:
    void NextBuffer();  // one player buffer into chunk_
    void FilterAhead(); // live mode: filter what the input allows
    std::int64_t Advance(std::int64_t position);
    void ResetPositions();

    TAudioSettings& s_;
    mutable std::recursive_mutex lock_;
    TListeningFilter filter_;
    bool passThrough_ = true;
    bool active_ = false;
    int rampUpTime_ = 0;
    int bufferSamples_ = 4410;
    std::vector<std::int16_t> source_;
    std::vector<std::int16_t> output_;
    std::vector<std::int16_t> chunk_;
    size_t chunkPos_ = 0;
};

} // namespace sorvo
