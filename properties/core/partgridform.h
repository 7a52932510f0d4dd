// What the construction part properties grid shows and writes back: the part of the
// construction clicked in the cross-section (a layer with its tabs for side A, the core, side
// B or the profile; a cavity's absorber; a cavity's depth and stud spacing; the facing
// absorber) as rows of a label and a value.
#pragma once

#include "checkmessages.h"
#include "drawinggeometry.h"
#include "fieldform.h"
#include "fieldrows.h"
#include "records.h"
#include "uitexts.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

// The colour the grid shows for a cavity, which has none of its own.
inline constexpr TColour kCavityColour = 12054783;

// The grid's rows: at least ten, more when a field table places a row further down. A part's
// colour stands in the colour row, a layer's texture in the texture row, where their pickers
// are; a layer's sheet count and the regions row are the grid's own.
inline constexpr int kPartGridRows = 10;
inline constexpr int kColourRow = 7;
inline constexpr int kTextureRow = 8;
inline constexpr int kLiningsRow = 4;
inline constexpr int kRegionsRow = 9;

// One row of the grid: its label and the field behind its value (-1: no value, or the fixed
// text of FixedText).
struct TPartRow {
    QString Label;
    int Field = -1;
    QString FixedText;
};

// The view a tab shows.
enum class TPartView : std::uint8_t { Layer, Core, SideB, Profile, Absorber, Cavity };

// The grid's fields, view by view in the order of their rows: the rows of the material field
// table that place a field in the grid (side A's on the layer's view, the core's, side B's and
// the profile's on theirs), the layer's sheet count, the rows of the absorber field table, and
// the cavity's depth and stud spacing, which belong to no library entry.
class TPartGridFields {
public:
    TPartGridFields(std::span<const TMaterialField> materials = MaterialFields(),
                    std::span<const TAbsorberField> absorbers = AbsorberFields());

    int Count() const { return static_cast<int>(fields_.size()); }
    TPartView View(int field) const { return At(field).View; }
    int Row(int field) const { return At(field).Row; }
    // The material or absorber row of a field, and the row whose member it also writes; null
    // for the others.
    const TMaterialField* Material(int field) const { return At(field).Material; }
    const TMaterialField* Mirror(int field) const { return At(field).Mirror; }
    const TAbsorberField* Absorber(int field) const { return At(field).Absorber; }
    // The fields of a view, in the order of their rows.
    std::vector<int> OfView(TPartView view) const;
    // The field of a member of the layer's material (Of<&TMaterialEntry::Density>()) or of the
    // absorber (OfAbsorber<&TAbsorptionEntry::Thickness>()); -1 when the grid has none.
    template <auto... P> int Of() const {
        for (int f = 0; f < Count(); ++f)
            if ((Material(f) && fields::RowHolds<P...>(*Material(f))) ||
                (Mirror(f) && fields::RowHolds<P...>(*Mirror(f))))
                return f;
        return -1;
    }
    template <auto... P> int OfAbsorber() const {
        for (int f = 0; f < Count(); ++f)
            if (Absorber(f) && fields::RowHolds<P...>(*Absorber(f))) return f;
        return -1;
    }
    // The density field of a material field's part (the density that goes with a modulus); -1
    // if none.
    int DensityOf(int field) const;
    int Linings() const { return linings_; }
    int Airgap() const { return airgap_; }
    int StudSpacing() const { return studSpacing_; }
    // The rows the grid has: kPartGridRows, or one past the lowest a table places.
    int RowCount() const { return rowCount_; }

private:
    // The grid's own fields, which are no table's.
    enum class TOwn : std::uint8_t { None, Linings, Airgap, StudSpacing };
    struct TField {
        TPartView View = TPartView::Layer;
        int Row = 0;
        const TMaterialField* Material = nullptr;
        const TMaterialField* Mirror = nullptr;
        const TAbsorberField* Absorber = nullptr;
        TOwn Own = TOwn::None;
    };
    const TField& At(int field) const { return fields_.at(static_cast<size_t>(field)); }

    std::vector<TField> fields_;
    int linings_ = -1, airgap_ = -1, studSpacing_ = -1;
    int rowCount_ = kPartGridRows;
};

// The grid shows each field in its row's display, checks it against its row's range (as the
// project reader checks it; side B of a sandwich may hold 0) and names it by its row's
// caption, so a row a field table places in the grid needs no code here.
class TPartGridForm {
public:
    TPartGridForm(const TPartValue& value, const TPartContext& context, const TUiTexts& texts,
                  const TUnitSystem& units, char sep,
                  std::span<const TMaterialField> materials = MaterialFields(),
                  std::span<const TAbsorberField> absorbers = AbsorberFields());

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    const TPartGridFields& GridFields() const { return fields_; }

    // The tabs and the one shown.
    QStringList TabNames() const;
    int Tab() const { return tab_; }
    TPartView View() const;
    // Switches to another tab; the fields typed on the tab left must be numbers (else the
    // message, and the tab stays).
    std::optional<QString> ChangeTab(int tab);
    // The rows of the tab shown (GridFields().RowCount() of them).
    std::vector<TPartRow> Rows() const;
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

    // The check of a field the user changed: a value outside the range of its row's quantity
    // (the one the project reader checks; side B of a sandwich may hold 0), a density and
    // modulus whose wave speed lies outside its range, or a zero skin or core of an elastic
    // core, gives the message refusing it.
    std::optional<QString> Refusal(int field) const;
    // The field as its label and messages name it ("Density", "Density (Core)").
    QString Caption(int field) const;

    struct TResult {
        std::optional<TPartValue> Value;
        QString Error;
        int Field = -1;
    };
    TResult Write() const;

private:
    void Load();
    TPartView ViewOf(int tab) const;
    MatType LayerKind() const;
    // Whether the layer's kind shows a field (the orthotropic ratio: an orthotropic sheet's).
    bool Shown(int field) const;
    TFieldUnit UnitOf(int field) const;
    QString Label(int field) const;
    QString MessageName(int field) const;
    int FieldAt(int row) const;
    std::optional<QString> RangeRefusal(int field) const;

    TPartGridFields fields_;
    TPartValue value_; // the part as loaded or as the material picker replaced it
    TPartContext context_;
    TUiTexts texts_;
    TUnitSystem units_;
    TFieldForm form_;
    int tab_ = 0;
};

} // namespace sorvo
