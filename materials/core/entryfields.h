// The fields of the editor's tabs: what each shows of an entry (unit conversion and number
// format) and how a text the user typed is stored. A store writes exactly the one field it
// is given; the other fields of the entry keep their values, never re-read from a rounded
// display.
#pragma once

#include "entries.h"
#include "fieldtable.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <cstdint>
#include <string_view>

namespace sorvo {

// A field of an entry as the editor shows it: the list element of its row in the kind's field
// table (fieldtable.h), which the row is found by. The editor binds every row of the tables
// that names a line edit; the names below are the fields its code and tests refer to by name,
// and a new field needs none.
struct TEntryField {
    const char* Path = "";
    static const TEntryField Name;
    static const TEntryField SideADensity;
    static const TEntryField SideAYoungs;
    static const TEntryField SideAThickness;
    static const TEntryField SideADamping;
    static const TEntryField SideAOrthotropicRatio;
    static const TEntryField SideAPoissonsRatio;
    static const TEntryField CoreName;
    static const TEntryField CoreDensity;
    static const TEntryField CoreThickness;
    static const TEntryField CoreModulus;
    static const TEntryField CoreEta;
    static const TEntryField CorePlateau;
    static const TEntryField CorePoissonsRatio;
    static const TEntryField SideBDensity;
    static const TEntryField SideBThickness;
    static const TEntryField SideBYoungs;
    static const TEntryField SideBDamping;
    static const TEntryField SideBPoissonsRatio;
    static const TEntryField RibHeight;
    static const TEntryField RibPeriod;
    static const TEntryField RibWidth;
    static const TEntryField RibValley;
    static const TEntryField CoverThickness;
    static const TEntryField UnderlayThickness;
    static const TEntryField AbsorberThickness;
    static const TEntryField AbsorberFlowResistivity;
    static const TEntryField AbsorberDensity;
    friend bool operator==(const TEntryField& a, const TEntryField& b) {
        return std::string_view(a.Path) == b.Path;
    }
};
inline constexpr TEntryField TEntryField::Name{"Name"};
inline constexpr TEntryField TEntryField::SideADensity{"SideA/Density"};
inline constexpr TEntryField TEntryField::SideAYoungs{"SideA/YoungsModulus"};
inline constexpr TEntryField TEntryField::SideAThickness{"SideA/Thickness"};
inline constexpr TEntryField TEntryField::SideADamping{"SideA/Damping"};
inline constexpr TEntryField TEntryField::SideAOrthotropicRatio{"SideA/OrthotropicRatio"};
inline constexpr TEntryField TEntryField::SideAPoissonsRatio{"SideA/PoissonsRatio"};
inline constexpr TEntryField TEntryField::CoreName{"Core/Name"};
inline constexpr TEntryField TEntryField::CoreDensity{"Core/Density"};
inline constexpr TEntryField TEntryField::CoreThickness{"Core/Thickness"};
inline constexpr TEntryField TEntryField::CoreModulus{"Core/YoungsModulus"};
inline constexpr TEntryField TEntryField::CoreEta{"Core/Damping"};
inline constexpr TEntryField TEntryField::CorePlateau{"Core/Plateau"};
inline constexpr TEntryField TEntryField::CorePoissonsRatio{"Core/PoissonsRatio"};
inline constexpr TEntryField TEntryField::SideBDensity{"SideB/Density"};
inline constexpr TEntryField TEntryField::SideBThickness{"SideB/Thickness"};
inline constexpr TEntryField TEntryField::SideBYoungs{"SideB/YoungsModulus"};
inline constexpr TEntryField TEntryField::SideBDamping{"SideB/Damping"};
inline constexpr TEntryField TEntryField::SideBPoissonsRatio{"SideB/PoissonsRatio"};
inline constexpr TEntryField TEntryField::RibHeight{"Profile/RibH"};
inline constexpr TEntryField TEntryField::RibPeriod{"Profile/RibL"};
inline constexpr TEntryField TEntryField::RibWidth{"Profile/RibW"};
inline constexpr TEntryField TEntryField::RibValley{"Profile/RibV"};
inline constexpr TEntryField TEntryField::CoverThickness{"Properties/Thickness"};
inline constexpr TEntryField TEntryField::UnderlayThickness{"Properties/UnderlayThickness"};
inline constexpr TEntryField TEntryField::AbsorberThickness{"Properties/Thickness"};
inline constexpr TEntryField TEntryField::AbsorberFlowResistivity{"Properties/Damping"};
inline constexpr TEntryField TEntryField::AbsorberDensity{"Properties/Density"};

// The drawing colours and textures of the entries: nine panels over four kinds.
enum class TColourPanel : std::uint8_t {
    SideA,
    Core,
    SideB,
    GlazingSideA,
    GlazingCore,
    GlazingSideB,
    FloorCover,
    Underlay,
    Absorption,
};
inline constexpr int kColourPanelCount = 9;
// The tab a panel belongs to.
int PanelTab(TColourPanel panel);

// How numbers are shown and read: the unit system and the user's decimal separator.
struct TFieldFormat {
    TUnitSystem Units;
    char Sep = '.';
};

// A text the field cannot take: the message says why; nothing was stored.
struct TFieldError {
    QString Message;
};

// What a field shows. `glazing` selects the glazing tab's formats of a material entry.
QString FieldText(const TMaterialEntry& e, TEntryField f, bool glazing, const TFieldFormat& fmt);
QString FieldText(const TProfileEntry& e, TEntryField f, const TFieldFormat& fmt);
QString FieldText(const TFloorCoverEntry& e, TEntryField f, const TFieldFormat& fmt);
QString FieldText(const TAbsorptionEntry& e, TEntryField f, const TFieldFormat& fmt);

// Stores a typed text into one field. A name is cut to its kind's length in characters.
// Every number is checked against the range of its row's quantity, the one the list readers
// check (ranges.h), whatever the entry's kind; side B's thickness, density and modulus may
// also be 0 (a one-sided sandwich). The density and modulus of side A of a plain sheet, and of a
// sandwich's core, must also give a wave speed within its range. Side A's fc.m follows its
// density and modulus. TFieldError when the text is no number or refused: the message names
// the field, the value and the range in the display units, and the entry is unchanged.
// `glazing` selects the glazing tab's formats for the value shown in a message.
void StoreField(TMaterialEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts, bool glazing = false);
void StoreField(TProfileEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts);
void StoreField(TFloorCoverEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts);
void StoreField(TAbsorptionEntry& e, TEntryField f, const QString& text, const TFieldFormat& fmt,
                const TUiTexts& texts);

// The field as messages name it ("Density (Side A)"), from its row's caption keys.
QString FieldCaption(const TEditorField& editor, const TUiTexts& texts);

// A colour number as typed into a colour-number edit (a decimal integer).
TColour ParseColourNumber(const QString& text);
QString ColourNumberText(TColour colour);

// The labels derived from a material entry: side A's stored fc.m, side B's fc.m ("0" when
// its modulus is 0, empty when its modulus or density is negative) and, for an elastic core,
// the dilatational resonance ("Dilitational resonance 1234 Hz"; empty unless every input is
// positive). fc.m in the display unit with the unit text.
QString SideAFcMText(const TMaterialEntry& e, const TFieldFormat& fmt);
QString SideBFcMText(const TMaterialEntry& e, const TFieldFormat& fmt);
QString DilatationalResonanceText(const TMaterialEntry& e, const TFieldFormat& fmt);

// The gain of one band of a floor covering as the gain table shows it.
QString GainText(double gain, char sep);

// The glazing kind list holds two items: 0 isotropic, 1 laminate (elastic core). The item
// an entry shows (0 for a kind with no item) and the kind of an item.
int GlazingTypeItem(std::uint8_t kind);
std::uint8_t GlazingItemType(int item);

} // namespace sorvo
