/*
 * Copies settings field by field between the program's records and the flat set of values the
 * dialog edits. GatherSettings reads three records into one value, and the three Distribute
 * functions write it back, each to its own record. Between them they return every gathered field
 * once, without checking or converting it, and leave the target's other fields alone. A new field
 * therefore needs a line in GatherSettings and in one Distribute function, or its edits are lost.
 */
#include "settingsvalues.h"

namespace sorvo {

TSettingsValues GatherSettings(const TAppSettings& app, const TProjectData& project,
                               const TAudioSettings& audio) {
    TSettingsValues v;
    v.SewellsCorrection = project.PartitionDimensions.SewellsCorrection;
    v.EdgeDamping = project.PartitionDimensions.EdgeDamping;
    v.ApertureModel = project.LeakInputs.ApertureModel;
    v.SlitModel = project.LeakInputs.SlitModel;
    v.Criteria = app.Criteria;
    v.ISOcorrectionsFreqRange = app.ISOcorrectionsFreqRange;
    v.CiRange = app.CiRange;
    v.RainOutPut = project.RainParameters.RainOutPut;
    v.RainAreaKind = project.RainParameters.RainAreaKind;
    // The custom area is carried whatever the area kind is, so it is kept while the laboratory or
    // roof area is chosen.
    v.RainArea = project.RainParameters.RainArea;
    v.NoiseCriteria = app.NoiseCriteria;
    v.UnitsOfMeasurement = app.UnitsOfMeasurement;
    v.LanguageIndex = app.LanguageIndex;
    v.UseCustomLogo = app.UseCustomLogo;
    v.AudioSource = audio.AudioSource;
    v.ImpactSource = audio.ImpactSource;
    v.OutputGain = audio.OutputGain;
    v.ShowAuralisationButtons = app.ShowAuralisationButtons;
    v.ShowFlanking = app.ShowFlanking;
    v.MainFlankingPath = app.MainFlankingPath;
    return v;
}

// Copies the texts, units and separator, so the context is a snapshot and has to be made again
// after they change.
TSettingsContext MakeSettingsContext(const TSession& session, const TConstructionDoc& doc,
                                     const TCalcOutput& output) {
    TSettingsContext c;
    // The kind comes from the calculation's results, while the roof's size below comes from the
    // document.
    c.ConstructionKind = output.Results.ConstructionKind;
    const TPartitionRecord& d = doc.Project().PartitionDimensions;
    // A floor of 5 m by 4 m gives a roof area of 20 m2.
    c.RoofArea = d.FloorLength * d.FloorWidth;
    c.Units = session.Settings.Units;
    c.DecimalSeparator = session.Settings.DecimalSeparator;
    c.Texts = session.Texts;
    c.BackgroundColour = session.Settings.BackgroundColour;
    return c;
}

void DistributeAppSettings(const TSettingsValues& v, TAppSettings& app) {
    app.Criteria = v.Criteria;
    app.ISOcorrectionsFreqRange = v.ISOcorrectionsFreqRange;
    app.CiRange = v.CiRange;
    app.NoiseCriteria = v.NoiseCriteria;
    // Just the choice is written; app.Units keeps the old unit system until the session switches
    // it.
    app.UnitsOfMeasurement = v.UnitsOfMeasurement;
    app.LanguageIndex = v.LanguageIndex;
    app.UseCustomLogo = v.UseCustomLogo;
    app.ShowAuralisationButtons = v.ShowAuralisationButtons;
    app.ShowFlanking = v.ShowFlanking;
    app.MainFlankingPath = v.MainFlankingPath;
}

void DistributeAudioSettings(const TSettingsValues& v, TAudioSettings& audio) {
    audio.AudioSource = v.AudioSource;
    audio.ImpactSource = v.ImpactSource;
    audio.OutputGain = v.OutputGain;
}

// Writes into the given record without going through the edit functions; ApplySettings passes a
// copy and compares it with the original to find which parts to edit.
void DistributeProjectSettings(const TSettingsValues& v, TProjectData& project) {
    project.PartitionDimensions.SewellsCorrection = v.SewellsCorrection;
    project.PartitionDimensions.EdgeDamping = v.EdgeDamping;
    project.LeakInputs.ApertureModel = v.ApertureModel;
    project.LeakInputs.SlitModel = v.SlitModel;
    project.RainParameters.RainOutPut = v.RainOutPut;
    project.RainParameters.RainAreaKind = v.RainAreaKind;
    project.RainParameters.RainArea = v.RainArea;
}

} // namespace sorvo
