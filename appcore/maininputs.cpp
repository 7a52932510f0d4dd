/*
 * Finds a number field of the input snapshot by control id or name, and keeps beside a field's
 * text the exact value it was written from. Names are turned into ids first, so both ways end in
 * Find. WriteFieldFromRecord stores text and value together, TakeFieldText drops the value once
 * the text changes, and RecordValueOf hands it out only while the text still matches.
 */
#include "maininputs.h"

namespace sorvo {

namespace {

using FieldMember = QString TMainInputs::*;

// The number fields other than the linings' thicknesses, by the id of their control: a field
// whose control is renamed no longer compiles here, or fails the test of the control ids.
struct TNamedField {
    TControl Control;
    FieldMember Member;
};
constexpr TNamedField kNamedFields[] = {
    {TControl::EdFrame1Airgap, &TMainInputs::EdFrame1Airgap},
    {TControl::EdFrame2Airgap, &TMainInputs::EdFrame2Airgap},
    {TControl::EdCavity2Airgap, &TMainInputs::EdCavity2Airgap},
    {TControl::EdCavity3Airgap, &TMainInputs::EdCavity3Airgap},
    {TControl::EdStudToStud, &TMainInputs::EdStudToStud},
    {TControl::EdStudToStud2, &TMainInputs::EdStudToStud2},
    {TControl::LeResistance, &TMainInputs::LeResistance},
    {TControl::LeResistance2, &TMainInputs::LeResistance2},
    {TControl::EdFloorJoistDepth, &TMainInputs::EdFloorJoistDepth},
    {TControl::EdFloorJoistDepth2, &TMainInputs::EdFloorJoistDepth2},
    {TControl::EdAbsorptionThickness0, &TMainInputs::EdAbsorptionThickness0},
    {TControl::EdAbsorptionThickness1, &TMainInputs::EdAbsorptionThickness1},
    {TControl::apertureradiusedit, &TMainInputs::apertureradiusedit},
    {TControl::aperturedepthedit, &TMainInputs::aperturedepthedit},
    {TControl::LeLeakDepth, &TMainInputs::LeLeakDepth},
    {TControl::LeLeakHeight, &TMainInputs::LeLeakHeight},
    {TControl::LeLeakLength, &TMainInputs::LeLeakLength},
    {TControl::RainRateEdit, &TMainInputs::RainRateEdit},
};

template <class Inputs, class Result> Result* Find(Inputs& inputs, TControl control) {
    // The thickness fields are found by their distance from EdThickness1, so EdThickness1 to
    // EdThickness9 have to stay consecutive in TControl: EdThickness3 gives index 2. A distance
    // outside the array falls through to the table.
    const int lining = static_cast<int>(control) - static_cast<int>(TControl::EdThickness1);
    if (lining >= 0 && lining < static_cast<int>(inputs.EdThickness.size()))
        return &inputs.EdThickness[static_cast<size_t>(lining)];
    for (const TNamedField& f : kNamedFields)
        if (f.Control == control) return &(inputs.*(f.Member));
    return nullptr;
}

} // namespace

QString* FieldOf(TMainInputs& inputs, TControl control) {
    return Find<TMainInputs, QString>(inputs, control);
}

const QString* FieldOf(const TMainInputs& inputs, TControl control) {
    return Find<const TMainInputs, const QString>(inputs, control);
}

QString* FieldByName(TMainInputs& inputs, const QString& name) {
    const auto control = ControlNamed(name);
    return control ? FieldOf(inputs, *control) : nullptr;
}

const QString* FieldByName(const TMainInputs& inputs, const QString& name) {
    const auto control = ControlNamed(name);
    return control ? FieldOf(inputs, *control) : nullptr;
}

void WriteFieldFromRecord(TMainInputs& inputs, const QString& name, const QString& text,
                          double value) {
    QString* field = FieldByName(inputs, name);
    // An unknown name leaves the snapshot alone, so no value is recorded without a field.
    if (field == nullptr) return;
    *field = text;
    inputs.RecordValues.insert(name, {value, text});
}

void TakeFieldText(TMainInputs& inputs, const QString& name, const QString& text) {
    QString* field = FieldByName(inputs, name);
    // An unchanged text must not drop the record: with 0.01254 recorded under the text 12.5,
    // taking 12.5 again keeps 0.01254, while 12.6 removes it.
    if (field == nullptr || *field == text) return;
    *field = text;
    inputs.RecordValues.remove(name);
}

std::optional<double> RecordValueOf(const TMainInputs& inputs, const QString& name) {
    const auto it = inputs.RecordValues.constFind(name);
    if (it == inputs.RecordValues.constEnd()) return std::nullopt;
    const QString* shown = FieldByName(inputs, name);
    // Catches a text replaced by direct assignment, which leaves the old record in the map. The
    // comparison is by characters, so 12.50 does not match a recorded 12.5.
    if (shown == nullptr || *shown != it->Text) return std::nullopt;
    return it->Value;
}

} // namespace sorvo
