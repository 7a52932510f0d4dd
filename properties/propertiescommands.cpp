/*
 * Connects the property dialogs to the open construction. Apart from the floor covering table, a
 * command reads its part from the document, runs a dialog on it and passes the value it gets back
 * to the matching edit functions. These share one TCalcEffects, which goes to the host in a single
 * step at the end. The floor covering table works on the session's lists instead and asks for no
 * calculation.
 */
#include "propertiescommands.h"

#include "absorberproperties.h"
#include "constructionedits.h"
#include "floorcover.h"
#include "inputcheck.h"
#include "joistdialog.h"
#include "materialdialog.h"
#include "paneldimensions.h"
#include "profiledialog.h"
#include "propertiesgrid.h"
#include "propertiesopeners.h"

namespace sorvo {

namespace {
// The ceiling frame group's Z girt item.
constexpr int kZGirtCeilingFrame = 5;
} // namespace

TPropertiesCommands::TPropertiesCommands(TMainHost& host, QWidget* parent)
    : host_(host), parent_(parent) {}

TDialogEnv TPropertiesCommands::Env() const {
    // Built afresh for each dialog from the session as it stands then. The help opener is added
    // here because it belongs to this object and not to the session.
    TDialogEnv env = DialogEnv(host_.Session());
    env.ShowHelp = ShowHelp;
    return env;
}

void TPropertiesCommands::Apply(const TCalcEffects& effects) {
    host_.ApplyEdit(effects);
}

void TPropertiesCommands::Material(int layer) {
    // Layers count from 1 here and from 0 in LayerRecords, so layer 1 is record 0. A number
    // outside 1 to kStoredLayerCount opens no dialog and starts no calculation.
    if (layer < 1 || layer > kStoredLayerCount) return;
    TSession& s = host_.Session();
    TConstructionDoc& doc = host_.Document();
    // Whether the construction counts as glazing is taken from the host's output, not from the
    // document's inputs.
    const bool glazing = host_.Output().Results.ConstructionKind == KindGlazing;
    const auto edited =
        TFmMaterial::Edit(parent_, doc.Project().LayerRecords[static_cast<size_t>(layer - 1)],
                          glazing, s.Lists.CoresTable, Env(), stiffness_);
    if (!edited) {
        host_.Recalculate();
        return;
    }
    TCalcEffects fx;
    ApplyLayerRecord(doc, s, layer - 1, *edited, fx);
    Apply(fx);
}

void TPropertiesCommands::Profile(int layer) {
    if (layer < 1 || layer > kStoredLayerCount) return;
    TSession& s = host_.Session();
    TConstructionDoc& doc = host_.Document();
    const auto edited =
        TFmProfile::Edit(parent_, doc.Project().LayerRecords[static_cast<size_t>(layer - 1)],
                         s.Settings.UseLamWindle, s.Lists.ProfilesTable, Env());
    if (!edited) {
        host_.Recalculate();
        return;
    }
    TCalcEffects fx;
    ApplyLayerRecord(doc, s, layer - 1, edited->Layer, fx);
    // The model choice belongs to the session's settings and not to the layer, so ApplyLayerRecord
    // is not given it. It is set before Apply, so that the host already finds it there when it
    // takes the effects.
    s.Settings.UseLamWindle = edited->UseLamWindle;
    // A standard profile names the panel's label; a flat sheet clears it.
    if (edited->PanelProfileLabel) ShowProfileLabel(layer - 1, *edited->PanelProfileLabel, fx);
    Apply(fx);
}

void TPropertiesCommands::Part(const TPropertiesSelection& selection) {
    TSession& s = host_.Session();
    TConstructionDoc& doc = host_.Document();
    const std::optional<TPartValue> part = PartOf(doc.Project(), selection);
    if (!part) return;
    const TCalcRecords& calc = host_.Output().Calc;
    // The context combines the page's partition type and the selection with the frame texts of the
    // host's calculation records.
    const TPartContext context =
        PartContextOf(doc.Page().PartitionType, selection, calc.FrameTypeText, calc.FrameType2Text);
    const auto edited =
        TFmProperties::Edit(parent_, *part, context, s.Lists.MaterialsTable, Env(), PickTexture);
    if (!edited) {
        host_.Recalculate();
        return;
    }
    TCalcEffects fx;
    // Kind tells which member of the returned value holds the edit; for a cavity absorber only the
    // absorber inside Cavity is written back. The selection's layer index starts at 1 and is
    // shifted down, while the cavity index is passed on as it is.
    switch (edited->Kind) {
    case PartLayer:
        ApplyLayerRecord(doc, s, selection.CurrentLayerIndex - 1, edited->Layer, fx);
        break;
    case PartCavityAbsorber:
        ApplyCavityAbsorber(doc, s, selection.CurrentCavityIndex, edited->Cavity.Absorber, fx);
        break;
    case PartCavity:
        ApplyCavity(doc, s, selection.CurrentCavityIndex, edited->Cavity, fx);
        break;
    case PartFacingAbsorber:
        ApplyFacing(doc, s, edited->FacingAbsorber, fx);
        break;
    // A kind without a case writes nothing, but the host is still handed the empty effects below.
    default:
        break;
    }
    Apply(fx);
}

void TPropertiesCommands::FacingAbsorber() {
    TSession& s = host_.Session();
    TConstructionDoc& doc = host_.Document();
    const auto edited = TFmAbsorberProperties::Edit(parent_, doc.Project().FacingRecord.Absorber,
                                                    estimator_, Env());
    // Only Close calculates.
    if (!edited) return;
    TCalcEffects fx;
    ApplyFacing(doc, s, *edited, fx);
    Apply(fx);
}

void TPropertiesCommands::Joist() {
    TSession& s = host_.Session();
    TConstructionDoc& doc = host_.Document();
    const TJoistContext context{doc.Page().CeilingFrameChosen,
                                doc.Inputs().RgCeilingFrame == kZGirtCeilingFrame};
    const auto edited = TFmJoistDialog::Edit(parent_, doc.Project().Joists[0], context, Env());
    if (!edited) {
        host_.Recalculate();
        return;
    }
    TCalcEffects fx;
    // Record 0 is the one the dialog was opened on, so the edit goes back to the same joist.
    ApplyJoist(doc, s, 0, edited->Joist, fx);
    // The joist depth field shows the depth as it was typed.
    if (edited->DepthText)
        RewriteFieldFromRecord(doc.Inputs(), fx, TControl::EdFloorJoistDepth, *edited->DepthText,
                               edited->Joist.Depth);
    Apply(fx);
}

void TPropertiesCommands::PanelDimensions() {
    TSession& s = host_.Session();
    TConstructionDoc& doc = host_.Document();
    const auto edited = TFmPanelDimensions::Edit(parent_, doc.Project().PartitionDimensions,
                                                 doc.Project().ReceivingRoom, Env());
    if (!edited) {
        host_.Recalculate();
        return;
    }
    TCalcEffects fx;
    // Both edits add to the same effects, so sizes and room reach the host together and not as two
    // separate edits.
    ApplyPanelDimensions(doc, s, edited->Partition, fx);
    ApplyReceivingRoom(doc, s, edited->Room, fx);
    Apply(fx);
}

void TPropertiesCommands::FloorCoverTable(const QString& path) {
    TSession& s = host_.Session();
    const auto saved = TFmFloorCover::Edit(parent_, s.Lists.FloorCoverings, Env(), path);
    if (!saved) return;
    // The saved table replaces the whole working list. The list and its Generation count are both
    // changed before RefillPickers, so the pickers are filled from the new table.
    s.Lists.FloorCoverings = *saved;
    ++s.Lists.Generation;
    host_.RefillPickers();
}

} // namespace sorvo
