// The whole of a file as the tests compare it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace sorvo::testing {

// What the file at `path` holds; nothing when it cannot be opened.
inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace sorvo::testing
