/*
 * Translates stored values into radio items and back, converts rain areas between square metres
 * and the user's unit, and picks the listening groups to show. An item of -1 means that nothing is
 * selected, so callers check for it before converting back.
 */
#include "settingsitems.h"

#include "calcoutput.h"
#include "floorstate.h"
#include "numtext.h"
#include "units.h"

namespace sorvo {

int RainOutputItem(int rainOutPut) {
    switch (rainOutPut) {
    case 2:
        return 0;
    case 0:
        return 1;
    case 3:
        return 2;
    default:
        return -1;
    }
}

// An item out of range gives 0, the same value as item 1, so -1 must not be passed in to keep an
// old value.
std::uint8_t RainOutputOfItem(int item) {
    static constexpr std::uint8_t kOutputs[] = {2, 0, 3};
    return item >= 0 && item < 3 ? kOutputs[item] : 0;
}

int NoiseCriteriaItem(int noiseCriteria) {
    return noiseCriteria >= 4 && noiseCriteria <= 7 ? noiseCriteria - 4 : -1;
}

// Criterion 6 is item 2 and comes back as 6; an item out of range falls back to 4.
std::uint8_t NoiseCriteriaOfItem(int item) {
    return static_cast<std::uint8_t>(item >= 0 && item < 4 ? item + 4 : 4);
}

int ItemInRange(int value, int count) {
    return value >= 0 && value < count ? value : -1;
}

double RainAreaOfKind(int kind, double customArea, double roofArea) {
    if (kind == 0) return kLaboratoryRainArea;
    if (kind == 1) return roofArea;
    return customArea;
}

QString RainAreaText(double squareMetres, const TUnitSystem& units, char sep) {
    // The factor applies to a length, so an area takes its square: a factor of 2 would show 10 m2
    // as 40.
    const double f = units.MetreFactor * units.MetreFactor;
    return QString::fromStdString(FormatGeneral(squareMetres * f, 15, sep));
}

double RainAreaFromText(const QString& text, const TUnitSystem& units, char sep) {
    const double f = units.MetreFactor * units.MetreFactor;
    return ParseFloat(text.toStdString(), sep) / f;
}

TListeningGroups ListeningGroupsFor(int constructionKind, const TListeningGroups& shown) {
    switch (constructionKind) {
    case KindSinglePanel:
    case KindDoubleWall:
        return {true, false};
    case KindSingleFloor:
    case KindSingleRoof:
        return {false, true};
    default:
        return shown;
    }
}

} // namespace sorvo
