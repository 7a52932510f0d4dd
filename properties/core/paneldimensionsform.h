// What the panel dimensions dialog shows and writes back: the element's height and length,
// a floor's or roof's width and length, the receiving room's volume and one reverberation
// time for all bands, and whether Sewell's correction and edge damping are on.
#pragma once

#include "fieldform.h"
#include "projectrecords.h"
#include "records.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvo {

enum TPanelDimensionsField : int {
    PdHeight,
    PdLength,
    PdVolume,
    PdReverberationTime,
    PdFloorWidth,
    PdFloorLength,
    kPanelDimensionsFieldCount,
};

// The smallest element and floor area, m2, and the floor a smaller one becomes.
inline constexpr double kMinimumArea = 1.2;
inline constexpr double kSmallFloorSide = 1.1;
// The reverberation band shown: 50 Hz.
inline constexpr int kShownReverberationBand = 4;

struct TPanelDimensionsValue {
    TPartitionRecord Partition;
    TSimpleRoom Room;
};

class TPanelDimensionsForm {
public:
    TPanelDimensionsForm(const TPartitionRecord& partition, const TSimpleRoom& room,
                         const TUnitSystem& units, char sep);

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    // The two labels of the options the settings set.
    static QString SewellText(bool on, const TUiTexts& texts);
    static QString EdgeDampingText(bool on, const TUiTexts& texts);

    // A size, volume or time of 0 or less, or one outside its range (the range a project can
    // hold), is refused with its message.
    std::optional<QString> Refusal(int field) const;

    struct TResult {
        std::optional<TPanelDimensionsValue> Value;
        QString Error;
        int Field = -1;
    };
    // The area rule of the sizes the user entered gives its message in `notices`.
    TResult Write(const TPartitionRecord& partition, const TSimpleRoom& room,
                  QStringList* notices) const;

private:
    TFieldForm form_;
    TUnitSystem units_;
};

} // namespace sorvo
