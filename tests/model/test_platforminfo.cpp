// What the program asks of the operating system about its user.
#include "platforminfo.h"

#include <gtest/gtest.h>

TEST(PlatformInfo, TheUserHasALogonName) {
    EXPECT_FALSE(sorvo::GetWindowsUserName().empty());
}

#if defined(__linux__) && defined(__GLIBC__)

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Whether the address lies in a mapping that the system has marked for large pages.
bool MarkedForLargePages(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-') {
            inside = at >= from && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.find(" hg") != std::string::npos;
        }
    }
    return false;
}

} // namespace

// In a fresh process, as at the program's start: a block of the size of the window's picture
// comes from the heap, in the part that is marked for large pages (its first 2 MB may lie
// below the first whole large page).
TEST(PlatformInfo, TheStartsHeapIsMarkedForLargePages) {
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no large pages to ask for";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator takes no advice";
#endif
    EXPECT_EXIT(
        {
            sorvo::UseLargePagesForTheStart();
            void* picture = std::malloc(std::size_t{4} << 20);
            std::exit(picture && MarkedForLargePages(static_cast<char*>(picture) + (3 << 20)) ? 0
                                                                                              : 1);
        },
        testing::ExitedWithCode(0), "");
}

#endif
