/*
 * Answers the locale and location questions in the Windows numbering, finds the logon name and
 * turns a termination signal into a callback. On Windows the numbers come from the system;
 * elsewhere the stored QLocale is looked up in two constant tables. Signals cross a socket pair:
 * the handler writes a byte to one end, and a notifier on the event loop of the owner's thread
 * reads it from the other end and calls quit.
 */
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
#include <pwd.h>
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
        // Both parts must match: English with India gives 16393, while English with China finds no
        // row and gives 0, although GeoNationOf knows China as 45.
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
    // An unmapped territory becomes empty text, not "0", which would read as a number.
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

#else

std::string GetWindowsUserName() {
    // The account entry comes first, so USER counts only when the entry or its name is missing or
    // empty. The entry lies in storage of the C library; returning the name copies it into a
    // string at once.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    if (const char* u = std::getenv("USER"); u && *u) return u;
    return kUnknownUserName;
}

namespace {

int gSignalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write are allowed, so quit
// and Qt calls must stay out of it.
void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(gSignalPipe[0], &c, 1);
}

} // namespace

void QuitOnTerminationRequest(QObject* owner, std::function<void()> quit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
    // As child of owner the notifier is deleted with it, and quit no longer runs.
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [quit = std::move(quit)] {
        char c;
        // Takes the byte off the socket; left there, it would keep the descriptor readable and the
        // notifier firing.
        [[maybe_unused]] auto n = ::read(gSignalPipe[1], &c, 1);
        quit();
    });
    // The handlers are installed last, so OnSignal cannot run before its descriptors exist. When
    // socketpair fails, the return above leaves the earlier signal handling in place.
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

#endif

} // namespace sorvo
