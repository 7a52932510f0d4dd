/*
 * Gathers values from the stored project, the calculation's output, the settings and the window
 * inputs into plain input structures for the drawing and the written description. DescriptionOf
 * builds on DrawingInputOf, so both start from the same selection of values. The arguments are
 * read and left unchanged, and the calculation has to run first, because the panels, partition
 * type and rain rates come from its output.
 */
#include "drawingbridge.h"
#include "uitexts_shared.h"

#include "framecodes.h"

#include <QCoreApplication>

namespace sorvo {

std::array<QString, 5> PartitionTabCaptions() {
    // The blanks belong to the lookup key: trimming one here would miss its translation and show
    // the English source text.
    return {QCoreApplication::translate("TForm1", "     Wall     "),
            QCoreApplication::translate("TForm1", "     Ceiling      "),
            QCoreApplication::translate("TForm1", "     Floor     "),
            QCoreApplication::translate("TForm1", "     Roof     "),
            QCoreApplication::translate("TForm1", "     Glazing     ")};
}

TDrawingInput DrawingInputOf(const TAppSettings& settings, const TProjectData& p,
                             const TCalcOutput& output, const TMainInputs& in) {
    TDrawingInput d;
    d.LayerRecords = p.LayerRecords;
    d.CavityRecords = p.CavityRecords;
    d.FacingRecord = p.FacingRecord;
    d.PanelRecords = output.Calc.PanelRecords;
    d.DoublePanels = output.Calc.DoublePanels;
    d.TriplePanels = output.Calc.TriplePanels;
    d.Joists = p.Joists;
    d.FloorCovering = p.FloorCovering;
    d.TypeOfRain = p.RainParameters.TypeOfRain;
    d.NaturalRainRate = output.Engine.FloorRoof.NaturalRainState.RainfallRate;
    d.LaboratoryRainRate = output.Engine.FloorRoof.ISORainState.RainfallRate;
    d.RainSeed = output.Results.RainSeed;
    d.SoundFieldSettings = p.SoundFieldSettings;
    d.PartitionHasLeaks = p.PartitionHasLeaks;
    d.GlazingType = p.ProgramState.GlazingType;
    d.ConstructionPage = in.PcConstruction;
    // The type is the calculated one while the page above comes from the inputs, so the two match
    // as long as the inputs are those of that calculation.
    d.PartitionType = output.Calc.PartitionType;
    // Read this before a new layout is stored in the results, or the previous layout is lost.
    d.PreviousLayout = output.Results.Drawing.ConstructionLayout;
    d.Units = settings.Units;
    d.DecimalSeparator = settings.DecimalSeparator;
    d.BackgroundColour = settings.BackgroundColour;
    return d;
}

QString DescriptionOf(const TSession& s, const TProjectData& project, const TCalcOutput& output,
                      const TMainInputs& in) {
    TDescriptionTexts texts;
    texts.PartitionTabs = PartitionTabCaptions();
    texts.FrameTypeItems = in.RgFrameTypeItems;
    texts.Frame2TypeItems = in.RgFrame2TypeItems;
    texts.CeilingFrameItems = CeilingFrameCaptions(s.Texts);
    texts.CeilingFrame2Items = texts.CeilingFrameItems;
    texts.TxtThickness = s.Texts.Shared->TxtThickness;
    TDescriptionInput choices;
    choices.PartitionTab = in.TsPartitionType;
    choices.FrameTypeItem = in.RgFrameType;
    choices.Frame2TypeItem = in.RgFrame2Type;
    choices.CeilingFrameItem = in.RgCeilingFrame;
    choices.CeilingFrame2Item = in.RgCeilingFrame2;
    choices.PanelCountIndex = output.Calc.PanelCountIndex;
    // The kind must fit in a byte: 256 would become 0.
    choices.ConstructionKind = static_cast<std::uint8_t>(output.Results.ConstructionKind);
    choices.FloorCoveringText = QString::fromStdString(project.FloorCovering.Description);
    choices.GlazingThickness1 = in.EdThickness[6];
    choices.GlazingThickness2 = in.EdThickness[7];
    choices.GlazingThickness3 = in.EdThickness[8];
    // Gap numbers run one behind the field names: gap 1 is EdCavity2Airgap, which GatherInputs
    // stores in cavity record 4, and gap 2 is EdCavity3Airgap, in record 5.
    choices.GlazingGap1 = in.EdCavity2Airgap;
    choices.GlazingGap2 = in.EdCavity3Airgap;
    return GenerateDescription(DrawingInputOf(s.Settings, project, output, in), choices, texts);
}

} // namespace sorvo
