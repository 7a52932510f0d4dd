// The thirteen library pickers of the construction pages, without their widgets: which
// working list each one offers, what its items stand for, and what choosing an item writes
// into the construction (records, number fields, labels, messages).
//
//   picker               list            target                           thickness field
//   MaterialList1..6     MaterialsTable  LayerRecords[0..5]               EdThickness1..6
//   MaterialList10..12   GlazingTable    LayerRecords[6..8]               EdThickness7..9
//   CBAbsorber1          AbsorptionTable absorber of CavityRecords[0]     EdAbsorptionThickness0
//   CbAbsorber2          AbsorptionTable absorber of CavityRecords[1]     EdAbsorptionThickness1
//   CbFacingMaterialNew  AbsorptionTable absorber of FacingRecord         -
//                        (without the entries that stand for an empty cavity)
//   flooringlist         FloorCoverings  FloorCovering                    -
//
// An item stands for one slot of its list. A picker may also hold one item for what the
// construction holds when the library has no entry of that name (a project's own material):
// that item keeps the construction's values.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sorvo {

enum class TPicker : std::uint8_t {
    MaterialList1,
    MaterialList2,
    MaterialList3,
    MaterialList4,
    MaterialList5,
    MaterialList6,
    MaterialList10,
    MaterialList11,
    MaterialList12,
    CBAbsorber1,
    CbAbsorber2,
    CbFacingMaterialNew,
    flooringlist,
};
inline constexpr int kPickerCount = 13;

enum class TLibraryList : std::uint8_t { Materials, Glazing, Absorbers, FloorCoverings };

// Every picker in the order above.
const std::array<TPicker, kPickerCount>& AllPickers();
// The picker's control in the main window (TControl::MaterialList1, ...).
TControl PickerControl(TPicker picker);
TLibraryList PickerList(TPicker picker);
// The layer record a layer or pane picker fills (0..8); -1 for the others.
int PickerLayer(TPicker picker);

// The slot of an item that stands for the construction's own entry, not a library slot.
inline constexpr int kOwnEntry = -1;

struct TPickerItem {
    int Slot = kOwnEntry;
    QString Text;
    bool Custom = false; // a user entry: drawn blue
    friend bool operator==(const TPickerItem&, const TPickerItem&) = default;
};

// How many slots of a list the pickers offer: its entries, or none when it holds only its
// built-in entry.
int OfferedCount(const TWorkingLists& lists, TLibraryList list);
// The items of a picker of `list` after a load, one per offered slot in slot order.
std::vector<TPickerItem> LibraryItems(const TWorkingLists& lists, TLibraryList list);
// Whether `picker` offers `slot` of its list: every offered slot, but the facing picker
// leaves out the absorbers that stand for an empty cavity (a flow resistivity of 150 rayl/m
// or less).
bool PickerOffers(const TWorkingLists& lists, TPicker picker, int slot);
// The items of one picker: LibraryItems of its list, without the slots it does not offer.
std::vector<TPickerItem> PickerItems(const TWorkingLists& lists, TPicker picker);
// The first absorber slot the facing picker offers; 0 when it offers none.
int FirstFacingSlot(const TWorkingLists& lists);
// The text a picker shows when it offers nothing: the built-in entry's name.
QString BuiltInText(const TWorkingLists& lists, TLibraryList list);

// The name of the entry the construction holds in the picker's target.
QString ConstructionEntryText(const TProjectData& project, TPicker picker);
// The offered slot whose name is the construction's entry's name: `current` when it is such a
// slot (so a choice among entries of the same name stays), else the first; kOwnEntry when no
// slot has that name.
int SlotOfConstruction(const TWorkingLists& lists, const TProjectData& project, TPicker picker,
                       int current = kOwnEntry);

// The library fields of a material into a layer: name, density, loss factor, thickness,
// modulus, fc*m recomputed from density and modulus (the entry's when they leave it
// undefined), kind, orthotropic ratio, colour, texture and the core's fields but its Poisson's
// ratios and side-B texture. The profile, Poisson's ratio, notes, region attributes,
// protection and sheet count of the layer stay.
void AssignLibraryMaterial(TLayerRecord& layer, const TMaterialEntry& entry);

// The user chose the item of `slot` in `picker` (the items must come from the current lists:
// `generation` is the lists' Generation they were filled from). Writes the entry into the
// construction, rewrites the picker's thickness field(s) in `inputs`, and says in `effects`
// which labels, fields and messages follow. The construction's own item, no item (-1), a slot
// the picker does not offer or items of older lists change nothing; the caller recalculates in
// every case. Returns whether an entry was assigned.
bool ChoosePickerItem(const TSession& session, TConstructionDoc& doc, TMainInputs& inputs,
                      TPicker picker, int slot, std::uint64_t generation, TCalcEffects& effects);

// After a load: the construction takes the first entry of every list (layers, panes, cavity
// and facing absorbers (the facing the first its picker offers), floor covering; the glazing gaps
// an empty absorber). The layers' thickness fields show the new materials' thicknesses; the enabled
// thickness fields, the kind labels, the lining kinds and the absorber fields' visibility follow.
// The absorber thickness fields keep their text (the cavities keep the typed thickness).
void UpdateComboBoxes(const TAppSettings& settings, TWorkingLists& lists, TConstructionDoc& doc,
                      TEngineContext& engine, TMainInputs& inputs, TCalcEffects& effects);

// The points of the floor covering's improvement chart, sorted by x (bottom axis 0..21):
// eight labelled points at x = 3i + 2 for the octave bands 63 Hz .. 8 kHz, and one unlabelled
// (blank) point at x = j + 1 for every third-octave band 50 Hz .. 5 kHz.
struct TChartPoint {
    double X = 0;
    double Y = 0;
    QString Label;
    friend bool operator==(const TChartPoint&, const TChartPoint&) = default;
};
std::vector<TChartPoint> DeltaLnChartPoints(const spectrum& improvement);

} // namespace sorvo
