// The element types and sub-types of the datasheet the outside acoustics program reads: its
// two code tables (a code is a name's position), the items the export window's two lists
// offer, and which items a partition type starts with.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace sorvo {

inline constexpr int kSONTypeCount = 15;
inline constexpr int kSONSubTypeCount = 43;
inline constexpr int kTypeItemCount = 14;
inline constexpr int kSubTypeItemCount = 27;

// The code tables; positions without a sub-type hold their own number as text.
const std::array<const char*, kSONTypeCount>& SONTypeNames();
const std::array<const char*, kSONSubTypeCount>& SONSubTypeNames();

// The lists' items: the types without "blank", and the sub-types in the list's own order
// ("Single leaf" and "Face brick" appear twice).
const std::array<const char*, kTypeItemCount>& TypeItems();
const std::array<const char*, kSubTypeItemCount>& SubTypeItems();

// The code of a name: every position whose name equals the text matches and the last match
// wins, so "Single leaf" is always 33. Empty when no name matches.
std::optional<int> SONTypeCode(const QString& text);
std::optional<int> SONSubTypeCode(const QString& text);

// The type and sub-type items a partition type starts with (0 wall, 1 ceiling, 2 floor,
// 3 roof, 4 glazing); the facing page (5) and anything else keep the lists as they are.
struct TTypeItems {
    int Type = 0;
    int SubType = 0;
    friend bool operator==(const TTypeItems&, const TTypeItems&) = default;
};
std::optional<TTypeItems> TypeItemsFor(int partitionType);

} // namespace sorvo
