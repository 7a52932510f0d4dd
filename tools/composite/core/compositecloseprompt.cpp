/*
 * Stores whether the close prompt is shown, as one Boolean setting, and reads it back from either
 * a native Boolean or a word.
 */
#include "compositecloseprompt.h"

#include "settingskeys.h"

#include <QVariant>

namespace sorvo {

namespace {

QString Key() {
    return QString::fromLatin1(keys::ShowMessageCompositeTLCloseForm);
}

} // namespace

bool ReadShowCompositeCloseForm(QSettings& settings) {
    if (settings.contains(Key())) {
        const QVariant v = settings.value(Key());
        if (v.typeId() == QMetaType::Bool) return v.toBool();
        // The text formats hold Booleans as words.
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true")) return true;
        if (s == QLatin1String("false")) return false;
    }
    // A missing or unreadable value becomes true and is written back, so reading can change the
    // settings.
    settings.setValue(Key(), true);
    return true;
}

void WriteShowCompositeCloseForm(QSettings& settings, bool show) {
    settings.setValue(Key(), show);
}

} // namespace sorvo
