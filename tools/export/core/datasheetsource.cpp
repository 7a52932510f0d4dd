/*
 * Connects the session, document and calculation output to the datasheet's plain structures.
 * DatasheetValuesFor takes the airborne result from the last output or, under the floor tab, from
 * CalculateAsCeiling, and hands it to DatasheetValuesOf with the floor's own results. The ceiling
 * calculation shares just the session with the caller, which is why its settings and report texts
 * are saved around it.
 */
#include "datasheetsource.h"

#include "calculate.h"
#include "description.h"
#include "drawingbridge.h"
#include "inputcheck.h"

namespace sorvo {

namespace {

// A calculation writes a few of the session's values (the report title of the partition
// type, a rating range): they are put back, also when it throws.
class TSessionRestorer {
public:
    // Takes full copies at once, so it must be constructed before anything changes the session,
    // and the session must outlive it.
    explicit TSessionRestorer(TSession& session)
        : session_(session), settings_(session.Settings), reportTexts_(session.ReportTexts) {}
    TSessionRestorer(const TSessionRestorer&) = delete;
    TSessionRestorer& operator=(const TSessionRestorer&) = delete;
    ~TSessionRestorer() {
        session_.Settings = settings_;
        session_.ReportTexts = reportTexts_;
    }

private:
    TSession& session_;
    TAppSettings settings_;
    TReportTexts reportTexts_;
};

} // namespace

TDatasheetShown DatasheetShownOf(const TSession& session, const TProjectData& project,
                                 const TCalcOutput& output, const TMainInputs& inputs) {
    TDatasheetShown shown;
    shown.PartitionType = output.Calc.PartitionType;
    shown.ConstructionMass =
        ConstructionMass(DrawingInputOf(session.Settings, project, output, inputs),
                         static_cast<std::uint8_t>(output.Results.ConstructionKind));
    shown.SurfaceMass = project.PartitionDimensions.TotalSurfaceMass;
    shown.ThicknessMetres = project.PartitionDimensions.ElementThickness;
    shown.FirstLayerColour = project.LayerRecords[0].colour;
    shown.Description = DescriptionOf(session, project, output, inputs);
    return shown;
}

bool CalculateAsCeiling(TSession& session, const TConstructionDoc& doc, const TCalcOutput& output,
                        TAirborneResult& result, QString& error) {
    // Declared first and so destroyed last, after the state that works on the session; it covers
    // both returns and an exception.
    const TSessionRestorer restore(session);
    TConstructionDoc ceilingDoc;
    ceilingDoc.Restore(doc.Snapshot());
    TCalcOutput ceilingOutput = output;
    TAppState state(session, ceilingDoc, ceilingOutput);
    // A reference into the copied document, so the tab change below doesn't reach the caller's
    // inputs.
    TMainInputs& inputs = ceilingDoc.Inputs();
    TCalcEffects fx;
    inputs.TsPartitionType = PtCeiling;
    TsPartitionTypeClick(inputs, state.Settings, state.Project, state.Page, fx);
    if (!Calculate(state, inputs, fx)) {
        // The last message is the one reported; a calculation that stopped without any leaves the
        // error empty.
        error = fx.Messages.empty() ? QString() : fx.Messages.back().Text;
        return false;
    }
    result = AirborneOf(state.Results);
    return true;
}

bool DatasheetValuesFor(TSession& session, const TConstructionDoc& doc, const TCalcOutput& output,
                        TDatasheetValues& values, QString& error) {
    TAirborneResult airborne = AirborneOf(output.Results);
    // Returns before `values` is assigned, so a stopped ceiling calculation leaves the caller's
    // values unchanged.
    if (doc.Inputs().TsPartitionType == PtFloor &&
        !CalculateAsCeiling(session, doc, output, airborne, error))
        return false;
    values = DatasheetValuesOf(doc.Project(), output.Calc, output.Results, airborne);
    return true;
}

} // namespace sorvo
