#include "datasheetsource.h"

#include "calculate.h"
#include "description.h"
#include "drawingbridge.h"
#include "inputcheck.h"

namespace sorvo {

namespace {

// Puts back what a calculation writes, also when it throws.
class TStateRestorer {
public:
    explicit TStateRestorer(TAppState& state)
        : state_(state), before_(TakeSnapshot(state)), reportTexts_(state.ReportTexts) {}
    TStateRestorer(const TStateRestorer&) = delete;
    TStateRestorer& operator=(const TStateRestorer&) = delete;
    ~TStateRestorer() {
        RestoreSnapshot(state_, before_);
        state_.ReportTexts = reportTexts_;
    }

private:
    TAppState& state_;
    TCalcSnapshot before_;
    TReportTexts reportTexts_;
};

} // namespace

TDatasheetShown DatasheetShownOf(const TAppState& state, const TMainInputs& inputs) {
    TDatasheetShown shown;
    shown.PartitionType = state.Calc.PartitionType;
    shown.ConstructionMass = ConstructionMass(
        DrawingInputOf(state, inputs), static_cast<std::uint8_t>(state.Results.ConstructionKind));
    shown.SurfaceMass = state.Project.PartitionDimensions.TotalSurfaceMass;
    shown.ThicknessMetres = state.Project.PartitionDimensions.ElementThickness;
    shown.FirstLayerColour = state.Project.LayerRecords[0].colour;
    shown.Description = DescriptionOf(state, inputs);
    return shown;
}

bool CalculateAsCeiling(TAppState& state, const TMainInputs& inputs, TAirborneResult& result,
                        QString& error) {
    const TStateRestorer restore(state);
    TMainInputs ceiling = inputs;
    TCalcEffects fx;
    ceiling.TsPartitionType = PtCeiling;
    TsPartitionTypeClick(ceiling, state, fx);
    if (!Calculate(state, ceiling, fx)) {
        error = fx.Messages.empty() ? QString() : fx.Messages.back().Text;
        return false;
    }
    result = AirborneOf(state.Results);
    return true;
}

bool DatasheetValuesFor(TAppState& state, const TMainInputs& inputs, TDatasheetValues& values,
                        QString& error) {
    TAirborneResult airborne = AirborneOf(state.Results);
    if (inputs.TsPartitionType == PtFloor && !CalculateAsCeiling(state, inputs, airborne, error))
        return false;
    values = DatasheetValuesOf(state.Project, state.Calc, state.Results, airborne);
    return true;
}

} // namespace sorvo
