/*
 * Joins an optional subfolder to the compiled-in build folder and creates any missing parents.
 */
#include "artefacts.h"

#include <QDir>

namespace sorvo::testing {

QString ArtefactDir(const QString& sub) {
    QString dir = QStringLiteral(SORVO_BINARY_DIR "/test-artefacts");
    if (!sub.isEmpty()) dir += QLatin1Char('/') + sub;
    QDir().mkpath(dir);
    return dir;
}

} // namespace sorvo::testing
