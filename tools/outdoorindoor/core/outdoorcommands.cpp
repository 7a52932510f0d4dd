/*
 * Brings the main window's result and two dialogs' choices into the calculator's model. Taking the
 * result checks each band on a copy of the current element's R and stores the copy only at the
 * end, while the dialog choices are written straight in. The element meant is the one
 * calc.CurrentElement points at, so that must be a valid index into Facade.
 */
#include "outdoorcommands.h"

#include "numtext.h"
#include "outdoorindoorfile.h"
#include "ranges.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

// Construction kinds 7..9 are floors (impact level), 10..12 roofs (rain level).
constexpr int kFirstFloorKind = 7;
// Tested before kFirstFloorKind, since roofs pass the floor test too: kind 11 must be named a
// roof, kind 8 a floor.
constexpr int kFirstRoofKind = 10;

} // namespace

std::optional<QString> TakeMainResultAsR(TOutdoorIndoorCalculator& calc, const TMainResult& main,
                                         char sep) {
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
    // Starts from the element's present R, so slots outside the band window keep their values; a
    // refusal on the way drops only this copy.
    spectrum r = calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)].R;
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b) {
        const auto k = static_cast<size_t>(b);
        const double v = calc.Model.Bandwidth == BandwidthThirdOctave ? main.ResultSpectrum[k]
                                                                      : main.ResultOctaves[k];
        // As the file keeps it; and only what the file takes back: a loss, within its range.
        r[k] = KeptBandValue(v);
        // The rounded value is tested because it is the one stored; the message quotes the
        // unrounded one. Negatives have a test of their own, so the text's lower limit is a fixed
        // 0.
        if (!InRange(TQuantity::TransmissionLoss, r[k]) || r[k] < 0)
            return QCoreApplication::translate(
                       "TFmIndoorOutDoorCalc",
                       "The main result is not taken: at %1 Hz its sound reduction index of %2 "
                       "dB is outside %3 to %4 dB.")
                .arg(QString::fromStdString(
                         FormatGeneral(SlotCentre(calc.Model.Bandwidth, b), 5, sep)),
                     QString::fromStdString(FormatGeneral(v, 6, sep)), QStringLiteral("0"),
                     QString::fromStdString(
                         FormatGeneral(RangeOf(TQuantity::TransmissionLoss).Max, 15, sep)));
    }
    calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)].R = r;
    return std::nullopt;
}

// Stores only the three selections behind the look-up. The level itself goes into the row's cells
// as text, by FacadeShapeCellText.
void ApplyFacadeShapeChoice(TOutdoorIndoorCalculator& calc, const TFacadeShapeChoice& choice) {
    TFacadeElement& e = calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)];
    e.DesignType = choice.DesignType;
    e.LineOfSightHeight = choice.LineOfSightHeight;
    e.AbsorptionType = choice.AbsorptionType;
}

// A level of 3 gives "-3" and a level of -2 gives "2"; ApplyFormInput negates the cell again, so
// the model gets the table's sign.
QString FacadeShapeCellText(const TFacadeShapeChoice& choice) {
    return QString::fromStdString(FormatInt(-choice.Level));
}

bool ChangesBandwidth(const TOutdoorIndoorCalculator& calc, const TOutdoorSettingsChoice& choice) {
    return choice.Bandwidth != calc.Model.Bandwidth;
}

void ApplyOutdoorSettings(TOutdoorIndoorCalculator& calc, const TOutdoorSettingsChoice& choice,
                          bool bandwidthChangeConfirmed) {
    if (ChangesBandwidth(calc, choice) && bandwidthChangeConfirmed) {
        // Initialise runs first so that it cannot overwrite the new bandwidth. Unconfirmed, the
        // calculation and its bandwidth stay, but a picked standard is still applied below.
        calc.Initialise();
        calc.Model.Bandwidth = choice.Bandwidth;
    }
    if (choice.Standard) calc.Model.Standard = *choice.Standard;
}

} // namespace sorvo
