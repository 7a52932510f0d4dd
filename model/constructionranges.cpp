#include "constructionranges.h"

#include "constructionkind.h"
#include "numeric.h"
#include "numtext.h"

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

bool IsFloor(int kind) {
    return kind >= KindSingleFloor && kind <= KindTripleFloor;
}
bool IsRoof(int kind) {
    return kind >= KindSingleRoof && kind <= KindTripleRoof;
}
int PanelCount(int kind) {
    switch (kind) {
    case KindSinglePanel:
    case KindSingleFloor:
    case KindSingleRoof:
        return 1;
    case KindDoubleWall:
    case KindDoubleCeiling:
    case KindDoubleFloor:
    case KindDoubleRoof:
        return 2;
    case KindTripleWall:
    case KindTripleCeiling:
    case KindTripleFloor:
    case KindTripleRoof:
        return 3;
    default:
        return 0;
    }
}

int ClampedSheets(int n, int lowest) {
    return std::clamp(n, lowest, 20);
}

// A project does not hold the core's Poisson's ratio (a library entry does).
void CheckLayer(TChecker& c, const TMaterialEntry& l, int k, bool checkPoisson = false) {
    using Q = TQuantity;
    using P = TRecordPart;
    const MatType kind = l.Kind();
    const bool sandwich = kind == MatType::ElasticCore || kind == MatType::InElasticCore;
    const bool profiled = kind == MatType::Trapezoidal || kind == MatType::Corrugated;
    c.Check(P::Layer, k, "Density", l.Density, Q::Density);
    c.Check(P::Layer, k, "YoungsModulus", l.YoungsModulus, Q::YoungsModulus);
    // The modulus of a profiled or sandwich sheet may stand for the whole sheet (older files
    // hold fc*m), stiffer than any metal: only a plain sheet's must go with its density.
    if (!profiled && !sandwich)
        c.CheckWaveSpeed(P::Layer, k, "YoungsModulus", l.YoungsModulus, l.Density);
    c.Check(P::Layer, k, "eta", l.eta, Q::LossFactor);
    c.Check(P::Layer, k, "thickness", l.thickness, Q::SheetThickness);
    if (kind == MatType::Orthotropic || profiled)
        c.Check(P::Layer, k, "OrthoRatio", l.OrthoRatio, Q::OrthoRatio);
    if (sandwich) {
        const TCoreRecord& core = l.Core;
        c.Check(P::Core, k, "T", core.T, Q::CoreThickness);
        c.Check(P::Core, k, "Density", core.Density, Q::Density);
        c.Check(P::Core, k, "E", core.E, Q::YoungsModulus);
        c.CheckWaveSpeed(P::Core, k, "E", core.E, core.Density);
        c.Check(P::Core, k, "eta", core.eta, Q::LossFactor);
        c.Check(P::Core, k, "Plateau", core.Plateau, Q::Plateau);
        if (checkPoisson)
            c.Check(P::Core, k, "PoissonsRatio", core.PoissonsRatio, Q::PoissonsRatio);
        // Side B: none on a one-sided sandwich.
        if (core.SkinT2 != 0) {
            c.Check(P::Core, k, "SkinT2", core.SkinT2, Q::SheetThickness);
            c.Check(P::Core, k, "Density2", core.Density2, Q::Density);
        }
    }
    if (profiled) {
        const TProfileEntry& p = l.Profile;
        c.Check(P::Profile, k, "RibL", p.RibL, Q::ProfileDimension);
        c.Check(P::Profile, k, "RibH", p.RibH, Q::ProfileDimension);
        c.Check(P::Profile, k, "RibW", p.RibW, Q::ProfileDimension);
        c.Check(P::Profile, k, "RibV", p.RibV, Q::ProfileDimension);
    }
}

void CheckFacing(TChecker& c, const TAbsorptionEntry& a) {
    c.Check(TRecordPart::Facing, 0, "Thickness", a.Thickness, TQuantity::AbsorberThickness);
    c.Check(TRecordPart::Facing, 0, "Density", a.Density, TQuantity::AbsorberDensity);
    c.Check(TRecordPart::Facing, 0, "FlowResistivity", a.FlowResistivity,
            TQuantity::FlowResistivity);
}

void CheckFrameCavity(TChecker& c, const TCavityRecord& cav, int i, bool triple) {
    c.Check(TRecordPart::Cavity, i, "D", cav.D, TQuantity::CavityDepth);
    c.Check(TRecordPart::Cavity, i, "StudSpacing", cav.StudSpacing, TQuantity::StudSpacing);
    if (triple)
        c.Check(TRecordPart::Cavity, i, "Resistance", cav.Resistance, TQuantity::CavityResistance);
    // The window installs an absorber above 150 rayl/m; its thickness counts only then.
    const TAbsorptionEntry& a = cav.Absorber;
    c.Check(TRecordPart::CavityAbsorber, i, "FlowResistivity", a.FlowResistivity,
            TQuantity::FlowResistivity);
    if (a.FlowResistivity > 150)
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
    if (j.Beam != BeamZGirt) c.Check(TRecordPart::Joist, i, "Width", j.Width, Q::JoistWidth);
    c.Check(TRecordPart::Joist, i, "Depth", j.Depth, Q::JoistDepth);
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
    const std::uint8_t model = slit ? leak.SlitModel : leak.ApertureModel;
    if (model == LeakModelMechel) {
        c.Check(TRecordPart::Leak, 0, "mass1", leak.mass1, Q::SealMass);
        c.Check(TRecordPart::Leak, 0, "mass2", leak.mass2, Q::SealMass);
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
    const bool floor = IsFloor(kind);
    const bool roof = IsRoof(kind);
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
    if (roof) c.Check(P::Rain, 0, "RainfallRate", p.RainParameters.RainfallRate, Q::RainfallRate);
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
    if (!glazing && !facingOnly)
        for (int k = 0; k < 6; ++k) {
            const TLayerRecord& l = p.LayerRecords[static_cast<size_t>(k)];
            if (ClampedSheets(l.NumberOfLinings, k == 0 ? 1 : 0) > 0) CheckLayer(c, l, k);
        }
    const int panes = glazing ? std::clamp<int>(p.ProgramState.GlazingType, 0, 2) + 1 : 0;
    for (int k = 0; k < panes; ++k)
        CheckLayer(c, p.LayerRecords[static_cast<size_t>(GlazingPane1 + k)], GlazingPane1 + k);

    if (panels >= 2) CheckFrameCavity(c, p.CavityRecords[0], 0, triple);
    if (triple) CheckFrameCavity(c, p.CavityRecords[1], 1, true);
    for (int g = 0; g + 1 < panes; ++g)
        c.Check(P::Cavity, 4 + g, "D", p.CavityRecords[static_cast<size_t>(4 + g)].D,
                Q::GlazingGap);

    if (p.FacingRecord.Applied || facingOnly) CheckFacing(c, p.FacingRecord.Absorber);

    // The first joist carries ceilings, floors and roofs; the second a floor of three leaves.
    if (kind == KindDoubleCeiling || floor || roof) CheckJoist(c, p.Joists[0], 0);
    if (kind == KindTripleFloor) CheckJoist(c, p.Joists[1], 1);

    if (floor) {
        const TFloorCoverEntry& f = p.FloorCovering;
        c.Check(P::Cover, 0, "Thickness", f.Thickness, Q::CoverThickness);
        c.Check(P::Cover, 0, "UnderLayThickness", f.UnderLayThickness, Q::CoverThickness);
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            c.Check(P::CoverBand, b, "ImpactSoundReduction",
                    f.ImpactSoundReduction[static_cast<size_t>(b)], Q::ImpactImprovement);
    }
    return c.Problem();
}

std::optional<TRangeProblem> CheckMaterialRanges(const TMaterialEntry& material) {
    TChecker c;
    CheckLayer(c, material, 0, true);
    return c.Problem();
}

std::string RangeProblemText(const TRangeProblem& problem, char sep) {
    if (problem.LeakArea)
        return "the leak's area, " + FormatGeneral(problem.Value, 6, sep) +
               " m², is not smaller than the element's, " +
               FormatGeneral(problem.ElementArea, 6, sep) + " m²";
    return OutOfRangeText(problem.Quantity, problem.Value, sep);
}

} // namespace sorvo
