/*
 * Translates between an item's position in a frame radio group and the code stored for it, using
 * two constant tables whose index is the item. Going from item to code indexes a table; going back
 * searches it. The captions and the message switch follow the same item order, so a reordering has
 * to be made in all of them together.
 */
#include "framecodes.h"
#include "uitexts_calculation.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

// Codes must stay distinct, since the reverse search stops at the first match. Item 4 gives 12 and
// 12 gives item 4. Code 0 is a real choice (item 14, "None"), so a missing result needs an empty
// optional, not zero.
constexpr std::array<std::uint8_t, kWallFrameItems> kWallCodes = {1, 2,  3,  4,  12, 15, 5, 7,
                                                                  8, 10, 11, 16, 17, 18, 0, 13};
// These codes also occur in the wall table at other positions: code 7 is ceiling item 4 but wall
// item 7. The partition type must decide which table is used.
constexpr std::array<std::uint8_t, kCeilingFrameItems> kCeilingCodes = {1, 2, 4, 10, 7, 17};

} // namespace

std::optional<std::uint8_t> WallFrameCode(int item) {
    // GatherInputs relies on the empty result to keep a cavity's stored code when the group has no
    // choice.
    if (item < 0 || item >= kWallFrameItems) return std::nullopt;
    return kWallCodes[static_cast<size_t>(item)];
}

std::optional<std::uint8_t> CeilingFrameCode(int item) {
    if (item < 0 || item >= kCeilingFrameItems) return std::nullopt;
    return kCeilingCodes[static_cast<size_t>(item)];
}

std::optional<int> WallFrameItem(std::uint8_t code) {
    for (int i = 0; i < kWallFrameItems; ++i)
        if (kWallCodes[static_cast<size_t>(i)] == code) return i;
    // Codes 6, 9 and 14, for example, end here.
    return std::nullopt;
}

std::optional<int> CeilingFrameItem(std::uint8_t code) {
    for (int i = 0; i < kCeilingFrameItems; ++i)
        if (kCeilingCodes[static_cast<size_t>(i)] == code) return i;
    return std::nullopt;
}

// A caption left out would still compile and leave an empty last entry, with the later ones
// shifted against kWallCodes.
std::array<QString, kWallFrameItems> WallFrameCaptions() {
    // Made at each call, so the captions follow the language in force.
    return {
        QCoreApplication::translate("TForm1", "Timber stud"),
        QCoreApplication::translate("TForm1", "Staggered stud"),
        QCoreApplication::translate("TForm1", "Timber stud + resil. rail/bar"),
        QCoreApplication::translate("TForm1", "Steel stud (0.55mm)"),
        QCoreApplication::translate("TForm1", "Staggered Steel stud"),
        QCoreApplication::translate("TForm1", "Steel stud + resil. rail"),
        QCoreApplication::translate("TForm1", "Point connections"),
        QCoreApplication::translate("TForm1", "Double timber stud"),
        QCoreApplication::translate("TForm1", "Double steel stud"),
        QCoreApplication::translate("TForm1", "Rubber Isolation Clip timber stud"),
        QCoreApplication::translate("TForm1", "Rubber Isolation Clip Steel stud"),
        QCoreApplication::translate("TForm1", "Acoustic stud"),
        QCoreApplication::translate("TForm1", "Z Girt"),
        QCoreApplication::translate("TForm1", "Butterfly Tie"),
        QCoreApplication::translate("TForm1", "None"),
        QCoreApplication::translate("TForm1", "CH Stud"),
    };
}

std::array<QString, kCeilingFrameItems> CeilingFrameCaptions(const TUiTexts& texts) {
    return {texts.Calculation->TxtSolidJoistTimberOrTwinaplate,
            texts.Calculation->TxtSuspendedLightSteelGrid,
            texts.Calculation->TxtResilientClipOrChannel,
            texts.Calculation->TxtRubberIsolationClip,
            texts.Calculation->TxtSeparateJoists,
            texts.Calculation->TxtZGirt};
}

// Item 5 uses TxtZGirtJoists here but TxtZGirt in CeilingFrameCaptions, so that array cannot
// replace this switch.
QString CeilingFrameMessageText(int item, const TUiTexts& texts) {
    switch (item) {
    case 0:
        return texts.Calculation->TxtSolidJoistTimberOrTwinaplate;
    case 1:
        return texts.Calculation->TxtSuspendedLightSteelGrid;
    case 2:
        return texts.Calculation->TxtResilientClipOrChannel;
    case 3:
        return texts.Calculation->TxtRubberIsolationClip;
    case 4:
        return texts.Calculation->TxtSeparateJoists;
    case 5:
        return texts.Calculation->TxtZGirtJoists;
    default:
        return {};
    }
}

} // namespace sorvo
