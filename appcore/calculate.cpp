/*
 * Runs one complete calculation for the construction on the page: it reads the inputs into the
 * project, classifies the construction, builds its panel records, runs the fitting acoustic model
 * and refreshes the results shown. Calculate wraps RunCalculation in a snapshot; RunCalculation
 * goes through numbered steps and Dispatch picks one branch for panels, glazing, facing, floors or
 * roofs. The branches share TAppState, where the engine holds its own copy of several project
 * inputs, so a changed project has to be synced before a model runs. Failures travel as exceptions
 * up to Calculate, which restores the snapshot and blanks the displayed numbers.
 */
#include "calculate.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "checkmessages.h"
#include "commandcore.h"
#include "constructionedits.h"
#include "constructionranges.h"
#include "floors.h"
#include "framemodels.h"
#include "inputcheck.h"
#include "joists.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"
#include "porous.h"
#include "rain.h"
#include "rainroof.h"
#include "resultsview.h"
#include "singlepanel.h"

#include <QCoreApplication>

#include <exception>

namespace sorvo {

namespace {

// G: the general form with two significant digits of the sizes in the status texts.
QString SizeText(const TAppSettings& settings, double value) {
    return GeneralText(value, 2, Sep(settings));
}

// The sizes a and b are in metres and become display units through MetreFactor. Without Sewell's
// correction the partition counts as infinite and both sizes are left out. With a factor of 1 and
// the label "m", 4 and 2.5 give "4x2.5m" after the leading text.
QString PanelSizeText(const TAppSettings& settings, const TUiTexts& texts,
                      const TProjectData& project, double a, double b) {
    const TUnitSystem& u = settings.Units;
    if (!project.PartitionDimensions.SewellsCorrection)
        return texts.Calculation->TxtPanelSize + QStringLiteral("infinite");
    return texts.Calculation->TxtPanelSize + SizeText(settings, a * u.MetreFactor) +
           QStringLiteral("x") + SizeText(settings, b * u.MetreFactor) +
           QString::fromStdString(u.MetreLabel);
}

// A sandwich layer has a core between two skins, so its thickness is a sum of three parts; step 4
// of RunCalculation therefore stores a thickness differently for it.
bool IsSandwich(const TMaterialEntry& layer) {
    const MatType k = LayerKind(layer);
    return k == MatType::ElasticCore || k == MatType::InElasticCore;
}

// One lining with a sheet is enough for a panel to exist. CalcFloor and CalcRoof use this to
// decide whether a ceiling takes part, RequirePanels to refuse an empty panel.
bool HasSheets(const TPanelRecord& panel) {
    return panel.Lining1.NumberOfLinings > 0 || panel.Lining2.NumberOfLinings > 0;
}

// The element size, sound field, facing, joists and rain inputs as the engine reads them.
void SyncEngineInputs(const TAppSettings& settings, const TProjectData& p, TEngineContext& e) {
    // The engine works on copies: a later change to these project fields stays unknown to the
    // models until the next sync, or until a helper such as SetTotalSurfaceMass or JoistRule
    // writes both sides.
    e.PartitionDimensions = p.PartitionDimensions;
    e.SoundFieldSettings = p.SoundFieldSettings;
    e.FacingRecord = p.FacingRecord;
    e.UseLamWindle = settings.UseLamWindle;
    e.FloorRoof.Joists = p.Joists;
    e.FloorRoof.RainParameters = p.RainParameters;
    // The flag comes from cavity 0 alone; an absorber in the second cavity does not set it.
    e.FloorRoof.CavityAbsorberInstalled = p.CavityRecords[0].Absorber.Installed;
    e.FloorRoof.RoomVolume = p.ReceivingRoom.Volume;
    e.FloorRoof.RoomReverberationTimes = p.ReceivingRoom.ReverberationTimes;
    e.FloorRoof.DecimalSeparator = Sep(settings);
}

// Both copies are written together: with the engine's alone set, the next SyncEngineInputs would
// put the project's old mass back over it.
void SetTotalSurfaceMass(TProjectData& project, TEngineContext& engine, double mass) {
    project.PartitionDimensions.TotalSurfaceMass = mass;
    engine.PartitionDimensions.TotalSurfaceMass = mass;
}

// The single and double panel branches hand this mass to their model and then let
// ApplyFacingIfApplied work on the finished spectrum; both read the engine's copy of the facing
// record.
double FacingMass(const TEngineContext& engine) {
    return AppliedFacingMass(engine.FacingRecord);
}

// Changes the result spectrum in place, so it has to follow the model that fills it. Without an
// applied facing, the spectrum and the band list stay as they are.
void ApplyFacingIfApplied(TCalcOutput& output) {
    TEngineContext& engine = output.Engine;
    if (engine.FacingRecord.Applied)
        output.Results.FacingBoundedBands =
            ApplyFacing(engine.Porous, engine.FacingRecord, output.Results.ResultSpectrum);
}

// A panel reduced to one equivalent layer, made from the equivalent layers of two panels; a
// second panel without sheets takes no part.
TPanelRecord CombinedPanel(const TPanelRecord& first, const TPanelRecord& second,
                           const TLayerRecord& blank) {
    // Works from the equivalent layers, so MakeEquivalentLayer must already have run on the first
    // panel, and on the second one if it has sheets. CalcFloor and CalcRoof keep this order.
    TPanelRecord combined;
    if (HasSheets(second)) {
        MakePanelRecord(combined, first.EquivalentLayer, second.EquivalentLayer);
    } else {
        // A copy of the blank layer with its count forced to 0, so the missing partner adds no
        // sheets whatever count the blank layer carries.
        TLayerRecord none = blank;
        none.NumberOfLinings = 0;
        MakePanelRecord(combined, first.EquivalentLayer, none);
    }
    MakeEquivalentLayer(combined);
    return combined;
}

// The joist of cavity `i` by the frame code of that cavity.
void JoistRule(TProjectData& project, TEngineContext& engine, int i, double depth, double spacing) {
    // The rule works on the project's joist and the outcome is copied to the engine. After the
    // models have run, CalcFloor and CalcRoof copy the joists the other way.
    TJoist& joist = project.Joists[static_cast<size_t>(i)];
    ApplyJoistRule(joist, project.CavityRecords[static_cast<size_t>(i)].Connection, depth, spacing,
                   project.PartitionDimensions);
    engine.FloorRoof.Joists[static_cast<size_t>(i)] = joist;
}

// Runs one part of the calculation; a model that fails there says what it was calculating
// ("Panel 2 (18mm Plywood): Division by zero").
template <class F> void Part(const QString& what, F run) {
    // Parts nest, and each level puts its name in front. A leaf that fails inside a double wall is
    // named by LeafResults and again around Dispatch: "The double wall: Panel 2 (18mm Plywood):
    // Division by zero".
    try {
        run();
    } catch (const CalcError& e) {
        throw CalcError((what + QStringLiteral(": ")).toStdString() + e.what());
    }
}

// "Panel 2 (18mm Plywood)": a panel by its number and its first lining with sheets.
QString PanelName(const TProjectData& project, int panel) {
    // Panel index k owns layers 2k (outer) and 2k + 1 (inner), so index 1 reads layers 2 and 3 and
    // is shown as "Panel 2". If neither has sheets, the inner layer gives the name.
    const auto& layers = project.LayerRecords;
    const TLayerRecord& outer = layers[static_cast<size_t>(2 * panel)];
    const TLayerRecord& inner = layers[static_cast<size_t>(2 * panel + 1)];
    const TLayerRecord& named = outer.NumberOfLinings > 0 ? outer : inner;
    return QCoreApplication::translate("TForm1", "Panel %1 (%2)")
        .arg(panel + 1)
        .arg(QString::fromStdString(named.Name.str()));
}

} // namespace

// The result is translated at the time of the call, so it follows the language then in use. A kind
// outside the table gives an empty text instead of a read past its end.
QString ConstructionKindName(int kind) {
    // The kind is the index into this table, so the order here must stay that of the kind
    // constants. The macro merely marks the texts for translation; the array keeps the source
    // strings that translate() looks up.
    static const char* const names[kConstructionKindCount] = {
        QT_TRANSLATE_NOOP("TForm1", "The single panel"),
        QT_TRANSLATE_NOOP("TForm1", "The double wall"),
        QT_TRANSLATE_NOOP("TForm1", "The double ceiling"),
        QT_TRANSLATE_NOOP("TForm1", "The triple wall"),
        QT_TRANSLATE_NOOP("TForm1", "The triple ceiling"),
        QT_TRANSLATE_NOOP("TForm1", "The glazing"),
        QT_TRANSLATE_NOOP("TForm1", "The facing"),
        QT_TRANSLATE_NOOP("TForm1", "The impact level of the floor"),
        QT_TRANSLATE_NOOP("TForm1", "The impact level of the double floor"),
        QT_TRANSLATE_NOOP("TForm1", "The impact level of the triple floor"),
        QT_TRANSLATE_NOOP("TForm1", "The rain noise of the roof"),
        QT_TRANSLATE_NOOP("TForm1", "The rain noise of the double roof"),
        QT_TRANSLATE_NOOP("TForm1", "The rain noise of the triple roof"),
    };
    return kind >= 0 && kind < kConstructionKindCount
               ? QCoreApplication::translate("TForm1", names[kind])
               : QString();
}

namespace {

// Leaf results of the panels 0 .. last, in turn (the last one stays).
void LeafResults(const TProjectData& project, TCalcOutput& output, int last) {
    // Each pass writes the same LeafResultSpectrum: for a double wall (last = 1), what remains is
    // the spectrum of the second panel.
    for (int k = 0; k <= last; ++k)
        Part(PanelName(project, k), [&] {
            CalcPanelTL(output.Calc.PanelRecords[static_cast<size_t>(k)],
                        output.Results.LeafResultSpectrum, output.Engine);
        });
}

// Writes just the controls it names into the presentation. A facing-only page leaves them all
// untouched, and glazing skips the frame and joist groups.
void VisibilityByPartition(const TAppSettings& settings, const TPageState& page, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    const std::uint8_t t = page.PartitionType;
    if (t == PtFacingOnly) return;
    auto vis = [&](std::initializer_list<TControl> controls, bool shown) {
        for (const TControl c : controls) P.Visible[c] = shown;
    };
    using enum TControl;
    const bool glazing = t == PtGlazing;
    if (!glazing) {
        vis({RgFrameType, RgFrame2Type}, t == PtWall);
        vis({RgCeilingFrame, RgCeilingFrame2}, t != PtWall);
        vis({GbJoistProperties, GbJoist2Properties}, t == PtFloor || t == PtRoof);
    }
    vis({PnFloorCovering}, t == PtFloor);
    vis({PnRain}, t == PtRoof);
    vis({BbListenToSource, BbListenToReceive}, t != PtRoof);
    // Provisional for a calculation that runs on: step 12 of RunCalculation sets this control
    // again by the kind of construction.
    if (t == PtWall) P.Enabled[TControl::RgSoundField] = true;
    if (t == PtCeiling) P.Enabled[TControl::RgSoundField] = false;
    const bool expert = settings.Flags.ExpertMode;
    vis({PnData, PnEmpiricalFactors, LeResistance, LeResistance2, SpeedButton6}, expert);
}

// The sound-field group put on "Random" by code does what its click does.
void SoundFieldToRandom(TMainInputs& in, TProjectData& project, TCalcEffects& fx) {
    // The shown index is set even when the input already stands at 0. The click handler runs on a
    // real change only, and after the input is changed, so that it finds the new index in the
    // inputs it is given.
    fx.Presentation.Indices[TControl::RgSoundField] = 0;
    if (in.RgSoundField != 0) {
        in.RgSoundField = 0;
        RgSoundFieldClick(in, project, fx);
    }
}

// --- The branches ---------------------------------------------------------------------

void CalcSinglePanel(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    // Panel 1 is the panel that exists, whichever page shows it.
    TPanelRecord& panel = s.Calc.PanelRecords[0];
    // Stored before the model, so the engine holds this panel's mass, not that of the last
    // construction, while the model and the facing run.
    SetTotalSurfaceMass(s.Project, s.Engine, panel.Mass);
    CalcPanelTL(panel, s.Results.ResultSpectrum, s.Engine, FacingMass(s.Engine));
    ApplyFacingIfApplied(s.Output);
}

void CalcDoubleWall(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    LeafResults(s.Project, s.Output, 1);
    TDoublePanelRecord& dp = s.Calc.DoublePanels[0];
    SetTotalSurfaceMass(s.Project, s.Engine, DoublePanelMass(dp));
    // The cavity's connection chooses the frame model, and the model together with the stud
    // spacings gives the spacing to calculate with. A wall has a single spacing and passes it
    // twice; CalcDoubleCeiling passes its own and that of the wall record.
    const TFrameModel frame = WallFrameModel(dp.Cavity.Connection);
    const double spacing = FrameModelSpacing(frame, dp.Cavity.StudSpacing, dp.Cavity.StudSpacing);
    CalcFramedDoublePanel(frame, dp, s.Results.ResultSpectrum, spacing, s.Engine,
                          FacingMass(s.Engine));
    ApplyFacingIfApplied(s.Output);
}

void CalcDoubleCeiling(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    LeafResults(s.Project, s.Output, 1);
    TDoublePanelRecord& dp = s.Calc.DoublePanels[1];
    SetTotalSurfaceMass(s.Project, s.Engine, DoublePanelMass(dp));
    // JoistRule also updates the engine's joist, so it stands before the framed model is called
    // with that engine.
    JoistRule(s.Project, s.Engine, 0, s.Calc.JoistDepths[0], s.Calc.JoistSpacing);
    const TFrameModel frame = CeilingFrameModel(dp.Cavity.Connection);
    const double spacing =
        FrameModelSpacing(frame, dp.Cavity.StudSpacing, s.Calc.DoublePanels[0].Cavity.StudSpacing);
    CalcFramedDoublePanel(frame, dp, s.Results.ResultSpectrum, spacing, s.Engine,
                          FacingMass(s.Engine));
    ApplyFacingIfApplied(s.Output);
}

void CalcTripleWall(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    LeafResults(s.Project, s.Output, 2);
    CalcTriplePanelTL(s.Calc.TriplePanels[1], s.Results.ResultSpectrum, s.Engine);
    SetTotalSurfaceMass(s.Project, s.Engine, TriplePanelMass(s.Calc.TriplePanels[1]));
}

void CalcTripleCeiling(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    CalcTriplePanelTL(s.Calc.TriplePanels[2], s.Results.ResultSpectrum, s.Engine);
    LeafResults(s.Project, s.Output, 2);
    // The improvement goes into the engine's first bridge spectrum, and the result spectrum stays
    // as CalcTriplePanelTL left it. CalcFloor makes the same call, but there subtracts the
    // improvement from an impact level.
    CalcTriplePanelImprovement(s.Calc.TriplePanels[2], s.Engine.BridgeSpectra[0], s.Engine);
    SetTotalSurfaceMass(s.Project, s.Engine, TriplePanelMass(s.Calc.TriplePanels[2]));
}

void CalcFacingOnly(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    spectrum& r = s.Results.ResultSpectrum;
    // The facing is applied to a spectrum of zeros, so what is left in the shown bands is the
    // effect of the facing by itself.
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b) r[static_cast<size_t>(b)] = 0;
    s.Results.FacingBoundedBands = ApplyFacing(s.Engine.Porous, s.Engine.FacingRecord, r);
    const TAbsorptionEntry& a = s.Project.FacingRecord.Absorber;
    ShowFacingCaptions(s.Session, a, fx);
    // With no panel behind the facing, the absorber's own mass is the total.
    SetTotalSurfaceMass(s.Project, s.Engine, AbsorberSurfaceMass(a));
}

// Glazing type 0 is one pane, 1 is double and 2 is triple. The branch corrects the panes and gaps
// in the project, builds the records from them, runs the model of the type and ends with the
// critical frequencies of the three panes.
void CalcGlazing(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    GuiForWalls(in, s.Session, s.Project, s.Output, fx);
    HideTripleGlazing(in, s.Project, fx);
    const TControl warning = TControl::LbGlazingWarning;
    // Empty texts are sent on purpose: they take away a warning an earlier calculation may have
    // put on the page. The tests below fill them again where they apply.
    P.Captions[warning] = QString();
    P.Captions[TControl::LbGlazingGap1] = QString();
    P.Captions[TControl::LbGlazingGap2] = QString();
    auto& layers = s.Project.LayerRecords;
    const int type = s.Project.ProgramState.GlazingType;
    for (int k = GlazingPane1; k <= GlazingPane3; ++k) {
        TLayerRecord& pane = layers[static_cast<size_t>(k)];
        pane.NumberOfLinings = 1;
        // Thicknesses are in metres: in triple glazing a pane of 8 mm (0.008) brings the warning,
        // one of 7 mm (0.007) does not. It informs and does not stop the calculation.
        if (type == 2 && LayerThickness(pane) > 0.0075)
            P.Captions[warning] = s.Texts.Calculation->TxtTripleGlazingNotValidated;
    }
    // Cavities 4 and 5 belong to the glazing, while the wall, ceiling, floor and roof records use
    // 0 and 1.
    auto& gap1 = s.Project.CavityRecords[4];
    auto& gap2 = s.Project.CavityRecords[5];
    // A gap raised to 3 mm takes the line bridge of a 3 mm gap, as when 3 mm is typed.
    if (gap1.D < 0.003) {
        P.Captions[TControl::LbGlazingGap1] = s.Texts.Calculation->TxtMinimumAirGapIs3mm;
        gap1.D = 0.003;
        // The spacing is derived from the gap, so it must be renewed after the gap: 6 x 0.003 =
        // 0.018 m. The input field is rewritten as well, or the next calculation would read the
        // too small gap again. With a length factor of 1000 the field then shows 3.
        gap1.StudSpacing = 6.0 * gap1.D;
        RewriteField(in, fx, TControl::EdCavity2Airgap,
                     SizeText(s.Settings, 0.003 * LF(s.Settings)));
    }
    if (gap2.D < 0.003) {
        P.Captions[TControl::LbGlazingGap2] =
            QCoreApplication::translate("TForm1", "Minimum air gap is 3mm");
        gap2.D = 0.003;
        gap2.StudSpacing = 6.0 * gap2.D;
        RewriteField(in, fx, TControl::EdCavity3Airgap,
                     SizeText(s.Settings, 0.003 * LF(s.Settings)));
    }
    // This text shares its caption with the pane thickness warning above and replaces it when both
    // apply.
    if (type == 2 && gap1.D + gap2.D > 0.15)
        P.Captions[warning] =
            QCoreApplication::translate(
                "TForm1", "Triple glazing has not been validated with total width > 150 mm") +
            QStringLiteral("\r") +
            QCoreApplication::translate("TForm1", "Treat answers with caution");

    // A pane the glazing type leaves out may hold values no panel can be made of: it stays
    // blank, and its label shows no number.
    const auto used = [type](size_t k) { return static_cast<int>(k) <= type; };
    std::array<TPanelRecord, 3> panes{};
    for (size_t k = 0; k < 3; ++k) {
        try {
            MakePanelRecord(panes[k], layers[GlazingPane1 + k], s.Lists.BlankLayer);
        } catch (const CalcError&) {
            // With type 1 the panes 0 and 1 are used and pane 2 is not: a failure in the first two
            // stops the calculation, one in pane 2 is passed over.
            if (used(k)) throw;
            // The failed call may have filled part of the record; a fresh one drops that before
            // the triple record is built from it.
            panes[k] = TPanelRecord{};
        }
    }
    // Both records are built whatever the type, so the triple one may hold a blank pane; the
    // branches below read what their type needs. DoublePanels[0] loses what RunCalculation had put
    // there from panels 1 and 2.
    TTriplePanelRecord& tp = s.Calc.TriplePanels[0];
    TDoublePanelRecord& dp = s.Calc.DoublePanels[0];
    MakeTriplePanel(tp, panes[0], panes[1], panes[2], gap1, gap2);
    MakeDoublePanel(dp, panes[0], panes[1], gap1);
    // Holds for a single pane; the double and triple branches replace it with the mass of their
    // whole construction.
    SetTotalSurfaceMass(s.Project, s.Engine, panes[0].Mass);

    auto resonance = [&](double f) {
        return s.Texts.Calculation->TxtMassAirMass + FixedText(f, 0, Sep(s.Settings)) +
               QStringLiteral("Hz");
    };
    spectrum& r = s.Results.ResultSpectrum;
    if (type == 0) {
        CalcPanelTL(panes[0], r, s.Engine);
    } else if (type == 1) {
        CalcDoubleGlazingTL(dp, r, dp.Cavity.StudSpacing, s.Engine);
        P.Captions[TControl::LbfoGA] = resonance(dp.ResonanceFreq);
        SetTotalSurfaceMass(s.Project, s.Engine, DoublePanelMass(dp));
    } else if (type == 2) {
        // Two models work in turn on the same record and spectrum: the general triple panel first,
        // the glazing model last. The resonance captions are taken from the record between the two
        // calls, so moving a call can change what they show.
        CalcTriplePanelTL(tp, r, s.Engine);
        P.Captions[TControl::LbfoGA] = resonance(tp.ResonanceFreq1);
        P.Captions[TControl::LbfoGB] = resonance(tp.ResonanceFreq2);
        CalcTripleGlazingTL(tp, r, s.Engine);
        SetTotalSurfaceMass(s.Project, s.Engine, TriplePanelMass(tp));
    }
    const TControl labels[] = {TControl::Label30, TControl::Label31, TControl::Label46};
    for (size_t k = 0; k < 3; ++k) {
        // The dash remains for an unused pane whose critical frequency cannot be calculated. For a
        // used pane the exception is thrown on and no label is set.
        QString fc = QStringLiteral("-");
        try {
            fc = GeneralText(CriticalFrequency(layers[GlazingPane1 + k]), 4, Sep(s.Settings));
        } catch (const CalcError&) {
            if (used(k)) throw;
        }
        P.Captions[labels[k]] = fc + QStringLiteral(" Hz");
    }
}

// The facing lowers an impact or rain level by its insertion loss.
void SubtractFacing(TCalcOutput& output) {
    // ApplyFacing works on a spectrum in place; started from zeros, il holds the insertion loss
    // alone and can be taken off a level. A level of 70 dB in a band with a loss of 5 dB becomes
    // 65 dB. The engine's spectrum must already be in ResultSpectrum.
    TEngineContext& engine = output.Engine;
    if (!engine.FacingRecord.Applied) return;
    spectrum il{};
    output.Results.FacingBoundedBands = ApplyFacing(engine.Porous, engine.FacingRecord, il);
    for (size_t b = 0; b < il.size(); ++b) output.Results.ResultSpectrum[b] -= il[b];
}

void UpdateFloorCoverAvailability(const TMainInputs& in, TAppState& s, TCalcEffects& fx);

// Serves the single, double and triple floor. Panel 1 is the floor and panel 2 the ceiling;
// together with a middle panel made of both they form the floor system. The impact level is copied
// to the result and last lowered by the facing.
void CalcFloor(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    TCalcRecords& c = s.Calc;
    const int kind = s.Results.ConstructionKind;
    GuiForFloor(s.Session, s.Project, s.Output, fx);
    auto& layers = s.Project.LayerRecords;
    // Layers 0 and 2 are the outer linings of panels 1 and 2. The message is a warning, and the
    // calculation goes on.
    if (LayerKind(layers[0]) != MatType::Isotropic || LayerKind(layers[2]) != MatType::Isotropic)
        fx.Message(TMessageKind::Warning,
                   QCoreApplication::translate(
                       "TForm1", "Impact prediction not accurate for non-isotropic floors"));
    // Changes the settings themselves and not a local copy, so whatever reads the settings after
    // this sees the new range too.
    if (s.Regions.CurrentRegion == CountrySetting::Sweden &&
        s.Settings.ISOcorrectionsFreqRange == 2)
        s.Settings.CiRange = 1;
    s.Results.PanelSizeText =
        PanelSizeText(s.Settings, s.Texts, s.Project, s.Project.PartitionDimensions.FloorWidth,
                      s.Project.PartitionDimensions.FloorLength);
    TPanelRecord& floor = c.PanelRecords[0];
    TPanelRecord& ceiling = c.PanelRecords[1];
    // Has to come first: CombinedPanel and UpdateFloorCoverAvailability both read the floor's
    // equivalent layer.
    MakeEquivalentLayer(floor);
    // A floor without a ceiling: the temporary panel is the floor's own equivalent layer.
    if (HasSheets(ceiling)) MakeEquivalentLayer(ceiling);
    const TPanelRecord middle = CombinedPanel(floor, ceiling, s.Lists.BlankLayer);
    // Fills FloorCoverImprovement, which dL refers to below, so it must run before the impact
    // models and the rating of the improvement.
    UpdateFloorCoverAvailability(in, s, fx);
    JoistRule(s.Project, s.Engine, 0, c.JoistDepths[0], c.JoistSpacing);
    JoistRule(s.Project, s.Engine, 1, c.JoistDepths[1], c.JoistSpacing);
    GetFloorBeamLabelString(0, FloorBeamKindText(s.Project.Joists[0], s.Texts), fx);
    MakeFloorSystem(c.FloorSystem, floor, middle, ceiling, c.FloorAirGap, c.JoistSpacing,
                    s.Engine.PartitionDimensions);
    // The mass of the floor alone, which stands for a single floor; the double and triple branches
    // overwrite it with the mass of all their panels.
    SetTotalSurfaceMass(s.Project, s.Engine, floor.Mass);
    const spectrum& dL = c.FloorCoverImprovement;
    if (kind == KindSingleFloor) {
        CalcImpactSingleFloor(c.FloorSystem, dL, s.Engine);
    } else if (kind == KindDoubleFloor) {
        CalcImpactFloorCeiling(c.FloorSystem, s.Project.CavityRecords[0].Connection, c.JoistSpacing,
                               dL, s.Engine);
        SetTotalSurfaceMass(s.Project, s.Engine, DoublePanelMass(c.DoublePanels[1]));
    } else {
        // A triple floor is calculated as a single floor whose level is then lowered by the
        // improvement of the triple panel: 75 dB with an improvement of 20 dB gives 55 dB. The
        // subtraction starts at band 1, so band 0 keeps the single floor's value.
        CalcImpactSingleFloor(c.FloorSystem, dL, s.Engine);
        TTriplePanelRecord& tp = c.TriplePanels[2];
        // Made again here because MakeEquivalentLayer has worked on panels 1 and 2 since
        // RunCalculation built this record.
        MakeTriplePanel(tp, c.PanelRecords[0], c.PanelRecords[1], c.PanelRecords[2],
                        s.Project.CavityRecords[0], s.Project.CavityRecords[1]);
        CalcTriplePanelImprovement(tp, s.Engine.BridgeSpectra[0], s.Engine);
        for (int b = 1; b <= kLastShownBand; ++b)
            c.FloorSystem.ImpactLevel[static_cast<size_t>(b)] -=
                s.Engine.BridgeSpectra[0][static_cast<size_t>(b)];
        SetTotalSurfaceMass(s.Project, s.Engine, TriplePanelMass(tp));
    }
    // The engine's joists may have changed during the calculation. Copying them back keeps both
    // sides equal, and the stud spacing stored further down is read from the project's joist.
    s.Project.Joists = s.Engine.FloorRoof.Joists;
    s.Results.ResultSpectrum = c.FloorSystem.ImpactLevel;
    RateImpactImprovement(s.Results.Rating.RatingKind, dL,
                          s.Engine.FloorRoof.ImpactImprovementText);
    // Both conditions must hold: a 40 mm floor with a density of 600 gets the note, a 150 mm floor
    // with a density of 2300 does not, nor does a light one of 20 mm.
    const bool thickLight = floor.Thickness > 0.035 && floor.EquivalentLayer.Density < 1000;
    P.Captions[TControl::LbLightWeightWarning] =
        thickLight ? s.Texts.Calculation->TxtPleaseNoteLessAccurateForThickFloors : QString();
    // Read after the impact models, since RunCalculation emptied this caption at the start.
    P.Captions[TControl::UCOCLabel] = QString::fromStdString(s.Engine.FloorRoof.HammerDampingText);
    // A floor without a ceiling has no mass-air-mass resonance (and no mass to divide by).
    c.DoublePanels[1].ResonanceFreq =
        HasSheets(ceiling) ? FloorResonance(c.FloorSystem, s.Engine) : 0.0;
    c.DoublePanels[1].Cavity.StudSpacing = s.Project.Joists[0].Spacing;
    // Lowers ResultSpectrum in place, so it must stay behind the assignment from the floor system.
    SubtractFacing(s.Output);
}

// The rain rate capped at 120 mm/h; T is the cap in the display unit with at most one
// decimal.
QString RainCapText(const TAppSettings& settings) {
    // With a factor of 1 the text "120.0" ends in separator and zero and is cut to "120". In
    // inches per hour, 120 / 25.4 gives "4.7", which keeps its decimal.
    QString t = FixedText(120.0 * settings.Units.RainRateFactor, 1, Sep(settings));
    const QString zero = QString(QChar::fromLatin1(Sep(settings))) + QStringLiteral("0");
    if (t.endsWith(zero)) t.chop(2);
    return t;
}

// Reads and corrects the rain inputs first, syncs them to the engine, then builds the roof system
// from the roof, the ceiling and a middle panel made of both. A single or double roof has a rain
// model; a triple roof ends early without a result.
void CalcRoof(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    TCalcRecords& c = s.Calc;
    const TUnitSystem& u = s.Settings.Units;
    const char sep = Sep(s.Settings);
    const int kind = s.Results.ConstructionKind;
    GuiForRoof(s.Session, s.Project, s.Output, fx);
    SetRainArrangement(s.Texts, s.Project, fx);
    TRainParameters& rain = s.Project.RainParameters;
    switch (rain.RainOutPut) {
    case RainOutputIntensity:
        s.Results.RainLevelPrefix = QStringLiteral("Li");
        break;
    case RainOutputSoundPower:
        s.Results.RainLevelPrefix = QStringLiteral("Lw");
        break;
    case RainOutputRoomPressure:
        s.Results.RainLevelPrefix = QStringLiteral("Lp");
        break;
    default:
        s.Results.RainLevelPrefix.clear();
        break;
    }
    // Replaces the rating RunCalculation chose by kind: for rain noise the criterion comes from
    // the settings.
    s.Results.Rating.RatingKind = s.Settings.NoiseCriteria;
    s.Results.Rating.RatingName = RatingNameOf(s.Settings.NoiseCriteria);

    // The rate is held in mm/h whatever unit is displayed, which is why it is compared with 120
    // below and multiplied by RainRateFactor for the texts.
    rain.RainfallRate = FieldLength(in, TControl::RainRateEdit, u.RainRateFactor, sep);
    // An index outside the range, as when nothing is selected, leaves the intensity stored in the
    // project.
    if (in.ISORainRateRadioGroup >= 0 && in.ISORainRateRadioGroup < kISORainIntensityCount)
        rain.ISORainIntensity = in.ISORainRateRadioGroup;
    // Must come before the ISO values are read for the label further down.
    SetISORainIntensity(s.Engine.FloorRoof.ISORainState, rain.ISORainIntensity);
    s.Results.PanelSizeText =
        PanelSizeText(s.Settings, s.Texts, s.Project, s.Project.PartitionDimensions.FloorWidth,
                      s.Project.PartitionDimensions.FloorLength);
    TNaturalRainState& natural = s.Engine.FloorRoof.NaturalRainState;
    natural.RainfallRate = rain.RainfallRate;
    // A rate of exactly 120 passes; 150 is reported and lowered to 120. The engine's state, the
    // project and the typed field are changed together: if the field kept 150, the next
    // calculation would read it and warn again.
    if (natural.RainfallRate > 120.0) {
        const QString cap = RainCapText(s.Settings);
        const QString unit = QString::fromStdString(u.RainRateLabel);
        fx.Message(
            TMessageKind::Warning,
            CorrectedText(
                AboveLargestText(FieldDescription(TControl::RainRateEdit),
                                 MeasureText(natural.RainfallRate * u.RainRateFactor, unit, sep),
                                 MeasureText(120.0 * u.RainRateFactor, unit, sep)),
                TCorrection::SetTo, ValueWithUnit(cap, unit)));
        natural.RainfallRate = 120.0;
        rain.RainfallRate = 120.0;
        RewriteField(in, fx, TControl::RainRateEdit, cap);
    }
    const TISORainState& iso = s.Engine.FloorRoof.ISORainState;
    const QString cr = QStringLiteral("\r");
    P.Captions[TControl::ISORainLabel] =
        s.Texts.Shared->TxtLaboratoryRainfallISO14018 + cr + s.Texts.Shared->TxtRainfall +
        QStringLiteral(" ") + IntText(RoundInt(iso.RainfallRate * u.RainRateFactor)) +
        QStringLiteral(" ") + QString::fromStdString(u.RainRateLabel) + cr +
        s.Texts.Shared->TxtRainVelocity + QStringLiteral(" ") +
        IntText(RoundInt(iso.Velocity * u.SpeedFactor)) + QStringLiteral(" ") +
        QString::fromStdString(u.SpeedLabel) + cr + s.Texts.Shared->TxtDropDiameter +
        QStringLiteral(" ") + FixedText(iso.Diameter * LF(s.Settings), 1, sep) +
        QStringLiteral(" ") + QString::fromStdString(u.ThicknessUnitText);
    // The rain parameters have changed since RunCalculation's last sync, so the engine needs them
    // again before the models run.
    SyncEngineInputs(s.Settings, s.Project, s.Engine);

    TPanelRecord& roof = c.PanelRecords[0];
    TPanelRecord& ceiling = c.PanelRecords[1];
    MakeEquivalentLayer(roof);
    if (HasSheets(ceiling)) MakeEquivalentLayer(ceiling);
    // The mass of all three leaves, before the roof's middle panel replaces panel 3.
    const double threeLeaves = roof.Mass + ceiling.Mass + c.PanelRecords[2].Mass;
    // From here on the third record holds the middle panel and no longer the panel typed on the
    // page; the project's layers still have that one.
    c.PanelRecords[2] = CombinedPanel(roof, ceiling, s.Lists.BlankLayer);
    JoistRule(s.Project, s.Engine, 0, c.JoistDepths[0], c.JoistSpacing);
    MakeRainRoofSystem(c.RainRoofSystem, roof, c.PanelRecords[2], ceiling, c.RoofJoistDepth,
                       c.RoofJoistSpacing, s.Engine.PartitionDimensions);
    spectrum& r = s.Results.ResultSpectrum;
    if (kind == KindSingleRoof) {
        CalcRainSingleRoof(c.RainRoofSystem, r, s.Engine);
    } else if (kind == KindDoubleRoof) {
        CalcRainRoofCeiling(c.RainRoofSystem, r, s.Project.CavityRecords[0].Connection,
                            c.RoofJoistSpacing, s.Engine);
    } else {
        // No rain model for three leaves: the calculation presents no result, and says why.
        const QString reason = QCoreApplication::translate(
            "TForm1", "Sorry triple constructions not working yet for rain noise");
        fx.Message(TMessageKind::Information, reason);
        // Leaving here is not a failure: no exception is thrown and Calculate still reports
        // completion. The spectrum holds the zeros set before Dispatch, so these three fields are
        // what tells it apart from a real result.
        s.Results.HasResult = false;
        s.Results.NoResultReason = reason;
        s.Results.NoResultReasonShown = true;
        SetTotalSurfaceMass(s.Project, s.Engine, threeLeaves);
        return;
    }
    s.Project.Joists = s.Engine.FloorRoof.Joists;
    // Has to follow the model, or it would not remove what the model writes from band 25 upwards.
    for (int b = 25; b < kBandCount; ++b) r[static_cast<size_t>(b)] = 0;
    if (rain.TypeOfRain == RainLaboratory) {
        P.Enabled[TControl::LBISORainArea] = true;
        P.Captions[TControl::LBISORainArea] =
            s.Texts.Shared->TxtArea2 + QStringLiteral(" ") + s.Texts.Calculation->TxtOf +
            QStringLiteral(" ") + s.Texts.Shared->TxtRainfall + QStringLiteral(" ") +
            SizeText(s.Settings, iso.RainArea) + QString::fromStdString(u.AreaLabel);
    }
    SubtractFacing(s.Output);
    // RunCalculation made this record from panels 1 and 2 before the middle panel was formed, so
    // the middle panel adds nothing to the mass.
    SetTotalSurfaceMass(s.Project, s.Engine, DoublePanelMass(c.DoublePanels[1]));
}

void UpdateFloorCoverAvailability(const TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    const TLayerRecord& eq = s.Calc.PanelRecords[0].EquivalentLayer;
    // All three limits must hold. A 100 mm slab with density 2300 and a modulus of 3e10 is heavy;
    // a steel plate of 7800 and 2e11 fails on the modulus, a timber floor of 600 on the density.
    // The equivalent layer must be up to date, so MakeEquivalentLayer comes first.
    const bool heavy = eq.Density > 1500 && eq.YoungsModulus < 5e10 && eq.thickness > 0.03;
    TFloorCoverEntry& cover = s.Project.FloorCovering;
    for (const TControl c : {TControl::flooringlist, TControl::ChartDeltaLn}) {
        P.Enabled[c] = heavy;
        P.Visible[c] = heavy;
    }
    P.Enabled[TControl::LbFloorCover] = heavy;
    P.Enabled[TControl::FloordeltaLn] = heavy;
    P.Visible[TControl::LBFloorCoverWarning] = !heavy;
    if (heavy) {
        P.Captions[TControl::LBFloorCoverWarning] = QString();
        const auto& list = s.Lists.FloorCoverings;
        // With no entry of the list selected, the covering keeps the improvement the project
        // already holds.
        if (in.flooringlist >= 0 && in.flooringlist < static_cast<int>(list.size())) {
            cover.ImpactSoundReduction =
                list[static_cast<size_t>(in.flooringlist)].ImpactSoundReduction;
            // Coverings measured to 3.15 kHz carry their last value on.
            spectrum& dL = cover.ImpactSoundReduction;
            // The order matters, as band 24 copies band 23: with 30 in band 22 and zeros after it,
            // both become 30. Swapped, band 24 would copy the zero.
            if (dL[23] == 0) dL[23] = dL[22];
            if (dL[24] == 0) dL[24] = dL[23];
        }
    } else {
        P.Captions[TControl::FloordeltaLn] = QString();
        P.Captions[TControl::LBFloorCoverWarning] =
            s.Texts.Calculation->TxtFloorCoversNotValidatedLightweight;
    }
    // A light floor takes no covering improvement; the covering itself (perhaps a project's
    // own, not in the library) keeps its values for when the floor is heavy again.
    s.Calc.FloorCoverImprovement = heavy ? cover.ImpactSoundReduction : spectrum{};
}

// Panels 2 and 3 of a construction of two or three panels must have sheets: a saved page may
// ask for the frame between panels the file leaves empty. (The triple roof is refused
// whatever it holds.)
void RequirePanels(const TCalcOutput& output) {
    const int kind = output.Results.ConstructionKind;
    const bool twoOrMore = kind == KindDoubleWall || kind == KindDoubleCeiling ||
                           kind == KindDoubleFloor || kind == KindDoubleRoof;
    const bool three =
        kind == KindTripleWall || kind == KindTripleCeiling || kind == KindTripleFloor;
    // The loop counts panel indices: three panels check 1 and 2, two panels check 1, and with a
    // bound of 0 the loop does not run. Index 1 is reported as "Panel 2". The panel records must
    // have been built by then.
    for (int k = 1; k <= (three ? 2 : (twoOrMore ? 1 : 0)); ++k)
        if (!HasSheets(output.Calc.PanelRecords[static_cast<size_t>(k)]))
            throw CalcError(QCoreApplication::translate("TForm1", "Panel %1 has no sheets")
                                .arg(k + 1)
                                .toStdString());
}

// A trapezoidal lining whose period is shorter than two thicknesses of the sheets it folds has
// no critical frequency in its soft direction. The thickness and sheet fields and the profile
// and material dialogs change the period and the sheets apart, so the two are looked at
// together here, in the layers this calculation built, and the calculation stops by name.
void RequireProfilePeriods(const TAppSettings& settings, const TProjectData& project, int kind) {
    const auto shortPeriod = CheckProfilePeriods(project, kind);
    if (!shortPeriod) return;
    // The lining named is the one whose period is short, on whichever side of its panel.
    const int k = shortPeriod->Layer;
    const QString name =
        QString::fromStdString(project.LayerRecords[static_cast<size_t>(k)].Name.str());
    // Panel layers come in pairs, so layer 3 gives 3 / 2 + 1 = panel 2. Panes have one layer each
    // and count from GlazingPane1, so GlazingPane1 + 1 is pane 2.
    const QString where =
        k < GlazingPane1
            ? QCoreApplication::translate("TForm1", "Panel %1 (%2)").arg(k / 2 + 1).arg(name)
            : QCoreApplication::translate("TForm1", "Pane %1 (%2)")
                  .arg(k - GlazingPane1 + 1)
                  .arg(name);
    throw CalcError(ShortProfilePeriodText(
                        QCoreApplication::translate("TForm1", "%1: profile period").arg(where),
                        *shortPeriod, LF(settings),
                        QString::fromStdString(settings.Units.ThicknessUnitText), Sep(settings))
                        .toStdString());
}

void Dispatch(TMainInputs& in, TAppState& s, TCalcEffects& fx) {
    // Runs inside the Part around Dispatch, so its message also gets the construction's name: "The
    // double wall: Panel 2 has no sheets".
    RequirePanels(s.Output);
    switch (s.Results.ConstructionKind) {
    case KindSinglePanel:
        CalcSinglePanel(in, s, fx);
        break;
    case KindDoubleWall:
        CalcDoubleWall(in, s, fx);
        break;
    case KindDoubleCeiling:
        CalcDoubleCeiling(in, s, fx);
        break;
    case KindTripleWall:
        CalcTripleWall(in, s, fx);
        break;
    case KindTripleCeiling:
        CalcTripleCeiling(in, s, fx);
        break;
    case KindGlazing:
        CalcGlazing(in, s, fx);
        break;
    case KindFacingOnly:
        CalcFacingOnly(in, s, fx);
        break;
    case KindSingleFloor:
    case KindDoubleFloor:
    case KindTripleFloor:
        CalcFloor(in, s, fx);
        break;
    case KindSingleRoof:
    case KindDoubleRoof:
    case KindTripleRoof:
        CalcRoof(in, s, fx);
        break;
    // An unlisted kind runs no model and leaves the spectrum at the zeros RunCalculation set.
    default:
        break;
    }
}

// A density above 0 marks a layer that has a material. Glazing is judged by its first pane and the
// other constructions by panel 1, where either lining will do; a facing alone needs no panel
// material.
bool HasMaterial(const TProjectData& project, int kind) {
    const auto& L = project.LayerRecords;
    if (kind == KindGlazing) return L[GlazingPane1].Density > 0;
    if (kind == KindFacingOnly) return true;
    return L[0].Density > 0 || L[1].Density > 0;
}

// The steps build on each other: gathered inputs, then checks, layers, classification, records and
// at last the model. An exception leaves the state half changed, so this must be called through
// Calculate, which holds the snapshot to restore.
void RunCalculation(TMainInputs& in, TAppState& s, const TCalcSnapshot& before, TCalcEffects& fx) {
    auto& P = fx.Presentation;
    TProjectData& p = s.Project;
    TCalcRecords& c = s.Calc;
    TCalcResults& res = s.Results;

    // 1.
    p.ShowReferenceSpectrum = in.CBRefSpect;
    p.ShowReferenceSpectrum2 = in.CBRef2Spect;
    // CalcRoof sets the prefix again for rain. Without clearing it here, RatingText would put the
    // last roof's prefix before the rating of a wall.
    res.RainLevelPrefix.clear();
    P.Captions[TControl::LbLightWeightWarning] = QString();
    // The tapping machine's text belongs to a floor's result only.
    P.Captions[TControl::UCOCLabel] = QString();

    // 2.
    GatherInputs(in, s.Settings, s.Doc, s.Output, fx);
    // The checks receive the snapshot beside the newly gathered values. They run before step 4,
    // which copies the thicknesses and sheet counts into the layers.
    CheckLayerThicknesses(in, s.Settings, s.Calc, before, fx);
    CheckInputData(in, s.Session, s.Doc, s.Output, before, fx);
    CheckFieldRanges(in, s.Settings, s.Doc, s.Output, before, fx);
    // Settled before step 3, because the visibility of the controls and the classification both
    // read the page's partition type.
    SetPartitionType(in, s.Project, s.Page, fx);
    c.PartitionType = s.Page.PartitionType;

    // 3.
    VisibilityByPartition(s.Settings, s.Page, fx);
    // Ceilings, floors and roofs go to the random sound field here; step 12 narrows the choice
    // further, once the kind of construction is known.
    if (s.Page.PartitionType != PtWall && s.Page.PartitionType != PtGlazing &&
        s.Page.PartitionType != PtFacingOnly && in.RgSoundField != 0)
        SoundFieldToRandom(in, s.Project, fx);

    // 4. Thicknesses and sheet counts into the layers.
    for (size_t i = 0; i < kLayerCount; ++i) {
        TLayerRecord& layer = p.LayerRecords[i];
        layer.NumberOfLinings = c.LayerSheetCounts[i];
        // A thickness the program wrote from the record stands as the record holds it.
        if (i < in.EdThickness.size() &&
            RecordValueOf(in, ControlName(LayerThicknessField(static_cast<int>(i)))))
            continue;
        // From the display unit to metres: 13 with a length factor of 1000 gives 0.013.
        const double t = c.LayerThicknesses[i] / LF(s.Settings);
        if (IsSandwich(layer)) {
            // The thickness covers core and skins together, so the core takes the rest: 50 mm with
            // two skins of 1 mm leaves 0.048 m. The skins must be known before this line. Other
            // layers take the whole thickness.
            layer.Core.T = t - layer.Core.SkinT1 - layer.Core.SkinT2;
        } else {
            layer.thickness = t;
            layer.Core.SkinT1 = t;
        }
    }

    // 5. - 6.
    res.PanelSizeText = PanelSizeText(s.Settings, s.Texts, s.Project, p.PartitionDimensions.Height,
                                      p.PartitionDimensions.Length);
    // The check box alone is not enough: a facing without thickness counts as not applied, and the
    // branches then leave it out.
    p.FacingRecord.Applied = in.CbFacingMaterial && p.FacingRecord.Absorber.Thickness != 0;

    // 7.
    for (int i = 0; i < 2; ++i)
        if (p.Joists[static_cast<size_t>(i)].LinkToAirgap)
            CoordinateJoistDepth(i, in, s.Settings, s.Project, s.Calc, fx);
    CoordCeilingVariables(in, s.Settings, s.Doc, s.Calc, fx);

    // 8.
    ShowConstructionPages(in, P);

    // 9. - 10.
    switch (in.PcConstruction) {
    case PageFrame1:
    case PagePanel2:
        c.PanelCountIndex = 1;
        break;
    case PageFrame2:
    case PagePanel3:
        c.PanelCountIndex = 2;
        break;
    default:
        c.PanelCountIndex = 0;
        break;
    }
    // The last argument is the kind of the previous calculation, so the old value must still be in
    // place at this call.
    res.ConstructionKind = ClassifyConstruction(in.PcConstruction, s.Page.PartitionType,
                                                c.LayerSheetCounts, res.ConstructionKind);
    res.Rating.RatingKind = RatingKindFor(res.ConstructionKind, s.Settings.Criteria);
    res.Rating.RatingName = RatingNameOf(res.Rating.RatingKind);
    // Without a material (an empty library) there is nothing to calculate: no result rather
    // than a rating of nothing.
    if (!HasMaterial(s.Project, res.ConstructionKind)) {
        // Returns normally, so Calculate reports completion and the previous construction is not
        // restored.
        PresentNoMaterial(s.Results, fx);
        return;
    }

    // Stands outside any Part, since its message names the panel or pane itself.
    RequireProfilePeriods(s.Settings, s.Project, res.ConstructionKind);

    // 11. The construction records.
    SyncEngineInputs(s.Settings, s.Project, s.Engine);
    // The glazing and the facing alone take no part of the three panels: a panel that cannot
    // be made stays blank for them, as its labels do.
    const bool panelsUsed =
        res.ConstructionKind != KindGlazing && res.ConstructionKind != KindFacingOnly;
    for (size_t k = 0; k < 3; ++k)
        Part(PanelName(s.Project, static_cast<int>(k)), [&] {
            try {
                MakePanelRecord(c.PanelRecords[k], p.LayerRecords[2 * k],
                                p.LayerRecords[2 * k + 1]);
            } catch (const CalcError&) {
                if (panelsUsed) throw;
                c.PanelRecords[k] = TPanelRecord{};
            }
        });
    for (size_t k = 0; k < 2; ++k) {
        // Both records share the same panels and cavity and differ in their lining kinds. Index 0
        // serves the wall; index 1 serves the ceiling, the double floor and the roof.
        MakeDoublePanel(c.DoublePanels[k], c.PanelRecords[0], c.PanelRecords[1],
                        p.CavityRecords[0]);
        c.DoublePanels[k].LiningKind1 = s.Project.LiningKinds[k][0];
        c.DoublePanels[k].LiningKind2 = s.Project.LiningKinds[k][1];
    }
    // Starts at 1 because CalcGlazing builds record 0 from its panes. Record 1 is the triple wall,
    // record 2 the triple ceiling, and CalcFloor builds record 2 anew for a triple floor.
    for (size_t k = 1; k < 3; ++k)
        MakeTriplePanel(c.TriplePanels[k], c.PanelRecords[0], c.PanelRecords[1], c.PanelRecords[2],
                        p.CavityRecords[0], p.CavityRecords[1]);

    // 12. - 13.
    HideTripleGlazing(in, s.Project, fx);
    // The sound field can be chosen just for one leaf, a single panel or a single pane. For other
    // kinds the control is disabled and put on random.
    const bool angle = res.ConstructionKind == KindSinglePanel ||
                       (res.ConstructionKind == KindGlazing && p.ProgramState.GlazingType == 0);
    P.Visible[TControl::RgSoundField] = true;
    P.Enabled[TControl::RgSoundField] = angle;
    if (!angle) SoundFieldToRandom(in, s.Project, fx);
    // A second sync, because SoundFieldToRandom may have changed the sound field in the project
    // after the first one.
    SyncEngineInputs(s.Settings, s.Project, s.Engine);

    // 14. - 15. Each model writes the bands it defines; the others start at 0, never at what
    // the last calculation and its leak left (which the leak would combine again).
    res.HasResult = true;
    // Reset before Dispatch: the triple roof sets these fields inside its branch, and a later
    // reset would wipe out its reason.
    res.NoResultReason.clear();
    res.NoResultReasonShown = false;
    res.BoundedBandsWarning.clear();
    res.FacingBoundedBands.clear();
    res.ResultSpectrum = spectrum{};
    Part(ConstructionKindName(res.ConstructionKind), [&] { Dispatch(in, s, fx); });
    // The single-angle result of the last leaf, where it is shown; a failure there stops the
    // calculation as the leaf's own would.
    if (p.SoundFieldSettings.TypeOfSoundField == 1 || s.Settings.Flags.ExpertMode)
        Part(QCoreApplication::translate("TForm1", "The single-angle result"),
             [&] { s.Engine.AngleResult.Resolve(); });
    // Comes last, when the spectrum, the masses and the rating kind of the branch are final.
    RefreshResults(in, s, fx);
}

} // namespace

// With criteria set, a floor is rated by IIC and other kinds by STC; without it, by Ln,w and Rw.
// For a roof the choice is provisional, as CalcRoof replaces it.
int RatingKindFor(int kind, bool criteria) {
    if (IsFloorKind(kind)) return criteria ? RatingIIC : RatingLnw;
    return criteria ? RatingSTC : RatingRw;
}

QString RatingNameOf(int ratingKind) {
    // Indexed by the rating constants, so the order must match theirs. A value outside the range
    // gives an empty name.
    static const char* names[] = {"STC", "Rw", "IIC", "Ln,w", "A", "NC", "PNC", "NR"};
    if (ratingKind < 0 || ratingKind >= kRatingKindCount) return {};
    return QString::fromLatin1(names[ratingKind]);
}

// The A level joins its prefix directly and carries a unit: "Lp", "A" and 45 give "LpA 45 dB".
// Other ratings are set apart by a space and have no unit, as in "Lp NC 40".
QString RatingText(const TCalcResults& results) {
    const TRatingState& r = results.Rating;
    const QString value = IntText(r.RatingValue);
    if (r.RatingKind == RatingALevel)
        return results.RainLevelPrefix + r.RatingName + QStringLiteral(" ") + value +
               QStringLiteral(" dB");
    return results.RainLevelPrefix + QStringLiteral(" ") + r.RatingName + QStringLiteral(" ") +
           value;
}

// Both pages of the third panel depend on panel 2: they show as soon as either of its linings has
// a choice other than 0, so a third panel is offered behind an existing second one.
void ShowConstructionPages(const TMainInputs& in, TPresentation& P) {
    const bool panel2 = in.Panel2InnerLayer != 0 || in.Panel2OuterLayer != 0;
    P.TabVisible[TControl::PcConstruction][PageFrame2] = panel2;
    P.TabVisible[TControl::PcConstruction][PagePanel3] = panel2;
}

// Returns true with Completed set, also when there was no material or no rain model and so no
// result. On an exception it returns false with Stopped set and an error message. Whatever effects
// held before the call is discarded.
bool Calculate(TAppState& state, TMainInputs& inputs, TCalcEffects& effects) {
    effects = TCalcEffects{};
    // Taken before anything changes the state. It serves as the way back after a failure and as
    // the earlier values for the input checks.
    const TCalcSnapshot before = TakeSnapshot(state);
    QString failure;
    try {
        RunCalculation(inputs, state, before, effects);
        effects.Completed = true;
        return true;
    } catch (const ConvertError& e) {
        failure = QString::fromStdString(e.what());
    } catch (const CalcError& e) {
        failure = QString::fromStdString(e.what());
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
    }
    // The previous construction and results stay; the presentation of this attempt is
    // dropped (but for the pages that exist), its messages and corrected fields are kept.
    RestoreSnapshot(state, before);
    // Which construction pages exist follows the sheet counts typed, not the results: that
    // part stays, so a page that no longer exists is left.
    const auto tabs = effects.Presentation.TabVisible;
    effects.Presentation = TPresentation{};
    effects.Presentation.TabVisible = tabs;
    // The previous results belong to another construction than the one shown now, and so do
    // its drawing and description.
    HideResultNumbers(state.Results, effects);
    // Set after the presentation was replaced by an empty one, which would otherwise drop these
    // changes.
    effects.Presentation.BlankPicture = true;
    effects.Presentation.Captions[TControl::MmDescription] = QString();
    effects.Message(TMessageKind::Error, failure);
    effects.Stopped = true;
    return false;
}

} // namespace sorvo
