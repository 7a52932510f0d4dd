// One outdoor-to-indoor calculation: the incident level, the eight facade elements, the
// receiving room and the settings, with the fields the calculation writes.
#pragma once

#include "bands.h"
#include "facadeelement.h"
#include "projectrecords.h"

#include <array>
#include <cstddef>
#include <string>

namespace sorvo {

inline constexpr int kFacadeElementCount = 8;
// The window edits the first five; the others still count in every sum and in the file.
inline constexpr int kEditableElementCount = 5;

// The texts hold at most what the window and the report show: a one-line title, the
// comment memo's 260 characters and an element's name.
inline constexpr std::size_t kOutdoorTitleChars = 100;
inline constexpr std::size_t kOutdoorCommentChars = 260;
inline constexpr std::size_t kFacadeDescriptionChars = 80;

enum OutdoorBandwidth : int { BandwidthOctave = 0, BandwidthThirdOctave = 1 };
enum OutdoorStandard : int { StandardFacadeShape = 0, StandardShielding = 1 };

struct TOutdoorIndoorCalc {
    TOutdoorIndoorCalc();

    std::string Title;
    std::string Comment;  // lines joined by CR LF
    spectrum Lpinc{};     // incident free-field level in front of the facade, dB
    spectrum Lprev{};     // room level, dB (written by the calculation)
    spectrum T{};         // carried by the file; the calculation uses TheRoom's times
    spectrum Rcombined{}; // R' of the facade, shape differences included (calculation)
    OctSpectrum LpincOct{};
    OctSpectrum LprevOct{};
    OctSpectrum TOct{}; // carried by the file
    OctSpectrum LprevElementOct{};
    std::array<TFacadeElement, kFacadeElementCount> Facade{};
    TSimpleRoom TheRoom;
    int Bandwidth = BandwidthOctave;
    int Standard = StandardFacadeShape;

    friend bool operator==(const TOutdoorIndoorCalc&, const TOutdoorIndoorCalc&) = default;
};

} // namespace sorvo
