// Projects of every construction kind with values a project file keeps exactly (each on the
// grid of its number format), for round trips and fixtures.
#pragma once

#include "project.h"

#include <string>

namespace sorvo::test {

// A new kind also needs its name in SampleKindName, an entry in kAllSampleKinds and a case in
// SampleProject. Without the case SampleProject returns just the values common to all kinds.
enum class SampleKind {
    Wall,
    Ceiling,
    Floor,
    Roof,
    GlazingSingle,
    GlazingDouble,
    GlazingTriple,
    FacingOnly,
    ApertureGomperts,
    ApertureMechel,
    SlitGomperts,
    SlitMechel,
};

// The names label failures in tests that loop over the kinds. The switch has no default, so a
// compiler that warns about unhandled enumerators can point to a forgotten one; such a value falls
// through to "".
inline const char* SampleKindName(SampleKind k) {
    switch (k) {
    case SampleKind::Wall:
        return "Wall";
    case SampleKind::Ceiling:
        return "Ceiling";
    case SampleKind::Floor:
        return "Floor";
    case SampleKind::Roof:
        return "Roof";
    case SampleKind::GlazingSingle:
        return "GlazingSingle";
    case SampleKind::GlazingDouble:
        return "GlazingDouble";
    case SampleKind::GlazingTriple:
        return "GlazingTriple";
    case SampleKind::FacingOnly:
        return "FacingOnly";
    case SampleKind::ApertureGomperts:
        return "ApertureGomperts";
    case SampleKind::ApertureMechel:
        return "ApertureMechel";
    case SampleKind::SlitGomperts:
        return "SlitGomperts";
    case SampleKind::SlitMechel:
        return "SlitMechel";
    }
    return "";
}

// Nothing ties this list to the enum at compile time: a kind left out is skipped silently by every
// loop over the list.
inline constexpr SampleKind kAllSampleKinds[] = {
    SampleKind::Wall,           SampleKind::Ceiling,       SampleKind::Floor,
    SampleKind::Roof,           SampleKind::GlazingSingle, SampleKind::GlazingDouble,
    SampleKind::GlazingTriple,  SampleKind::FacingOnly,    SampleKind::ApertureGomperts,
    SampleKind::ApertureMechel, SampleKind::SlitGomperts,  SampleKind::SlitMechel,
};

// Builds a complete layer whatever its material kind: the core fields are filled even for a plain
// sheet, so that they too hold something to write and read. Core.T and the profile keep their
// defaults; a sandwich or trapezoidal layer has to set them afterwards. A linings count of 0 makes
// a slot that holds a material but no sheets.
inline TLayerRecord SampleLayer(const std::string& name, MatType kind, double density, double E,
                                double eta, double thickness, int linings) {
    TLayerRecord l;
    l.Name = name;
    l.Sort = static_cast<std::uint8_t>(kind);
    l.Density = density;
    l.YoungsModulus = E;
    // Derived from the two values just stored. Code that changes Density or YoungsModulus
    // afterwards leaves this one as computed here.
    l.FcM = CalcFcM(density, E);
    l.eta = eta;
    l.thickness = thickness;
    l.colour = 0x808080;
    l.OrthoRatio = 1.0;
    l.NumberOfLinings = linings;
    l.Core.SkinT1 = thickness; // a read sets it from the thickness
    l.Core.Density = 40;
    l.Core.E = 1.4e7;
    l.Core.eta = 0.1;
    l.Core.YoungsModulus2 = 2.0e11;
    l.Core.SkinT2Colour = 160000;
    return l;
}

// Thickness is in metres and flow in rayl/m, the units the range messages print.
inline TAbsorptionEntry SampleAbsorber(const std::string& name, double thickness, double flow) {
    TAbsorptionEntry a;
    a.Description = name;
    a.Thickness = thickness;
    a.FlowResistivity = flow;
    a.Density = 16;
    // Strictly above 150: the 10000 and 5000 used below count as installed, 150 itself does not.
    a.Installed = flow > 150;
    a.colour = 0x00FFFF;
    return a;
}

// Depth and stud spacing are in metres. Callers that need another connection or depth overwrite
// the field afterwards, as the ceiling and glazing cases do.
inline TCavityRecord SampleCavity(double d, double stud, int connection,
                                  const TAbsorptionEntry& a) {
    TCavityRecord c;
    c.D = d;
    c.StudSpacing = stud;
    c.Connection = static_cast<std::uint8_t>(connection);
    c.Resistance = 2000;
    c.Absorber = a;
    return c;
}

// Works in two passes: first the values shared by all kinds, then the switch, which overwrites
// layers, cavities, joists and leak inputs for one kind. That order matters, since the shared
// loops would otherwise wipe out the special layers. The result is returned by value, so a test
// can edit its copy freely.
inline TProjectData SampleProject(SampleKind kind) {
    TProjectData p;
    p.FileVersionText = VersionText; // what a read of any saved project sets
    p.FileReleaseNumber = ReleaseNumber;
    TProgramState& s = p.ProgramState;
    // A starting value: the ceiling, glazing and facing cases replace it with the page that suits
    // them.
    s.ConstructionTab = 2;
    s.ResultsTab = 1;
    s.EvaluationASTM_or_ISO = true;
    s.Units = 1;
    s.ISOcorrectionsFreqRange = 2;
    p.ShowReferenceSpectrum = true;

    TJobInfo& job = p.ProjectJobInfo;
    job.JobNo = "J-2024";
    // Umlauts, an ampersand and angle brackets in one string: the characters a writer of XML has
    // to encode or escape for the name to come back unchanged.
    job.JobName = "M\u00FCller & S\u00F6hne <AG>";
    job.Date = "31.12.24";
    job.Initials = "F.V.";
    // Each line carries its own number, so a lost or swapped line shows up in a comparison. The
    // dash and the quotes test encoding again.
    for (int i = 0; i < kNoteLines; ++i)
        job.Notes[static_cast<size_t>(i)] =
            "Note line " + std::to_string(i + 1) + " \u2013 \"quoted\"";

    p.ReceivingRoom.Volume = 62.5;
    // Bands outside the shown range repeat the value of the nearest shown band. The remainder
    // keeps the times between 0.5 and 1.1 s: a stored index of 9 gives (5 + 2) / 10 = 0.7.
    for (int b = 0; b < kBandCount; ++b) {
        const int stored =
            b < kFirstShownBand ? kFirstShownBand : (b > kLastShownBand ? kLastShownBand : b);
        p.ReceivingRoom.ReverberationTimes[static_cast<size_t>(b)] = (5 + stored % 7) / 10.0;
    }
    p.SoundFieldSettings.TypeOfSoundField = 1;
    // In radians, about 43 degrees; the range messages convert it to degrees.
    p.SoundFieldSettings.IncidentAngle = 0.75;

    TPartitionRecord& part = p.PartitionDimensions;
    // Height times length, 2.4 x 3.6 = 8.64 m², is the element area against which a leak's area is
    // checked.
    part.Height = 2.4;
    part.Length = 3.6;
    part.FloorWidth = 4.2;
    part.FloorLength = 5.5;
    part.SewellsCorrection = true;

    // Every stored layer holds a material (the unused ones too, as a window keeps them).
    for (int k = 0; k < kStoredLayerCount; ++k)
        p.LayerRecords[static_cast<size_t>(k)] =
            SampleLayer("13mm Gypsum " + std::to_string(k), MatType::Isotropic, 690.0, 2.5e9, 0.01,
                        0.0125, k < 2 ? 1 : 0);
    // Depths of 0.10, 0.11, 0.14 and 0.15 m, all different so that exchanged cavities are noticed.
    // Records 4 and 5 are the gaps between glazing panes.
    for (int c : {0, 1, 4, 5})
        p.CavityRecords[static_cast<size_t>(c)] =
            SampleCavity((10 + c) / 100.0, 0.6, 1, SampleAbsorber("Glasswool 50", 0.05, 10000));
    p.FacingRecord.Absorber = SampleAbsorber("Polyester 25", 0.025, 5000);
    // All joists start alike, with no flange; the floor case then makes the first two differ.
    for (TJoist& j : p.Joists) {
        j.Density = 500;
        j.Modulus = 1.1e10;
        j.Eta = 0.015;
        j.Width = 0.045;
        j.Depth = 0.24;
        j.Spacing = 0.6;
        j.Flange = 0.0;
    }
    p.FloorCovering.Density = 1000;
    p.FloorCovering.UnderlayDensity = 1000;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
        // Rises by 1.5 per band, for example 35.0 at band 10, so a shift by one band is visible.
        // The factor 1.5 is exact in binary.
        p.ReferenceSpectrum1[static_cast<size_t>(b)] = 20.0 + 1.5 * b;
        p.ReferenceSpectrum2[static_cast<size_t>(b)] = -50.0;
    }
    // Filled for every kind, but only the aperture and slit cases switch PartitionHasLeaks on.
    TLeakageParameters& leak = p.LeakInputs;
    leak.aperturedepth = 0.1;
    leak.radius = 0.005;
    leak.slitdepth = 0.1;
    leak.height = 0.002;
    leak.length = 1.2;

    switch (kind) {
    case SampleKind::Wall:
        s.ConstructionType = PtWall;
        p.LayerRecords[1] =
            SampleLayer("Sandwich panel", MatType::ElasticCore, 7800.0, 2.1e11, 0.005, 0.0005, 1);
        // The skins differ on purpose (0.5 mm on side A, 0.6 mm on side B, with other densities
        // and moduli), so mixing up the two sides changes the result.
        p.LayerRecords[1].Core.T = 0.05;
        p.LayerRecords[1].Core.Density = 40.25;
        p.LayerRecords[1].Core.E = 2.5e8; // written in the general form
        p.LayerRecords[1].Core.Plateau = 20;
        p.LayerRecords[1].Core.SkinT2 = 0.0006;
        p.LayerRecords[1].Core.Density2 = 7850.5;
        p.LayerRecords[1].Core.YoungsModulus2 = 7.0e10;
        p.LayerRecords[1].Core.eta2 = 0.002;
        p.LayerRecords[1].Core.SkinT2Texture = 3;
        p.LayerRecords[1].Core.SkinT2Colour = 255;
        // Two sheets in layer 2 give the wall a second panel. The shared loop leaves this slot
        // without sheets, so the other kinds have none there.
        p.LayerRecords[2] =
            SampleLayer("18mm Plywood", MatType::Orthotropic, 550.0, 8.0e9, 0.02, 0.018, 2);
        p.LayerRecords[2].OrthoRatio = 3.125;
        break;
    case SampleKind::Ceiling:
        s.ConstructionType = PtCeiling;
        s.ConstructionTab = 1;
        // Replaces the connection code 1 set by SampleCavity, with a different code for each
        // cavity.
        p.CavityRecords[0].Connection = 10;
        p.CavityRecords[1].Connection = 17;
        p.CavityRecords[1].D = 0.2;
        p.LayerRecords[0] =
            SampleLayer("0.7mm Steel deck", MatType::Trapezoidal, 7800.0, 2.0e11, 0.001, 0.0007, 1);
        p.LayerRecords[0].Profile.Name = "Trapezoid 35";
        // The period of 0.2 m has to hold the crown and the valley together, here 0.02 + 0.03 =
        // 0.05 m, or the range check refuses the profile.
        p.LayerRecords[0].Profile.RibL = 0.2;
        p.LayerRecords[0].Profile.RibH = 0.035;
        p.LayerRecords[0].Profile.RibW = 0.02;
        p.LayerRecords[0].Profile.RibV = 0.03;
        break;
    case SampleKind::Floor:
        s.ConstructionType = PtFloor;
        p.Joists[0].Beam = BeamZGirt;
        // Other than zero only here, where the beam is a Z girt.
        p.Joists[0].Flange = 0.065;
        p.Joists[0].LinkToAirgap = true;
        p.Joists[1].Depth = 0.3;
        p.Joists[1].Beam = BeamCustom;
        p.FloorCovering.Description = "Carpet on underlay";
        p.FloorCovering.Thickness = 0.008;
        p.FloorCovering.UnderLayThickness = 0.005;
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            p.FloorCovering.ImpactSoundReduction[static_cast<size_t>(b)] = 0.5 * b;
        // Comes after the loop, which could otherwise write 0.5 * 20 = 10.0 over it.
        p.FloorCovering.ImpactSoundReduction[20] = 100.0;
        break;
    case SampleKind::Roof:
        s.ConstructionType = PtRoof;
        p.RainParameters.RainHasCeiling = true;
        p.RainParameters.ISORainHasCeiling = true;
        // Laboratory rain does not read this rate, yet the file still has to keep it.
        p.RainParameters.RainfallRate = 35.5;
        p.RainParameters.ISORainIntensity = 1;
        p.RainParameters.TypeOfRain = RainLaboratory;
        p.RainParameters.RainOutPut = 3;
        break;
    case SampleKind::GlazingSingle:
    case SampleKind::GlazingDouble:
    case SampleKind::GlazingTriple:
        s.ConstructionType = PtGlazing;
        s.ConstructionTab = 5;
        s.GlazingType =
            kind == SampleKind::GlazingSingle ? 0 : (kind == SampleKind::GlazingDouble ? 1 : 2);
        // Layers 6, 7 and 8 become panes of 4, 5 and 6 mm. All three are filled even for single
        // glazing; GlazingType tells how many count.
        for (int k = 6; k <= 8; ++k)
            p.LayerRecords[static_cast<size_t>(k)] =
                SampleLayer(std::to_string(k - 2) + "mm Float glass", MatType::Isotropic, 2500.0,
                            7.2e10, 0.03, (k - 2) / 1000.0, 1);
        p.CavityRecords[4].D = 0.0125;
        p.CavityRecords[5].D = 0.016;
        break;
    case SampleKind::FacingOnly:
        s.ConstructionType = PtFacingOnly;
        s.ConstructionTab = 6;
        p.FacingRecord.Applied = true;
        p.FacingRecord.Alone = true;
        break;
    case SampleKind::ApertureGomperts:
    case SampleKind::ApertureMechel:
        p.PartitionHasLeaks = true;
        leak.LeakType = LeakAperture;
        leak.ApertureModel =
            kind == SampleKind::ApertureMechel ? LeakModelMechel : LeakModelGomperts;
        // The position is held in two fields, which are given the same number here; the slit case
        // does likewise with its own pair.
        leak.APosition = 2;
        leak.AperturePositionItem = 2;
        leak.SPosition = 0;
        leak.ApertureFill.Sealed = true;
        leak.ApertureFill.Mass1 = 10.0;
        leak.ApertureFill.Mass2 = 12.5;
        leak.ApertureFill.Absorber.Description = "Mineral wool fill";
        leak.ApertureFill.Absorber.Thickness = 0.0125;
        leak.ApertureFill.Absorber.FlowResistivity = 20000;
        leak.LeakSealed = true;
        // The same masses as in ApertureFill above. The range check reads those of the fill, not
        // these copies.
        leak.mass1 = 10.0;
        leak.mass2 = 12.5;
        break;
    case SampleKind::SlitGomperts:
    case SampleKind::SlitMechel:
        p.PartitionHasLeaks = true;
        leak.LeakType = LeakSlit;
        leak.SlitModel = kind == SampleKind::SlitMechel ? LeakModelMechel : LeakModelGomperts;
        leak.SPosition = 1;
        leak.SlitPositionItem = 1;
        leak.SlitFill.Absorber.Description = "Foam strip";
        leak.SlitFill.Absorber.Thickness = 0.01;
        leak.SlitFill.Absorber.FlowResistivity = 3000;
        break;
    }
    return p;
}

} // namespace sorvo::test
