/*
 * Puts the sizes, room volume and reverberation time of a partition into six fields and writes the
 * changed ones back into copies of both records. Fields are numbered by TPanelDimensionsField, and
 * that number also picks the style, the message and the member. Refusal judges one field; Write
 * calls it for each before reading, then applies the area rule, which only comments on a small
 * element but replaces a small floor. Write returns a value or a message with its field and leaves
 * the records passed in unchanged.
 */
#include "paneldimensionsform.h"
#include "uitexts_properties.h"

#include "checkmessages.h"
#include "numeric.h"

#include <QCoreApplication>

namespace sorvo {

// The styles are matched by position: the first serves PdHeight, the last PdFloorLength. A new
// field needs its style at the same place as in the enum. The reverberation time has factor 1
// because it is in seconds in each unit system.
TPanelDimensionsForm::TPanelDimensionsForm(const TPartitionRecord& partition,
                                           const TSimpleRoom& room, const TUnitSystem& units,
                                           char sep)
    : form_({{TFieldKind::Fixed, units.MetreFactor, 4, 1},
             {TFieldKind::Fixed, units.MetreFactor, 4, 1},
             {TFieldKind::Fixed, units.VolumeFactor, 4, 1},
             {TFieldKind::Fixed, 1, 4, 1},
             {TFieldKind::Fixed, units.MetreFactor, 4, 1},
             {TFieldKind::Fixed, units.MetreFactor, 4, 1}},
            sep),
      units_(units) {
    form_.Show(PdHeight, partition.Height);
    form_.Show(PdLength, partition.Length);
    form_.Show(PdVolume, room.Volume);
    // Only this one band is shown, so an untouched field must not be written back: Write would
    // level the other bands to it.
    form_.Show(PdReverberationTime, room.ReverberationTimes[kShownReverberationBand]);
    form_.Show(PdFloorWidth, partition.FloorWidth);
    form_.Show(PdFloorLength, partition.FloorLength);
}

QString TPanelDimensionsForm::SewellText(bool on, const TUiTexts& texts) {
    return on ? texts.Properties->TxtSewellsCorrectionEnabled
              : texts.Properties->TxtSewellsCorrectionDisabled;
}

QString TPanelDimensionsForm::EdgeDampingText(bool on, const TUiTexts& texts) {
    return on ? texts.Properties->TxtEdgeDampingEnabled : texts.Properties->TxtEdgeDampingDisabled;
}

std::optional<QString> TPanelDimensionsForm::Refusal(int field) const {
    if (!form_.Changed(field)) return std::nullopt;
    QString name;
    TQuantity quantity = TQuantity::ElementSize;
    // Lengths are the common case; volume and time replace both quantity and unit below.
    QString unit = UnitLabelText(units_.MetreLabel);
    switch (field) {
    case PdHeight:
        name = QCoreApplication::translate("sorvo::TPanelDimensionsForm", "Height");
        break;
    case PdLength:
    case PdFloorLength:
        name = QCoreApplication::translate("sorvo::TPanelDimensionsForm", "Length");
        break;
    case PdFloorWidth:
        name = QCoreApplication::translate("sorvo::TPanelDimensionsForm", "Width");
        break;
    case PdVolume:
        name = QCoreApplication::translate("sorvo::TPanelDimensionsForm", "Room volume");
        quantity = TQuantity::RoomVolume;
        unit = UnitLabelText(units_.VolumeLabel);
        break;
    case PdReverberationTime:
        name = QCoreApplication::translate("sorvo::TPanelDimensionsForm", "Reverberation time");
        quantity = TQuantity::ReverberationTime;
        unit = QStringLiteral("s");
        break;
    default:
        return std::nullopt;
    }
    // Tested before the range, so that 0 or a negative number gets this plainer message.
    if (auto refused = RefuseNotPositive(form_, field, name)) return refused;
    // A value the project file could not hold again.
    return RefuseOutOfRange(form_, field, quantity, name, unit);
}

TPanelDimensionsForm::TResult TPanelDimensionsForm::Write(const TPartitionRecord& partition,
                                                          const TSimpleRoom& room,
                                                          QStringList* notices) const {
    TPanelDimensionsValue v{partition, room};
    TPartitionRecord& p = v.Partition;
    int field = -1;
    auto changed = [&](int f) {
        field = f;
        return form_.Changed(f);
    };
    const QString small = QCoreApplication::translate("sorvo::TPanelDimensionsForm",
                                                      "Area should not be less than 1.2m2");
    // With the refusals done first, no notice is added for input that is going to be refused
    // anyway.
    for (int f = 0; f < kPanelDimensionsFieldCount; ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    const auto error = ReadError([&] {
        if (changed(PdHeight)) p.Height = form_.Read(PdHeight);
        // Both sizes are in p before the area is formed, so a single changed side is judged with
        // the stored other one: 1 m by 1.1 m is 1.1 m2, below the 1.2 m2 limit.
        if (changed(PdLength)) p.Length = form_.Read(PdLength);
        // The element keeps a small size the user entered, with a word about it.
        if ((form_.Changed(PdHeight) || form_.Changed(PdLength)) &&
            p.Height * p.Length < kMinimumArea && notices != nullptr)
            notices->append(small);
        if (changed(PdFloorWidth)) p.FloorWidth = form_.Read(PdFloorWidth);
        if (changed(PdFloorLength)) p.FloorLength = form_.Read(PdFloorLength);
        // A floor the user made too small becomes 1.1 m by 1.1 m.
        if ((form_.Changed(PdFloorWidth) || form_.Changed(PdFloorLength)) &&
            p.FloorWidth * p.FloorLength < kMinimumArea) {
            // 1.1 m by 1.1 m is 1.21 m2, just above the limit. The floor is replaced even when the
            // caller passes no list for notices.
            p.FloorWidth = p.FloorLength = kSmallFloorSide;
            if (notices != nullptr) notices->append(small);
        }
        if (changed(PdVolume)) v.Room.Volume = form_.Read(PdVolume);
        // One reverberation time for every band, once the user gives one.
        if (changed(PdReverberationTime))
            v.Room.ReverberationTimes.fill(form_.Read(PdReverberationTime));
    });
    // The last field noted by the lambda is the one whose read failed.
    if (error) return {std::nullopt, *error, field};
    return {v, QString(), -1};
}

} // namespace sorvo
