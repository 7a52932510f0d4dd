// The frame radio groups of the main window and the frame codes their items stand for. A
// wall chooses from sixteen stud and tie kinds, a ceiling, floor or roof from six ceiling
// supports; the code is the Connection byte of the cavity record, and the controller maps it
// to a connection model (engine/framemodels.h, engine/floors.h).
#pragma once

#include "uitexts.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace sorvo {

inline constexpr int kWallFrameItems = 16;
inline constexpr int kCeilingFrameItems = 6;

// Frame code of an item of RgFrameType / RgFrame2Type; none for an item outside 0..15.
std::optional<std::uint8_t> WallFrameCode(int item);
// Frame code of an item of RgCeilingFrame / RgCeilingFrame2; none outside 0..5.
std::optional<std::uint8_t> CeilingFrameCode(int item);
// The item that shows a frame code; none for a code no item produces.
std::optional<int> WallFrameItem(std::uint8_t code);
std::optional<int> CeilingFrameItem(std::uint8_t code);

// The captions of the wall frame items as the window shows them, in the language in force.
std::array<QString, kWallFrameItems> WallFrameCaptions();
// The ceiling frame items from the interface texts.
std::array<QString, kCeilingFrameItems> CeilingFrameCaptions(const TUiTexts& texts);
// The frame text of a ceiling item in the air-gap messages; empty outside 0..5.
QString CeilingFrameMessageText(int item, const TUiTexts& texts);

} // namespace sorvo
