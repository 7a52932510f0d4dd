// The folder where tests leave what they render to be looked at: build/test-artefacts/.
#pragma once

#include <QString>

namespace sorvo::testing {

// The artefact folder, or a folder inside it, made if it is missing.
QString ArtefactDir(const QString& sub = QString());

} // namespace sorvo::testing
