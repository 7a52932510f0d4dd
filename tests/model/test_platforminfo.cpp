// What the program asks of the operating system about its user.
#include "platforminfo.h"

#include <gtest/gtest.h>

TEST(PlatformInfo, TheUserHasALogonName) {
    EXPECT_FALSE(sorvo::GetWindowsUserName().empty());
}

#if defined(__linux__) && defined(__GLIBC__)

#include <malloc.h>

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
// below the first whole large page). The child is a new run of this executable, not a fork:
// a fork would inherit the heap that the tests before it left.
TEST(PlatformInfo, TheStartsHeapIsMarkedForLargePages) {
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no large pages to ask for";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator takes no advice";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            sorvo::UseLargePagesForTheStart();
            void* picture = std::malloc(std::size_t{4} << 20);
            std::exit(picture && MarkedForLargePages(static_cast<char*>(picture) + (3 << 20)) ? 0
                                                                                              : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Once the first result is shown the allocator's own settings are back, whatever the start
// did: a large block is mapped apart and given back to the system when freed, the heap keeps
// no free top beyond the allocator's own margin, and what the heap gives out is no longer in a
// part marked for large pages.
TEST(PlatformInfo, NoHeapSettingOfTheStartOutlivesIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps its own heap";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            sorvo::EndTheStartsHeapSettings(sorvo::UseLargePagesForTheStart());
            constexpr std::size_t kBlock = std::size_t{20} << 20;
            const std::size_t mappedBefore = mallinfo2().hblkhd;
            void* block = std::malloc(kBlock);
            const bool mappedApart = block && mallinfo2().hblkhd >= mappedBefore + kBlock;
            std::free(block);
            const bool givenBack = mallinfo2().hblkhd <= mappedBefore;
            const bool topTrimmed = mallinfo2().keepcost < (std::size_t{1} << 20);
            void* small = std::malloc(std::size_t{64} << 10);
            const bool smallPages = small && !MarkedForLargePages(small);
            std::exit(mappedApart && givenBack && topTrimmed && smallPages ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

#endif
