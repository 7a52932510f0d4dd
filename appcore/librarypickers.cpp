/*
 * Ties each library picker to its control, list and layer through one table, turns list slots into
 * items, and writes a chosen slot into the construction. A choice enters at ChoosePickerItem,
 * which checks generation and slot, then goes to a helper that runs an edit function through
 * EditDocument; the passed TCalcEffects gathers what the window has to show. After a load,
 * UpdateComboBoxes puts the first entries into the project and refreshes what depends on them.
 */
#include "librarypickers.h"

#include "constructionedits.h"
#include "inputcheck.h"
#include "numeric.h"
#include "numformat.h"
#include "physicalconstants.h"
#include "porous.h"
#include "records.h"
#include "startup.h"

#include <QCoreApplication>

#include <algorithm>

namespace sorvo {

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

struct TPickerInfo {
    TControl Control;
    TLibraryList List;
    int Layer; // LayerRecords index, -1 none
};

// Rows stand in the order of the TPicker enumerators, because Info uses the enumerator's value as
// the row index: MaterialList10 has value 6 and reads row 6, which names layer 6. A row out of
// place would send a choice to another picker's list or layer.
constexpr std::array<TPickerInfo, kPickerCount> kPickers = {{
    {TControl::MaterialList1, TLibraryList::Materials, 0},
    {TControl::MaterialList2, TLibraryList::Materials, 1},
    {TControl::MaterialList3, TLibraryList::Materials, 2},
    {TControl::MaterialList4, TLibraryList::Materials, 3},
    {TControl::MaterialList5, TLibraryList::Materials, 4},
    {TControl::MaterialList6, TLibraryList::Materials, 5},
    {TControl::MaterialList10, TLibraryList::Glazing, 6},
    {TControl::MaterialList11, TLibraryList::Glazing, 7},
    {TControl::MaterialList12, TLibraryList::Glazing, 8},
    {TControl::CBAbsorber1, TLibraryList::Absorbers, -1},
    {TControl::CbAbsorber2, TLibraryList::Absorbers, -1},
    {TControl::CbFacingMaterialNew, TLibraryList::Absorbers, -1},
    {TControl::flooringlist, TLibraryList::FloorCoverings, -1},
}};

const TPickerInfo& Info(TPicker p) {
    return kPickers[static_cast<size_t>(p)];
}

// Number of entries of a list, whatever the pickers offer.
int ListSize(const TWorkingLists& L, TLibraryList list) {
    switch (list) {
    case TLibraryList::Materials:
        return static_cast<int>(L.MaterialsTable.size());
    case TLibraryList::Glazing:
        return static_cast<int>(L.GlazingTable.size());
    case TLibraryList::Absorbers:
        return static_cast<int>(L.AbsorptionTable.size());
    case TLibraryList::FloorCoverings:
        return static_cast<int>(L.FloorCoverings.size());
    }
    return 0;
}

// Follows a flag kept with the lists, not their length. A value outside the enumerators gives
// true, which makes OfferedCount 0.
bool BuiltInOnly(const TWorkingLists& L, TLibraryList list) {
    switch (list) {
    case TLibraryList::Materials:
        return L.BuiltIn.Materials;
    case TLibraryList::Glazing:
        return L.BuiltIn.Glazing;
    case TLibraryList::Absorbers:
        return L.BuiltIn.Absorbers;
    case TLibraryList::FloorCoverings:
        return L.BuiltIn.FloorCoverings;
    }
    return true;
}

// The name of slot `i` of a list (i within the list).
std::string SlotName(const TWorkingLists& L, TLibraryList list, int i) {
    // No bounds check: a negative i would turn into a huge index. Callers test the slot with
    // PickerOffers, loop below OfferedCount or check ListSize first.
    const auto k = static_cast<size_t>(i);
    switch (list) {
    case TLibraryList::Materials:
        return L.MaterialsTable[k].Name.str();
    case TLibraryList::Glazing:
        return L.GlazingTable[k].Name.str();
    case TLibraryList::Absorbers:
        return L.AbsorptionTable[k].Description.str();
    case TLibraryList::FloorCoverings:
        return L.FloorCoverings[k].Description.str();
    }
    return {};
}

bool SlotCustom(const TWorkingLists& L, TLibraryList list, int i) {
    const auto k = static_cast<size_t>(i);
    switch (list) {
    case TLibraryList::Materials:
        return L.MaterialsTable[k].Custom;
    case TLibraryList::Glazing:
        return L.GlazingTable[k].Custom;
    case TLibraryList::Absorbers:
        return L.AbsorptionTable[k].Custom;
    case TLibraryList::FloorCoverings:
        return L.FloorCoverings[k].Custom;
    }
    return false;
}

void RewriteLayerThickness(const TAppSettings& s, const TProjectData& project, TMainInputs& in,
                           int layer, int precision, TCalcEffects& fx) {
    // The field gets a scaled text at the given precision, while t is handed over unscaled and
    // unrounded beside it.
    const double t = LayerThickness(project.LayerRecords[static_cast<size_t>(layer)]);
    RewriteFieldFromRecord(in, fx, LayerThicknessField(layer),
                           GeneralText(t * LF(s), precision, Sep(s)), t);
}

// --- Choosing one item ---------------------------------------------------------------------

// The edit functions write the document's input texts; the caller's snapshot is those texts.
template <class Edit> void EditDocument(TConstructionDoc& doc, TMainInputs& in, Edit edit) {
    // When the caller passes the document's own inputs, the edit works on them directly. Otherwise
    // the snapshot is copied in first, or the edit would start from older texts, and copied out
    // afterwards so that the caller sees the rewritten fields.
    TMainInputs& docInputs = doc.Inputs();
    if (&docInputs == &in) {
        edit();
        return;
    }
    docInputs = in;
    edit();
    in = docInputs;
}

void ChooseMaterial(const TSession& s, TConstructionDoc& doc, TMainInputs& in, int layer, int slot,
                    TCalcEffects& fx) {
    // Only one step back is taken: if slot 7 has no name, slot 6 is applied even when it has none
    // either; slot 0 is applied as it is. The lining kind below still reads slot 7, so chosen and
    // slot must stay separate.
    const auto& table = s.Lists.MaterialsTable;
    // An entry without a name stands for the one before it.
    const int chosen =
        table[static_cast<size_t>(slot)].Name.str().empty() && slot > 0 ? slot - 1 : slot;
    EditDocument(doc, in, [&] {
        ApplyLibraryMaterial(doc, s, layer, table[static_cast<size_t>(chosen)], fx);
    });
    // The second panel's inner lining takes its kind from the slot chosen, named or not.
    if (layer == Panel2Inner)
        doc.Project().LiningKinds[0][1] = LiningKindOf(table[static_cast<size_t>(slot)].Name.str());
}

void ChooseGlazing(const TSession& s, TConstructionDoc& doc, TMainInputs& in, int layer, int slot,
                   TCalcEffects& fx) {
    EditDocument(doc, in, [&] {
        ApplyLibraryMaterial(doc, s, layer, s.Lists.GlazingTable[static_cast<size_t>(slot)], fx);
    });
}

void ChooseCavityAbsorber(const TSession& s, TConstructionDoc& doc, TMainInputs& in, int cavity,
                          int slot, TCalcEffects& fx) {
    // As in ChooseMaterial, but a blank description decides: with slot 4 blank, slot 3 is applied.
    const auto& table = s.Lists.AbsorptionTable;
    const int chosen =
        table[static_cast<size_t>(slot)].Description.str().empty() && slot > 0 ? slot - 1 : slot;
    EditDocument(doc, in, [&] {
        ApplyCavityAbsorber(doc, s, cavity, table[static_cast<size_t>(chosen)], fx);
    });
}

void ChooseFacingAbsorber(const TSession& s, TConstructionDoc& doc, TMainInputs& in, int slot,
                          TCalcEffects& fx) {
    // There is no step back to the entry before, as that one may be an entry PickerOffers leaves
    // out for the facing.
    EditDocument(doc, in, [&] {
        ApplyFacing(doc, s, s.Lists.AbsorptionTable[static_cast<size_t>(slot)], fx);
    });
}

void ChooseFloorCovering(const TSession& s, TConstructionDoc& doc, TMainInputs& in, int slot,
                         TCalcEffects& fx) {
    const TFloorCoverEntry& entry = s.Lists.FloorCoverings[static_cast<size_t>(slot)];
    // The covering's look and table; what the list entry says of its build stays the
    // construction's.
    TFloorCoverEntry cover = doc.Project().FloorCovering;
    // cover starts as a copy of the project's covering, so a field not assigned here keeps the
    // project's value. A new field of TFloorCoverEntry that should follow the library has to be
    // copied here too.
    cover.Description = entry.Description;
    cover.Thickness = entry.Thickness;
    cover.UnderLayThickness = entry.UnderLayThickness;
    cover.Colour = entry.Colour;
    cover.UnderlayColour = entry.UnderlayColour;
    cover.Texture = entry.Texture;
    cover.UnderlayTexture = entry.UnderlayTexture;
    cover.ImpactSoundReduction = entry.ImpactSoundReduction;
    EditDocument(doc, in, [&] { ApplyFloorCoverTable(doc, s, cover, slot, fx); });
}

} // namespace

const std::array<TPicker, kPickerCount>& AllPickers() {
    // Built once, on the first call. The cast relies on the enumerators running from 0 to
    // kPickerCount - 1 without gaps.
    static const std::array<TPicker, kPickerCount> all = [] {
        std::array<TPicker, kPickerCount> a{};
        for (int i = 0; i < kPickerCount; ++i) a[static_cast<size_t>(i)] = static_cast<TPicker>(i);
        return a;
    }();
    return all;
}

TControl PickerControl(TPicker picker) {
    return Info(picker).Control;
}

TLibraryList PickerList(TPicker picker) {
    return Info(picker).List;
}

int PickerLayer(TPicker picker) {
    return Info(picker).Layer;
}

int OfferedCount(const TWorkingLists& lists, TLibraryList list) {
    // With the built-in flag set the count is 0 however long the list is, so loops over the slots
    // do nothing and PickerOffers refuses even slot 0.
    return BuiltInOnly(lists, list) ? 0 : ListSize(lists, list);
}

bool PickerOffers(const TWorkingLists& lists, TPicker picker, int slot) {
    const TLibraryList list = PickerList(picker);
    // Has to stay ahead of the table access below, which has no check of its own. It also turns
    // away kOwnEntry, which is -1.
    if (slot < 0 || slot >= OfferedCount(lists, list)) return false;
    // The facing is an absorber on a surface: an entry that stands for an empty cavity is
    // no facing.
    if (picker == TPicker::CbFacingMaterialNew)
        return lists.AbsorptionTable[static_cast<size_t>(slot)].FlowResistivity >
               kInstalledAbsorberFlowResistivity;
    return true;
}

std::vector<TPickerItem> PickerItems(const TWorkingLists& lists, TPicker picker) {
    const TLibraryList list = PickerList(picker);
    if (picker != TPicker::CbFacingMaterialNew) return LibraryItems(lists, list);
    // Item position and slot can differ here: if slots 0 and 1 are left out, the first item
    // carries Slot 2. A choice has to be passed on by the item's Slot, not its position.
    std::vector<TPickerItem> items;
    const int n = OfferedCount(lists, list);
    for (int i = 0; i < n; ++i)
        if (PickerOffers(lists, picker, i))
            items.push_back({i, Text(SlotName(lists, list, i)), SlotCustom(lists, list, i)});
    return items;
}

int FirstFacingSlot(const TWorkingLists& lists) {
    for (int i = 0; i < OfferedCount(lists, TLibraryList::Absorbers); ++i)
        if (PickerOffers(lists, TPicker::CbFacingMaterialNew, i)) return i;
    return 0;
}

std::vector<TPickerItem> LibraryItems(const TWorkingLists& lists, TLibraryList list) {
    const int n = OfferedCount(lists, list);
    std::vector<TPickerItem> items;
    items.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        items.push_back({i, Text(SlotName(lists, list, i)), SlotCustom(lists, list, i)});
    return items;
}

QString BuiltInText(const TWorkingLists& lists, TLibraryList list) {
    // Uses ListSize, as OfferedCount is 0 in just the case this text is meant for. An empty list
    // gives a null string.
    return ListSize(lists, list) > 0 ? Text(SlotName(lists, list, 0)) : QString();
}

QString ConstructionEntryText(const TProjectData& p, TPicker picker) {
    switch (picker) {
    case TPicker::CBAbsorber1:
        return Text(p.CavityRecords[0].Absorber.Description.str());
    case TPicker::CbAbsorber2:
        return Text(p.CavityRecords[1].Absorber.Description.str());
    case TPicker::CbFacingMaterialNew:
        return Text(p.FacingRecord.Absorber.Description.str());
    case TPicker::flooringlist:
        return Text(p.FloorCovering.Description.str());
    // Reached by the lining and pane pickers, whose layer is 0 to 8. A new picker with layer -1
    // needs its own case, or -1 would become a huge index here.
    default:
        return Text(p.LayerRecords[static_cast<size_t>(PickerLayer(picker))].Name.str());
    }
}

int SlotOfConstruction(const TWorkingLists& lists, const TProjectData& project, TPicker picker,
                       int current) {
    const TLibraryList list = PickerList(picker);
    const int n = OfferedCount(lists, list);
    const std::string name = ConstructionEntryText(project, picker).toStdString();
    // Trying the current slot first keeps the selection among equal names: with slots 3 and 5
    // named alike, current 5 stays 5, while current -1 gives 3. PickerOffers goes before SlotName
    // since current may be out of range.
    if (PickerOffers(lists, picker, current) && SlotName(lists, list, current) == name)
        return current;
    for (int i = 0; i < n; ++i)
        if (PickerOffers(lists, picker, i) && SlotName(lists, list, i) == name) return i;
    return kOwnEntry;
}

void AssignLibraryMaterial(TLayerRecord& layer, const TMaterialEntry& entry) {
    CopyMaterialFields(layer, entry, kLibraryMaterialFields);
    try {
        // Runs after the copy so that the derived value is the one that stays. Only CalcError is
        // handled; other exceptions go to the caller.
        layer.FcM = CalcFcM(entry.Density, entry.YoungsModulus);
    } catch (const CalcError&) {
        // No density or modulus to derive it from: the entry's own value stands.
        layer.FcM = entry.FcM;
    }
}

bool ChoosePickerItem(const TSession& s, TConstructionDoc& doc, TMainInputs& in, TPicker picker,
                      int slot, std::uint64_t generation, TCalcEffects& fx) {
    const TLibraryList list = PickerList(picker);
    // Slot numbers only have meaning within the lists they were read from: after a reload, slot 4
    // may be another entry.
    if (generation != s.Lists.Generation) return false;
    // The helpers below index the lists unchecked and depend on this test. Both refusals come
    // before any write.
    if (!PickerOffers(s.Lists, picker, slot)) return false;
    switch (picker) {
    case TPicker::CBAbsorber1:
        ChooseCavityAbsorber(s, doc, in, 0, slot, fx);
        break;
    case TPicker::CbAbsorber2:
        ChooseCavityAbsorber(s, doc, in, 1, slot, fx);
        break;
    case TPicker::CbFacingMaterialNew:
        ChooseFacingAbsorber(s, doc, in, slot, fx);
        break;
    case TPicker::flooringlist:
        ChooseFloorCovering(s, doc, in, slot, fx);
        break;
    default:
        if (list == TLibraryList::Glazing)
            ChooseGlazing(s, doc, in, PickerLayer(picker), slot, fx);
        else
            ChooseMaterial(s, doc, in, PickerLayer(picker), slot, fx);
        break;
    }
    return true;
}

void UpdateComboBoxes(const TAppSettings& settings, TWorkingLists& lists, TConstructionDoc& doc,
                      TEngineContext& engine, TMainInputs& in, TCalcEffects& fx) {
    TProjectData& project = doc.Project();
    // Has to come first: the thicknesses, sorts, lining kinds and absorbers read below are those
    // of the entries just taken.
    UseFirstLibraryEntries(lists, project, engine);
    const auto& layers = project.LayerRecords;
    for (int k = 0; k < kStoredLayerCount; ++k)
        RewriteLayerThickness(settings, project, in, k, k < GlazingPane1 ? 3 : 4, fx);
    // The first four linings follow the material's kind; panel 3's fields keep their state.
    for (int k = Panel1Outer; k <= Panel2Outer; ++k)
        ShowThicknessFieldEnabled(k, layers[static_cast<size_t>(k)].Sort, fx);
    for (int k : {Panel1Outer, Panel2Inner, Panel3Inner}) {
        ShowLayerKind(k, layers[static_cast<size_t>(k)].Sort, fx);
        ShowProfileLabel(k, QString(), fx);
    }
    for (int k = GlazingPane1; k <= GlazingPane3; ++k)
        ShowThicknessFieldEnabled(k, layers[static_cast<size_t>(k)].Sort, fx);
    project.LiningKinds[0] = NamedLiningKinds(project)[0];
    auto& cav = project.CavityRecords;
    // The absorber thickness fields keep what they show: the next calculation reads the
    // thickness from them, as it reads the cavity depths.
    for (int k : {0, 1}) {
        // The same limit as in PickerOffers: at or below it the cavity counts as empty and its
        // thickness field is hidden.
        const TAbsorptionEntry& a = cav[static_cast<size_t>(k)].Absorber;
        fx.Presentation.Visible[AbsorberField(k)] =
            a.FlowResistivity > kInstalledAbsorberFlowResistivity;
    }
    // The engine holds its own porous material for the facing, so it is set again from the new
    // facing record.
    SetPorousMaterialFromAbsorber(engine.Porous.FacingPorousMaterial,
                                  project.FacingRecord.Absorber);
    in.flooringlist = OfferedCount(lists, TLibraryList::FloorCoverings) > 0 ? 0 : kOwnEntry;
}

std::vector<TChartPoint> DeltaLnChartPoints(const spectrum& dL) {
    std::vector<TChartPoint> points;
    for (int i = 0; i <= 7; ++i) {
        // Band b sits at x = b - 3 in both loops: i = 0 gives band 5 at x = 2, i = 7 gives band 26
        // at x = 23, and j = 0 below gives band 4 at x = 1. Changing one offset alone would shift
        // the labelled points against the others.
        const int band = 5 + 3 * i;
        points.push_back({3.0 * i + 2, dL[static_cast<size_t>(band)],
                          FixedText(BandCentres[static_cast<size_t>(band)], 0, '.')});
    }
    for (int j = 0; j <= 20; ++j)
        points.push_back({j + 1.0, dL[static_cast<size_t>(4 + j)], QStringLiteral(" ")});
    // Both loops can give the same x, for example 2 from i = 0 and from j = 1. The stable sort
    // keeps the labelled point, added first, ahead of the blank one.
    std::stable_sort(points.begin(), points.end(),
                     [](const TChartPoint& a, const TChartPoint& b) { return a.X < b.X; });
    return points;
}

} // namespace sorvo
