#include "projectinputs.h"

#include "calceffects.h"
#include "framecodes.h"
#include "inputcheck.h"
#include "legacyproject.h"
#include "numeric.h"
#include "numformat.h"
#include "physicalconstants.h"
#include "porous.h"
#include "project.h"
#include "projectcommands.h"
#include "startup.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace sorvo {

namespace {

// A project's lengths in their fields' formats, with more digits where those would change
// the length the project holds.
QString General(const TAppSettings& s, double metres, int p) {
    return FaithfulGeneralText(metres * LF(s), p, Sep(s));
}
QString Fixed(const TAppSettings& s, double metres, int precision, int decimals) {
    return FaithfulFixedText(metres * LF(s), std::max(0, decimals), Sep(s), precision);
}
// A field shown from a record: its text, and the record's own value behind it, which a
// calculation takes while the text stands, so that an open and a save change no stored digit.
void ShowField(TMainInputs& in, TControl field, const QString& text, double value) {
    WriteFieldFromRecord(in, ControlName(field), text, value);
}

int ShownDecimals(const TAppSettings& s) {
    return s.Units.DisplayDecimals - 1;
}

int SheetCount(int n, int lowest) {
    return ClampInt(n, lowest, 20);
}

void SetSheetCounts(const TProjectData& p, TMainInputs& in) {
    const auto& L = p.LayerRecords;
    in.Panel1Outerlayer = SheetCount(L[0].NumberOfLinings, 1);
    in.Panel1InnerLayer = SheetCount(L[1].NumberOfLinings, 0);
    in.Panel2InnerLayer = SheetCount(L[2].NumberOfLinings, 0);
    in.Panel2OuterLayer = SheetCount(L[3].NumberOfLinings, 0);
    in.Panel3InnerLayer = SheetCount(L[4].NumberOfLinings, 0);
    in.Panel3OuterLayer = SheetCount(L[5].NumberOfLinings, 0);
}

// The cavity absorber's porous model, installed flag and thickness field.
void SetCavityAbsorber(TProjectData& project, TEngineContext& engine, size_t k) {
    TAbsorptionEntry& a = project.CavityRecords[k].Absorber;
    SetPorousMaterialFromAbsorber(engine.Porous.PorousMaterials[k], a);
    a.Installed = a.FlowResistivity > kInstalledAbsorberFlowResistivity;
}

void SetFrameGroups(const TProjectData& p, TMainInputs& in) {
    if (auto item = WallFrameItem(p.CavityRecords[0].Connection)) in.RgFrameType = *item;
    if (auto item = WallFrameItem(p.CavityRecords[1].Connection)) in.RgFrame2Type = *item;
    if (auto item = CeilingFrameItem(p.CavityRecords[0].Connection)) in.RgCeilingFrame = *item;
    if (auto item = CeilingFrameItem(p.CavityRecords[1].Connection)) in.RgCeilingFrame2 = *item;
}

void SetReferenceColumns(const TAppSettings& s, const TProjectData& project, TMainInputs& in) {
    for (size_t b = 0; b < in.RefColumn1.size(); ++b) {
        in.RefColumn1[b] = ReferenceCellText(project.ReferenceSpectrum1[b + 4], 4, Sep(s));
        in.RefColumn2[b] = ReferenceCellText(project.ReferenceSpectrum2[b + 4], 4, Sep(s));
    }
}

// The floor-covering picker selects the project's covering, or its extra item.
void SelectFloorCovering(const TWorkingLists& lists, const TProjectData& project, TMainInputs& in) {
    const auto& list = lists.FloorCoverings;
    const std::string& name = project.FloorCovering.Description.str();
    in.flooringlist = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Description.str() == name) {
            in.flooringlist = static_cast<int>(i);
            break;
        }
}

// The partition tab and the partition type it gives, as the tab's click would.
void SelectPartitionTab(int tab, const TProjectData& project, TPageState& page, TMainInputs& in) {
    in.TsPartitionType = tab;
    TCalcEffects ignored;
    SetPartitionType(in, project, page, ignored);
}

} // namespace

void InputsFromProject(const TProjectData& project, TAppState& s, TMainInputs& in) {
    s.Project = project;
    TProjectData& p = s.Project;

    // The window state.
    const TProgramState& ps = p.ProgramState;
    if (ps.ConstructionTab >= PagePanel1 && ps.ConstructionTab <= PageFacing)
        in.PcConstruction = ps.ConstructionTab;
    if (ps.ResultsTab >= 0 && ps.ResultsTab < kResultsPageCount) in.PcResults = ps.ResultsTab;
    in.CBRefSpect = p.ShowReferenceSpectrum;
    in.CBRef2Spect = p.ShowReferenceSpectrum2;
    if (ps.GlazingType <= 2) in.TsGlazing = ps.GlazingType;
    // A facing alone (5) keeps the tab, and the page decides, as the tab's click would.
    SelectPartitionTab(ps.ConstructionType <= PtGlazing ? ps.ConstructionType : in.TsPartitionType,
                       s.Project, s.Page, in);

    // Leak, rain and sound field.
    SetLeakData(s.Settings, s.Project, in);
    SetRainFallParameters(s.Settings, s.Texts, s.Project, s.Engine, in);
    // Clamped before it is rounded: any angle a file holds fits the field.
    const double degrees = p.SoundFieldSettings.IncidentAngle * 180.0 / std::numbers::pi;
    if (!std::isnan(degrees)) in.SeIncidentAngle = RoundInt(std::clamp(degrees, 0.0, 90.0));
    in.RgSoundField = p.SoundFieldSettings.TypeOfSoundField == 1 ? 1 : 0;

    // Linings.
    const auto& L = p.LayerRecords;
    for (size_t k = 0; k < kStoredLayerCount; ++k) {
        if (IsEmptyLiningSlot(L[k]))
            ShowLiningThickness(s.Settings, L[k], k, 3, in);
        else
            ShowField(in, LayerThicknessField(static_cast<int>(k)),
                      General(s.Settings, LayerThickness(L[k]), k < 6 ? 3 : 4),
                      LayerThickness(L[k]));
    }
    SetSheetCounts(p, in);

    // The two frame cavities, their fields in every partition type.
    const auto& cav = p.CavityRecords;
    const bool ceilingFormats =
        p.ProgramState.ConstructionType >= PtCeiling && p.ProgramState.ConstructionType <= PtRoof;
    const TAppSettings& a = s.Settings;
    if (ceilingFormats) {
        ShowField(in, TControl::EdFrame1Airgap, Fixed(a, cav[0].D, 5, ShownDecimals(a)), cav[0].D);
        ShowField(in, TControl::EdStudToStud, Fixed(a, cav[0].StudSpacing, 5, ShownDecimals(a)),
                  cav[0].StudSpacing);
    } else {
        ShowField(in, TControl::EdFrame1Airgap, General(a, cav[0].D, 3), cav[0].D);
        ShowField(in, TControl::EdStudToStud, General(a, cav[0].StudSpacing, 3),
                  cav[0].StudSpacing);
    }
    ShowField(in, TControl::EdFrame2Airgap, Fixed(a, cav[1].D, 5, ShownDecimals(a)), cav[1].D);
    ShowField(in, TControl::EdStudToStud2, Fixed(a, cav[1].StudSpacing, 5, ShownDecimals(a)),
              cav[1].StudSpacing);
    ShowField(in, TControl::LeResistance, FaithfulFixedText(cav[0].Resistance, 0, Sep(a), 15),
              cav[0].Resistance);
    ShowField(in, TControl::LeResistance2, FaithfulFixedText(cav[1].Resistance, 0, Sep(a), 15),
              cav[1].Resistance);
    SetCavityAbsorber(s.Project, s.Engine, 0);
    SetCavityAbsorber(s.Project, s.Engine, 1);
    ShowField(in, TControl::EdAbsorptionThickness0, General(a, cav[0].Absorber.Thickness, 3),
              cav[0].Absorber.Thickness);
    ShowField(in, TControl::EdAbsorptionThickness1, Fixed(a, cav[1].Absorber.Thickness, 4, 0),
              cav[1].Absorber.Thickness);
    SetFrameGroups(p, in);
    ShowField(in, TControl::EdCavity2Airgap, Fixed(a, cav[4].D, 5, ShownDecimals(a)), cav[4].D);
    ShowField(in, TControl::EdCavity3Airgap, Fixed(a, cav[5].D, 5, ShownDecimals(a)), cav[5].D);

    // Facing, joists, covering and references.
    in.CbFacingMaterial = p.FacingRecord.Applied;
    SetPorousMaterialFromAbsorber(s.Engine.Porous.FacingPorousMaterial, p.FacingRecord.Absorber);
    ShowField(in, TControl::EdFloorJoistDepth, Fixed(a, p.Joists[0].Depth, 5, 0),
              p.Joists[0].Depth);
    ShowField(in, TControl::EdFloorJoistDepth2, Fixed(a, p.Joists[1].Depth, 5, 0),
              p.Joists[1].Depth);
    in.CheckBoxLinktoAirGap = p.Joists[0].LinkToAirgap;
    in.CbLinkToAirgap2 = p.Joists[1].LinkToAirgap;
    SelectFloorCovering(s.Lists, s.Project, in);
    SetReferenceColumns(s.Settings, s.Project, in);
}

void InputsFromLegacyProject(const TLegacyProject& legacy, TAppState& s, TMainInputs& in) {
    s.Project = legacy.Project;
    TProjectData& p = s.Project;
    const int V = legacy.Version;
    const int dd = s.Settings.Units.DisplayDecimals;
    const auto& L = p.LayerRecords;

    in.EdThickness[0] = General(s.Settings, LayerThickness(L[0]), 3);
    in.EdThickness[1] = General(s.Settings, LayerThickness(L[1]), 3);
    in.EdThickness[2] = General(s.Settings, LayerThickness(L[2]), 3);
    in.EdThickness[3] = Fixed(s.Settings, LayerThickness(L[3]), 4, dd);
    for (size_t k = 0; k < 4; ++k)
        if (IsEmptyLiningSlot(L[k])) ShowLiningThickness(s.Settings, L[k], k, 3, in);
    in.EdThickness[6] = Fixed(s.Settings, L[6].thickness, 4, dd);
    in.EdThickness[7] = Fixed(s.Settings, L[7].thickness, 4, dd);
    if (V >= 6300) in.EdThickness[8] = Fixed(s.Settings, L[8].thickness, 4, dd);
    in.Panel1Outerlayer = SheetCount(L[0].NumberOfLinings, 1);
    in.Panel1InnerLayer = SheetCount(L[1].NumberOfLinings, 0);
    in.Panel2InnerLayer = SheetCount(L[2].NumberOfLinings, 0);
    in.Panel2OuterLayer = SheetCount(L[3].NumberOfLinings, 0);

    SetCavityAbsorber(s.Project, s.Engine, 0);
    in.EdAbsorptionThickness0 = Fixed(s.Settings, p.CavityRecords[0].Absorber.Thickness, 4, 0);
    SetPorousMaterialFromAbsorber(s.Engine.Porous.FacingPorousMaterial, p.FacingRecord.Absorber);
    in.CbFacingMaterial = p.FacingRecord.Applied;

    // The cavity parts of the two double leaves, with their lining kinds.
    for (size_t k = 0; k < 2; ++k) {
        TDoublePanelRecord& dp = s.Calc.DoublePanels[k];
        dp.Cavity = legacy.DoubleCavities[k].Cavity;
        p.LiningKinds[k] = {legacy.DoubleCavities[k].LiningKind1,
                            legacy.DoubleCavities[k].LiningKind2};
    }
    const TCavityRecord& wall = legacy.DoubleCavities[0].Cavity;
    in.EdFrame1Airgap = Fixed(s.Settings, wall.D, 4, dd);
    in.EdCavity2Airgap = Fixed(s.Settings, wall.D, 4, dd);
    in.EdStudToStud = Fixed(s.Settings, wall.StudSpacing, 4, 0);
    if (wall.Connection != 0 && wall.Connection != 13)
        if (auto item = WallFrameItem(wall.Connection)) in.RgFrameType = *item;
    if (legacy.ObsoleteCavityDepths) {
        in.EdCavity2Airgap = Fixed(s.Settings, (*legacy.ObsoleteCavityDepths)[0], 4, dd);
        in.EdCavity3Airgap = Fixed(s.Settings, (*legacy.ObsoleteCavityDepths)[1], 4, dd);
    }
    const TCavityRecord& ceiling = legacy.DoubleCavities[1].Cavity;
    auto ceilingFields = [&] {
        in.EdFrame1Airgap = Fixed(s.Settings, ceiling.D, 4, 0);
        in.EdStudToStud = Fixed(s.Settings, ceiling.StudSpacing, 4, 0);
    };
    ceilingFields();
    if (ceiling.Connection == 0)
        in.RgCeilingFrame = 0;
    else if (auto item = CeilingFrameItem(ceiling.Connection))
        in.RgCeilingFrame = *item;

    SelectFloorCovering(s.Lists, s.Project, in);
    SetReferenceColumns(s.Settings, s.Project, in);
    in.CBRefSpect = p.ShowReferenceSpectrum;
    in.CBRef2Spect = p.ShowReferenceSpectrum2;
    const TProgramState& ps = p.ProgramState;
    in.PcConstruction =
        ps.ConstructionTab >= 0 && ps.ConstructionTab <= PageFacing ? ps.ConstructionTab : 0;
    in.PcResults = ps.ResultsTab >= 0 && ps.ResultsTab < kResultsPageCount ? ps.ResultsTab : 0;

    SetLeakData(s.Settings, s.Project, in);
    if (V > 6200) {
        SetRainFallParameters(s.Settings, s.Texts, s.Project, s.Engine, in);
        ceilingFields();
    }
    if (V > 6100 && V < 6400 && legacy.SolidJoistCeiling) in.RgCeilingFrame = 0;
    if (legacy.HasJoist) {
        const TJoist& j = p.Joists[0];
        if (!j.LinkToAirgap) {
            // The joist depth goes into its own field only, never into the stud spacing.
            in.EdFloorJoistDepth = Fixed(s.Settings, j.Depth, 6, 0);
            TCalcEffects ignored;
            CoordCeilingVariables(in, s.Settings, s.Doc, s.Calc, ignored);
            in.CheckBoxLinktoAirGap = false;
        } else {
            in.CheckBoxLinktoAirGap = true;
        }
    }
}

namespace {

// The state a failed open puts back.
struct TOpenUndo {
    TCalcSnapshot State;
    TMainInputs Inputs;
    TUiTexts Texts;
    void Restore(TAppState& s, TMainInputs& in) const {
        RestoreSnapshot(s, State);
        in = Inputs;
        s.Texts = Texts;
    }
};

// Applies a project read whole; should anything fail on the way, everything is put back as
// it was and the message names the file.
template <class Apply>
QString ApplyProject(const QString& path, TAppState& s, TMainInputs& in, const TOpenUndo& undo,
                     Apply apply) {
    try {
        apply();
        return {};
    } catch (const std::exception& e) {
        undo.Restore(s, in);
        return QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
}

} // namespace

QString OpenProjectFile(const QString& path, TAppState& s, TMainInputs& in) {
    const TOpenUndo undo{TakeSnapshot(s), in, s.Texts};
    // Every open reads its file onto the construction of a start, never onto what was shown
    // before: what a file does not hold (an older release's file holds part of a construction
    // only; a code out of its range keeps the value it is read onto) is the same every time,
    // so a file gives the same construction and numbers whatever was open before it.
    try {
        OpeningConstruction(s, in);
    } catch (const std::exception& e) {
        undo.Restore(s, in);
        return QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    if (IsLegacyProjectName(path)) {
        TFileRead<TLegacyProject> read = ReadLegacyProjectFile(path, s.Project);
        if (!read) {
            undo.Restore(s, in);
            return QString::fromStdString(read.Error);
        }
        return ApplyProject(path, s, in, undo,
                            [&] { InputsFromLegacyProject(*read.Value, s, in); });
    }
    TFileRead<TProjectData> read = ReadProjectFile(path, s.Project);
    if (!read) {
        undo.Restore(s, in);
        return QString::fromStdString(read.Error);
    }
    return ApplyProject(path, s, in, undo, [&] { InputsFromProject(*read.Value, s, in); });
}

} // namespace sorvo
