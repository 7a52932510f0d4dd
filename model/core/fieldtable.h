// One table per kind of library entry describes each of its fields once: the member that holds
// it, its element in the list files and in the project file, the quantity whose range it is
// checked against and when a construction uses it, the editor field that shows it with its
// caption, and which copies of a material into a construction layer carry it. The list
// readers and writers, the project file, the range checks, the copies and the materials
// editor walk these tables, so a field is added by adding its row (and its member).
//
// The rows of a table stand in the order of the kind's list-file entry, which is the order
// its writer writes them in; a row without a member stands for an element of fixed content.
// The project file holds fewer fields, grouped in elements of their own and in another
// order: each row names its project element's group and position.
#pragma once

#include "bands.h"
#include "entries.h"
#include "ranges.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sorvo {

// What a member holds, and so how the files and the editor take it.
enum class TValueType : std::uint8_t {
    None,      // no member: an element of fixed content
    Real,      // double
    Integer,   // std::int32_t: a colour
    Texture,   // std::int32_t: a hatch style 0..7; one outside keeps what the record holds
    Text,      // a BoundedText, cut to its length
    MatKind,   // std::uint8_t: a MatType; by name in list files (255 unknown), a number in projects
    FloorKind, // std::uint8_t: a BaseFloor by name
    Security,  // std::uint8_t: a protection level 0..2; one outside keeps what the record holds
    Boolean,   // bool
    Regions,   // the region attributes: Custom, AllRegions and the flags of every region
    Bands,     // a spectrum, one value per band
};

// The region attributes of an entry, by address: to change them, and to read them.
struct TRegionRefs {
    bool* Custom;
    bool* AllRegions;
    RegionFlags* Flags;
};
struct TRegionValues {
    const bool* Custom;
    const bool* AllRegions;
    const RegionFlags* Flags;
};

// Reaches one member of an entry: through an entry the caller may change, to write it, and
// through a const one, to read it. Set or not, as a whole.
template <class Entry, class Ref, class ConstRef> struct TAccessor {
    Ref (*Write)(Entry&) = nullptr;
    ConstRef (*Read)(const Entry&) = nullptr;
    Ref operator()(Entry& e) const { return Write(e); }
    ConstRef operator()(const Entry& e) const { return Read(e); }
    explicit operator bool() const { return Write != nullptr; }
};
template <class Entry, class T> using TMemberAccess = TAccessor<Entry, T*, const T*>;

// The member of an entry a row stands for: one accessor of its type is set.
template <class Entry> struct TMember {
    TValueType Type = TValueType::None;
    TMemberAccess<Entry, double> Real{};
    TMemberAccess<Entry, std::int32_t> Integer{}; // Integer, Texture
    TMemberAccess<Entry, std::uint8_t> Byte{};    // MatKind, FloorKind, Security
    TMemberAccess<Entry, bool> Boolean{};
    TMemberAccess<Entry, spectrum> Bands{};
    TAccessor<Entry, TRegionRefs, TRegionValues> Regions{};
    std::string_view (*GetText)(const Entry&) = nullptr;
    void (*SetText)(Entry&, std::string_view) = nullptr;
};

// How a list file holds a row.
enum class TListRule : std::uint8_t {
    None,      // not in list files
    Required,  // written and read; an absent element reads as an empty text (which a number
               // refuses)
    Optional,  // written and read; an absent element reads from OlderPath when given and
               // there, else takes the kind's template value (files of older releases)
    ReadOnly,  // read from another field's element, never written
    WriteOnly, // written, never read
    Fixed,     // written with Text (a Bands row: Text in every band); no member
    ListNotes, // the notes element of the material kinds: "Empty" in materials and cores,
               // empty in glazing; never read
};
struct TListElement {
    const char* Path = nullptr; // "SideA/Density": groups and the element, by local name
    TListRule Rule = TListRule::None;
    const char* Text = nullptr;      // Fixed
    const char* OlderPath = nullptr; // Optional
};

// How the project file holds a row: elements grouped under Group ("Material", "Core",
// "Profile", "Absorber", "FloorCovering"), written in the order of Position.
enum class TProjectForm : std::uint8_t {
    None,       // not in the project file
    General,    // a real, 15 significant digits
    Fixed,      // a real with Precision significant digits and Decimals decimals
    Integer,    // an integer (a MatKind: kept only when it names a kind)
    BoolWord,   // "True" / "False"
    BoolNumber, // "-1" / "0"
    Text,       // a text
    Bands,      // F50 .. F5k, each fixed 5,1
};
enum class TProjectRead : std::uint8_t {
    Read,
    NotRead, // written only; the record keeps what it holds
    Guarded, // files of older releases lack it: an absent or bad element gives Fallback
};
struct TProjectElement {
    const char* Group = nullptr;
    const char* Name = nullptr;
    int Position = 0;
    TProjectForm Form = TProjectForm::None;
    int Precision = 0; // Fixed
    int Decimals = 0;  // Fixed
    TProjectRead Read = TProjectRead::Read;
    double Fallback = 0;           // Guarded
    const char* Written = nullptr; // written in place of the value (read as any other)
};

// When a construction uses a value, and so when a file's value is checked against its range.
enum class TUse : std::uint8_t {
    Never,       // files do not check it (the editor does)
    Always,      // every sheet
    Plain,       // a sheet that is neither a sandwich nor profiled
    Orthotropic, // an orthotropic or profiled sheet
    Sandwich,    // the core of a sandwich
    SideB,       // side B of an elastic core, or of a sandwich that has one (not 0 thick)
    Profiled,    // the profile of a profiled sheet
    Trapezoidal, // the profile of a trapezoidal sheet
};
// Where the editor takes a 0 outside the range: side B of a sandwich that has none.
enum class TZero : std::uint8_t { No, Always, WithoutSideB };
struct TFieldRange {
    bool Checked = false; // the row has a quantity
    TQuantity Quantity = TQuantity::Density;
    TUse When = TUse::Never;
    bool LibraryOnly = false; // projects do not hold it: only a list entry's is checked
    // A modulus row: when its wave speed with its part's density is checked.
    TUse WaveSpeed = TUse::Never;
    // A profile's period: when its ratio to the sheet's thickness is checked (ProfilePeriod).
    TUse PerThickness = TUse::Never;
    // A profile's period: when it is checked to hold the crown and the valley (ProfileSpan).
    TUse Span = TUse::Never;
    TZero Zero = TZero::No;
};

// The part of an entry a row belongs to: its caption says which, and side A and side B
// rows of the same element name are each other's counterparts.
enum class TFieldPart : std::uint8_t { Entry, SideA, Core, SideB, Profile };

// How an edit shows a number: a unit kind (its display factor and label), significant
// digits and decimals (added to the unit system's decimals when Relative), or in the general
// form with Precision digits.
enum class TUnitKind : std::uint8_t {
    None,            // a ratio or a loss factor
    Density,         // kg/m3 or lb/ft3
    Length,          // mm or inches
    ModulusGPa,      // a sheet's modulus
    ModulusMPa,      // a core's modulus
    FlowResistivity, // rayl/m
    Decibel,         // dB
    MegaPascal,      // MPa in every unit system
    FcM,             // fc.m, Hz·kg/m² or its imperial unit
};
struct TDisplay {
    TUnitKind Unit = TUnitKind::None;
    int Precision = 0; // 0: none given (a glazing display: as on the materials tab)
    int Decimals = 0;
    bool Relative = false;
    bool General = false;
};
struct TEditorField {
    // The line edits of the entry's tab, by object name (a profile's period and height show
    // twice), and of the glazing tab for a material's field.
    const char* Edits[2] = {nullptr, nullptr};
    const char* GlazingEdit = nullptr;
    TDisplay Display{};
    TDisplay GlazingDisplay{};
    // The field as messages name it: a key of the program's text table (TUiTexts), and the
    // key of the part it belongs to ("Density (Side A)"), or none.
    const char* Caption = nullptr;
    const char* CaptionPart = nullptr;
};

// How the material properties dialog edits a row in one construction layer: the name, a
// number, or a colour. A number is checked against the row's range, the way the editor
// checks it (its 0 where the row takes one, and a modulus with its part's density by wave
// speed); refusals and problems of the whole layer name it by Caption, side B's with
// "(Side B)" after it.
struct TLayerField {
    const char* Edit = nullptr; // the dialog's line edit, by object name; none: not in the dialog
    TDisplay Display{};
    // A text of the dialog (translated in its context): "Core density"; in a sandwich, where
    // side A is a skin, SandwichCaption when given.
    const char* Caption = nullptr;
    const char* SandwichCaption = nullptr;
    // A modulus entered as fc.m with its part's density, and checked as fc.m.
    bool AsFcM = false;
    // A text that is no number stores Fallback rather than stopping the write.
    bool Lenient = false;
    double Fallback = 0;
    // The member repeats the row whose field has the same Edit (side A's thickness is a
    // sandwich's first skin): that field shows this member and writes both.
    bool Mirror = false;
};

// How the construction part grid (the properties of the part clicked in the section drawing)
// shows a row: on the tab of its part (a layer's side A, core, side B or profile; an
// absorber's one tab), at row `Row` of the grid, labelled with its caption and its display's
// unit. A number is checked against the row's range, and messages name it by its caption, a
// core's and side B's with their part after it. A colour stands in the grid's colour row, a
// texture in its texture row, where their pickers are.
struct TGridField {
    int Row = -1; // -1: not in the grid
    TDisplay Display{};
    // The caption: a key of the program's text table (TUiTexts), or a text of the grid
    // (translated in its context, marked in the table).
    const char* CaptionKey = nullptr;
    const char* Caption = nullptr;
    // The layer kinds that show it, a bit (1 << MatType) each; 0: every kind.
    unsigned Kinds = 0;
    // The member repeats the row at the same place (side A's thickness is a sandwich's first
    // skin): that row's value is written into both.
    bool Mirror = false;
};

// How a part's own property dialog edits a row: the profile dialog a layer's profile, the
// facing absorber dialog an absorber. A number is checked against the row's range and named
// by the caption.
struct TDialogField {
    // The line edits, by object name: a profile's period and height show on the trapezoid
    // page and again on the corrugations page.
    const char* Edits[2] = {nullptr, nullptr};
    TDisplay Display{};
    const char* Caption = nullptr; // a text of the dialog (translated in its context)
};

template <class Entry> struct TFieldRow {
    TMember<Entry> Member{};
    TListElement List{};
    TProjectElement Project{};
    TFieldRange Range{};
    TEditorField Editor{};
    TFieldPart Part = TFieldPart::Entry;
    unsigned Copies = 0; // materials: the groups (records.h) whose copies into a layer carry it
    TLayerField Layer{}; // materials: the material dialog's field
    TGridField Grid{};   // the part grid's row
    TDialogField Dialog{};
};

// Whether a row is its part's density, the one a modulus of the part goes with.
template <class Entry> bool IsDensityRow(const TFieldRow<Entry>& row) {
    return row.Range.Checked && row.Range.Quantity == TQuantity::Density && row.Member.Real;
}

using TMaterialField = TFieldRow<TMaterialEntry>;
using TProfileField = TFieldRow<TProfileEntry>;
using TFloorCoverField = TFieldRow<TFloorCoverEntry>;
using TAbsorberField = TFieldRow<TAbsorptionEntry>;

// The tables. The first row of each is the entry's name.
std::span<const TMaterialField> MaterialFields();
std::span<const TProfileField> ProfileFields();
std::span<const TFloorCoverField> FloorCoverFields();
std::span<const TAbsorberField> AbsorberFields();

template <class Entry> std::span<const TFieldRow<Entry>> FieldsOf();
template <> inline std::span<const TMaterialField> FieldsOf<TMaterialEntry>() {
    return MaterialFields();
}
template <> inline std::span<const TProfileField> FieldsOf<TProfileEntry>() {
    return ProfileFields();
}
template <> inline std::span<const TFloorCoverField> FieldsOf<TFloorCoverEntry>() {
    return FloorCoverFields();
}
template <> inline std::span<const TAbsorberField> FieldsOf<TAbsorptionEntry>() {
    return AbsorberFields();
}

// The row whose list element is `path`; null when none.
template <class Entry> const TFieldRow<Entry>* FieldByListPath(std::string_view path) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>())
        if (row.List.Path != nullptr && path == row.List.Path) return &row;
    return nullptr;
}

// The rows of a project group in the order of their positions.
template <class Entry>
std::vector<const TFieldRow<Entry>*> ProjectGroupFields(std::string_view group);

// Whether a material of `kind` uses what `use` names; `sideB`: its side B thickness is not 0.
bool UsedBy(TUse use, std::uint8_t kind, bool sideB);

// The first value of an entry outside its range among `rows` in their order, as the files
// check them: a row whose use the entry's kind has (a material's: its kind and whether it has
// a side B; other kinds use every checked row), its quantity, and after a modulus the wave
// speed it gives with the density of its part. `library`: the entry is a list entry, whose
// LibraryOnly rows count too. A band row is checked in the bands the ratings take.
template <class Entry> struct TFieldProblem {
    const TFieldRow<Entry>* Row = nullptr;
    double Value = 0;
    TQuantity Quantity = TQuantity::Density;
    int Band = -1; // a band row's band
};
template <class Entry>
std::optional<TFieldProblem<Entry>>
FirstFieldOutOfRange(const Entry& entry, const std::vector<const TFieldRow<Entry>*>& rows,
                     bool library);
// Every row of the kind's table, in its order.
template <class Entry> const std::vector<const TFieldRow<Entry>*>& AllFields();

// Copies one row's member from `from` to `to`.
template <class Entry> void CopyField(const TFieldRow<Entry>& row, Entry& to, const Entry& from);

} // namespace sorvo
