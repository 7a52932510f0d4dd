// Records that only a project's header carries: the job header and the receiving room with
// its absorbing surfaces. Plain data; the composite and outdoor-to-indoor files reuse them.
#pragma once

#include "bands.h"
#include "boundedtext.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvo {

inline constexpr int kNoteLines = 10;

struct TJobInfo {
    BoundedText<7> JobNo;
    BoundedText<20> JobName;
    BoundedText<9> Date;
    BoundedText<24> Initials;
    std::array<BoundedText<120>, kNoteLines> Notes{};
    friend bool operator==(const TJobInfo&, const TJobInfo&) = default;
};

// One absorbing surface of a room.
struct TSoundAbsorption {
    std::string Text1;
    std::string Text2;
    std::string Text3;
    spectrum Coefficients{}; // absorption coefficients
    double Area = 0;         // m2
    std::uint8_t Kind = 0;   // 0, 1 or 2
    friend bool operator==(const TSoundAbsorption&, const TSoundAbsorption&) = default;
};

inline constexpr int kRoomSurfaces = 8;

// A receiving room.
struct TSimpleRoom {
    double Volume = 0;             // m3
    spectrum ReverberationTimes{}; // s
    std::array<TSoundAbsorption, kRoomSurfaces> Surfaces{};
    friend bool operator==(const TSimpleRoom&, const TSimpleRoom&) = default;
};

// Number, name and initials become one blank each, the notes empty; the date is kept.
void ClearJobInfo(TJobInfo& job);
// Texts empty, kind 0, area 1 m2, coefficients 0.1 in bands 2..8 (the others are kept).
void InitSoundAbsorption(TSoundAbsorption& surface);
// Volume v, every reverberation time rt, and the eight surfaces reset.
void InitSimpleRoom(TSimpleRoom& room, double rt, double v);

} // namespace sorvo
