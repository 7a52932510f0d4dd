// The main window's controls that a calculation or an input handler writes (TPresentation,
// TFieldRewrite), as typed ids: a misspelt id does not compile. Each id is the object name of
// its widget in the main window's forms, and this list is the one table from one to the
// other: the window binds every id to its widget once, when it is made, and a test checks
// that each one names a widget of the forms.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace sorvo {

// The numbered families (EdThickness1..9, Lbfc1..6, ...) stand in a row, so that
// ControlAt() reaches the n-th of them.
#define SORVO_MAIN_CONTROLS(X)                                                                     \
    /* number fields */                                                                            \
    X(EdThickness1)                                                                                \
    X(EdThickness2)                                                                                \
    X(EdThickness3)                                                                                \
    X(EdThickness4)                                                                                \
    X(EdThickness5)                                                                                \
    X(EdThickness6)                                                                                \
    X(EdThickness7)                                                                                \
    X(EdThickness8)                                                                                \
    X(EdThickness9)                                                                                \
    X(EdAbsorptionThickness0)                                                                      \
    X(EdAbsorptionThickness1)                                                                      \
    X(EdFrame1Airgap)                                                                              \
    X(EdFrame2Airgap)                                                                              \
    X(EdCavity2Airgap)                                                                             \
    X(EdCavity3Airgap)                                                                             \
    X(EdStudToStud)                                                                                \
    X(EdStudToStud2)                                                                               \
    X(LeResistance)                                                                                \
    X(LeResistance2)                                                                               \
    X(EdFloorJoistDepth)                                                                           \
    X(EdFloorJoistDepth2)                                                                          \
    X(apertureradiusedit)                                                                          \
    X(aperturedepthedit)                                                                           \
    X(LeLeakDepth)                                                                                 \
    X(LeLeakHeight)                                                                                \
    X(LeLeakLength)                                                                                \
    X(RainRateEdit)                                                                                \
    /* sheet counts, pages, tab sets, radio groups, ticks */                                       \
    X(Panel1Outerlayer)                                                                            \
    X(Panel1InnerLayer)                                                                            \
    X(Panel2InnerLayer)                                                                            \
    X(Panel2OuterLayer)                                                                            \
    X(Panel3InnerLayer)                                                                            \
    X(Panel3OuterLayer)                                                                            \
    X(PcConstruction)                                                                              \
    X(TsPartitionType)                                                                             \
    X(Leakpagecontrol)                                                                             \
    X(RgFrameType)                                                                                 \
    X(RgFrame2Type)                                                                                \
    X(RgCeilingFrame)                                                                              \
    X(RgCeilingFrame2)                                                                             \
    X(RgSoundField)                                                                                \
    X(ISORainRateRadioGroup)                                                                       \
    X(CheckBoxLinktoAirGap)                                                                        \
    X(CbLinkToAirgap2)                                                                             \
    /* the library pickers */                                                                      \
    X(MaterialList1)                                                                               \
    X(MaterialList2)                                                                               \
    X(MaterialList3)                                                                               \
    X(MaterialList4)                                                                               \
    X(MaterialList5)                                                                               \
    X(MaterialList6)                                                                               \
    X(MaterialList10)                                                                              \
    X(MaterialList11)                                                                              \
    X(MaterialList12)                                                                              \
    X(CBAbsorber1)                                                                                 \
    X(CbAbsorber2)                                                                                 \
    X(CbFacingMaterialNew)                                                                         \
    /* the layers' labels */                                                                       \
    X(Lbfc1)                                                                                       \
    X(Lbfc2)                                                                                       \
    X(Lbfc3)                                                                                       \
    X(Lbfc4)                                                                                       \
    X(Lbfc5)                                                                                       \
    X(Lbfc6)                                                                                       \
    X(LbSurfaceMass1)                                                                              \
    X(LbSurfaceMass2)                                                                              \
    X(LbSurfaceMass3)                                                                              \
    X(LbSurfaceMass4)                                                                              \
    X(LbSurfaceMass5)                                                                              \
    X(LbSurfaceMass6)                                                                              \
    X(Lbfc1Data)                                                                                   \
    X(Lbfc2Data)                                                                                   \
    X(Lbfc3Data)                                                                                   \
    X(LbFloorBeamType1)                                                                            \
    X(LbFloorBeamType2)                                                                            \
    X(LbMaterialType1o)                                                                            \
    X(LbMaterialType2i)                                                                            \
    X(LbMaterialType3i)                                                                            \
    X(LbProfileNameP1)                                                                             \
    X(LbProfilenameP3)                                                                             \
    X(LbProfileNameP5)                                                                             \
    X(Lbfs)                                                                                        \
    X(Lbfl1)                                                                                       \
    X(Lbfl2)                                                                                       \
    X(Lbfo)                                                                                        \
    X(LbfoA)                                                                                       \
    X(LbfoAA)                                                                                      \
    X(LbfoB)                                                                                       \
    X(LbfoBB)                                                                                      \
    X(LbfoGA)                                                                                      \
    X(LbfoGB)                                                                                      \
    /* the glazing page */                                                                         \
    X(Label23)                                                                                     \
    X(Label24)                                                                                     \
    X(Label28)                                                                                     \
    X(Label30)                                                                                     \
    X(Label31)                                                                                     \
    X(Label36)                                                                                     \
    X(Label40)                                                                                     \
    X(Label46)                                                                                     \
    X(Label47)                                                                                     \
    X(LbGlazingWarning)                                                                            \
    X(LbGlazingGap1)                                                                               \
    X(LbGlazingGap2)                                                                               \
    X(BbGlazingProps2)                                                                             \
    X(BbGlazingProps3)                                                                             \
    /* unit labels */                                                                              \
    X(LBThicknessUnitsP1)                                                                          \
    X(LbThicknessUnitsP2)                                                                          \
    X(LbThicknessUnitsP3)                                                                          \
    X(LbThicknessUnitsP4)                                                                          \
    X(LbThicknessUnitsP5)                                                                          \
    X(LbThicknessUnitsP6)                                                                          \
    X(LbThicknessUnitsP7)                                                                          \
    X(LbThicknessUnitsP8)                                                                          \
    X(LbThicknessUnitsP9)                                                                          \
    X(LbThicknessUnitsW)                                                                           \
    X(LbThicknessUnitsW2)                                                                          \
    X(LbThicknessUnitsW4)                                                                          \
    X(LbThicknessUnitsW6)                                                                          \
    X(Label5)                                                                                      \
    X(Label6)                                                                                      \
    X(Label7)                                                                                      \
    X(Label27)                                                                                     \
    X(Label43)                                                                                     \
    X(Label45)                                                                                     \
    X(Apertureradiusunitlabel)                                                                     \
    X(Aperturedepthunitlabel)                                                                      \
    X(Slitheightunitlabel)                                                                         \
    X(Slitdepthunitlabel)                                                                          \
    X(Slitlengthunitlabel)                                                                         \
    X(Rainratelabel)                                                                               \
    /* frames, joists, absorbers, facing */                                                        \
    X(GbJoistProperties)                                                                           \
    X(GbJoist2Properties)                                                                          \
    X(FloorJoistDepthLabel)                                                                        \
    X(LbFloorJoistDepth2)                                                                          \
    X(LbAbsorberThickness)                                                                         \
    X(LbFlowResistivity)                                                                           \
    X(LbDensity)                                                                                   \
    X(LbLightWeightWarning)                                                                        \
    X(UCOCLabel)                                                                                   \
    /* floor covering */                                                                           \
    X(PnFloorCovering)                                                                             \
    X(flooringlist)                                                                                \
    X(ChartDeltaLn)                                                                                \
    X(LbFloorCover)                                                                                \
    X(FloordeltaLn)                                                                                \
    X(LBFloorCoverWarning)                                                                         \
    /* rain */                                                                                     \
    X(PnRain)                                                                                      \
    X(ISORainLabel)                                                                                \
    X(LBISORainArea)                                                                               \
    X(RainTypeLabel)                                                                               \
    X(RainLabel)                                                                                   \
    /* leak */                                                                                     \
    X(PnLeak)                                                                                      \
    X(SbSetLeakage1)                                                                               \
    X(SBSetLeakage2)                                                                               \
    X(SBSetLeakage3)                                                                               \
    X(SBSetLeakage4)                                                                               \
    X(SBSetLeakage5)                                                                               \
    X(SBSetLeakage6)                                                                               \
    X(SBSetLeakage7)                                                                               \
    X(Apertureleakarealabel)                                                                       \
    X(Slitleakarealabel)                                                                           \
    X(Aperturepanelarealabel)                                                                      \
    X(Slitpanelarealabel)                                                                          \
    /* results and the rest of the window */                                                       \
    X(STCPanel)                                                                                    \
    X(TxtSTC)                                                                                      \
    X(LbCp)                                                                                        \
    X(LbCtr)                                                                                       \
    X(LbFreqRange)                                                                                 \
    X(LbDntw)                                                                                      \
    X(LbDnTAtr)                                                                                    \
    X(MmDescription)                                                                               \
    X(PnIncAngle)                                                                                  \
    X(PnData)                                                                                      \
    X(PnEmpiricalFactors)                                                                          \
    X(SpeedButton6)                                                                                \
    X(BbListenToSource)                                                                            \
    X(BbListenToReceive)                                                                           \
    /* what the window itself reaches */                                                           \
    X(RgEvaluationStandard)                                                                        \
    X(CbFlankingLimit)                                                                             \
    X(Copy121)                                                                                     \
    X(MaterialLabel)

// The value of an id is its position in the list, counted from 0: EdThickness1 is 0, EdThickness9
// is 8, EdAbsorptionThickness0 is 9. ControlName() uses that value as an index into its table and
// ControlAt() does arithmetic on it, so no enumerator may be given a value of its own. Inserting
// an entry moves every id after it up by one, so a number holds only within one build; the name is
// what identifies a control beyond that. The fixed int type keeps a cast from any int well
// defined, even when the result matches no enumerator.
enum class TControl : int {
// Makes one enumerator of one list entry; the comma left after the last one is allowed in an enum.
// An entry therefore has to be a valid C++ identifier, and one listed twice does not compile. The
// name table turns the same token into text, so the spelling of an entry is data as well:
// apertureradiusedit gives both the enumerator and the string "apertureradiusedit". Changing its
// capitals to match its neighbours would also change the object name that ControlName() returns
// and ControlNamed() accepts.
#define SORVO_CONTROL_ENUMERATOR(name) name,
    // The list receives the macro's name as X and applies it to each entry in turn. The ids here,
    // the count below and the name table in controlids.cpp are all expanded this way, so they
    // agree in content and order, and a new control needs one new entry. Its place matters within
    // a family: an entry put between Lbfc1 and Lbfc6 would push Lbfc6 from offset 5 to 6 and stop
    // the build at its assert. Headings in the list have to be block comments, since the backslash
    // at the end of each line would make a line comment swallow the entries after it.
    SORVO_MAIN_CONTROLS(SORVO_CONTROL_ENUMERATOR)
#undef SORVO_CONTROL_ENUMERATOR
};

// Every entry adds +1 to the leading 0, so a list of three entries would expand to 0 +1 +1 +1,
// which is 3. Ids start at 0 and have no gaps, so this is also one past the last id: a valid id
// lies in 0..kControlCount - 1. It sets the size of the name table, which is why it must be a
// compile-time constant, and it ends the loop that fills the hash of ControlNamed(). Kept outside
// the enum, it adds no extra TControl value that would have no widget name.
inline constexpr int kControlCount = 0
#define SORVO_CONTROL_COUNT(name) +1
    SORVO_MAIN_CONTROLS(SORVO_CONTROL_COUNT)
#undef SORVO_CONTROL_COUNT
    ;

// The object name of the control's widget (or action) in the main window's forms.
QString ControlName(TControl control);
// The control of that object name; none for a widget the calculation does not write.
std::optional<TControl> ControlNamed(const QString& name);

// The n-th control of a numbered family from its first (ControlAt(TControl::EdThickness1, 2)
// is EdThickness3).
constexpr TControl ControlAt(TControl first, int n) {
    // A scoped enum has no arithmetic of its own, hence the way through int and back. The sum is
    // not checked against the end of the family, so the caller must keep n inside it:
    // ControlAt(TControl::Lbfc1, 6) is LbSurfaceMass1, a valid id of another control, and nothing
    // reports it. Being constexpr, the function can be evaluated by the asserts in controlids.cpp,
    // which compare the last member of a family with its offset from the first. They look at the
    // ends only, so the order in between rests on the list, and a new family needs an assert of
    // its own.
    return static_cast<TControl>(static_cast<int>(first) + n);
}

// The thickness field of lining or pane `layer` (0..8) and the absorber thickness field of
// frame cavity `cavity` (0, 1).
constexpr TControl LayerThicknessField(int layer) {
    // Layers count from 0 and the field names from 1, so the number in the name is layer + 1:
    // layer 0 gives EdThickness1, layer 5 EdThickness6, the first pane, layer 6, EdThickness7, and
    // layer 8 EdThickness9. The panes need no case of their own because their three fields follow
    // directly on the six of the linings. The range is the caller's to keep: layer 9 would give
    // EdAbsorptionThickness0, the absorber field of a cavity, and -1 would give a value that is no
    // control.
    return ControlAt(TControl::EdThickness1, layer);
}
// Covers fewer cavities than the construction has: cavity indices in the edit functions run to 5,
// but only 0 and 1 have an absorber thickness field. Code that handles any cavity has to test the
// index before it asks for the field. Cavity 2 would otherwise give EdFrame1Airgap, the entry that
// follows the two absorber fields in the list, and a text meant for an absorber would go to an air
// gap field.
constexpr TControl AbsorberField(int cavity) {
    // This family is numbered from 0, unlike the thickness fields, so the number in the name
    // equals the cavity and no shift by one is involved: cavity 0 gives EdAbsorptionThickness0
    // (value 9) and cavity 1 gives EdAbsorptionThickness1 (value 10).
    return ControlAt(TControl::EdAbsorptionThickness0, cavity);
}

} // namespace sorvo
