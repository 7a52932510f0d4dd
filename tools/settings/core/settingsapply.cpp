#include "settingsapply.h"

#include "settingsitems.h"
#include "settingsstorage.h"

namespace sorvo {

void ApplySettings(const TSettingsValues& values, TSettingsTargets t, QSettings& settings,
                   const TSettingsHooks& hooks) {
    const std::uint8_t unitsBefore = t.App.UnitsOfMeasurement;
    DistributeSettings(values, t.App, t.Project, t.Audio);
    WriteAppliedSettings(settings, values);

    const bool unitsChanged = values.UnitsOfMeasurement != unitsBefore &&
                              (values.UnitsOfMeasurement == 0 || values.UnitsOfMeasurement == 1);
    if (unitsChanged) {
        if (hooks.ChangeUnits) {
            hooks.ChangeUnits(values.UnitsOfMeasurement);
        } else {
            t.App.UnitsOfMeasurement = values.UnitsOfMeasurement;
            t.App.Units = SetUnitSystem(values.UnitsOfMeasurement, t.App.Units);
        }
    }
    if (hooks.ChangeLanguage) hooks.ChangeLanguage(t.App.LanguageIndex);

    // The rain area at once, so that what shows before the next rain calculation is the
    // area chosen (each rain calculation sets it again from the choice).
    const TPartitionRecord& d = t.Project.PartitionDimensions;
    const TRainParameters& rain = t.Project.RainParameters;
    t.Engine.FloorRoof.ISORainState.RainArea =
        RainAreaOfKind(rain.RainAreaKind, rain.RainArea, d.FloorLength * d.FloorWidth);

    if (hooks.Calculate) hooks.Calculate();
    if (unitsChanged && hooks.CompositeUnitsChanged)
        hooks.CompositeUnitsChanged(unitsBefore, values.UnitsOfMeasurement);
    if (hooks.CompositeCalculate) hooks.CompositeCalculate();
}

} // namespace sorvo
