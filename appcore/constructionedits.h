// The edit functions of the construction document: the only writers of its records and texts
// from outside the number fields. Each one writes a record, the number fields that show it
// (their texts in the display unit, standing for the record's exact value until the user
// edits them, see TMainInputs::RecordValues), the choices that follow it, and says in
// `effects` what the window shows differently (field texts, labels, enabled fields,
// messages). The effects are the only news of the edit (the document announces nothing): the
// caller hands them to the host, which applies them and recalculates:
//
//     TCalcEffects fx;
//     ApplyLayerRecord(doc, session, i, *edited, fx);   // the record, its field, its labels
//     host.ApplyEdit(fx);                               // shown, then one calculation
//
// The property dialogs' openers (properties/propertiescommands.cpp) do that after their
// dialog, so a property dialog is one dialog and one edit function. The pickers use the same
// functions through the main window's input handlers (TMainServices::RunInputHandler).
//
// Indices: layers 0..8 (panel linings 0..5, glazing panes 6..8), cavities 0..5 (the frames 0
// and 1, the glazing gaps 4 and 5; 2 and 3 have no fields), joists 0 and 1.
#pragma once

#include "calceffects.h"
#include "constructiondoc.h"
#include "session.h"

namespace sorvo {

// --- Linings and panes ------------------------------------------------------------------

// A layer record as a dialog edited it: the record; its thickness field (the three pane fields
// for a pane); the sheet-count field when the record's count changed; whether the thickness
// field takes typing (sheets do, sandwiches follow their skins and core); the kind label and
// the profile label of a panel's first lining; the membrane's lining kind of the inner
// linings; and the message that a lining between the leaves cannot be a sandwich.
void ApplyLayerRecord(TConstructionDoc& doc, const TSession& session, int layer,
                      const TLayerRecord& record, TCalcEffects& effects);

// A library material chosen for a layer (a picker, a property dialog's list): the entry's
// physical fields into the layer (kLibraryMaterialFields, fc*m from density and modulus, the
// layer keeps its profile and sheet count; a pane keeps the entry's fc*m), then as
// ApplyLayerRecord; a panel's profile label is cleared.
void ApplyLibraryMaterial(TConstructionDoc& doc, const TSession& session, int layer,
                          const TMaterialEntry& entry, TCalcEffects& effects);

// The profile of a layer (the profile dialog): name and rib geometry, the profile label of
// the panel, and the run-wide "Use Lam + Windle" switch.
void ApplyProfile(TConstructionDoc& doc, TSession& session, int layer, const TProfileEntry& profile,
                  bool useLamWindle, TCalcEffects& effects);

// --- Cavities, absorbers, facing ----------------------------------------------------------

// A cavity record: depth, stud spacing and resistance fields of the frames (the gap field of
// a glazing gap), the frame group's item of its frame code, the absorber with its thickness
// field and whether that field shows (an absorber of 150 rayl/m or less is an empty cavity).
void ApplyCavity(TConstructionDoc& doc, const TSession& session, int cavity,
                 const TCavityRecord& record, TCalcEffects& effects);

// An absorber chosen for cavity 0 or 1 (the cavity pickers, the absorber dialog): name,
// thickness, flow resistivity, density and colour, installed when above 150 rayl/m, its
// thickness field; the middle cavity of a triple construction takes the same absorber.
void ApplyCavityAbsorber(TConstructionDoc& doc, const TSession& session, int cavity,
                         const TAbsorptionEntry& absorber, TCalcEffects& effects);

// The facing absorber (its picker, the absorber dialog): name, thickness, flow resistivity,
// density and colour, and the facing page's captions of them. Whether the facing is applied
// stays the facing box's.
void ApplyFacing(TConstructionDoc& doc, const TSession& session, const TAbsorptionEntry& absorber,
                 TCalcEffects& effects);
// The facing page's captions of an absorber's thickness, flow resistivity and density.
void ShowFacingCaptions(const TSession& session, const TAbsorptionEntry& absorber,
                        TCalcEffects& effects);

// --- Joists, element, room, covering -------------------------------------------------------

// A joist record (the joist dialog): the record, its depth field, its link box and the joist
// kind label of the floor.
void ApplyJoist(TConstructionDoc& doc, const TSession& session, int joist, const TJoist& record,
                TCalcEffects& effects);

// The element size (the panel-dimensions dialog, the settings' Sewell and edge-damping boxes):
// height, length, floor width and length, the finite-size and edge-damping switches. What
// the calculation writes (ElementThickness, TotalSurfaceMass) stays.
void ApplyPanelDimensions(TConstructionDoc& doc, const TSession& session,
                          const TPartitionRecord& dimensions, TCalcEffects& effects);

// The receiving room (the panel-dimensions dialog): volume and reverberation times.
void ApplyReceivingRoom(TConstructionDoc& doc, const TSession& session, const TSimpleRoom& room,
                        TCalcEffects& effects);

// A floor covering with its table of impact sound improvements (its picker, the covering
// dialog). `librarySlot` is the working list's slot it came from unchanged, or kOwnEntry
// (-1) for a covering of the construction's own (an edited table): the calculation then
// keeps its table instead of taking the list's. Improvements measured to 3.15 kHz carry
// their last value on to 5 kHz.
void ApplyFloorCoverTable(TConstructionDoc& doc, const TSession& session,
                          const TFloorCoverEntry& covering, int librarySlot, TCalcEffects& effects);

// --- Leak and rain -------------------------------------------------------------------------

// The leak record (the aperture and slit dialogs): the record (positions, fills and seals,
// models), the five leak dimension fields and the leak page of its kind. Whether the
// construction has a leak stays the leak switch's.
void ApplyLeak(TConstructionDoc& doc, const TSession& session, const TLeakageParameters& leak,
               TCalcEffects& effects);

// The rain record (the rain panel, the settings' rain page): the record, the rain rate field
// and the laboratory intensity.
void ApplyRain(TConstructionDoc& doc, const TSession& session, const TRainParameters& rain,
               TCalcEffects& effects);

// --- How a layer shows (shared with the library reload) -------------------------------------

// Whether the thickness field takes typing: a sheet's does, a sandwich's follows its skins and
// core; a kind the program does not know leaves the field as it is.
void ShowThicknessFieldEnabled(int layer, std::uint8_t sort, TCalcEffects& effects);
// The kind label of a panel's first lining (layers 0, 2, 4): shown for every kind but the
// isotropic sheet.
void ShowLayerKind(int layer, std::uint8_t sort, TCalcEffects& effects);
// The display name of a material kind (MatTypeName) in the interface language; empty for a
// value outside the kinds.
QString MatTypeCaption(std::uint8_t kind);
// The profile label of a panel's first lining (layers 0, 2, 4).
void ShowProfileLabel(int layer, const QString& name, TCalcEffects& effects);

} // namespace sorvo
