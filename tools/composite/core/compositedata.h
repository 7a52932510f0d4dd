// The composite calculator's records: up to 14 elements of a facade or partition, each with
// a name, an area and its transmission loss in one-third octaves and octaves, and the
// composite formed from them with the ratings of every element and of the composite.
#pragma once

#include "bands.h"
#include "boundedtext.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvo {

inline constexpr int kCompositeLines = 14;
// Index of the composite in the rating arrays (after the 14 lines).
inline constexpr int kCompositeIndex = 14;
inline constexpr int kCompositeNameChars = 13;
// Octaves 63 Hz to 4 kHz: entries 2..8 of an OctSpectrum.
inline constexpr int kFirstCompositeOctave = 2;
inline constexpr int kLastCompositeOctave = 8;
inline constexpr int kCompositeOctaves = 7;
// The octaves a composite file keeps of each line: 16 Hz to 8 kHz (entries 0..9).
inline constexpr int kCompositeStoredOctaves = 10;

// How the spectra are entered.
enum TCompositeEntryMode : std::uint8_t {
    EntryOctaves = 0,      // octaves typed; the one-third-octave grid is not used
    EntryThirdOctaves = 1, // one-third octaves typed; each line's octaves are derived
};

// The ratings kind of a calculation.
enum TCompositeRatingKind : std::uint8_t {
    CompositeRatingASTM = 0, // STC and OITC
    CompositeRatingISO = 1,  // Rw, C and Ctr, and the octave Rw, C and Ctr
};

using TCompositeRatings = std::array<int, kCompositeLines + 1>;

struct TCompositeTLData {
    std::uint8_t EntryMode = EntryThirdOctaves;
    // In the unit the user works in (m2 or ft2); only ratios of areas enter the result.
    std::array<double, kCompositeLines> Areas{};
    double TotalArea = 0;
    std::array<spectrum, kCompositeLines> ThirdOctaveTL{};
    std::array<OctSpectrum, kCompositeLines> OctaveTL{}; // entries 2..8 used
    // TotalArea over the area-weighted transmission sum of each band; 0 where that sum is 0.
    std::array<double, kBandCount> InverseTauThird{};
    std::array<double, kCompositeOctaves> InverseTauOctave{};
    spectrum CompositeThirdOctaveTL{};
    OctSpectrum CompositeOctaveTL{};
    TCompositeRatings MainRating{};   // STC or Rw
    TCompositeRatings SecondRating{}; // OITC or C
    TCompositeRatings CtrRating{};    // ISO only
    TCompositeRatings OctaveRw{};     // ISO only
    TCompositeRatings OctaveC{};
    TCompositeRatings OctaveCtr{};
    std::uint8_t CompositeRatingKind = CompositeRatingISO;
    friend bool operator==(const TCompositeTLData&, const TCompositeTLData&) = default;
};

struct TCompositeTLLineInfo {
    std::array<BoundedText<kCompositeNameChars>, kCompositeLines> Names{};
    std::string SecondRatingName = "C "; // "OITC" or "C "
    bool AreaEdited = false;             // kept in the file; nothing else reads it
    bool PlotElements = true;            // plot each line's curve beside the composite
    std::array<bool, kCompositeLines> LineUsed{};
    int FileVersionCode = 0; // of the file read last
    int CurrentLine = 0;     // 0..13, or 14 when no line was free
    int LastEditedCell = -1; // the cell typed in last, for grouping edits into undo steps
    friend bool operator==(const TCompositeTLLineInfo&, const TCompositeTLLineInfo&) = default;
};

// The evaluation standard the calculator rates by: the program-wide one, set from outside.
struct TCompositeStandard {
    bool Criteria = false;           // true: ASTM (STC, OITC); false: ISO (Rw, C, Ctr)
    int ISOcorrectionsFreqRange = 0; // frequency range of C and Ctr, 0..4
    friend bool operator==(const TCompositeStandard&, const TCompositeStandard&) = default;
};

} // namespace sorvo
