// The application object of the report windows' tests: the windows' own, offscreen unless
// the run chose a platform.
#include "reportfixtures.h"

#include <cstdlib>

namespace sorvo::testing {

void ReportApp() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApp();
}

} // namespace sorvo::testing
