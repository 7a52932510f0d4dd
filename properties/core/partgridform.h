// What the construction part properties grid shows and writes back: the part of the
// construction clicked in the cross-section (a layer with its tabs for side A, the core, side
// B or the profile; a cavity's absorber; a cavity's depth and stud spacing; the facing
// absorber) as rows of a label and a value.
#pragma once

#include "drawinggeometry.h"
#include "fieldform.h"
#include "records.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace sorvo {

// The grid's value: the record of the part's kind (the others are carried unchanged).
struct TPartValue {
    std::uint8_t Kind = PartLayer;   // PropertiesPartKind
    TLayerRecord Layer;              // a layer
    TCavityRecord Cavity;            // a cavity or its absorber
    TAbsorptionEntry FacingAbsorber; // the facing absorber
    friend bool operator==(const TPartValue&, const TPartValue&) = default;
};

// What the grid needs to know of the construction besides the part.
struct TPartContext {
    bool Glazing = false;  // a glazing construction: a cavity is a glazing gap
    int CavityIndex = 0;   // the cavity record (0, 1, 4 or 5)
    QString FrameCaption;  // the caption of the frame of cavity 0
    QString Frame2Caption; // and of cavity 1
};

enum TPartField : int {
    // A layer's side A.
    PfThickness,
    PfDensity,
    PfModulus,
    PfDamping,
    PfLinings,
    PfOrthoRatio,
    PfColour,
    PfTexture,
    // Its core.
    PfCoreThickness,
    PfCoreDensity,
    PfCoreModulus,
    PfCoreDamping,
    PfCoreColour,
    PfCoreTexture,
    // Its side B.
    PfSkinT2,
    PfDensity2,
    PfModulus2,
    PfEta2,
    PfColour2,
    PfTexture2,
    // Its profile.
    PfProfileName,
    PfRibW,
    PfRibL,
    PfRibV,
    PfRibH,
    // An absorber.
    PfAbsorberThickness,
    PfFlowResistivity,
    PfAbsorberDensity,
    PfAbsorberColour,
    // A cavity.
    PfAirgap,
    PfStudSpacing,
    kPartFieldCount,
};

// The colour the grid shows for a cavity, which has none of its own.
inline constexpr TColour kCavityColour = 12054783;

inline constexpr int kPartGridRows = 10;
inline constexpr int kColourRow = 7;
inline constexpr int kTextureRow = 8;

// One row of the grid: its label and the field behind its value (-1: no value, or the fixed
// text of FixedText).
struct TPartRow {
    QString Label;
    int Field = -1;
    QString FixedText;
};

// The view a tab shows.
enum class TPartView : std::uint8_t { Layer, Core, SideB, Profile, Absorber, Cavity };

class TPartGridForm {
public:
    TPartGridForm(const TPartValue& value, const TPartContext& context, const TUiTexts& texts,
                  const TUnitSystem& units, char sep);

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }

    // The tabs and the one shown.
    QStringList TabNames() const;
    int Tab() const { return tab_; }
    TPartView View() const;
    // Switches to another tab; the fields typed on the tab left must be numbers (else the
    // message, and the tab stays).
    std::optional<QString> ChangeTab(int tab);
    // The rows of the tab shown.
    std::array<TPartRow, kPartGridRows> Rows() const;
    // The name above the grid: the layer's or absorber's, the cavity's frame.
    QString PartName() const;

    // Whether the part has a material picker (layers only).
    bool HasMaterialPicker() const { return value_.Kind == PartLayer; }
    // A library material chosen for the layer: it replaces the layer's material; the tabs
    // start again at the first.
    void PickMaterial(const TMaterialEntry& entry);

    // The colour and texture field of the tab shown (-1 where the view has none), their
    // values and the user's pick.
    int ColourField() const;
    int TextureField() const;
    TColour Colour() const;
    int Texture() const;
    void PickColour(TColour colour);
    void PickTexture(int texture);

    // The check of a field the user changed: a value outside the range of its quantity (the
    // one the project reader checks; side B of a sandwich may hold 0), or a zero skin or core
    // of an elastic core, gives the message refusing it.
    std::optional<QString> Refusal(int field) const;

    struct TResult {
        std::optional<TPartValue> Value;
        QString Error;
        int Field = -1;
    };
    TResult Write() const;

private:
    void Load();
    TPartView ViewOf(int tab) const;
    std::vector<int> TabFields(int tab) const;
    MatType LayerKind() const;
    QString Unit(const std::string& label) const;
    std::optional<QString> RangeRefusal(int field) const;

    TPartValue value_; // the part as loaded or as the material picker replaced it
    TPartContext context_;
    TUiTexts texts_;
    TUnitSystem units_;
    TFieldForm form_;
    int tab_ = 0;
};

} // namespace sorvo
