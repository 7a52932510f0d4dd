#include "outdoorcommands.h"

#include "numtext.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

// Construction kinds 7..9 are floors (impact level), 10..12 roofs (rain level).
constexpr int kFirstFloorKind = 7;
constexpr int kFirstRoofKind = 10;

} // namespace

std::optional<QString> TakeMainResultAsR(TOutdoorIndoorCalculator& calc, const TMainResult& main) {
    if (!main.HasResult)
        return QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                           "The main window has no result to take.");
    if (main.ConstructionKind >= kFirstRoofKind)
        return QCoreApplication::translate(
            "TFmIndoorOutDoorCalc",
            "The main result is the rain noise level of a roof, not a sound reduction "
            "index: only the result of a wall, ceiling, glazing or facing can be taken.");
    if (main.ConstructionKind >= kFirstFloorKind)
        return QCoreApplication::translate(
            "TFmIndoorOutDoorCalc",
            "The main result is the impact sound level of a floor, not a sound reduction "
            "index: only the result of a wall, ceiling, glazing or facing can be taken.");
    const TBandWindow w = calc.Window();
    TFacadeElement& e = calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)];
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        e.R[k] = calc.Model.Bandwidth == BandwidthThirdOctave ? main.ResultSpectrum[k]
                                                              : main.ResultOctaves[k];
    }
    return std::nullopt;
}

void ApplyFacadeShapeChoice(TOutdoorIndoorCalculator& calc, const TFacadeShapeChoice& choice) {
    TFacadeElement& e = calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)];
    e.DesignType = choice.DesignType;
    e.LineOfSightHeight = choice.LineOfSightHeight;
    e.AbsorptionType = choice.AbsorptionType;
}

QString FacadeShapeCellText(const TFacadeShapeChoice& choice) {
    return QString::fromStdString(FormatInt(-choice.Level));
}

bool ChangesBandwidth(const TOutdoorIndoorCalculator& calc, const TOutdoorSettingsChoice& choice) {
    return choice.Bandwidth != calc.Model.Bandwidth;
}

void ApplyOutdoorSettings(TOutdoorIndoorCalculator& calc, const TOutdoorSettingsChoice& choice,
                          bool bandwidthChangeConfirmed) {
    if (ChangesBandwidth(calc, choice) && bandwidthChangeConfirmed) {
        calc.Initialise();
        calc.Model.Bandwidth = choice.Bandwidth;
    }
    if (choice.Standard) calc.Model.Standard = *choice.Standard;
}

} // namespace sorvo
