/*
 * Holds two pairs of tables: the outside program's names, where the position is the code, and the
 * items offered in the export window, which have an order of their own. An item becomes a code by
 * its English text, looked up with LastMatch, so the spelling in both tables of a pair must agree
 * exactly. TypeItemsFor goes the other way round the window: it gives item positions, not codes,
 * for a partition type.
 */
#include "sontables.h"

#include <QtGlobal>

namespace sorvo {

namespace {

// Runs through the whole table without stopping at a match, so of two equal names the later one
// gives the code: "Single leaf" stands at 22 and 33 and yields 33. The comparison is exact,
// including case, and a text found nowhere yields no value.
template <size_t N>
std::optional<int> LastMatch(const std::array<const char*, N>& names, const QString& text) {
    std::optional<int> code;
    for (size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i])) code = static_cast<int>(i);
    return code;
}

} // namespace

// The position is the code written to the datasheet, so entries can't be sorted or removed:
// "blank" at 8 keeps Window at 9 and Absorption at 14. The table is built on the first call and
// lives until the program ends, so the reference stays valid.
const std::array<const char*, kSONTypeCount>& SONTypeNames() {
    static const std::array<const char*, kSONTypeCount> names = {
        "Slab",        "Roof",        "Facade",       "Floating Floor", "Suspended ceiling",
        "Wall lining", "Wall",        "Mixed facade", "blank",          "Window",
        "Blinds",      "Ventilation", "Mix wall",     "Door",           "Absorption"};
    return names;
}

// Positions are codes here too. The entries that are just numbers hold their own position, such as
// "9" at 9 and "37" at 37, and keep the names behind them in place: Hollow Core at 15, Floor at
// 42. No item of the sub-type list has such a number as its text, so these codes are not reached
// from the window.
const std::array<const char*, kSONSubTypeCount>& SONSubTypeNames() {
    static const std::array<const char*, kSONSubTypeCount> names = {"0",
                                                                    "Face laminated",
                                                                    "On gravel",
                                                                    "Sandwich panel",
                                                                    "Fixed paving",
                                                                    "Floating paving",
                                                                    "Tiles",
                                                                    "Face brick",
                                                                    "Continuous covering",
                                                                    "9",
                                                                    "10",
                                                                    "11",
                                                                    "12",
                                                                    "13",
                                                                    "14",
                                                                    "Hollow Core",
                                                                    "Monolithic",
                                                                    "17",
                                                                    "18",
                                                                    "Double wall",
                                                                    "20",
                                                                    "Drywall",
                                                                    "Single leaf",
                                                                    "23",
                                                                    "Wood layer",
                                                                    "25",
                                                                    "26",
                                                                    "With cavity",
                                                                    "28",
                                                                    "Ceramic layer",
                                                                    "30",
                                                                    "Sliding",
                                                                    "32",
                                                                    "Single leaf",
                                                                    "Without acoustic insulation",
                                                                    "With acoustic insulation",
                                                                    "Non forced",
                                                                    "37",
                                                                    "Outdoor",
                                                                    "Indoor",
                                                                    "Wall",
                                                                    "Ceiling",
                                                                    "Floor"};
    return names;
}

// The type list leaves out "blank", so from Window on an item is one below its code: Window is
// item 8 with code 9, Absorption item 13 with code 14. QT_TRANSLATE_NOOP only marks the texts for
// translation; the array keeps the English ones, which the code lookup needs.
const std::array<const char*, kTypeItemCount>& TypeItems() {
    static const std::array<const char*, kTypeItemCount> items = {
        QT_TRANSLATE_NOOP("TFmSONexport", "Slab"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Roof"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Facade"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Floating Floor"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Suspended ceiling"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Wall lining"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Wall"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Mixed facade"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Window"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Blinds"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Ventilation"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Mix wall"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Door"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Absorption")};
    return items;
}

// The order differs from the code table, and two names appear twice: Face brick as items 8 and 16,
// Single leaf as items 15 and 21. Since codes are found by text, both copies export the same code,
// 7 for Face brick and 33 for Single leaf. A new item needs its exact text in SONSubTypeNames, or
// its code cell stays empty.
const std::array<const char*, kSubTypeItemCount>& SubTypeItems() {
    static const std::array<const char*, kSubTypeItemCount> items = {
        QT_TRANSLATE_NOOP("TFmSONexport", "Hollow Core"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Monolithic"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Face laminated"),
        QT_TRANSLATE_NOOP("TFmSONexport", "On gravel"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Sandwich panel"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Fixed paving"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Floating paving"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Tiles"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Face brick"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Continuous covering"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Wood layer"),
        QT_TRANSLATE_NOOP("TFmSONexport", "With cavity"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Ceramic layer"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Double wall"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Drywall"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Single leaf"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Face brick"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Sliding"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Without acoustic insulation"),
        QT_TRANSLATE_NOOP("TFmSONexport", "With acoustic insulation"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Non forced"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Single leaf"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Outdoor"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Indoor"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Wall"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Ceiling"),
        QT_TRANSLATE_NOOP("TFmSONexport", "Floor")};
    return items;
}

// "Door" gives 13; the empty text of an unchosen item matches no entry and gives no code.
std::optional<int> SONTypeCode(const QString& text) {
    return LastMatch(SONTypeNames(), text);
}

// Looks in the sub-type table alone, where "Wall" is 40, while the same word as a type is 6.
std::optional<int> SONSubTypeCode(const QString& text) {
    return LastMatch(SONSubTypeNames(), text);
}

// The pairs are positions in TypeItems and SubTypeItems, so reordering either list means changing
// these numbers as well. For a wall, 6 and 14 select Wall and Drywall, which are then exported as
// codes 6 and 21.
std::optional<TTypeItems> TypeItemsFor(int partitionType) {
    switch (partitionType) {
    case 0:
        return TTypeItems{6, 14}; // Wall, Drywall
    case 1:
        return TTypeItems{4, 25}; // Suspended ceiling, Ceiling
    case 2:
        return TTypeItems{1, 26}; // Roof, Floor: the outside program has no floor type
    case 3:
        return TTypeItems{1, 15}; // Roof, Single leaf
    case 4:
        // Item 21 is the second Single leaf, where case 3 selects the first at 15; the window
        // marks a different row, but both export code 33.
        return TTypeItems{8, 21}; // Window, Single leaf
    // The facing page, 5, and any unknown type end here; the empty result tells ApplyShown to keep
    // the items already chosen.
    default:
        return std::nullopt;
    }
}

} // namespace sorvo
