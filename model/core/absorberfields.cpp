// The fields of a porous absorber, in the order of the list files' Absorption element.
#include "fieldrows.h"

// The facing absorber dialog's captions are its texts: lupdate gathers them here, in the
// dialog's context, and the dialog translates them. No Qt in this library, so the marker is
// spelt out.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace sorvo {

namespace {

using namespace fields;
using E = TAbsorptionEntry;

constexpr TAbsorberField kAbsorberFields[] = {
    {.Member = Text<&E::Description>(),
     .List = List("Name"),
     .Project = Project("Absorber", "Description", 0, F::Text),
     .Editor = {.Edits = {"LEAbsorptionName", nullptr}},
     .Dialog = {.Edits = {"LeName", nullptr}}},
    {.List = Fixed("Type", "")},
    {.Member = Byte<TValueType::Security, &E::SecuritySetting>(), .List = List("SecuritySetting")},
    {.List = Fixed("Category", "Empty")},
    {.List = Fixed("Manufacturer", "Empty")},
    {.Member = Text<&E::Notes>(), .List = List("Notes")},
    {.Member = Regions<E>(), .List = List("Region")},
    {.Member = Real<&E::Density>(),
     .List = List("Properties/Density"),
     .Project = Project("Absorber", "Density", 2, F::Fixed, 8, 0),
     .Range = Range(Q::AbsorberDensity, TUse::Always),
     .Editor = {.Edits = {"LEAbsorptionDensity", nullptr},
                .Display = {.Unit = U::Density, .Precision = 3, .General = true},
                .Caption = "TxtDensityText"},
     .Grid = InGrid(2, ShownRelative(U::Density, 4, -1), "TxtDensityText"),
     .Dialog = InDialog("LeDensity", Shown(U::Density, 5, 2),
                        QT_TRANSLATE_NOOP("sorvo::TFacingAbsorberForm", "Density"))},
    {.List = Fixed("Properties/YoungsModulus", "")},
    // The list files hold the flow resistivity under Damping.
    {.Member = Real<&E::FlowResistivity>(),
     .List = List("Properties/Damping"),
     .Project = Project("Absorber", "FlowResistivity", 3, F::Fixed, 8, 0),
     .Range = Range(Q::FlowResistivity, TUse::Always),
     .Editor = {.Edits = {"LEAbsorptionDamping", nullptr},
                .Display = Shown(U::FlowResistivity, 6, 0),
                .Caption = "TxtFlowResistivity"},
     .Grid = InGrid(1, ShownRelative(U::FlowResistivity, 5, 0), "TxtFlowResistivity2"),
     .Dialog = InDialog("LeFlowResistivity", Shown(U::FlowResistivity, 5, 0),
                        QT_TRANSLATE_NOOP("sorvo::TFacingAbsorberForm", "Flow resistivity"))},
    {.List = Fixed("Properties/Plateau", "0")},
    {.Member = Real<&E::Thickness>(),
     .List = List("Properties/Thickness"),
     .Project = Project("Absorber", "Thickness", 1, F::Fixed, 8, 3),
     .Range = Range(Q::AbsorberThickness, TUse::Always),
     .Editor = {.Edits = {"LEAbsorptionThickness", nullptr},
                .Display = Shown(U::Length, 4, 1),
                .Caption = "TxtAbsorptionThickness"},
     .Grid = InGrid(0, ShownRelative(U::Length, 4, 0), "TxtThickness"),
     .Dialog = InDialog("LeThickness", Shown(U::Length, 5, 1),
                        QT_TRANSLATE_NOOP("sorvo::TFacingAbsorberForm", "Thickness"))},
    {.Member = Integer<&E::colour>(),
     .List = List("Properties/Colour"),
     .Project = Project("Absorber", "colour", 5, F::Integer),
     .Grid = {.Row = 7, .CaptionKey = "TxtColour"},
     .Dialog = {.Edits = {"LeColour", nullptr}}},
    {.Member = Texture<&E::Texture>(), .List = List("Properties/Texture")},
    // Whether a cavity or the facing holds it: constructions only.
    {.Member = Boolean<&E::Installed>(),
     .Project = Project("Absorber", "Installed", 4, F::BoolWord)},
    {.Member = {.Type = TValueType::Bands}, .List = Fixed("Measurement", "10")},
};

} // namespace

std::span<const TAbsorberField> AbsorberFields() {
    return kAbsorberFields;
}

} // namespace sorvo
