#include "constructionranges.h"

#include "constructionkind.h"
#include "fieldtable.h"
#include "numeric.h"
#include "numtext.h"
#include "physicalconstants.h"

#include <algorithm>
#include <numbers>

namespace sorvo {

namespace {

// Collects the first value outside its range; later checks do nothing once one is found.
class TChecker {
public:
    void Check(TRecordPart part, int index, const char* field, double value, TQuantity q) {
        if (problem_ || InRange(q, value)) return;
        problem_ = TRangeProblem{part, index, field, value, q, false, 0};
    }
    // A value the calculation corrects when it is 0 (the first air gap and stud spacing, a
    // joist depth: the window puts back a valid one) or does not use then: 0 passes.
    void CheckOrZero(TRecordPart part, int index, const char* field, double value, TQuantity q) {
        if (value != 0) Check(part, index, field, value, q);
    }
    // A material's modulus and density must go together; reported on the modulus.
    void CheckWaveSpeed(TRecordPart part, int index, const char* field, double E, double rho) {
        if (problem_ || !InRange(TQuantity::YoungsModulus, E) || !InRange(TQuantity::Density, rho))
            return;
        const double c = MaterialWaveSpeed(E, rho);
        if (!InRange(TQuantity::WaveSpeed, c))
            problem_ = TRangeProblem{part, index, field, c, TQuantity::WaveSpeed, false, 0};
    }
    void Fail(const TRangeProblem& p) {
        if (!problem_) problem_ = p;
    }
    const std::optional<TRangeProblem>& Problem() const { return problem_; }

private:
    std::optional<TRangeProblem> problem_;
};

// The rain output that is the level in the receiving room.
constexpr std::uint8_t kRainOutputRoomLevel = 3;

int ClampedSheets(int n, int lowest) {
    return std::clamp(n, lowest, 20);
}

// The record part of a material row's problem.
TRecordPart RecordPartOf(TFieldPart part) {
    switch (part) {
    case TFieldPart::Core:
    case TFieldPart::SideB:
        return TRecordPart::Core;
    case TFieldPart::Profile:
        return TRecordPart::Profile;
    default:
        return TRecordPart::Layer;
    }
}

// A material row as a layer's problem names it: as the project file does (a row that
// projects do not hold by its list element).
const char* ProblemName(const TMaterialField& row) {
    if (row.Project.Name != nullptr) return row.Project.Name;
    if (row.List.Path == nullptr) return "";
    const std::string_view path = row.List.Path;
    return row.List.Path + (path.rfind('/') + 1);
}

TRangeProblem LayerProblem(const TFieldProblem<TMaterialEntry>& p, int k) {
    const TMaterialField& row = *p.Row;
    return TRangeProblem{
        RecordPartOf(row.Part), k, ProblemName(row), p.Value, p.Quantity, false, 0};
}

// The rows a project holds of a layer, in its file's order: the material, its core and its
// profile.
const std::vector<const TMaterialField*>& ProjectLayerFields() {
    static const std::vector<const TMaterialField*> rows = [] {
        std::vector<const TMaterialField*> all;
        for (const char* group : {"Material", "Core", "Profile"})
            for (const TMaterialField* row : ProjectGroupFields<TMaterialEntry>(group))
                all.push_back(row);
        return all;
    }();
    return rows;
}

void CheckLayer(TChecker& c, const TMaterialEntry& l, int k) {
    if (c.Problem()) return;
    if (const auto problem = FirstFieldOutOfRange(l, ProjectLayerFields(), false))
        c.Fail(LayerProblem(*problem, k));
}

TRangeProblem PeriodProblem(const TShortProfilePeriod& s) {
    const TQuantity q = s.CrownAndValley > 0 ? TQuantity::ProfileSpan : TQuantity::ProfilePeriod;
    return TRangeProblem{TRecordPart::Profile, s.Layer, "RibL", s.Ratio, q, false, 0};
}

// The sheets a panel's first lining folds as one: several trapezoidal sheets and no second
// lining are one trapezoidal sheet of their thickness together, whose period must hold its two
// webs as a single sheet's must. 1 where the sheets stand apart.
int FoldedSheets(const TProjectData& p, int first) {
    const TLayerRecord& l = p.LayerRecords[static_cast<size_t>(first)];
    const TLayerRecord& second = p.LayerRecords[static_cast<size_t>(first + 1)];
    const int sheets = ClampedSheets(l.NumberOfLinings, first == 0 ? 1 : 0);
    return sheets >= 2 && ClampedSheets(second.NumberOfLinings, 0) == 0 ? sheets : 1;
}

void CheckFacing(TChecker& c, const TAbsorptionEntry& a) {
    if (c.Problem()) return;
    static const auto rows = ProjectGroupFields<TAbsorptionEntry>("Absorber");
    if (const auto p = FirstFieldOutOfRange(a, rows, false))
        c.Fail(TRangeProblem{TRecordPart::Facing, 0, p->Row->Project.Name, p->Value, p->Quantity,
                             false, 0});
}

void CheckCovering(TChecker& c, const TFloorCoverEntry& f) {
    if (c.Problem()) return;
    static const auto rows = ProjectGroupFields<TFloorCoverEntry>("FloorCovering");
    if (const auto p = FirstFieldOutOfRange(f, rows, false)) {
        const bool band = p->Band >= 0;
        c.Fail(TRangeProblem{band ? TRecordPart::CoverBand : TRecordPart::Cover, band ? p->Band : 0,
                             p->Row->Project.Name, p->Value, p->Quantity, false, 0});
    }
}

void CheckAbsorberFill(TChecker& c, const TAbsorptionEntry& a, int i) {
    c.Check(TRecordPart::CavityAbsorber, i, "FlowResistivity", a.FlowResistivity,
            TQuantity::FlowResistivity);
}

// `fillDepth`: the model reads the depth of an installed absorber (only the double-leaf models
// of walls and ceilings do).
void CheckFrameCavity(TChecker& c, const TCavityRecord& cav, int i, bool triple, bool fillDepth) {
    if (i == 0) {
        c.CheckOrZero(TRecordPart::Cavity, i, "D", cav.D, TQuantity::CavityDepth);
        c.CheckOrZero(TRecordPart::Cavity, i, "StudSpacing", cav.StudSpacing,
                      TQuantity::StudSpacing);
    } else {
        c.Check(TRecordPart::Cavity, i, "D", cav.D, TQuantity::CavityDepth);
        c.Check(TRecordPart::Cavity, i, "StudSpacing", cav.StudSpacing, TQuantity::StudSpacing);
    }
    if (triple)
        c.Check(TRecordPart::Cavity, i, "Resistance", cav.Resistance, TQuantity::CavityResistance);
    // An absorber is installed only above the threshold; its thickness counts only then.
    const TAbsorptionEntry& a = cav.Absorber;
    CheckAbsorberFill(c, a, i);
    if (fillDepth && a.FlowResistivity > kInstalledAbsorberFlowResistivity)
        c.Check(TRecordPart::CavityAbsorber, i, "Thickness", a.Thickness,
                TQuantity::AbsorberThickness);
}

void CheckJoist(TChecker& c, const TJoist& j, int i) {
    using Q = TQuantity;
    if (j.Beam == BeamCustom) {
        c.Check(TRecordPart::Joist, i, "Density", j.Density, Q::Density);
        c.Check(TRecordPart::Joist, i, "Modulus", j.Modulus, Q::YoungsModulus);
        c.CheckWaveSpeed(TRecordPart::Joist, i, "Modulus", j.Modulus, j.Density);
        c.Check(TRecordPart::Joist, i, "Eta", j.Eta, Q::LossFactor);
    }
    // A Z girt's width is its web's: the models take it as any other joist's.
    c.Check(TRecordPart::Joist, i, "Width", j.Width, Q::JoistWidth);
    c.CheckOrZero(TRecordPart::Joist, i, "Depth", j.Depth, Q::JoistDepth);
}

void CheckLeak(TChecker& c, const TProjectData& p) {
    using Q = TQuantity;
    const TLeakageParameters& leak = p.LeakInputs;
    const bool slit = leak.LeakType == LeakSlit;
    if (slit) {
        c.Check(TRecordPart::Leak, 0, "slitdepth", leak.slitdepth, Q::LeakSize);
        c.Check(TRecordPart::Leak, 0, "height", leak.height, Q::LeakSize);
        c.Check(TRecordPart::Leak, 0, "length", leak.length, Q::LeakSize);
    } else {
        c.Check(TRecordPart::Leak, 0, "aperturedepth", leak.aperturedepth, Q::LeakSize);
        c.Check(TRecordPart::Leak, 0, "radius", leak.radius, Q::LeakSize);
    }
    // The model of the seals reads the masses and the absorber of the leak's own fill (the
    // copies mass1 and mass2 are only what the leak dialog last left).
    const std::uint8_t model = slit ? leak.SlitModel : leak.ApertureModel;
    if (model == LeakModelMechel) {
        const TLeakFill& fill = slit ? leak.SlitFill : leak.ApertureFill;
        c.Check(TRecordPart::Leak, 0, slit ? "SlitFill: Mass1" : "ApertureFill: Mass1", fill.Mass1,
                Q::SealMass);
        c.Check(TRecordPart::Leak, 0, slit ? "SlitFill: Mass2" : "ApertureFill: Mass2", fill.Mass2,
                Q::SealMass);
        c.Check(TRecordPart::Leak, 0,
                slit ? "SlitFill: FlowResistivity" : "ApertureFill: FlowResistivity",
                fill.Absorber.FlowResistivity, Q::FlowResistivity);
    }
    if (c.Problem()) return;
    const TPartitionRecord& d = p.PartitionDimensions;
    const double leakArea =
        slit ? leak.height * leak.length : std::numbers::pi * leak.radius * leak.radius;
    const double elementArea = d.Height * d.Length;
    if (leakArea >= elementArea)
        c.Fail(TRangeProblem{TRecordPart::Leak, 0, slit ? "height" : "radius", leakArea,
                             Q::LeakSize, true, elementArea});
}

} // namespace

int ProjectConstructionKind(const TProjectData& p) {
    const TProgramState& ps = p.ProgramState;
    int page = ps.ConstructionTab >= PagePanel1 && ps.ConstructionTab <= PageFacing
                   ? ps.ConstructionTab
                   : PagePanel1;
    int type = ps.ConstructionType <= PtGlazing ? static_cast<int>(ps.ConstructionType)
                                                : static_cast<int>(PtWall);
    // The glazing tab shows the glazing page; the glazing page leaves for the construction
    // pages with any other tab; the facing page is a partition type of its own.
    if (type == PtGlazing)
        page = PageGlazing;
    else if (page == PageGlazing)
        page = PagePanel1;
    std::array<int, kLayerCount> sheets{};
    for (int k = 0; k < 6; ++k)
        sheets[static_cast<size_t>(k)] =
            ClampedSheets(p.LayerRecords[static_cast<size_t>(k)].NumberOfLinings, k == 0 ? 1 : 0);
    return ClassifyConstruction(page, type, sheets, KindSinglePanel);
}

std::optional<TRangeProblem> CheckConstructionRanges(const TProjectData& p, int kind) {
    using Q = TQuantity;
    using P = TRecordPart;
    TChecker c;
    const bool glazing = kind == KindGlazing;
    const bool facingOnly = kind == KindFacingOnly;
    const bool floor = IsFloorKind(kind);
    const bool roof = IsRoofKind(kind);
    const int panels = PanelCount(kind);
    const bool triple = panels == 3;

    // The room and the sound field (header), as the file holds them.
    const bool airborne = !floor && !roof;
    const bool roomLevel = roof && p.RainParameters.RainOutPut == kRainOutputRoomLevel;
    if (airborne || roomLevel) c.Check(P::Room, 0, "Volume", p.ReceivingRoom.Volume, Q::RoomVolume);
    if (roomLevel)
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            c.Check(P::RoomBand, b, "ReverberationTimes",
                    p.ReceivingRoom.ReverberationTimes[static_cast<size_t>(b)],
                    Q::ReverberationTime);
    const bool singleAngle =
        kind == KindSinglePanel || (glazing && p.ProgramState.GlazingType == 0);
    if (singleAngle && p.SoundFieldSettings.TypeOfSoundField == 1)
        c.Check(P::SoundField, 0, "IncidentAngle",
                p.SoundFieldSettings.IncidentAngle * 180.0 / std::numbers::pi, Q::IncidentAngle);
    // Laboratory rain falls at the rate of its standard intensity, not at the typed one.
    if (roof && p.RainParameters.TypeOfRain == RainNatural)
        c.Check(P::Rain, 0, "RainfallRate", p.RainParameters.RainfallRate, Q::RainfallRate);
    if (airborne && p.PartitionHasLeaks) CheckLeak(c, p);

    // The construction.
    const TPartitionRecord& d = p.PartitionDimensions;
    c.Check(P::Partition, 0, "Height", d.Height, Q::ElementSize);
    c.Check(P::Partition, 0, "Length", d.Length, Q::ElementSize);
    if (floor || roof) {
        c.Check(P::Partition, 0, "FloorWidth", d.FloorWidth, Q::ElementSize);
        c.Check(P::Partition, 0, "FloorLength", d.FloorLength, Q::ElementSize);
    }
    // Every lining with sheets: the pages of the other panels are one click away, and the
    // calculation builds every panel.
    if (!glazing && !facingOnly) {
        for (int k = 0; k < 6; ++k) {
            const TLayerRecord& l = p.LayerRecords[static_cast<size_t>(k)];
            if (ClampedSheets(l.NumberOfLinings, k == 0 ? 1 : 0) > 0) CheckLayer(c, l, k);
        }
        // Each sheet's period has passed with its layer: what is left is that of the sheets a
        // lining folds together.
        if (!c.Problem())
            if (const auto s = CheckProfilePeriods(p, kind)) c.Fail(PeriodProblem(*s));
    }
    const int panes = glazing ? std::clamp<int>(p.ProgramState.GlazingType, 0, 2) + 1 : 0;
    for (int k = 0; k < panes; ++k)
        CheckLayer(c, p.LayerRecords[static_cast<size_t>(GlazingPane1 + k)], GlazingPane1 + k);

    if (panels >= 2)
        CheckFrameCavity(c, p.CavityRecords[0], 0, triple, ReadsFrameAbsorberThickness(kind));
    if (triple) CheckFrameCavity(c, p.CavityRecords[1], 1, true, false);
    // A floor or roof of one panel still spans its joists; a floor's joists linked to the air
    // gap take their depth from it, and a floor shown with its ceiling's sheets gives the
    // resonance on that gap.
    if (panels == 1 && (floor || roof)) {
        const bool ceilingSheets = ClampedSheets(p.LayerRecords[2].NumberOfLinings, 0) > 0 ||
                                   ClampedSheets(p.LayerRecords[3].NumberOfLinings, 0) > 0;
        if (floor && (p.Joists[0].LinkToAirgap || ceilingSheets))
            c.CheckOrZero(P::Cavity, 0, "D", p.CavityRecords[0].D, Q::CavityDepth);
        c.CheckOrZero(P::Cavity, 0, "StudSpacing", p.CavityRecords[0].StudSpacing, Q::StudSpacing);
    }
    for (int g = 0; g + 1 < panes; ++g)
        c.Check(P::Cavity, 4 + g, "D", p.CavityRecords[static_cast<size_t>(4 + g)].D,
                Q::GlazingGap);
    // Two or three panes take the slope of their gaps' fill from the first frame cavity's
    // absorber, and two panes its depth from the first gap's own absorber; three panes take the
    // gaps' flow resistances in the model of three leaves.
    if (panes >= 2) CheckAbsorberFill(c, p.CavityRecords[0].Absorber, 0);
    if (panes == 2)
        c.Check(P::CavityAbsorber, 4, "Thickness", p.CavityRecords[4].Absorber.Thickness,
                Q::AbsorberThickness);
    if (panes == 3)
        for (int g : {4, 5})
            c.Check(P::Cavity, g, "Resistance", p.CavityRecords[static_cast<size_t>(g)].Resistance,
                    Q::CavityResistance);

    // The facing lines a single or double construction and a floor or roof; the models of
    // three leaves and of glazing take none.
    const bool faced = kind == KindSinglePanel || kind == KindDoubleWall ||
                       kind == KindDoubleCeiling || facingOnly || floor || roof;
    if (faced && (p.FacingRecord.Applied || facingOnly)) CheckFacing(c, p.FacingRecord.Absorber);

    // The first joist carries floors and roofs (a ceiling's joists take no part in its model).
    if (floor || roof) CheckJoist(c, p.Joists[0], 0);

    if (floor) CheckCovering(c, p.FloorCovering);
    return c.Problem();
}

std::optional<TShortProfilePeriod> ShortProfilePeriod(const TMaterialEntry& l, int sheets) {
    if (l.Kind() != MatType::Trapezoidal) return std::nullopt;
    const TProfileEntry& p = l.Profile;
    if (const auto ratio = ShortProfilePeriodRatio(p.RibL, l.thickness, sheets))
        return TShortProfilePeriod{0, p.RibL, sheets * l.thickness, *ratio};
    if (const auto ratio = ShortProfileSpanRatio(p.RibL, p.RibW, p.RibV))
        return TShortProfilePeriod{0, p.RibL, sheets * l.thickness, *ratio, p.RibW + p.RibV};
    return std::nullopt;
}

std::optional<TShortProfilePeriod> CheckProfilePeriods(const TProjectData& p, int kind) {
    // A lining of more sheets folds them together: its period holds them all or fails.
    auto check = [&p](int k, int sheets) -> std::optional<TShortProfilePeriod> {
        auto s = ShortProfilePeriod(p.LayerRecords[static_cast<size_t>(k)], sheets);
        if (s) s->Layer = k;
        return s;
    };
    if (kind == KindGlazing) {
        const int panes = std::clamp<int>(p.ProgramState.GlazingType, 0, 2) + 1;
        for (int k = GlazingPane1; k < GlazingPane1 + panes; ++k)
            if (auto s = check(k, 1)) return s;
        return std::nullopt;
    }
    if (kind == KindFacingOnly) return std::nullopt;
    for (int k = 0; k < 6; ++k) {
        if (ClampedSheets(p.LayerRecords[static_cast<size_t>(k)].NumberOfLinings, k == 0 ? 1 : 0) ==
            0)
            continue;
        if (auto s = check(k, k % 2 == 0 ? FoldedSheets(p, k) : 1)) return s;
    }
    return std::nullopt;
}

std::optional<TRangeProblem> CheckMaterialRanges(const TMaterialEntry& material) {
    if (const auto problem = FirstFieldOutOfRange(material, AllFields<TMaterialEntry>(), true))
        return LayerProblem(*problem, 0);
    return std::nullopt;
}

bool ProblemNames(const TRangeProblem& problem, const TMaterialField& row) {
    return row.Member.Type == TValueType::Real && RecordPartOf(row.Part) == problem.Part &&
           std::string_view(ProblemName(row)) == problem.Field;
}

std::string RangeProblemText(const TRangeProblem& problem, char sep) {
    if (problem.LeakArea)
        return "the leak's area, " + FormatGeneral(problem.Value, 6, sep) +
               " m², is not smaller than the element's, " +
               FormatGeneral(problem.ElementArea, 6, sep) + " m²";
    return OutOfRangeText(problem.Quantity, problem.Value, sep);
}

} // namespace sorvo
