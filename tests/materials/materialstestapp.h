// One QApplication for all the window tests of this executable (offscreen in CTest).
#pragma once

#include <QApplication>

namespace sorvo::testing {

inline void MaterialsTestApp() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "sorvo_tests_materials";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // never destroyed: tests end with the process
}

} // namespace sorvo::testing

#include <QDir>
#include <QWidget>

namespace sorvo::testing {

// Saves a picture of a window under build/test-artefacts/ to be looked at.
inline void SaveArtefact(QWidget& window, const QString& name) {
    QDir().mkpath(QStringLiteral(SORVO_BINARY_DIR "/test-artefacts"));
    QCoreApplication::processEvents(); // layouts asked for by the showing
    window.grab().save(QStringLiteral(SORVO_BINARY_DIR "/test-artefacts/") + name);
}

} // namespace sorvo::testing
