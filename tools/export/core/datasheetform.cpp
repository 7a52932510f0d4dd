/*
 * Turns the last calculated construction into preset choices and field texts for the export
 * window, with list positions taken from TypeItemsFor.
 */
#include "datasheetform.h"

#include "numtext.h"
#include "sontables.h"

namespace sorvo {

void ApplyShown(const TDatasheetShown& shown, TDatasheetChoices& choices) {
    // Sets the tick but doesn't clear it: at 250.0 or more the earlier value stays.
    if (shown.ConstructionMass < kLightElementMass) choices.LightElement = true;
    choices.Descriptor = shown.Description;
    if (const std::optional<TTypeItems> items = TypeItemsFor(shown.PartitionType)) {
        choices.TypeItem = items->Type;
        choices.SubTypeItem = items->SubType;
        return;
    }
    // The items are filled separately, so a chosen type survives while a missing sub-type becomes
    // 14, Drywall.
    const TTypeItems wall = *TypeItemsFor(PtWall);
    if (choices.TypeItem < 0) choices.TypeItem = wall.Type;
    if (choices.SubTypeItem < 0) choices.SubTypeItem = wall.SubType;
}

QString MassFieldText(double mass, char sep) {
    return QString::fromStdString(FormatFixed(mass, 5, 1, sep));
}

QString ThicknessFieldText(double metres, char sep) {
    return QString::fromStdString(FormatFixed(metres * 1000, 5, 0, sep));
}

} // namespace sorvo
