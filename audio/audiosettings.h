// The listening state: what plays, how loud, in which format, and where playback stands.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace sorvo {

inline constexpr int kListenSampleRate = 44100;
inline constexpr int kListenBlockSize = 4096;  // FFT points per channel
inline constexpr int kPlayerBufferMs = 100;    // one player buffer
inline constexpr int kSourceCapacity = 882000; // 20 s of one channel at 44.1 kHz
inline constexpr double kSourceCapacitySeconds = 20.0;

// How the player treats its material.
enum ListenMode : std::uint8_t { ListenClip = 0, ListenWaveFile = 1, ListenLive = 2 };

// Sources of airborne constructions and of floors and roofs.
enum AudioSourceKind : std::uint8_t {
    SourceWhiteNoise = 0,
    SourcePinkNoise = 1,
    SourceSpeech = 2,
    SourceWaveFile = 3,
    SourceLineInput = 4,
};
enum ImpactSourceKind : std::uint8_t { ImpactTappingMachine = 0, ImpactRain = 1 };

// The output gain factors and ramp-up times the dialogs offer, by item.
inline constexpr std::array<int, 5> kOutputGainFactors = {1, 3, 10, 30, 100};
inline constexpr std::array<int, 3> kRampUpTimes = {0, 1, 3};

struct TAudioSettings {
    std::uint8_t ListenMode = ListenClip;
    std::uint8_t AudioSource = SourcePinkNoise;
    std::uint8_t ImpactSource = ImpactTappingMachine;
    bool Playing = false;
    bool ListeningToReceiver = false;
    std::int32_t OutputGain = 1;
    std::int32_t SampleRate = kListenSampleRate;
    std::int32_t BitsPerSample = 16;
    std::int32_t Channels = 1;
    std::int32_t RampUpTime = 1;
    std::int32_t BufferSamples = 4410;
    std::int32_t BlockSize = kListenBlockSize;
    // Guarded by the player's lock while a playback runs (the sink may read on its own thread).
    std::int64_t SourceLength = 0;
    std::int64_t FilteredPosition = 0;
    std::int64_t PlayPosition = 0;
    double ElapsedTime = 0;
    QString WaveFileName;
    QString WaveFolder;
};

// The start values; `currentFolder` is where the file dialog first opens.
void InitAuralisation(TAudioSettings& s, const QString& currentFolder);

// Item of a factor or time in the dialogs' lists; -1 when the value is not offered.
int GainItemFromFactor(int factor);
int RampItemFromTime(int seconds);
// Factor or time of an item; an item out of range gives `fallback`.
int GainFactorFromItem(int item, int fallback);
int RampTimeFromItem(int item, int fallback);

// What a playback plays.
enum class TSourceChoice { Clip, WaveFile, LineInput };
struct TChosenSource {
    TSourceChoice Kind = TSourceChoice::Clip;
    const char* ClipName = "WHITE_NOISE"; // for Clip
};

// The source by construction kind: walls, ceilings, glazing and facings (0 to 6) by
// AudioSource; floors and roofs (7 to 12) by ImpactSource.
TChosenSource ChooseSource(const TAudioSettings& s, int constructionKind);

// Floors and roofs: their result is a level, not a transmission loss.
bool IsLevelResult(int constructionKind);

} // namespace sorvo
