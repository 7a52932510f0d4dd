#include "settingsstorage.h"

#include "settingskeys.h"

namespace sorvo {

namespace {

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

// Stored and false ("false" in the text formats).
bool StoredFalse(QSettings& settings, const char* key) {
    const QVariant v = settings.value(Key(key));
    if (v.typeId() == QMetaType::Bool) return !v.toBool();
    return v.toString().trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

} // namespace

void WriteAppliedSettings(QSettings& settings, const TSettingsValues& v) {
    settings.setValue(Key(keys::Criteria), v.Criteria);
    settings.setValue(Key(keys::UseCustomLogo), v.UseCustomLogo);
    settings.setValue(Key(keys::UnitsOfMeasurement), static_cast<int>(v.UnitsOfMeasurement));
    settings.setValue(Key(keys::Language), v.LanguageIndex);
    // The sound power into the roof comes only from a project; stored, the start would
    // ignore it and the stored type would be lost.
    if (v.RainOutPut == 0 || v.RainOutPut == 2 || v.RainOutPut == 3)
        settings.setValue(Key(keys::RainLevelType), static_cast<int>(v.RainOutPut));
    settings.sync();
}

bool RestorePromptsEnabled(QSettings& settings) {
    return StoredFalse(settings, keys::ShowMessageCompositeTLCloseForm) ||
           StoredFalse(settings, keys::ShowMessageChangeRainType);
}

void RestorePrompts(QSettings& settings) {
    settings.setValue(Key(keys::ShowMessageCompositeTLCloseForm), true);
    settings.setValue(Key(keys::ShowMessageChangeRainType), true);
    settings.sync();
}

void WriteBackgroundColour(QSettings& settings, TColour colour) {
    settings.setValue(Key(keys::BackgroundColour), static_cast<qlonglong>(colour));
    settings.sync();
}

} // namespace sorvo
