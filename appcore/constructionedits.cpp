/*
 * Carries edits made outside the number fields into the construction document and notes in a
 * TCalcEffects what the window has to show anew. An Apply function first writes its project
 * record, then the input texts and choices that mirror it, if there are any; calculating is left
 * to the caller. Records keep SI values, and the display unit enters only when a text is made,
 * with the record's own value handed along so that the rounded text does not replace it. Linings,
 * panes and library materials all pass through ApplyLayerRecord, and the Show functions touch only
 * the effects.
 */
#include "constructionedits.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include "commandcore.h"
#include "framecodes.h"
#include "inputcheck.h"
#include "librarypickers.h"
#include "numeric.h"
#include "numformat.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "rain.h"

#include <QCoreApplication>

#include <iterator>
#include <optional>

namespace sorvo {

namespace {

double LengthFactorOf(const TSession& s) {
    return s.Settings.Units.LengthFactor;
}
char SepOf(const TSession& s) {
    return s.Settings.DecimalSeparator;
}

// A length field written from a record: the general text of `precision` digits in the
// display unit, standing for `metres`.
void WriteLength(TConstructionDoc& doc, const TSession& s, TCalcEffects& fx, TControl field,
                 double metres, int precision) {
    // The text may be rounded, the value beside it is not: with a length factor of 1000 and three
    // digits, 0.01234 m shows as 12.3 while 0.01234 goes along as what the text stands for.
    RewriteFieldFromRecord(doc.Inputs(), fx, field,
                           GeneralText(metres * LengthFactorOf(s), precision, SepOf(s)), metres);
}

// The two core kinds. They lock the thickness field, and on layers Panel1Inner and Panel2Outer
// they bring up a message in ApplyLayerRecord.
bool IsSandwich(std::uint8_t sort) {
    return sort == static_cast<std::uint8_t>(MatType::ElasticCore) ||
           sort == static_cast<std::uint8_t>(MatType::InElasticCore);
}

// The kinds whose thickness field is open for typing. Together with IsSandwich this covers the six
// kinds MatTypeCaption names, so a new kind has to be added to one of the two tests.
bool IsSheet(std::uint8_t sort) {
    return sort == static_cast<std::uint8_t>(MatType::Isotropic) ||
           sort == static_cast<std::uint8_t>(MatType::Orthotropic) ||
           sort == static_cast<std::uint8_t>(MatType::Trapezoidal) ||
           sort == static_cast<std::uint8_t>(MatType::Corrugated);
}

// The kind label and the profile label of a panel's first lining (layers 0, 2 and 4); none
// for the others.
std::optional<TControl> KindLabel(int layer) {
    switch (layer) {
    case 0:
        return TControl::LbMaterialType1o;
    case 2:
        return TControl::LbMaterialType2i;
    case 4:
        return TControl::LbMaterialType3i;
    default:
        return std::nullopt;
    }
}
std::optional<TControl> ProfileLabel(int layer) {
    switch (layer) {
    case 0:
        return TControl::LbProfileNameP1;
    case 2:
        return TControl::LbProfilenameP3;
    case 4:
        return TControl::LbProfileNameP5;
    default:
        return std::nullopt;
    }
}

// The sheet-count fields of the six linings.
int TMainInputs::*const kSheetFields[] = {
    &TMainInputs::Panel1Outerlayer, &TMainInputs::Panel1InnerLayer, &TMainInputs::Panel2InnerLayer,
    &TMainInputs::Panel2OuterLayer, &TMainInputs::Panel3InnerLayer, &TMainInputs::Panel3OuterLayer,
};
// Indexed by layer and in the same order as kSheetFields: panel 1 starts with its outer lining,
// panels 2 and 3 with their inner one. ApplyLayerRecord uses one index for both tables, so a
// change to one needs the same change in the other.
const TControl kSheetFieldControls[] = {TControl::Panel1Outerlayer, TControl::Panel1InnerLayer,
                                        TControl::Panel2InnerLayer, TControl::Panel2OuterLayer,
                                        TControl::Panel3InnerLayer, TControl::Panel3OuterLayer};

void ShowAbsorberInstalled(TAbsorptionEntry& absorber, int cavity, TCalcEffects& fx) {
    // Installed is derived here and overwrites whatever flag the entry carried. The comparison is
    // strict, so a flow resistivity exactly at the limit counts as no absorber and hides the
    // thickness field.
    absorber.Installed = absorber.FlowResistivity > kInstalledAbsorberFlowResistivity;
    fx.Presentation.Visible[AbsorberField(cavity)] = absorber.Installed;
}

void SetIndex(TCalcEffects& fx, TControl control, int index) {
    fx.Presentation.Indices[control] = index;
}

} // namespace

// --- Linings and panes ----------------------------------------------------------------------

void ApplyLayerRecord(TConstructionDoc& doc, const TSession& session, int layer,
                      const TLayerRecord& record, TCalcEffects& fx) {
    // A layer outside the stored range leaves both the document and the effects untouched.
    if (layer < 0 || layer >= kStoredLayerCount) return;
    TLayerRecord& target = doc.Project().LayerRecords[static_cast<size_t>(layer)];
    // The count and the name are compared before the record is overwritten; after the assignment
    // old and new would be equal and no change would be noticed.
    const bool countChanged = record.NumberOfLinings != target.NumberOfLinings;
    if (record.Name.str() != target.Name.str()) fx.Presentation.ShowConstructionEntries = true;
    target = record;
    TMainInputs& in = doc.Inputs();
    if (layer >= GlazingPane1) {
        // A pane changes the gaps' panes too: the three pane fields follow their records.
        for (int pane = GlazingPane1; pane <= GlazingPane3; ++pane)
            WriteLength(doc, session, fx, LayerThicknessField(pane),
                        LayerThickness(doc.Project().LayerRecords[static_cast<size_t>(pane)]), 4);
        ShowThicknessFieldEnabled(layer, target.Sort, fx);
        // Panes stop here because the rest concerns linings only. kSheetFields has six entries, so
        // a pane's index must not reach it.
        return;
    }
    WriteLength(doc, session, fx, LayerThicknessField(layer), LayerThickness(target), 3);
    if (countChanged) {
        // Layer 0 keeps at least one sheet, the other linings may have none, and 20 is the most.
        // Only the input is limited: a record with 25 sheets keeps 25 while the field shows 20,
        // and a 0 on layer 0 shows as 1.
        in.*kSheetFields[layer] = ClampInt(target.NumberOfLinings, layer == 0 ? 1 : 0, 20);
        SetIndex(fx, kSheetFieldControls[layer], in.*kSheetFields[layer]);
    }
    ShowThicknessFieldEnabled(layer, target.Sort, fx);
    ShowLayerKind(layer, target.Sort, fx);
    ShowProfileLabel(layer, QString::fromStdString(target.Profile.Name.str()), fx);
    // The lining kind is worked out from the material name, so it has to be renewed whenever one
    // of these two linings is written. The other linings leave both entries as they are.
    auto& kinds = doc.Project().LiningKinds[0];
    if (layer == Panel1Inner) kinds[0] = LiningKindOf(target.Name.str());
    if (layer == Panel2Inner) kinds[1] = LiningKindOf(target.Name.str());
    // The layer keeps it; the message says it cannot be calculated as meant.
    if ((layer == Panel1Inner || layer == Panel2Outer) && IsSandwich(target.Sort))
        fx.Message(TMessageKind::Plain, session.Texts.Calculation->TxtNoElasticOrStiffCoreInLayer);
}

void ApplyLibraryMaterial(TConstructionDoc& doc, const TSession& session, int layer,
                          const TMaterialEntry& entry, TCalcEffects& fx) {
    if (layer < 0 || layer >= kStoredLayerCount) return;
    // The change is made on a copy, because ApplyLayerRecord finds out what changed by comparing
    // with the stored record. Writing the material straight into the document would hide a new
    // name from it.
    TLayerRecord record = doc.Project().LayerRecords[static_cast<size_t>(layer)];
    AssignLibraryMaterial(record, entry);
    if (layer >= GlazingPane1) record.FcM = entry.FcM;
    // This has to come before the label is cleared: ApplyLayerRecord writes the record's profile
    // name into the same caption, and the later, empty text is the one that stays.
    ApplyLayerRecord(doc, session, layer, record, fx);
    // A library material shows no profile name until the profile dialog gives one.
    ShowProfileLabel(layer, QString(), fx);
}

void ApplyProfile(TConstructionDoc& doc, TSession& session, int layer, const TProfileEntry& profile,
                  bool useLamWindle, TCalcEffects& fx) {
    if (layer < 0 || layer >= kStoredLayerCount) return;
    // Only the name and the four rib values are taken over; anything else in the layer's record
    // stays, so the material and its thickness are not disturbed.
    TProfileEntry& p = doc.Project().LayerRecords[static_cast<size_t>(layer)].Profile;
    p.Name = profile.Name;
    p.RibW = profile.RibW;
    p.RibL = profile.RibL;
    p.RibH = profile.RibH;
    p.RibV = profile.RibV;
    // This choice lives in the session settings, outside the document, so a TDocTransaction that
    // is not committed does not put it back.
    session.Settings.UseLamWindle = useLamWindle;
    // The panel's label names the profile of its first lining.
    const int first = layer - layer % 2;
    // A profile given to layer 3 makes `first` 2, and the label shows the name stored in layer 2,
    // not the one just applied. The name is therefore read back from the record instead of from
    // `profile`.
    ShowProfileLabel(first,
                     QString::fromStdString(
                         doc.Project().LayerRecords[static_cast<size_t>(first)].Profile.Name.str()),
                     fx);
}

// --- Cavities, absorbers, facing ------------------------------------------------------------

void ApplyCavity(TConstructionDoc& doc, const TSession& session, int cavity,
                 const TCavityRecord& record, TCalcEffects& fx) {
    if (cavity < 0 || cavity >= kCavityCount) return;
    TCavityRecord& target = doc.Project().CavityRecords[static_cast<size_t>(cavity)];
    target = record;
    TMainInputs& in = doc.Inputs();
    const char sep = SepOf(session);
    auto resistance = [&](TControl field) {
        RewriteFieldFromRecord(in, fx, field, FixedText(target.Resistance, 0, sep),
                               target.Resistance);
    };
    switch (cavity) {
    case 0:
    case 1: {
        // Cavities 0 and 1 have the same set of fields, each under its own control names; `first`
        // picks the set.
        const bool first = cavity == 0;
        WriteLength(doc, session, fx, first ? TControl::EdFrame1Airgap : TControl::EdFrame2Airgap,
                    target.D, 4);
        WriteLength(doc, session, fx, first ? TControl::EdStudToStud : TControl::EdStudToStud2,
                    target.StudSpacing, 4);
        resistance(first ? TControl::LeResistance : TControl::LeResistance2);
        WriteLength(doc, session, fx, AbsorberField(cavity), target.Absorber.Thickness, 3);
        // The flag in the incoming record does not count for these two cavities: it is set again
        // from the flow resistivity, in the document's record.
        ShowAbsorberInstalled(target.Absorber, cavity, fx);
        // The wall and ceiling groups are tried separately. A group that has no item for this
        // connection keeps the choice it had, so the record's connection and that group's choice
        // can differ.
        if (const auto item = WallFrameItem(target.Connection)) {
            (first ? in.RgFrameType : in.RgFrame2Type) = *item;
            SetIndex(fx, first ? TControl::RgFrameType : TControl::RgFrame2Type, *item);
        }
        if (const auto item = CeilingFrameItem(target.Connection)) {
            (first ? in.RgCeilingFrame : in.RgCeilingFrame2) = *item;
            SetIndex(fx, first ? TControl::RgCeilingFrame : TControl::RgCeilingFrame2, *item);
        }
        break;
    }
    case 4:
        WriteLength(doc, session, fx, TControl::EdCavity2Airgap, target.D, 4);
        break;
    case 5:
        WriteLength(doc, session, fx, TControl::EdCavity3Airgap, target.D, 4);
        break;
    // The remaining cavities have no fields to refresh here, but their record has already been
    // stored above.
    default:
        break;
    }
}

void ApplyCavityAbsorber(TConstructionDoc& doc, const TSession& session, int cavity,
                         const TAbsorptionEntry& entry, TCalcEffects& fx) {
    if (cavity != 0 && cavity != 1) return;
    auto& cav = doc.Project().CavityRecords;
    TAbsorptionEntry& a = cav[static_cast<size_t>(cavity)].Absorber;
    a.Thickness = entry.Thickness;
    a.Description = entry.Description;
    a.FlowResistivity = entry.FlowResistivity;
    a.Density = entry.Density;
    a.colour = entry.colour;
    // Sets Installed before the absorber is copied to the middle cavity below, so that the copy
    // carries the new flag.
    ShowAbsorberInstalled(a, cavity, fx);
    // The middle cavity of a triple construction takes the absorber last chosen.
    cav[2].Absorber = a;
    // The field shows whole display units: with a factor of 1000, 0.0508 m reads 51, while the
    // record and the value handed along stay at 0.0508.
    RewriteFieldFromRecord(doc.Inputs(), fx, AbsorberField(cavity),
                           FixedText(a.Thickness * LengthFactorOf(session), 0, SepOf(session)),
                           a.Thickness);
}

// Writes captions only and leaves the record alone. Thickness and density follow the user's unit
// system; flow resistivity is shown unconverted, with a fixed unit.
void ShowFacingCaptions(const TSession& session, const TAbsorptionEntry& a, TCalcEffects& fx) {
    const TUnitSystem& u = session.Settings.Units;
    const TUiTexts& t = session.Texts;
    auto& P = fx.Presentation;
    P.Captions[TControl::LbAbsorberThickness] =
        t.Shared->TxtThickness + QStringLiteral("  ") +
        FixedText(a.Thickness * LengthFactorOf(session), 0, SepOf(session)) +
        QString::fromStdString(u.ThicknessUnitText);
    P.Captions[TControl::LbFlowResistivity] = t.Shared->TxtFlowResistivity +
                                              FixedText(a.FlowResistivity, 0, SepOf(session)) +
                                              QStringLiteral(" Rayl/m");
    P.Captions[TControl::LbDensity] = t.Shared->TxtDensityText + QStringLiteral("  ") +
                                      GeneralText(a.Density * u.DensityFactor, 2, SepOf(session)) +
                                      QString::fromStdString(u.DensityLabel);
}

void ApplyFacing(TConstructionDoc& doc, const TSession& session, const TAbsorptionEntry& entry,
                 TCalcEffects& fx) {
    // The fields are copied one by one, so Installed keeps its stored value here; the cavity
    // functions derive it instead.
    TAbsorptionEntry& a = doc.Project().FacingRecord.Absorber;
    a.Thickness = entry.Thickness;
    a.Description = entry.Description;
    a.colour = entry.colour;
    a.FlowResistivity = entry.FlowResistivity;
    a.Density = entry.Density;
    // The facing page shows the absorber as it now is, whether the next calculation succeeds
    // or not.
    ShowFacingCaptions(session, a, fx);
}

// --- Joists, element, room, covering ---------------------------------------------------------

void ApplyJoist(TConstructionDoc& doc, const TSession& session, int joist, const TJoist& record,
                TCalcEffects& fx) {
    if (joist != 0 && joist != 1) return;
    TJoist& target = doc.Project().Joists[static_cast<size_t>(joist)];
    target = record;
    TMainInputs& in = doc.Inputs();
    const bool first = joist == 0;
    // The depth goes through LengthFixedText with no decimals, and the unrounded metres go along,
    // so showing the joist does not alter its stored depth.
    RewriteFieldFromRecord(
        in, fx, first ? TControl::EdFloorJoistDepth : TControl::EdFloorJoistDepth2,
        LengthFixedText(target.Depth * LengthFactorOf(session), 0, SepOf(session)), target.Depth);
    (first ? in.CheckBoxLinktoAirGap : in.CbLinkToAirgap2) = target.LinkToAirgap;
    // The link is held in three places: the joist record, the inputs and, through this line, the
    // check box. All three are set together so that they agree after the edit.
    fx.Presentation.Checked[first ? TControl::CheckBoxLinktoAirGap : TControl::CbLinkToAirgap2] =
        target.LinkToAirgap;
    GetFloorBeamLabelString(joist, FloorBeamKindText(target, session.Texts), fx);
}

void ApplyPanelDimensions(TConstructionDoc& doc, const TSession&, const TPartitionRecord& d,
                          TCalcEffects&) {
    // Copies the named dimensions and corrections and leaves anything else in the stored record as
    // it is. No field text mirrors them here, so neither the session nor the effects are used.
    TPartitionRecord& target = doc.Project().PartitionDimensions;
    target.Height = d.Height;
    target.Length = d.Length;
    target.FloorWidth = d.FloorWidth;
    target.FloorLength = d.FloorLength;
    target.SewellsCorrection = d.SewellsCorrection;
    target.EdgeDamping = d.EdgeDamping;
}

void ApplyReceivingRoom(TConstructionDoc& doc, const TSession&, const TSimpleRoom& room,
                        TCalcEffects&) {
    doc.Project().ReceivingRoom = room;
}

void ApplyFloorCoverTable(TConstructionDoc& doc, const TSession&, const TFloorCoverEntry& covering,
                          int librarySlot, TCalcEffects&) {
    TFloorCoverEntry& cover = doc.Project().FloorCovering;
    cover = covering;
    // Coverings measured to 3.15 kHz carry their last value on.
    spectrum& dL = cover.ImpactSoundReduction;
    // A zero counts as not measured, and the order of the two lines matters. With 30, 0, 0 in
    // bands 22 to 24, band 23 becomes 30 first and band 24 then takes 30 from it; the other way
    // round, band 24 would stay 0.
    if (dL[23] == 0) dL[23] = dL[22];
    if (dL[24] == 0) dL[24] = dL[23];
    doc.Inputs().flooringlist = librarySlot;
}

// --- Leak and rain -----------------------------------------------------------------------------

void ApplyLeak(TConstructionDoc& doc, const TSession& session, const TLeakageParameters& leak,
               TCalcEffects& fx) {
    TLeakageParameters& target = doc.Project().LeakInputs;
    target = leak;
    TMainInputs& in = doc.Inputs();
    const double lf = LengthFactorOf(session);
    const char sep = SepOf(session);
    // All five leak values are lengths, so one factor serves them; only the number of decimals
    // differs from field to field.
    auto field = [&](TControl control, double metres, int decimals) {
        RewriteFieldFromRecord(in, fx, control, FaithfulFixedText(metres * lf, decimals, sep, 5),
                               metres);
    };
    // Both the aperture and the slit fields are written whatever the leak type, so the page not in
    // front also shows what the record holds.
    field(TControl::apertureradiusedit, target.radius, 3);
    field(TControl::aperturedepthedit, target.aperturedepth, 2);
    field(TControl::LeLeakDepth, target.slitdepth, 2);
    field(TControl::LeLeakHeight, target.height, 3);
    field(TControl::LeLeakLength, target.length, 1);
    // The leak type doubles as the page index, so the two values have to match the order of the
    // pages. Any other type is stored in the record but leaves the page where it was.
    if (target.LeakType == LeakAperture || target.LeakType == LeakSlit) {
        in.Leakpagecontrol = target.LeakType;
        SetIndex(fx, TControl::Leakpagecontrol, target.LeakType);
    }
}

void ApplyRain(TConstructionDoc& doc, const TSession& session, const TRainParameters& rain,
               TCalcEffects& fx) {
    TRainParameters& target = doc.Project().RainParameters;
    target = rain;
    TMainInputs& in = doc.Inputs();
    const TUnitSystem& u = session.Settings.Units;
    RewriteFieldFromRecord(in, fx, TControl::RainRateEdit,
                           FixedText(target.RainfallRate * u.RainRateFactor, 1, SepOf(session), 14),
                           target.RainfallRate);
    // An intensity outside the list stays in the record, but it is kept away from the radio group,
    // whose last choice then stands.
    if (target.ISORainIntensity >= 0 && target.ISORainIntensity < kISORainIntensityCount) {
        in.ISORainRateRadioGroup = target.ISORainIntensity;
        SetIndex(fx, TControl::ISORainRateRadioGroup, target.ISORainIntensity);
    }
}

// --- How a layer shows ------------------------------------------------------------------------

void ShowThicknessFieldEnabled(int layer, std::uint8_t sort, TCalcEffects& fx) {
    // Both branches are needed, since switching a layer from a core back to a sheet has to open
    // the field again. A kind in neither group leaves the field as it was.
    if (IsSheet(sort))
        fx.Presentation.Enabled[LayerThicknessField(layer)] = true;
    else if (IsSandwich(sort))
        fx.Presentation.Enabled[LayerThicknessField(layer)] = false;
}

QString MatTypeCaption(std::uint8_t kind) {
    // MatTypeName's texts, in the order of the kinds.
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("MaterialKind", "Isotropic"),
        QT_TRANSLATE_NOOP("MaterialKind", "Orthotropic"),
        QT_TRANSLATE_NOOP("MaterialKind", "Elastic Core"),
        QT_TRANSLATE_NOOP("MaterialKind", "InElastic Core"),
        QT_TRANSLATE_NOOP("MaterialKind", "Trapezoidal profile"),
        QT_TRANSLATE_NOOP("MaterialKind", "Corrugated profile")};
    // The kind arrives as a raw byte and is used as an index, so the order of the table has to
    // follow the values of MatType. A value of 6 or more gives an empty text.
    if (kind >= std::size(kNames)) return {};
    // The context has to be the one used in the marks above; with another, Qt finds no translation
    // and shows the English text.
    return QCoreApplication::translate("MaterialKind", kNames[kind]);
}

void ShowLayerKind(int layer, std::uint8_t sort, TCalcEffects& fx) {
    const std::optional<TControl> label = KindLabel(layer);
    if (!label) return;
    fx.Presentation.Captions[*label] =
        QCoreApplication::translate("TForm1", "Material type =  ") + MatTypeCaption(sort);
    // The label is hidden for an isotropic sheet, but its caption is set all the same, so it never
    // holds the kind of an earlier material.
    fx.Presentation.Visible[*label] = sort != static_cast<std::uint8_t>(MatType::Isotropic);
}

void ShowProfileLabel(int layer, const QString& name, TCalcEffects& fx) {
    // Second linings and panes have no label and are passed over, so callers can hand in their
    // layer without checking it.
    if (const std::optional<TControl> label = ProfileLabel(layer))
        fx.Presentation.Captions[*label] = name;
}

} // namespace sorvo
