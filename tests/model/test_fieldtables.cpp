// The field tables walked row by row: every field a kind's table stores survives a list file's
// write and read and a project's write and read, every value its range accepts included, and
// every field of a material reaches the engine's layer record through the copy into a layer,
// and from it the equivalent layer the panel models calculate with and every layer the models
// build of their own, or is kept from them on purpose.
#include "doublepanel.h"
#include "fieldtable.h"
#include "floors.h"
#include "listfiles.h"
#include "numeric.h"
#include "panelrecord.h"
#include "projectxml.h"
#include "records.h"
#include "triplepanel.h"
#include "xmllib.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace sorvo;

namespace {

// A value of its own for every member of a kind, each one a whole number so that every
// format of the files holds it exactly (a texture and a kind within their ranges).
template <class Entry> Entry Distinct() {
    Entry e;
    int n = 2;
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        const TMember<Entry>& m = row.Member;
        ++n;
        switch (m.Type) {
        case TValueType::None:
            break;
        case TValueType::Real:
            *m.Real(e) = n;
            break;
        case TValueType::Integer:
            *m.Integer(e) = 1000 + n;
            break;
        case TValueType::Texture:
            *m.Integer(e) = n % kTextureCount;
            break;
        case TValueType::Text:
            m.SetText(e, "text " + std::to_string(n));
            break;
        case TValueType::MatKind:
            *m.Byte(e) = static_cast<std::uint8_t>(MatType::Corrugated);
            break;
        case TValueType::FloorKind:
            *m.Byte(e) = static_cast<std::uint8_t>(BaseFloor::LightWeight);
            break;
        case TValueType::Security:
            *m.Byte(e) = SecurityProtected;
            break;
        case TValueType::Boolean:
            *m.Boolean(e) = true;
            break;
        case TValueType::Regions: {
            const TRegionRefs r = m.Regions(e);
            *r.Custom = true;
            *r.AllRegions = true;
            for (int k = 0; k < kRegionCount; ++k) (*r.Flags)[static_cast<std::size_t>(k)] = k % 2;
            break;
        }
        case TValueType::Bands:
            if (m.Bands)
                for (int b = 0; b < kBandCount; ++b)
                    (*m.Bands(e))[static_cast<std::size_t>(b)] = n + b;
            break;
        }
    }
    return e;
}

// Whether two entries hold the same value for a row.
template <class Entry> bool Same(const TFieldRow<Entry>& row, const Entry& a, const Entry& b) {
    Entry x = a;
    CopyField(row, x, b);
    return x == a;
}

// A row by its list element; a row that reads another's element, or that no list holds, by its
// project element, or by its caption in the material dialog.
template <class Entry> std::string Named(const TFieldRow<Entry>& row) {
    if (row.List.Path && row.List.Rule != TListRule::ReadOnly) return row.List.Path;
    if (row.Project.Group)
        return std::string(row.Project.Group) + "/" + (row.Project.Name ? row.Project.Name : "");
    return row.Layer.Caption ? row.Layer.Caption : "";
}

// The row that writes the element a read-only row reads.
template <class Entry> const TFieldRow<Entry>* Writer(const TFieldRow<Entry>& row) {
    for (const TFieldRow<Entry>& w : FieldsOf<Entry>())
        if (w.List.Path && std::string_view(w.List.Path) == row.List.Path &&
            w.List.Rule != TListRule::ReadOnly)
            return &w;
    return nullptr;
}

template <class Entry>
void ListTrip(void (*write)(pugi::xml_node, const Entry&), void (*read)(pugi::xml_node, Entry&),
              const Entry& written = Distinct<Entry>()) {
    pugi::xml_document doc;
    NewXMLDocument(doc);
    write(AddXMLElement(doc, "Root"), written);
    pugi::xml_document back;
    LoadXMLText(back, XMLToText(doc));
    Entry read_;
    read(ChildElementAt(RootElement(back), 0), read_);
    int checked = 0;
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        switch (row.List.Rule) {
        case TListRule::Required:
        case TListRule::Optional:
            EXPECT_TRUE(Same(row, read_, written))
                << Named(row) << " in " << XMLToText(doc).substr(0, 4000);
            ++checked;
            break;
        case TListRule::ReadOnly: {
            // A second member that reads another field's element holds that field's value.
            const TFieldRow<Entry>* w = Writer(row);
            ASSERT_NE(w, nullptr) << Named(row);
            ASSERT_EQ(row.Member.Type, TValueType::Real) << Named(row);
            EXPECT_EQ(*row.Member.Real(read_), *w->Member.Real(const_cast<Entry&>(written)))
                << Named(row);
            break;
        }
        case TListRule::WriteOnly:
        case TListRule::Fixed:
        case TListRule::ListNotes:
            EXPECT_TRUE(HasChildElement(ChildElementAt(RootElement(back), 0),
                                        std::string_view(row.List.Path)
                                            .substr(0, std::string_view(row.List.Path).find('/'))))
                << Named(row);
            break;
        case TListRule::None:
            break;
        }
    }
    EXPECT_GT(checked, 0);
}

// Writes `written` with a kind's project writer under both separators and reads it back over
// `over`: every row the file holds comes back, a row written in place of its value comes back
// as that value, and a row not read keeps what `over` held.
template <class Entry, class Write, class Read>
void ProjectTrip(const Entry& written, const Entry& over, Write write, Read read) {
    for (char sep : {'.', ','}) {
        pugi::xml_document doc;
        NewXMLDocument(doc);
        pugi::xml_node root = AddXMLElement(doc, "Root");
        write(root, written, sep);
        pugi::xml_document back;
        LoadXMLText(back, XMLToText(doc));
        Entry r = over;
        read(RootElement(back), r);
        for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
            const TProjectElement& p = row.Project;
            if (p.Form == TProjectForm::None) {
                // (A field of neither file follows others: fc*m.)
                if (row.List.Rule != TListRule::None) {
                    EXPECT_TRUE(Same(row, r, over)) << Named(row) << " is in no project";
                }
            } else if (p.Read == TProjectRead::NotRead) {
                EXPECT_TRUE(Same(row, r, over)) << Named(row);
            } else if (p.Written != nullptr) {
                EXPECT_EQ(*row.Member.Real(r), ParseListReal(p.Written)) << Named(row);
            } else if (p.Form == TProjectForm::Bands) {
                // The project holds the bands the ratings take.
                const spectrum& got = *row.Member.Bands(r);
                const spectrum& sent = *row.Member.Bands(const_cast<Entry&>(written));
                for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
                    EXPECT_EQ(got[static_cast<std::size_t>(b)], sent[static_cast<std::size_t>(b)])
                        << Named(row) << " band " << b;
            } else {
                EXPECT_TRUE(Same(row, r, written))
                    << Named(row) << " with '" << sep << "' in " << XMLToText(doc);
            }
        }
    }
}

} // namespace

// Every field with a range set to one place of it, `at` from its lowest (0) to its highest (1);
// a band row in every band.
template <class Entry> Entry AtRanges(double at) {
    Entry e = Distinct<Entry>();
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        if (!row.Range.Checked) continue;
        const TRange& r = RangeOf(row.Range.Quantity);
        const double v = at == 1 ? r.Max : r.Min + (r.Max - r.Min) * at;
        if (row.Member.Type == TValueType::Bands)
            row.Member.Bands(e)->fill(v);
        else
            *row.Member.Real(e) = v;
    }
    return e;
}

// Where in its range a field is tried: its ends, and a value between that takes every digit
// a number holds.
constexpr double kRangePlaces[] = {0, 1, 1.0 / 7.0};

TEST(FieldTables, EveryFieldSurvivesTheListFiles) {
    ListTrip<TMaterialEntry>(WriteMaterialXML, ReadMaterialValuesXML);
    ListTrip<TMaterialEntry>(WriteGlazingXML, ReadGlazingValuesXML);
    ListTrip<TProfileEntry>(WriteProfileXML, ReadProfileValuesXML);
    ListTrip<TFloorCoverEntry>(WriteFloorCoverXML, ReadFloorCoverValuesXML);
    ListTrip<TAbsorptionEntry>(WriteAbsorptionXML, ReadAbsorptionValuesXML);
}

// Every value a field's range accepts is written with the digits it takes to read back as
// itself: a loss factor of 0.0001, written with three decimals, read back as 0 and the file
// no longer opened.
TEST(FieldTables, EveryValueInAFieldsRangeSurvivesTheListFiles) {
    for (double at : kRangePlaces) {
        SCOPED_TRACE(at);
        ListTrip<TMaterialEntry>(WriteMaterialXML, ReadMaterialValuesXML,
                                 AtRanges<TMaterialEntry>(at));
        ListTrip<TMaterialEntry>(WriteGlazingXML, ReadGlazingValuesXML,
                                 AtRanges<TMaterialEntry>(at));
        ListTrip<TProfileEntry>(WriteProfileXML, ReadProfileValuesXML, AtRanges<TProfileEntry>(at));
        ListTrip<TFloorCoverEntry>(WriteFloorCoverXML, ReadFloorCoverValuesXML,
                                   AtRanges<TFloorCoverEntry>(at));
        ListTrip<TAbsorptionEntry>(WriteAbsorptionXML, ReadAbsorptionValuesXML,
                                   AtRanges<TAbsorptionEntry>(at));
    }
}

void LayerProjectTrip(const TMaterialEntry& entry) {
    TLayerRecord written;
    static_cast<TMaterialEntry&>(written) = entry;
    // A layer's first skin is its sheet (the reader takes it from the thickness).
    written.Core.SkinT1 = written.thickness;
    TLayerRecord over;
    over.Texture = 5;
    over.Core.PoissonsRatio = 0.25;
    ProjectTrip<TMaterialEntry>(
        written, over,
        [](pugi::xml_node root, const TMaterialEntry& e, char sep) {
            TLayerRecord l;
            static_cast<TMaterialEntry&>(l) = e;
            WriteLayerMaterialXML(AddXMLElement(root, "Panel"), l, sep);
        },
        [](pugi::xml_node root, TMaterialEntry& e) {
            TLayerRecord l;
            static_cast<TMaterialEntry&>(l) = e;
            ReadLayerMaterialXML(ChildElement(root, "Panel"), l);
            e = l;
        });
}

void AbsorberProjectTrip(const TAbsorptionEntry& absorber) {
    ProjectTrip<TAbsorptionEntry>(
        absorber, TAbsorptionEntry{},
        [](pugi::xml_node root, const TAbsorptionEntry& a, char sep) {
            WriteAbsorberXML(root, a, sep);
        },
        [](pugi::xml_node root, TAbsorptionEntry& a) { ReadAbsorberXML(root, a); });
}

void CoveringProjectTrip(const TFloorCoverEntry& cover) {
    ProjectTrip<TFloorCoverEntry>(
        cover, TFloorCoverEntry{},
        [](pugi::xml_node root, const TFloorCoverEntry& c, char sep) {
            WriteFloorCoveringXML(root, c, sep);
        },
        [](pugi::xml_node root, TFloorCoverEntry& c) {
            ReadFloorCoveringXML(ChildElement(root, "FloorCovering"), c);
        });
}

TEST(FieldTables, EveryFieldOfALayerSurvivesTheProjectFile) {
    LayerProjectTrip(Distinct<TMaterialEntry>());
}

TEST(FieldTables, EveryFieldOfAnAbsorberAndACoveringSurvivesTheProjectFile) {
    AbsorberProjectTrip(Distinct<TAbsorptionEntry>());
    CoveringProjectTrip(Distinct<TFloorCoverEntry>());
}

TEST(FieldTables, EveryValueInAFieldsRangeSurvivesTheProjectFile) {
    for (double at : kRangePlaces) {
        SCOPED_TRACE(at);
        LayerProjectTrip(AtRanges<TMaterialEntry>(at));
        AbsorberProjectTrip(AtRanges<TAbsorptionEntry>(at));
        CoveringProjectTrip(AtRanges<TFloorCoverEntry>(at));
    }
}

// A construction layer of `kind` whose every field a model can take.
TLayerRecord Lining(MatType kind) {
    TMaterialEntry e = DefaultEntries().MaterialTemplate;
    e.Sort = static_cast<std::uint8_t>(kind);
    e.OrthoRatio = 4;
    e.Core.T = 0.02;
    e.Core.Plateau = 3;
    e.Profile.RibW = 0.02;
    e.Profile.RibV = 0.03;
    TLayerRecord layer;
    EntryToLayer(layer, e, 1);
    return layer;
}

// The layer the panel models calculate with for a panel of one lining.
TLayerRecord EquivalentOf(const TLayerRecord& lining) {
    TPanelRecord panel;
    MakePanelRecord(panel, lining, TLayerRecord{});
    MakeEquivalentLayer(panel);
    return panel.EquivalentLayer;
}

// Another value for a row's member.
void Change(const TMaterialField& row, TMaterialEntry& e) {
    const TMember<TMaterialEntry>& m = row.Member;
    switch (m.Type) {
    case TValueType::Real: {
        double& v = *m.Real(e);
        v = v == 0 ? 0.5 : v * 1.25;
        break;
    }
    case TValueType::Integer:
        *m.Integer(e) += 1;
        break;
    case TValueType::Texture:
        *m.Integer(e) = (*m.Integer(e) + 1) % kTextureCount;
        break;
    case TValueType::Text:
        m.SetText(e, std::string(m.GetText(e)) + "x");
        break;
    case TValueType::MatKind:
        *m.Byte(e) = static_cast<std::uint8_t>((*m.Byte(e) + 1) % 6);
        break;
    default:
        FAIL() << Named(row) << ": no change for its type";
    }
}

// A material's field reaches the engine through the copy of the entry into a layer, and from
// the layer into the equivalent layer the panel models calculate with; the fields kept from
// either are named here, so a new field the engine is to use cannot be left out by omission.
TEST(FieldTables, EveryFieldOfAMaterialReachesTheEnginesLayerRecord) {
    const std::set<std::string> keptFromTheEngine = {
        "SecuritySetting",     "Region",
        "SideA/PoissonsRatio", // the models take their own
        "Core/PoissonsRatio",  // EntryToLayer sets 0.4
        "SideB/PoissonsRatio",
    };
    const TMaterialEntry entry = Distinct<TMaterialEntry>();
    TLayerRecord layer;
    EntryToLayer(layer, entry, 1);
    for (const TMaterialField& row : MaterialFields()) {
        if (row.Member.Type == TValueType::None || row.List.Rule == TListRule::Fixed) continue;
        if (row.Copies == 0) {
            EXPECT_TRUE(keptFromTheEngine.count(Named(row)))
                << Named(row) << " never reaches a layer";
            continue;
        }
        EXPECT_TRUE(row.Copies & kEntryToLayerFields) << Named(row);
        EXPECT_TRUE(Same<TMaterialEntry>(row, layer, entry)) << Named(row);
    }
}

// Every field a construction layer holds goes on into the equivalent layer: a changed value
// changes it for some kind of sheet, but for the fields the reduction gives values of its own.
TEST(FieldTables, EveryFieldOfALayerReachesTheEquivalentLayer) {
    const std::set<std::string> replaced = {
        "Name",         // "Equiv material"
        "SideA/Colour", // white
        "Core/Colour",  // white
        "Profile/Name", // "eqprofile"
    };
    for (const TMaterialField& row : MaterialFields()) {
        if (!(row.Copies & kEntryToLayerFields)) continue;
        const std::string name = Named(row);
        int reached = 0;
        int calculated = 0;
        for (int kind = 0; kind <= static_cast<int>(MatType::Corrugated); ++kind) {
            const TLayerRecord lining = Lining(static_cast<MatType>(kind));
            TLayerRecord changed = lining;
            Change(row, changed);
            // A layer's fc*m follows its density and modulus, as every reader makes it.
            if (row.Copies != FieldsFcM)
                changed.FcM = CalcFcM(changed.Density, changed.YoungsModulus);
            try {
                reached += !(EquivalentOf(changed) == EquivalentOf(lining));
                ++calculated;
            } catch (const CalcError&) {
            }
        }
        ASSERT_GT(calculated, 0) << name;
        if (replaced.count(name))
            EXPECT_EQ(reached, 0) << name << " is said to be replaced";
        else
            EXPECT_GT(reached, 0) << name << " stops short of the equivalent layer";
    }
}

// The layers the models build of their own, each from the layer it starts from, and the rows
// each derives rather than carries from it, with the reason. Every other row of every part
// reaches each of them as that layer holds it.
struct TModelLayer {
    const char* Name;
    TLayerRecord (*Build)(const TLayerRecord& from);
    std::set<std::string> Derived;
};

// One sheet of the model's own kind, mass, stiffness, damping and thickness, in white: what
// every layer a model builds derives.
const std::set<std::string> kOneSheetOfItsOwn = {
    "Name",        "Type",          "SideA/Density",   "SideA/YoungsModulus",
    "fc.m",        "SideA/Damping", "SideA/Thickness", "SideA/OrthotropicRatio",
    "SideA/Colour"};

std::set<std::string> With(std::set<std::string> rows, std::initializer_list<const char*> more) {
    rows.insert(more.begin(), more.end());
    return rows;
}

TPanelRecord PanelOf(const TLayerRecord& lining) {
    TPanelRecord panel;
    MakePanelRecord(panel, lining, TLayerRecord{});
    MakeEquivalentLayer(panel);
    return panel;
}

const TModelLayer kModelLayers[] = {
    {"the equivalent layer", [](const TLayerRecord& from) { return EquivalentOf(from); },
     // The skins and the core hold the panel's mass at the equivalent density; the core is
     // white like the layer, and the profile is named "eqprofile".
     With(kOneSheetOfItsOwn,
          {"Core/SkinT1", "SideB/Thickness", "Core/Density", "Core/Colour", "Profile/Name"})},
    {"both leaves as one",
     [](const TLayerRecord& from) {
         TPanelRecord first = PanelOf(Lining(MatType::Isotropic));
         first.EquivalentLayer = from;
         return CombinedLeavesLayer(first, PanelOf(Lining(MatType::Isotropic)));
     },
     kOneSheetOfItsOwn},
    // The averaged layer takes its core from the ceiling's first lining.
    {"floor and ceiling averaged",
     [](const TLayerRecord& from) {
         TPanelRecord floor = PanelOf(Lining(MatType::Isotropic));
         floor.EquivalentLayer = from;
         TPanelRecord ceiling = PanelOf(from);
         return AveragedFloorLayer(floor, ceiling);
     },
     kOneSheetOfItsOwn},
    {"a pane at its full thickness",
     [](const TLayerRecord& from) {
         TPanelRecord pane;
         MakePanelRecord(pane, from, TLayerRecord{});
         pane.Mass = 25;
         pane.CriticalFreq = 1250;
         return GlazingLayer(pane);
     },
     // A pane is a flat sheet, whatever profile its material holds.
     With(kOneSheetOfItsOwn,
          {"Profile/Name", "Profile/RibL", "Profile/RibH", "Profile/RibW", "Profile/RibV"})},
    {"a side of a triple pane",
     [](const TLayerRecord& from) { return TripleGlazingSide("side", from, 0.012, 0.02, 1250); },
     kOneSheetOfItsOwn},
    {"a layer made of another",
     [](const TLayerRecord& from) {
         return DerivedLayer(from, {.Name = "made",
                                    .Kind = MatType::Isotropic,
                                    .Density = 1000,
                                    .FcM = 20000,
                                    .LossFactor = 0.01,
                                    .Thickness = 0.01});
     },
     kOneSheetOfItsOwn},
};

// Every row of every part that the copies carry into a layer reaches each layer a model builds
// of its own from the layer it starts from, as the equivalent layer's do: a field a model reads
// reaches them too. The layer it starts from holds a value of its own in every row the layer
// does not derive, and a usable sheet in those it does.
TEST(FieldTables, EveryFieldReachesEveryLayerTheModelsBuild) {
    std::set<std::string> rows;
    for (const TMaterialField& row : MaterialFields()) rows.insert(Named(row));
    const TMaterialEntry distinct = Distinct<TMaterialEntry>();
    for (const TModelLayer& model : kModelLayers) {
        for (const std::string& derived : model.Derived)
            EXPECT_TRUE(rows.count(derived)) << model.Name << " derives no row " << derived;
        TLayerRecord from = Lining(MatType::Isotropic);
        for (const TMaterialField& row : MaterialFields())
            if ((row.Copies & kEntryToLayerFields) && !model.Derived.count(Named(row)))
                CopyField<TMaterialEntry>(row, from, distinct);
        const TLayerRecord layer = model.Build(from);
        int carried = 0;
        for (const TMaterialField& row : MaterialFields()) {
            if (!(row.Copies & kEntryToLayerFields) || model.Derived.count(Named(row))) continue;
            ++carried;
            EXPECT_TRUE(Same<TMaterialEntry>(row, layer, from))
                << Named(row) << " stops short of " << model.Name;
        }
        EXPECT_GT(carried, 0) << model.Name;
    }
}

// The tables' own rules: the name first, a list element or project element only once, the
// project elements of a group at distinct positions, a quantity on every number the editor
// shows.
TEST(FieldTables, RowsAreWellFormed) {
    auto check = [](auto rows) {
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().Member.Type, TValueType::Text);
        std::set<std::string> list, project, positions;
        for (const auto& row : rows) {
            if (row.List.Path && row.List.Rule != TListRule::ReadOnly &&
                row.List.Rule != TListRule::None) {
                EXPECT_TRUE(list.insert(row.List.Path).second) << row.List.Path;
            }
            if (row.Project.Form != TProjectForm::None) {
                const std::string g = row.Project.Group;
                EXPECT_TRUE(project.insert(g + "/" + row.Project.Name).second) << row.Project.Name;
                EXPECT_TRUE(positions.insert(g + std::to_string(row.Project.Position)).second)
                    << row.Project.Name;
            }
            if (row.Editor.Edits[0] && row.Member.Type == TValueType::Real) {
                EXPECT_TRUE(row.Range.Checked) << row.Editor.Edits[0];
                EXPECT_NE(row.Editor.Display.Precision, 0) << row.Editor.Edits[0];
                EXPECT_NE(row.Editor.Caption, nullptr) << row.Editor.Edits[0];
            }
        }
    };
    check(MaterialFields());
    check(ProfileFields());
    check(FloorCoverFields());
    check(AbsorberFields());
}
