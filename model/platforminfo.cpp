#include "platforminfo.h"

#include "numtext.h"

#include <array>
#include <utility>

#include <QObject>

#include <cstdlib>

#ifdef _WIN32
#include "settingskeys.h"

#include <windows.h>
#else
#include <QSocketNotifier>

#include <csignal>
#include <cstdint>
#include <malloc.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace sorvo {

namespace {

struct TLocaleId {
    QLocale::Language Language;
    QLocale::Territory Territory;
    int Identifier;
};

// The Windows identifiers of the locales the region tables know.
constexpr std::array<TLocaleId, 17> LocaleIds = {{
    {QLocale::German, QLocale::Germany, 1031},
    {QLocale::English, QLocale::UnitedStates, 1033},
    {QLocale::French, QLocale::France, 1036},
    {QLocale::Italian, QLocale::Italy, 1040},
    {QLocale::Korean, QLocale::SouthKorea, 1042},
    {QLocale::Dutch, QLocale::Netherlands, 1043},
    {QLocale::Polish, QLocale::Poland, 1045},
    {QLocale::Swedish, QLocale::Sweden, 1053},
    {QLocale::English, QLocale::UnitedKingdom, 2057},
    {QLocale::French, QLocale::Belgium, 2060},
    {QLocale::Dutch, QLocale::Belgium, 2067},
    {QLocale::English, QLocale::Australia, 3081},
    {QLocale::Spanish, QLocale::Spain, 3082},
    {QLocale::English, QLocale::NewZealand, 5129},
    {QLocale::Spanish, QLocale::Chile, 13322},
    {QLocale::English, QLocale::HongKong, 15369},
    {QLocale::English, QLocale::India, 16393},
}};

struct TGeoId {
    QLocale::Territory Territory;
    int Nation;
};

// The Windows geographical-location identifiers of the territories the region tables know.
constexpr std::array<TGeoId, 17> GeoIds = {{
    {QLocale::Australia, 12},
    {QLocale::Belgium, 21},
    {QLocale::China, 45},
    {QLocale::Chile, 46},
    {QLocale::France, 84},
    {QLocale::Germany, 94},
    {QLocale::HongKong, 104},
    {QLocale::India, 113},
    {QLocale::Italy, 118},
    {QLocale::SouthKorea, 134},
    {QLocale::Netherlands, 176},
    {QLocale::NewZealand, 183},
    {QLocale::Poland, 191},
    {QLocale::Spain, 217},
    {QLocale::Sweden, 221},
    {QLocale::UnitedKingdom, 242},
    {QLocale::UnitedStates, 244},
}};

} // namespace

int LocaleIdentifierOf(QLocale::Language language, QLocale::Territory territory) {
    for (const TLocaleId& l : LocaleIds) {
        if (l.Language == language && l.Territory == territory) return l.Identifier;
    }
    return 0;
}

int GeoNationOf(QLocale::Territory territory) {
    for (const TGeoId& g : GeoIds) {
        if (g.Territory == territory) return g.Nation;
    }
    return 0;
}

TSystemPlatformInfo::TSystemPlatformInfo(QLocale locale) : locale_(std::move(locale)) {}

#ifdef _WIN32

int TSystemPlatformInfo::LocaleIdentifier() const {
    return static_cast<int>(GetUserDefaultLCID());
}

QString TSystemPlatformInfo::GeoNation() const {
    return ReadSystemGeoNation();
}

#else

int TSystemPlatformInfo::LocaleIdentifier() const {
    return LocaleIdentifierOf(locale_.language(), locale_.territory());
}

QString TSystemPlatformInfo::GeoNation() const {
    const int nation = GeoNationOf(locale_.territory());
    if (nation == 0) return {};
    return QString::fromStdString(FormatInt(nation));
}

#endif

#ifdef _WIN32

std::string GetWindowsUserName() {
    const QString user = qEnvironmentVariable("USERNAME");
    return user.isEmpty() ? std::string(kUnknownUserName) : user.toStdString();
}

void QuitOnTerminationRequest(QObject*, std::function<void()>) {}

TStartHeap UseLargePagesForTheStart() {
    return {};
}

void EndTheStartsHeapSettings(const TStartHeap&) {}

#else

std::string GetWindowsUserName() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    if (const char* u = std::getenv("USER"); u && *u) return u;
    return kUnknownUserName;
}

namespace {

int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(gSignalPipe[0], &c, 1);
}

} // namespace

void QuitOnTerminationRequest(QObject* owner, std::function<void()> quit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [quit = std::move(quit)] {
        char c;
        [[maybe_unused]] auto n = ::read(gSignalPipe[1], &c, 1);
        quit();
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// The size of the large pages that the start's heap asks for.
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
#endif

// The start fills about ten megabytes of fresh heap (the widgets, the library, the window's
// picture), and each first touch of a 4 KB page costs the system a fault, which on a virtual
// machine is a good part of the start's time. So the heap is grown here, once, by a block whose
// whole 2 MB pages are marked for large pages and which is then given back to the heap: what the
// start allocates next fills 2 MB pages with one fault each. Blocks up to the largest the
// allocator allows come from the heap too (the window's picture among them), and the heap is not
// trimmed below that block. Where the system gives no large pages on request the mark is ignored.
// The two thresholds hold only until EndTheStartsHeapSettings.
TStartHeap UseLargePagesForTheStart() {
    TStartHeap heap;
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr int kLargestHeapBlock = 32 << 20; // the most M_MMAP_THRESHOLD takes
    constexpr std::size_t kBlock = std::size_t{30} << 20;
    if (mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) != 1) return heap;
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock); // as the allocator's own rule would set it
    heap.Changed = true;
    void* block = std::malloc(kBlock);
    if (!block) return heap;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = (start + kBlock) & ~(kLargePage - 1);
    if (to > from && madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0) {
        heap.MarkedFrom = from;
        heap.MarkedTo = to;
    }
    std::free(block);
#endif
    return heap;
}

// The allocator's own starting values (glibc's DEFAULT_MMAP_THRESHOLD_MIN and
// DEFAULT_TRIM_THRESHOLD): a large block is mapped apart and given back when freed, and free
// memory at the heap's top goes back to the system. The marked part of the heap takes small
// pages again from here on, and the trim gives back the free pages inside the heap too, so
// what the start used and freed no longer counts as in use.
//
// A large page is resident whole, so the 4 KB pages of it that nothing ever wrote count as
// in use too: blocks that a library reserves and never fills (the chart views each keep about
// 48 KB that way) would cost more with the step than without it. So each large page left in
// the range is split into small ones. Advice on part of a large page splits it, and "cold"
// is the advice that does nothing else (it only makes that 4 KB page the first to go under
// memory pressure); a Linux from 6.12 on maps each small page that holds only zeros to the
// system's shared zero page as it splits, with the page unmapped meanwhile, so nothing written
// in parallel is lost. An older system still splits them and gives nothing back.
void EndTheStartsHeapSettings(const TStartHeap& heap) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (!heap.Changed) return;
    constexpr int kDefaultThreshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
    mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
    // Parts of the range may no longer be mapped: the advice still reaches the mapped parts,
    // and a part given back to the system takes none.
    if (heap.MarkedTo > heap.MarkedFrom) {
        madvise(reinterpret_cast<void*>(heap.MarkedFrom), heap.MarkedTo - heap.MarkedFrom,
                MADV_NOHUGEPAGE);
#ifdef MADV_COLD
        const auto smallPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        for (std::uintptr_t page = heap.MarkedFrom; page < heap.MarkedTo; page += kLargePage)
            madvise(reinterpret_cast<void*>(page), smallPage, MADV_COLD);
#endif
    }
    malloc_trim(0);
#else
    (void)heap;
#endif
}

#endif

} // namespace sorvo
