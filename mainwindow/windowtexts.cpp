/*
 * Writes the texts of the current language into the main window's labels, buttons, pages and
 * menus. Nearly all go through the binding, which remembers captions and can put them back itself.
 * The menu titles and the calculate command's tool tip are set directly on the form, so the
 * binding cannot restore them and ApplyWindowTexts has to run again after the form is
 * retranslated.
 */
#include "windowtexts.h"
#include "uitexts_mainwindow.h"
#include "uitexts_shared.h"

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
    // One text goes to several controls; a name that no control carries changes nothing and does
    // not stop the rest.
    auto set = [&binding](std::initializer_list<const char*> names, const QString& text) {
        for (const char* n : names) binding.SetCaption(QString::fromLatin1(n), text);
    };
    set({"JobNo"}, R.JobNoLabel);
    set({"Label2"}, R.JobNameLabel);
    set({"Label3"}, R.InitialsLabel);
    set({"Label1"}, R.NotesLabel);
    set({"ThicknessLabel", "LbThickness5", "LbThickness6", "Label16", "Label12", "Label21",
         "Label34", "Label36", "Label40"},
        T.Shared->TxtThickness);
    set({"Label9", "LbNoOfLinings5", "LbNoOfLinings6"}, T.Shared->TxtNumberOfLinings);
    set({"LbAirgap", "LbAirgap2"}, T.Shared->TxtAirgap);
    set({"LbStudToStud", "LbStudToStud2"}, T.Shared->TxtStudSpacing);
    set({"LbSurfaceMass1", "LbSurfaceMass2", "LbSurfaceMass3", "LbSurfaceMass4", "LbSurfaceMass5",
         "LbSurfaceMass6"},
        T.Shared->TxtSurfaceMass);
    set({"Lbfc1", "Lbfc2", "Lbfc3", "Lbfc4", "Lbfc5", "Lbfc6"}, T.Shared->TxtCriticalFreq);
    set({"LbCavityAbsorption", "LbCavity2Absorption"}, T.Shared->TxtCavityAbsorption);
    set({"Panel_1_Page"}, T.Shared->TxtPanel1);
    set({"Panel_2_Page"}, T.Shared->TxtPanel2);
    set({"Panel_3_Page"}, T.Shared->TxtPanel3);
    set({"BbMaterialProps", "BbMaterialProps2", "BbMaterialProps3", "BbMaterialProps4",
         "BbMaterialProps5", "BbMaterialProps6"},
        T.Shared->TxtMaterialProperties);
    set({"TsOuter", "TsOuterP2", "TsOuterP3"}, T.Shared->TxtOuterLayer);
    set({"TsInner", "TsInnerP2", "TsInnerP3"}, T.Shared->TxtInnerLayer);
    set({"Calculate1"}, T.Shared->TxtCalculate);
    // SetCaption writes no tool tips, hence the direct call.
    form.SbCalculate->setToolTip(T.Shared->TxtCalculate);
    set({"Help2"}, T.Shared->TxtHelp);
    // A menu has no branch of its own in SetCaptionOf, which would look for a notebook tab
    // instead.
    form.Help1->setTitle(T.Shared->TxtHelp);
    set({"LbFloorCover"}, T.Shared->TxtFloorCover);
    set({"LbAbsorberThickness"},
        T.Shared->TxtThickness + QString::fromStdString(state.Settings.Units.ThicknessUnitText));
    set({"FloorJoistDepthLabel", "LbFloorJoistDepth2"}, T.Shared->TxtJoistDepth);
    set({"FloorJoistButton", "GbJoistProperties", "GbJoist2Properties"},
        T.MainWindow->TxtJoistProperties);
    const auto ceiling = CeilingFrameCaptions(T);
    // The radio buttons are named by group and index, so i = 1 in RgCeilingFrame2 gives
    // RgCeilingFrame2_1; the captions must number at least kCeilingFrameItems.
    for (const char* group : {"RgCeilingFrame", "RgCeilingFrame2"})
        for (int i = 0; i < kCeilingFrameItems; ++i)
            binding.SetCaption(QStringLiteral("%1_%2").arg(QString::fromLatin1(group)).arg(i),
                               ceiling[static_cast<size_t>(i)]);
    set({"CheckBoxLinktoAirGap", "CbLinkToAirgap2"}, T.MainWindow->TxtLinkJoistDepthToAirgap);
    form.Calculator1->setTitle(T.MainWindow->TxtCalculators);
    set({"CompositeTLCalculator1"}, T.MainWindow->TxtCompositeTLCalculator);
    set({"ChangeRainTypeButton"}, T.MainWindow->TxtChangeRainType);
    set({"CbFlankingLimit"}, T.Shared->TxtShowFlankingLimit);
    set({"LbIncAngle"}, T.Shared->TxtIncidentAngle);
    // These two labels copy what MaterialLabel shows at this moment, so it must already carry its
    // text in the new language; without that label they keep theirs.
    if (auto* material = binding.ControlAs<QLabel>(TControl::MaterialLabel))
        set({"LbMaterial5", "LbMaterial6"}, material->text());
    // The unit labels.
    const QMap<TControl, QString> units = UnitLabelCaptions(state.Settings, state.Texts);
    // Because this runs last, a unit caption replaces one set above for the same control.
    for (auto it = units.cbegin(); it != units.cend(); ++it)
        binding.SetCaption(it.key(), it.value());
}

} // namespace sorvo
