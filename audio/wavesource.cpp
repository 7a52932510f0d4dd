/*
 * Turns sound data from a path, from memory or from a built-in resource into 44.1 kHz 16-bit
 * interleaved samples. The loaders open a handle and pass it to ReadOpened, which checks the
 * format, reads the frames and, where needed, resamples and converts them. The sound library is
 * reached through one table of function pointers, filled at first use and shared for the rest of
 * the run; its error text must be tested before a pointer is called. Failures come back as a
 * status with a wrapped message and empty samples.
 */
#include "wavesource.h"

#include "audiosettings.h"
#include "listeningfilter.h"
#include "numtext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <numbers>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace sorvo {

namespace {

QString Num(long long v) {
    return QString::fromStdString(FormatInt(v));
}

// libsndfile, loaded at the first sound read rather than linked: a start that reads no sound
// loads neither it nor its codecs. Only its header's types and constants are compiled in.
struct TSndFile {
    // decltype takes the exact signature from the header without referring to the symbol, so
    // nothing has to be linked.
    decltype(&sf_open) Open = nullptr;
    decltype(&sf_open_virtual) OpenVirtual = nullptr;
    decltype(&sf_readf_short) ReadShort = nullptr;
    decltype(&sf_readf_double) ReadDouble = nullptr;
    decltype(&sf_command) Command = nullptr;
    decltype(&sf_close) Close = nullptr;
    QString Error; // why it is not there
};

QString SndFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("sndfile.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("libsndfile.1.dylib");
#else
    return QStringLiteral("libsndfile.so.1");
#endif
}

TSndFile LoadSndFile(const QString& fileName) {
    TSndFile f;
    // Stays loaded for the rest of the run.
    QLibrary library(fileName);
    if (library.load()) {
        f.Open = reinterpret_cast<decltype(&sf_open)>(library.resolve("sf_open"));
        f.OpenVirtual =
            reinterpret_cast<decltype(&sf_open_virtual)>(library.resolve("sf_open_virtual"));
        f.ReadShort =
            reinterpret_cast<decltype(&sf_readf_short)>(library.resolve("sf_readf_short"));
        f.ReadDouble =
            reinterpret_cast<decltype(&sf_readf_double)>(library.resolve("sf_readf_double"));
        f.Command = reinterpret_cast<decltype(&sf_command)>(library.resolve("sf_command"));
        f.Close = reinterpret_cast<decltype(&sf_close)>(library.resolve("sf_close"));
        // All or nothing: a library lacking one of the functions is treated like one that is
        // missing, so callers need to test only Error.
        if (f.Open && f.OpenVirtual && f.ReadShort && f.ReadDouble && f.Command && f.Close)
            return f;
        // Clears the pointers already found, which would dangle once the library is unloaded.
        f = TSndFile{};
        library.unload();
    }
    f.Error = QCoreApplication::translate("TListening",
                                          "The sound file library %1 could not be loaded: %2")
                  .arg(fileName, library.errorString());
    return f;
}

const TSndFile& SndFile() {
    static const TSndFile library = LoadSndFile(SndFileName());
    return library;
}

// Reading from bytes in memory through libsndfile's virtual I/O.
struct TMemoryFile {
    // Borrowed, not copied: the byte array must outlive the handle that reads through it.
    const QByteArray* Bytes = nullptr;
    sf_count_t Pos = 0;
};

sf_count_t MemLength(void* user) {
    return static_cast<TMemoryFile*>(user)->Bytes->size();
}

// Any whence other than SEEK_CUR and SEEK_END counts from the start. The result is clamped to the
// data, which keeps MemRead's remaining count from going negative: in 100 bytes, -8 from the end
// gives 92 and +20 from the end gives 100.
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<TMemoryFile*>(user);
    const sf_count_t size = m->Bytes->size();
    sf_count_t to = offset;
    if (whence == SEEK_CUR) to = m->Pos + offset;
    if (whence == SEEK_END) to = size + offset;
    m->Pos = std::clamp<sf_count_t>(to, 0, size);
    return m->Pos;
}

sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<TMemoryFile*>(user);
    const sf_count_t left = m->Bytes->size() - m->Pos;
    // A read past the end is shortened, so 50 bytes asked with 30 left returns 30, and 0 at the
    // end.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    if (n > 0) std::memcpy(ptr, m->Bytes->constData() + m->Pos, static_cast<size_t>(n));
    m->Pos += n;
    return n;
}

// The virtual I/O table has a slot for writing, but handles here are opened with SFM_READ, so it
// reports nothing written.
sf_count_t MemWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t MemTell(void* user) {
    return static_cast<TMemoryFile*>(user)->Pos;
}

struct SfCloser {
    // Runs only for a non-null handle, which exists only after the library loaded, so Close is set
    // by then.
    void operator()(SNDFILE* f) const { SndFile().Close(f); }
};
using SfHandle = std::unique_ptr<SNDFILE, SfCloser>;

// Bits per sample of an encoding; 0 for one that is not plain PCM or float.
int EncodingBits(int format) {
    // The format word also holds the container and byte order; the mask leaves just the encoding.
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
        return 8;
    case SF_FORMAT_PCM_16:
        return 16;
    case SF_FORMAT_PCM_24:
        return 24;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        return 32;
    case SF_FORMAT_DOUBLE:
        return 64;
    default:
        // Zero passes ReadOpened's bit check on purpose, so that a compressed encoding is reported
        // as unconvertible and not as having too few bits.
        return 0;
    }
}

bool IsAcceptedEncoding(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return true;
    default:
        return false;
    }
}

// Takes the result by value and keeps the file's rate, channels and bits for the caller, but drops
// the samples so that a failed load carries no sound.
TWaveLoad Fail(TWaveLoad r, TWaveStatus status, const QString& message) {
    r.Status = status;
    r.Message = WrapMessage(message);
    r.Wave = TWaveData{};
    return r;
}

TWaveLoad ReadOpened(SNDFILE* file, const SF_INFO& info, const QString& name) {
    TWaveLoad r;
    r.FileSampleRate = info.samplerate;
    r.FileChannels = info.channels;
    r.FileBitsPerSample = EncodingBits(info.format);

    // This also rules out a zero or negative rate before the divisions below.
    const bool rateOk = info.samplerate >= 16000;
    const bool bitsOk = r.FileBitsPerSample >= 16 || r.FileBitsPerSample == 0;
    if (!rateOk || !bitsOk)
        return Fail(
            r, TWaveStatus::Refused,
            name + QCoreApplication::translate("TListening", " is ") + Num(info.samplerate) +
                QCoreApplication::translate("TListening", " Hz and ") + Num(r.FileBitsPerSample) +
                QCoreApplication::translate(
                    "TListening",
                    " bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is "
                    "required for input files."));
    if (!IsAcceptedEncoding(info.format) || info.channels < 1 || info.channels > 2)
        return Fail(r, TWaveStatus::Unconvertible,
                    QCoreApplication::translate("TListening", "Unable to convert audio file."));

    const int channels = info.channels;
    const int rate = info.samplerate;
    // Frames out at 44.1 kHz, and the input frames needed for at most 20 s of them.
    const sf_count_t fileFrames = info.frames;
    // Computed in double, so that frames times rate cannot overflow an integer, and cut to whole
    // frames: 48000 frames at 48 kHz give 44100.
    const std::int64_t outAll =
        static_cast<std::int64_t>(static_cast<double>(fileFrames) * kListenSampleRate / rate);
    const std::int64_t outFrames = std::min<std::int64_t>(outAll, kSourceCapacity);
    r.Truncated = outAll > kSourceCapacity;
    // The length is judged after conversion to 44.1 kHz, not in file frames: 4200 frames at 48 kHz
    // become 3858 and are too short, while 4200 at 44.1 kHz pass the 4096 the message names.
    if (outFrames < kListenBlockSize)
        return Fail(r, TWaveStatus::TooShort,
                    name + QCoreApplication::translate(
                               "TListening",
                               " is too short to play: at least 4096 samples per channel are "
                               "needed."));

    r.Wave.Channels = channels;
    r.Wave.SampleRate = kListenSampleRate;
    r.Wave.BitsPerSample = 16;
    const auto outCount = static_cast<size_t>(outFrames) * static_cast<size_t>(channels);

    if (rate == kListenSampleRate && (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        // Already in the player's format: used as it is.
        r.Wave.Samples.resize(outCount);
        // readf counts frames, not single values, so the buffer holds outFrames times channels.
        // The data may end before the header's frame count, hence the second length check and the
        // trim to what was read.
        const sf_count_t got = SndFile().ReadShort(file, r.Wave.Samples.data(), outFrames);
        if (got < kListenBlockSize)
            return Fail(r, TWaveStatus::Unreadable,
                        QCoreApplication::translate("TListening", "Unable to open file."));
        r.Wave.Samples.resize(static_cast<size_t>(got) * static_cast<size_t>(channels));
    } else {
        r.Converted = true;
        // Enough input for the resampler's reach past the last output frame.
        const std::int64_t needIn = std::min<std::int64_t>(
            fileFrames, static_cast<std::int64_t>(
                            std::ceil(static_cast<double>(outFrames) * rate / kListenSampleRate)) +
                            64 * std::max(1, rate / kListenSampleRate + 1));
        std::vector<double> in(static_cast<size_t>(needIn) * static_cast<size_t>(channels));
        // Integer samples then arrive as -1.0 to 1.0, which the factor 32768 below relies on.
        SndFile().Command(file, SFC_SET_NORM_DOUBLE, nullptr, SF_TRUE);
        const sf_count_t got = SndFile().ReadDouble(file, in.data(), needIn);
        if (got <= 0)
            return Fail(r, TWaveStatus::Unreadable,
                        QCoreApplication::translate("TListening", "Unable to open file."));
        in.resize(static_cast<size_t>(got) * static_cast<size_t>(channels));
        // At 44.1 kHz only the sample format differs, so the filter is skipped.
        std::vector<double> out =
            rate == kListenSampleRate
                ? in
                : ResampleFrames(in, channels, rate, kListenSampleRate, outFrames);
        // Cuts the extra margin frames when no resampling was done, and pads with silence when the
        // file gave fewer frames than its header promised.
        out.resize(outCount, 0.0);
        r.Wave.Samples.resize(outCount);
        // Full scale 1.0 becomes 32768, one past the largest 16-bit value, so a plain cast would
        // not do.
        for (size_t i = 0; i < outCount; ++i) r.Wave.Samples[i] = SaturateSample(out[i] * 32768.0);
    }
    r.Status = TWaveStatus::Ok;
    if (r.Truncated)
        r.Message = WrapMessage(
            name + QCoreApplication::translate(
                       "TListening", " is longer than 20 s: only its first 20 s are played."));
    return r;
}

} // namespace

TWaveLoad LoadWaveFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // With an error set the function pointers are null, so this test has to come before Open.
    if (!SndFile().Error.isEmpty())
        return Fail(TWaveLoad{}, TWaveStatus::Unreadable, SndFile().Error);
    // Only a regular file is opened: a pipe would hold the open until something writes to it,
    // and a device never ends.
    if (const QFileInfo fi(path); fi.exists() && !fi.isFile())
        return Fail(TWaveLoad{}, TWaveStatus::Unreadable,
                    QCoreApplication::translate("TListening", "Unable to open file."));
    // libsndfile expects the format field to be zero when opening for reading.
    SF_INFO info{};
    SfHandle file(SndFile().Open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file) {
        TWaveLoad r;
        return Fail(r, TWaveStatus::Unreadable,
                    QCoreApplication::translate("TListening", "Unable to open file."));
    }
    return ReadOpened(file.get(), info, name);
}

TWaveLoad LoadWaveBytes(const QByteArray& bytes, const QString& name) {
    if (!SndFile().Error.isEmpty())
        return Fail(TWaveLoad{}, TWaveStatus::Unreadable, SndFile().Error);
    // Declared before the handle so that it is destroyed after it: closing may still use the
    // callbacks and their data.
    TMemoryFile mem{&bytes, 0};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SfHandle file(SndFile().OpenVirtual(&io, SFM_READ, &info, &mem));
    if (!file) {
        TWaveLoad r;
        return Fail(r, TWaveStatus::Unreadable,
                    QCoreApplication::translate("TListening", "Unable to open file."));
    }
    return ReadOpened(file.get(), info, name);
}

QString SoundFileLibraryProblem(const QString& fileName) {
    // Loads the named library by itself and leaves the shared table that the reads use untouched.
    return LoadSndFile(fileName).Error;
}

TWaveLoad LoadSourceClip(const char* name) {
    const QString clip = QString::fromLatin1(name);
    QFile f(QStringLiteral(":/sounds/") + clip + QStringLiteral(".wav"));
    if (!f.open(QIODevice::ReadOnly)) {
        TWaveLoad r;
        return Fail(r, TWaveStatus::Unreadable,
                    QCoreApplication::translate("TListening", "Unable to open file."));
    }
    const QByteArray bytes = f.readAll();
    // The bytes may go when this returns, because the result holds its own samples.
    return LoadWaveBytes(bytes, clip);
}

// Each output frame m sits at input position m * rateIn / rateOut and is the weighted sum of the
// input frames around it, with weights taken from the tabulated filter. Output has the requested
// length even when the input is empty or a rate is not positive; it is then silent.
std::vector<double> ResampleFrames(const std::vector<double>& in, int channels, int rateIn,
                                   int rateOut, std::int64_t outFrames) {
    const auto uc = static_cast<size_t>(std::max(channels, 1));
    std::vector<double> out(static_cast<size_t>(std::max<std::int64_t>(outFrames, 0)) * uc, 0.0);
    const auto inFrames = static_cast<std::int64_t>(in.size() / uc);
    if (inFrames == 0 || rateIn <= 0 || rateOut <= 0) return out;

    // Low-pass at 95 % of the lower Nyquist frequency, sinc with 16 zero crossings each side
    // under a Blackman window; tabulated finely and read by linear interpolation.
    const double step = static_cast<double>(rateIn) / rateOut; // input frames per output frame
    // In cycles per input frame: 48000 to 44100 gives 0.5 * 0.91875 * 0.95 = 0.436, and raising
    // the rate gives 0.475.
    const double fc = 0.5 * std::min(1.0, static_cast<double>(rateOut) / rateIn) * 0.95;
    // Reach to each side in input frames: about 18.3 for a cutoff of 0.436 and 16.8 for 0.475.
    const double halfWidth = 16.0 / (2.0 * fc);
    constexpr int kRes = 512;
    // The spare entries stay zero and give the interpolation a right-hand neighbour at the
    // filter's edge.
    const auto tableLen = static_cast<size_t>(std::ceil(halfWidth * kRes)) + 2;
    std::vector<double> table(tableLen, 0.0);
    for (size_t i = 0; i < tableLen; ++i) {
        const double d = static_cast<double>(i) / kRes;
        if (d > halfWidth) break;
        const double x = 2.0 * fc * d;
        // The limit at zero is 1; the formula itself would divide zero by zero.
        const double sinc =
            d == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double u = d / halfWidth;
        // The window is 1 in the middle and 0.42 - 0.5 + 0.08 = 0 at the edge, so the filter ends
        // without a jump.
        const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * u) +
                         0.08 * std::cos(2.0 * std::numbers::pi * u);
        // The factor 2 * fc keeps the weights' sum near 1, so the level is preserved.
        table[i] = 2.0 * fc * sinc * w;
    }

    std::vector<double> acc(uc);
    for (std::int64_t m = 0; m < outFrames; ++m) {
        const double x = static_cast<double>(m) * step;
        // Only existing frames are summed and those beyond either end count as silence. At x = 100
        // with a reach of 18.3, k runs from 82 to 118.
        const auto k0 =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(x - halfWidth)));
        const auto k1 = std::min<std::int64_t>(
            inFrames - 1, static_cast<std::int64_t>(std::floor(x + halfWidth)));
        std::fill(acc.begin(), acc.end(), 0.0);
        for (std::int64_t k = k0; k <= k1; ++k) {
            // The filter is symmetric, so the distance alone picks the weight: 0.3 frames is 153.6
            // in the table, entry 153 plus 0.6 of the step to 154.
            const double t = std::fabs(x - static_cast<double>(k)) * kRes;
            const auto i = static_cast<size_t>(t);
            if (i + 1 >= tableLen) continue;
            const double frac = t - static_cast<double>(i);
            const double w = table[i] + frac * (table[i + 1] - table[i]);
            const double* frame = &in[static_cast<size_t>(k) * uc];
            for (size_t c = 0; c < uc; ++c) acc[c] += w * frame[c];
        }
        for (size_t c = 0; c < uc; ++c) out[static_cast<size_t>(m) * uc + c] = acc[c];
    }
    return out;
}

QString WrapMessage(const QString& text, int width) {
    QString result;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString& word : words) {
        // The 1 is the blank before the word: at width 10 a line of 4 takes a word of 5 but not of
        // 6. The line break replaces that blank, and a word longer than the width stays whole on
        // its own line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            result += line + QLatin1Char('\n');
            line.clear();
        } else if (!line.isEmpty()) {
            line += QLatin1Char(' ');
        }
        line += word;
    }
    return result + line;
}

} // namespace sorvo
