#include "maininputs.h"

#include <QHash>

namespace sorvo {

namespace {

using FieldMember = QString TMainInputs::*;

const QHash<QString, FieldMember>& NamedFields() {
    static const QHash<QString, FieldMember> fields = {
        {QStringLiteral("EdFrame1Airgap"), &TMainInputs::EdFrame1Airgap},
        {QStringLiteral("EdFrame2Airgap"), &TMainInputs::EdFrame2Airgap},
        {QStringLiteral("EdCavity2Airgap"), &TMainInputs::EdCavity2Airgap},
        {QStringLiteral("EdCavity3Airgap"), &TMainInputs::EdCavity3Airgap},
        {QStringLiteral("EdStudToStud"), &TMainInputs::EdStudToStud},
        {QStringLiteral("EdStudToStud2"), &TMainInputs::EdStudToStud2},
        {QStringLiteral("LeResistance"), &TMainInputs::LeResistance},
        {QStringLiteral("LeResistance2"), &TMainInputs::LeResistance2},
        {QStringLiteral("EdFloorJoistDepth"), &TMainInputs::EdFloorJoistDepth},
        {QStringLiteral("EdFloorJoistDepth2"), &TMainInputs::EdFloorJoistDepth2},
        {QStringLiteral("EdAbsorptionThickness0"), &TMainInputs::EdAbsorptionThickness0},
        {QStringLiteral("EdAbsorptionThickness1"), &TMainInputs::EdAbsorptionThickness1},
        {QStringLiteral("apertureradiusedit"), &TMainInputs::apertureradiusedit},
        {QStringLiteral("aperturedepthedit"), &TMainInputs::aperturedepthedit},
        {QStringLiteral("LeLeakDepth"), &TMainInputs::LeLeakDepth},
        {QStringLiteral("LeLeakHeight"), &TMainInputs::LeLeakHeight},
        {QStringLiteral("LeLeakLength"), &TMainInputs::LeLeakLength},
        {QStringLiteral("RainRateEdit"), &TMainInputs::RainRateEdit},
    };
    return fields;
}

template <class Inputs, class Result> Result* Find(Inputs& inputs, const QString& name) {
    static const QString prefix = QStringLiteral("EdThickness");
    if (name.startsWith(prefix)) {
        bool ok = false;
        const int n = name.mid(prefix.size()).toInt(&ok);
        if (!ok || n < 1 || n > static_cast<int>(inputs.EdThickness.size())) return nullptr;
        return &inputs.EdThickness[static_cast<size_t>(n - 1)];
    }
    const auto it = NamedFields().constFind(name);
    if (it == NamedFields().constEnd()) return nullptr;
    return &(inputs.*(it.value()));
}

} // namespace

QString* FieldByName(TMainInputs& inputs, const QString& name) {
    return Find<TMainInputs, QString>(inputs, name);
}

const QString* FieldByName(const TMainInputs& inputs, const QString& name) {
    return Find<const TMainInputs, const QString>(inputs, name);
}

void WriteFieldFromRecord(TMainInputs& inputs, const QString& name, const QString& text,
                          double value) {
    QString* field = FieldByName(inputs, name);
    if (field == nullptr) return;
    *field = text;
    inputs.RecordValues.insert(name, {value, text});
}

void TakeFieldText(TMainInputs& inputs, const QString& name, const QString& text) {
    QString* field = FieldByName(inputs, name);
    if (field == nullptr || *field == text) return;
    *field = text;
    inputs.RecordValues.remove(name);
}

std::optional<double> RecordValueOf(const TMainInputs& inputs, const QString& name) {
    const auto it = inputs.RecordValues.constFind(name);
    if (it == inputs.RecordValues.constEnd()) return std::nullopt;
    const QString* shown = FieldByName(inputs, name);
    if (shown == nullptr || *shown != it->Text) return std::nullopt;
    return it->Value;
}

} // namespace sorvo
