/*
 * Prepares material for playback and hands it out in player buffers of fixed size, whatever size
 * the sink asks for. SetFilter comes first, because SetSource filters a clip or file whole at
 * once; live input is instead appended bit by bit and filtered as buffers are requested.
 * ReadSamples empties chunk_ and calls NextBuffer when it runs out, which copies from output_ at
 * PlayPosition. SourceLength, FilteredPosition and PlayPosition count interleaved samples, not
 * frames, and live in the shared settings record.
 */
#include "listeningengine.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {
constexpr size_t kMaxChannels = 2;
}

TListeningEngine::TListeningEngine(TAudioSettings& settings)
    : s_(settings), filter_(kListenBlockSize, kListenSampleRate) {
    // Allocated once: 20 s of two channels, and the reach of the last filter block.
    source_.reserve(kSourceCapacity * kMaxChannels);
    output_.reserve(kSourceCapacity * kMaxChannels);
}

void TListeningEngine::SetFilter(const spectrum& bandGains, int outputGain, bool passThrough) {
    std::lock_guard guard(lock_);
    filter_.SetBandGains(bandGains);
    filter_.SetOutputGain(outputGain);
    passThrough_ = passThrough;
}

// Takes no lock itself; SetSource and StartLive call it with the lock already held.
void TListeningEngine::ResetPositions() {
    s_.SourceLength = 0;
    s_.FilteredPosition = 0;
    s_.PlayPosition = 0;
    s_.ElapsedTime = 0;
    chunk_.clear();
    chunkPos_ = 0;
    // Read once per start: the dialogs may change the settings while the sink still reads.
    rampUpTime_ = std::max(0, s_.RampUpTime);
    // At least one sample per buffer, so that the loop in ReadSamples moves forward with each
    // NextBuffer.
    bufferSamples_ = std::max(1, s_.BufferSamples);
}

void TListeningEngine::SetSource(std::span<const std::int16_t> samples, int channels,
                                 std::uint8_t listenMode) {
    std::lock_guard guard(lock_);
    ResetPositions();
    channels = std::clamp(channels, 1, static_cast<int>(kMaxChannels));
    const size_t capacity = kSourceCapacity * static_cast<size_t>(channels);
    // Whole frames only.
    size_t count = std::min(samples.size(), capacity);
    // Five stereo samples, for example, are cut to four; a lone left sample would swap the
    // channels when the material repeats.
    count -= count % static_cast<size_t>(channels);
    source_.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
    // FilterWhole writes only as far as its output reaches, so the buffer must have the source's
    // length beforehand.
    output_.assign(count, 0);
    s_.ListenMode = listenMode == ListenWaveFile ? ListenWaveFile : ListenClip;
    s_.Channels = channels;
    s_.SampleRate = kListenSampleRate;
    s_.BitsPerSample = 16;
    s_.SourceLength = static_cast<std::int64_t>(count);
    if (passThrough_)
        output_ = source_;
    else
        filter_.FilterWhole(source_, channels, output_);
    s_.FilteredPosition = s_.SourceLength;
    active_ = true;
}

void TListeningEngine::StartLive() {
    std::lock_guard guard(lock_);
    ResetPositions();
    source_.assign(kSourceCapacity, 0);
    output_.assign(kSourceCapacity, 0);
    s_.ListenMode = ListenLive;
    s_.Channels = 1;
    s_.SampleRate = kListenSampleRate;
    s_.BitsPerSample = 16;
    active_ = true;
}

void TListeningEngine::AppendInput(std::span<const std::int16_t> samples) {
    std::lock_guard guard(lock_);
    if (!active_ || s_.ListenMode != ListenLive) return;
    const auto capacity = static_cast<std::int64_t>(source_.size());
    auto n = static_cast<std::int64_t>(samples.size());
    // A delivery larger than the whole buffer keeps only its newest samples.
    if (n > capacity) {
        samples = samples.last(static_cast<size_t>(capacity));
        n = capacity;
    }
    if (s_.SourceLength + n > capacity) {
        // Start over from the beginning of the buffer.
        s_.SourceLength = 0;
        s_.FilteredPosition = 0;
        s_.PlayPosition = 0;
        // The filter adds its blocks to what output_ already holds, so samples of the previous
        // pass would otherwise be mixed into the new one.
        std::fill(output_.begin(), output_.end(), std::int16_t{0});
    }
    std::copy(samples.begin(), samples.end(),
              source_.begin() + static_cast<std::ptrdiff_t>(s_.SourceLength));
    s_.SourceLength += n;
}

// Makes the half block from `position` final in output_ and returns the step to the next block. In
// the filtered case the second half of the block is written too, but stays incomplete until the
// next block adds its share.
std::int64_t TListeningEngine::Advance(std::int64_t position) {
    const int c = s_.Channels;
    if (!passThrough_) return filter_.FilterNextBlock(source_, position, c, output_);
    // Unchanged source: the half block from `position` is final at once.
    const std::int64_t half = std::int64_t{c} * kListenBlockSize / 2;
    const std::int64_t end =
        std::min<std::int64_t>(position + half, static_cast<std::int64_t>(output_.size()));
    for (std::int64_t i = position; i < end; ++i)
        output_[static_cast<size_t>(i)] = source_[static_cast<size_t>(i)];
    return half;
}

void TListeningEngine::FilterAhead() {
    const std::int64_t c = s_.Channels;
    const std::int64_t n = kListenBlockSize;
    // Filtering stays about two blocks behind the input, so no block reads beyond the samples
    // delivered. With one channel, 12288 samples and nothing filtered yet, x is 4095 and two
    // blocks run: the last covers 2048 to 6143 and FilteredPosition becomes 4096.
    const std::int64_t x = s_.SourceLength - s_.FilteredPosition - 2 * c * n - 1;
    if (x <= 0) return;
    const std::int64_t half = c * n / 2;
    const std::int64_t blocks = x / half + 1;
    for (std::int64_t b = 0; b < blocks; ++b) s_.FilteredPosition += Advance(s_.FilteredPosition);
}

void TListeningEngine::NextBuffer() {
    const std::int64_t c = s_.Channels;
    const std::int64_t b = bufferSamples_;
    const std::int64_t bc = b * c;
    // Starts as silence, which is what goes out when nothing is copied below.
    chunk_.assign(static_cast<size_t>(bc), 0);
    chunkPos_ = 0;
    if (!active_) return;

    bool deliver = false;
    if (s_.ListenMode == ListenLive) {
        // Live input has one channel. Within two player buffers of the end (beyond 873180 samples
        // at 4410 per buffer) the buffer starts over, before AppendInput would run out of room;
        // what was not yet played is dropped.
        if (kSourceCapacity - 2 * b < s_.SourceLength) {
            s_.SourceLength = 0;
            s_.FilteredPosition = 0;
            s_.PlayPosition = 0;
            std::fill(output_.begin(), output_.end(), std::int16_t{0});
        }
        FilterAhead();
        // Playback waits until the filter leads by more than half a block plus one buffer, 2048 +
        // 4410 = 6458 samples. As the filter moves in steps of 2048, the first buffer goes out
        // once FilteredPosition reaches 8192.
        const std::int64_t ahead = (kListenBlockSize / 2 + b) * c;
        if (s_.FilteredPosition - s_.PlayPosition > ahead) {
            std::copy_n(output_.begin() + static_cast<std::ptrdiff_t>(s_.PlayPosition), bc,
                        chunk_.begin());
            s_.PlayPosition += bc;
            deliver = true;
        }
    } else if (s_.SourceLength > 0) {
        // A clip or file, filtered whole: played to its end and then again, a clip from its
        // second buffer on, a file from its start.
        const std::int64_t len = s_.SourceLength;
        const std::int64_t restart = (s_.ListenMode == ListenClip && bc < len) ? bc : 0;
        std::int64_t filled = 0;
        // One buffer may span the end of the material. For a clip of 10000 samples and buffers of
        // 4410, the third buffer takes the last 1180 samples and then 3230 from position 4410.
        // `restart` is below `len`, so each pass copies at least one sample.
        while (filled < bc) {
            if (s_.PlayPosition >= len) s_.PlayPosition = restart;
            const std::int64_t take = std::min(bc - filled, len - s_.PlayPosition);
            std::copy_n(output_.begin() + static_cast<std::ptrdiff_t>(s_.PlayPosition), take,
                        chunk_.begin() + static_cast<std::ptrdiff_t>(filled));
            filled += take;
            s_.PlayPosition += take;
        }
        deliver = true;
    }

    // Ramp-up: from 1 % to full volume (40 dB) over RampUpTime, per buffer.
    if (deliver && s_.ListenMode != ListenLive && rampUpTime_ > s_.ElapsedTime) {
        // With a ramp of 1 s the volume is 0.01 at the start and 0.1 after 0.5 s. A ramp time of 0
        // never gets here, so the division is sound.
        const double volume = std::pow(10.0, 2.0 * s_.ElapsedTime / rampUpTime_ - 2.0);
        for (auto& v : chunk_) v = SaturateSample(v * volume);
    }
    // Counts samples per channel, so stereo takes the same time as mono. Live buffers that stay
    // silent count too.
    s_.ElapsedTime += static_cast<double>(b) / kListenSampleRate;
}

// What is left of chunk_ after a request stays there for the next one, so requests need not match
// the player buffer.
void TListeningEngine::ReadSamples(std::span<std::int16_t> out) {
    std::lock_guard guard(lock_);
    size_t done = 0;
    // Bounded: each buffer holds at least one sample.
    while (done < out.size()) {
        if (chunkPos_ >= chunk_.size()) {
            NextBuffer();
            if (chunk_.empty()) {
                std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(),
                          std::int16_t{0});
                return;
            }
        }
        const size_t take = std::min(out.size() - done, chunk_.size() - chunkPos_);
        std::copy_n(chunk_.begin() + static_cast<std::ptrdiff_t>(chunkPos_), take,
                    out.begin() + static_cast<std::ptrdiff_t>(done));
        chunkPos_ += take;
        done += take;
    }
}

void TListeningEngine::Stop() {
    std::lock_guard guard(lock_);
    active_ = false;
    // Drops the rest of the prepared buffer, which would otherwise still be played. The source,
    // the output and the positions stay readable.
    chunk_.clear();
    chunkPos_ = 0;
}

TListeningEngine::TState TListeningEngine::State() const {
    std::lock_guard guard(lock_);
    return {s_.ListenMode,   s_.Channels,    s_.SourceLength, s_.FilteredPosition,
            s_.PlayPosition, s_.ElapsedTime, active_};
}

// Live mode keeps the buffer at full capacity, so the copy is cut to the samples received; those
// after FilteredPosition are not final yet.
std::vector<std::int16_t> TListeningEngine::OutputCopy() const {
    std::lock_guard guard(lock_);
    return std::vector<std::int16_t>(
        output_.begin(),
        output_.begin() + static_cast<std::ptrdiff_t>(std::min<std::int64_t>(
                              s_.SourceLength, static_cast<std::int64_t>(output_.size()))));
}

std::vector<std::int16_t> TListeningEngine::SourceCopy() const {
    std::lock_guard guard(lock_);
    return std::vector<std::int16_t>(
        source_.begin(),
        source_.begin() + static_cast<std::ptrdiff_t>(std::min<std::int64_t>(
                              s_.SourceLength, static_cast<std::int64_t>(source_.size()))));
}

} // namespace sorvo
