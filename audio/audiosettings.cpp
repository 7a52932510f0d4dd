/*
 * Sets the start values of the listening state and translates between dialog items, stored values
 * and the material to play. InitAuralisation gives the defaults, the item functions convert in
 * both directions over the fixed lists, and ChooseSource turns the settings and the construction
 * kind into a clip name or another kind of source.
 */
#include "audiosettings.h"

#include "numeric.h"

namespace sorvo {

void InitAuralisation(TAudioSettings& s, const QString& currentFolder) {
    // Resets the whole record first, so members not set below, such as Playing and the positions,
    // go back to their defaults as well.
    s = TAudioSettings{};
    s.OutputGain = 1;
    s.ListenMode = ListenClip;
    s.AudioSource = SourcePinkNoise;
    s.ImpactSource = ImpactTappingMachine;
    s.SampleRate = kListenSampleRate;
    s.Channels = 1;
    s.BitsPerSample = 16;
    s.RampUpTime = 1;
    // Samples per channel in one player buffer: 100 * 44100 / 1000 = 4410.
    s.BufferSamples = RoundInt(kPlayerBufferMs * static_cast<double>(kListenSampleRate) / 1000.0);
    s.BlockSize = kListenBlockSize;
    s.WaveFolder = currentFolder;
    s.WaveFileName.clear();
}

// Searches by value: factor 30 gives item 3, while 2 is not in the list and gives -1.
// GainFactorFromItem then answers that -1 with its fallback.
int GainItemFromFactor(int factor) {
    for (size_t i = 0; i < kOutputGainFactors.size(); ++i)
        if (kOutputGainFactors[i] == factor) return static_cast<int>(i);
    return -1;
}

int RampItemFromTime(int seconds) {
    for (size_t i = 0; i < kRampUpTimes.size(); ++i)
        if (kRampUpTimes[i] == seconds) return static_cast<int>(i);
    return -1;
}

int GainFactorFromItem(int item, int fallback) {
    if (item < 0 || item >= static_cast<int>(kOutputGainFactors.size())) return fallback;
    return kOutputGainFactors[static_cast<size_t>(item)];
}

int RampTimeFromItem(int item, int fallback) {
    if (item < 0 || item >= static_cast<int>(kRampUpTimes.size())) return fallback;
    return kRampUpTimes[static_cast<size_t>(item)];
}

bool IsLevelResult(int constructionKind) {
    return constructionKind >= 7 && constructionKind <= 12;
}

TChosenSource ChooseSource(const TAudioSettings& s, int constructionKind) {
    if (IsLevelResult(constructionKind)) {
        // Double and triple roofs play what a single roof plays.
        if (s.ImpactSource == ImpactRain) return {TSourceChoice::Clip, "RAIN_NOISE"};
        return {TSourceChoice::Clip, "TAPPING_NOISE"};
    }
    switch (s.AudioSource) {
    case SourcePinkNoise:
        return {TSourceChoice::Clip, "PINK_NOISE"};
    case SourceSpeech:
        return {TSourceChoice::Clip, "SPEECH"};
    case SourceWaveFile:
        // No clip name goes with this kind or with line input, so a caller must look at Kind
        // before using ClipName.
        return {TSourceChoice::WaveFile, nullptr};
    case SourceLineInput:
        return {TSourceChoice::LineInput, nullptr};
    // White noise and any value outside the enumeration end here.
    default:
        return {TSourceChoice::Clip, "WHITE_NOISE"};
    }
}

} // namespace sorvo
