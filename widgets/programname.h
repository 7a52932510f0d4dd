// The program's name as the title of its message boxes. Qt's own fallback for a box without
// a title is the application's name, which is the settings' "Sorvo70".
#pragma once

#include <QString>

namespace sorvo {

inline QString ProgramName() {
    return QStringLiteral("Sorvo");
}

} // namespace sorvo
