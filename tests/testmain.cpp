// The main of every test executable: runs the tests, then ends the process without the
// destructors of static objects. The window tests keep one application object for the whole
// run, and Qt's audio back end closes its sound-server connection from a static destructor
// that can race the server's own thread and abort the process after every test has passed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::fflush(nullptr);
    std::_Exit(result);
}
