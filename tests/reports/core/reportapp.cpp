// The application object of the report cores' tests: the page's fonts need a GUI
// application, and no window is made.
#include "reportfixtures.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace sorvo::testing {

void ReportApp() {
    if (QCoreApplication::instance() != nullptr) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "sorvo_tests_reportscore";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

} // namespace sorvo::testing
