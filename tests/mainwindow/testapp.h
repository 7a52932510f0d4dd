// One QApplication for all the window tests of this executable (offscreen in CTest).
#pragma once

#include <QApplication>

namespace sorvo::testing {

inline void TestApp() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "sorvo_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // never destroyed: tests end with the process
}

} // namespace sorvo::testing
