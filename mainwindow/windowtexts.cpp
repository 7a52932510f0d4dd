#include "windowtexts.h"

#include "framecodes.h"
#include "ui_mainwindow.h"
#include "unitsandstandard.h"
#include "windowbinding.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <initializer_list>

namespace sorvo {

void ApplyWindowTexts(TWindowBinding& binding, ::Ui::TForm1& form, const TAppState& state) {
    const TUiTexts& T = state.Texts;
    const TReportTexts& R = state.ReportTexts;
    auto set = [&binding](std::initializer_list<const char*> names, const QString& text) {
        for (const char* n : names) binding.SetCaption(QString::fromLatin1(n), text);
    };
    set({"JobNo"}, R.JobNoLabel);
    set({"Label2"}, R.JobNameLabel);
    set({"Label3"}, R.InitialsLabel);
    set({"Label1"}, R.NotesLabel);
    set({"ThicknessLabel", "LbThickness5", "LbThickness6", "Label16", "Label12", "Label21",
         "Label34", "Label36", "Label40"},
        T.TxtThickness);
    set({"Label9", "LbNoOfLinings5", "LbNoOfLinings6"}, T.TxtNumberOfLinings);
    set({"LbAirgap", "LbAirgap2"}, T.TxtAirgap);
    set({"LbStudToStud", "LbStudToStud2"}, T.TxtStudSpacing);
    set({"LbSurfaceMass1", "LbSurfaceMass2", "LbSurfaceMass3", "LbSurfaceMass4", "LbSurfaceMass5",
         "LbSurfaceMass6"},
        T.TxtSurfaceMass);
    set({"Lbfc1", "Lbfc2", "Lbfc3", "Lbfc4", "Lbfc5", "Lbfc6"}, T.TxtCriticalFreq);
    set({"LbCavityAbsorption", "LbCavity2Absorption"}, T.TxtCavityAbsorption);
    set({"Panel_1_Page"}, T.TxtPanel1);
    set({"Panel_2_Page"}, T.TxtPanel2);
    set({"Panel_3_Page"}, T.TxtPanel3);
    set({"BbMaterialProps", "BbMaterialProps2", "BbMaterialProps3", "BbMaterialProps4",
         "BbMaterialProps5", "BbMaterialProps6"},
        T.TxtMaterialProperties);
    set({"TsOuter", "TsOuterP2", "TsOuterP3"}, T.TxtOuterLayer);
    set({"TsInner", "TsInnerP2", "TsInnerP3"}, T.TxtInnerLayer);
    set({"Calculate1"}, T.TxtCalculate);
    form.SbCalculate->setToolTip(T.TxtCalculate);
    set({"Help2"}, T.TxtHelp);
    form.Help1->setTitle(T.TxtHelp);
    set({"LbFloorCover"}, T.TxtFloorCover);
    set({"LbAbsorberThickness"},
        T.TxtThickness + QString::fromStdString(state.Settings.Units.ThicknessUnitText));
    set({"FloorJoistDepthLabel", "LbFloorJoistDepth2"}, T.TxtJoistDepth);
    set({"FloorJoistButton", "GbJoistProperties", "GbJoist2Properties"}, T.TxtJoistProperties);
    const auto ceiling = CeilingFrameCaptions(T);
    for (const char* group : {"RgCeilingFrame", "RgCeilingFrame2"})
        for (int i = 0; i < kCeilingFrameItems; ++i)
            binding.SetCaption(QStringLiteral("%1_%2").arg(QString::fromLatin1(group)).arg(i),
                               ceiling[static_cast<size_t>(i)]);
    set({"CheckBoxLinktoAirGap", "CbLinkToAirgap2"}, T.TxtLinkJoistDepthToAirgap);
    form.Calculator1->setTitle(T.TxtCalculators);
    set({"CompositeTLCalculator1"}, T.TxtCompositeTLCalculator);
    set({"ChangeRainTypeButton"}, T.TxtChangeRainType);
    set({"CbFlankingLimit"}, T.TxtShowFlankingLimit);
    set({"LbIncAngle"}, T.TxtIncidentAngle);
    if (auto* material = binding.ControlAs<QLabel>(QStringLiteral("MaterialLabel")))
        set({"LbMaterial5", "LbMaterial6"}, material->text());
    // The unit labels.
    const QMap<TControl, QString> units = UnitLabelCaptions(state.Settings, state.Texts);
    for (auto it = units.cbegin(); it != units.cend(); ++it)
        binding.SetCaption(it.key(), it.value());
}

} // namespace sorvo
