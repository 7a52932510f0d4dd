// Sound sources read from WAV data: the built-in clips and the user's files. Everything
// is delivered as interleaved 16-bit samples at 44.1 kHz, one or two channels.
// libsndfile reads them; it is loaded at the first read, and when it cannot be, every read
// fails with a message that names it.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace sorvo {

struct TWaveData {
    std::vector<std::int16_t> Samples; // interleaved
    int Channels = 1;
    int SampleRate = 44100;
    int BitsPerSample = 16;
    std::int64_t Frames() const {
        return Channels > 0 ? static_cast<std::int64_t>(Samples.size()) / Channels : 0;
    }
};

enum class TWaveStatus {
    Ok,
    Unreadable,    // not a sound file libsndfile can open
    Refused,       // below 16000 Hz or below 16 bits
    Unconvertible, // an encoding or channel count that is not converted
    TooShort,      // less than one filter block
};

struct TWaveLoad {
    TWaveStatus Status = TWaveStatus::Unreadable;
    // For the user: why the file was not accepted, or that it was cut (Status Ok).
    QString Message;
    bool Truncated = false;
    bool Converted = false;
    int FileSampleRate = 0;
    int FileBitsPerSample = 0;
    int FileChannels = 0;
    TWaveData Wave;
    bool Ok() const { return Status == TWaveStatus::Ok; }
};

// Reads a sound file whole (up to 20 s; a longer one is cut with a message). Accepted:
// 16000 Hz or more; 16-, 24- or 32-bit PCM or float; one or two channels. Any other rate
// is resampled to 44.1 kHz and any other sample format converted to 16 bits.
TWaveLoad LoadWaveFile(const QString& path);
// The same from bytes in memory; `name` stands for the file in messages.
TWaveLoad LoadWaveBytes(const QByteArray& bytes, const QString& name);
// A built-in clip by its resource name (PINK_NOISE, WHITE_NOISE, RAIN_NOISE, SPEECH,
// TAPPING_NOISE).
TWaveLoad LoadSourceClip(const char* name);

// Why the libsndfile of that file name cannot read sounds (it does not load, or lacks a
// function the reading uses), naming the file; empty when it can. The reads above use the
// system's libsndfile, loaded at the first of them.
QString SoundFileLibraryProblem(const QString& fileName);

// Band-limited resampling (windowed sinc) of interleaved frames from rateIn to rateOut,
// `outFrames` frames out.
std::vector<double> ResampleFrames(const std::vector<double>& in, int channels, int rateIn,
                                   int rateOut, std::int64_t outFrames);

// Breaks a message into lines of at most `width` characters at blanks.
QString WrapMessage(const QString& text, int width = 80);

} // namespace sorvo
