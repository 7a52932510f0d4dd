// The fields of the editor's tabs: what each shows of an entry (unit conversion and number
// format) and how a text the user typed is stored. A store writes exactly the one field it
// is given; the other fields of the entry keep their values, never re-read from a rounded
// display.
#pragma once

#include "entries.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <cstdint>

namespace sorvo {

enum class TEntryField : std::uint8_t {
    Name,
    // Sides of a material or glass pane.
    SideADensity,
    SideAYoungs,
    SideAThickness,
    SideADamping,
    SideAOrthotropicRatio,
    SideAPoissonsRatio,
    CoreName,
    CoreDensity,
    CoreThickness,
    CoreModulus,
    CoreEta,
    CorePlateau,
    CorePoissonsRatio,
    SideBDensity,
    SideBThickness,
    SideBYoungs,
    SideBDamping,
    SideBPoissonsRatio,
    // The profile of a material, and the dimensions of a profile entry.
    RibHeight,
    RibPeriod,
    RibWidth,
    RibValley,
    // Floor coverings.
    CoverThickness,
    UnderlayThickness,
    // Absorbers.
    AbsorberThickness,
    AbsorberFlowResistivity,
    AbsorberDensity,
};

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
// Every number is checked against the range of its quantity, the one the list readers check
// (ranges.h), whatever the entry's kind; side B's thickness, density and modulus may also be
// 0 (a one-sided sandwich). The density and modulus of side A of a plain sheet, and of a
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
