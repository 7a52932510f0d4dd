// What the program asks of the operating system about its user.
#include "platforminfo.h"

#include <gtest/gtest.h>

TEST(PlatformInfo, TheUserHasALogonName) {
    EXPECT_FALSE(sorvo::GetWindowsUserName().empty());
}

#if defined(__linux__) && defined(__GLIBC__)

#include <fcntl.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

// How many of the pages in [from, to) the process holds as its own: present, and not a page it
// shares (as every never-written page shares the system's zero page).
long OwnPages(const char* from, const char* to) {
    const long size = sysconf(_SC_PAGESIZE);
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY);
    if (pagemap < 0) return -1;
    long own = 0;
    for (auto at = reinterpret_cast<std::uintptr_t>(from);
         at < reinterpret_cast<std::uintptr_t>(to); at += static_cast<std::uintptr_t>(size)) {
        std::uint64_t entry = 0;
        const off_t where = static_cast<off_t>(at / static_cast<std::uintptr_t>(size) * 8);
        if (::pread(pagemap, &entry, sizeof entry, where) != sizeof entry) {
            own = -1;
            break;
        }
        const bool present = (entry >> 63) & 1;
        const bool exclusive = (entry >> 56) & 1;
        if (present && exclusive) ++own;
    }
    ::close(pagemap);
    return own;
}

// Whether the system's release is at least major.minor.
bool SystemAtLeast(int major, int minor) {
    utsname name{};
    if (uname(&name) != 0) return false;
    int a = 0, b = 0;
    if (std::sscanf(name.release, "%d.%d", &a, &b) != 2) return false;
    return a > major || (a == major && b >= minor);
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

// A block that the start reserves and never fills, as a library keeps one for a list it may
// grow: while the start lasts, one write to its first page brings the whole large page around
// it in, so its never-written pages are held as well. Once the start ends they are held no
// longer, and what was written stays as it was. A system that gives no large page leaves
// them out from the first; one older than 6.12 splits large pages without giving back their
// never-written parts.
TEST(PlatformInfo, PagesTheStartReservedAndNeverWroteAreNotKeptOnceItEnds) {
    if (!SystemAtLeast(6, 12)) GTEST_SKIP() << "this system keeps them in the small pages too";
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator takes no advice";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const sorvo::TStartHeap heap = sorvo::UseLargePagesForTheStart();
            const long page = sysconf(_SC_PAGESIZE);
            // What the start made before it: past the first large page of the marked part.
            void* before = std::malloc(std::size_t{3} << 20);
            constexpr std::size_t kReserve = std::size_t{1} << 20;
            auto* reserve = static_cast<char*>(std::malloc(kReserve));
            if (!before || !reserve) std::exit(3);
            reserve[0] = 1;
            const char* unwritten = reserve + page;
            const char* end = reserve + kReserve;
            const long heldDuringTheStart = OwnPages(unwritten, end);
            sorvo::EndTheStartsHeapSettings(heap);
            const long heldAfter = OwnPages(unwritten, end);
            const bool writtenKept = reserve[0] == 1 && OwnPages(reserve, reserve + 1) == 1;
            std::fprintf(stderr, "never-written pages held: %ld during the start, %ld after\n",
                         heldDuringTheStart, heldAfter);
            std::exit(heldAfter == 0 && writtenKept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

#endif
