// What the program asks of the operating system about its user.
#include "platforminfo.h"

#include <gtest/gtest.h>

TEST(PlatformInfo, TheUserHasALogonName) {
    EXPECT_FALSE(sorvo::GetWindowsUserName().empty());
}
