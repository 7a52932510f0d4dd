// What the program asks of the operating system about where the user is: the user's default
// locale and geographical location, both in the Windows numbering (locale identifiers such as
// 1033 for English (United States), geographical-location identifiers such as 244 for the
// United States). The region tables (regions.h) are written in that numbering; on other
// systems the locale's language and territory are mapped onto it here.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <string>

class QObject;

namespace sorvo {

class TPlatformInfo {
public:
    virtual ~TPlatformInfo() = default;
    // The locale identifier of the user's default locale; 0 when it has none we know.
    virtual int LocaleIdentifier() const = 0;
    // The geographical-location identifier as the system stores it (decimal text); empty
    // when the system has none. The text is read by the region detection, which treats a
    // text that is not a number as "no location".
    virtual QString GeoNation() const = 0;
};

// The running system. Elsewhere than on Windows both answers come from `locale`
// (by default the system locale): the identifier from its language and territory, the
// location from its territory.
class TSystemPlatformInfo : public TPlatformInfo {
public:
    explicit TSystemPlatformInfo(QLocale locale = QLocale::system());
    int LocaleIdentifier() const override;
    QString GeoNation() const override;

private:
    QLocale locale_;
};

// The Windows locale identifier of a language in a territory; 0 when not mapped. Only the
// locales the region tables know are mapped.
int LocaleIdentifierOf(QLocale::Language language, QLocale::Territory territory);
// The Windows geographical-location identifier of a territory; 0 when not mapped.
int GeoNationOf(QLocale::Territory territory);

// The name the program takes for a user whose logon name it cannot find (a new project's
// initials); a report shows it in the user's language.
inline constexpr const char* kUnknownUserName = "Unknown";

// The user's logon name, or kUnknownUserName.
std::string GetWindowsUserName();

// Where the system asks a program to end (a session's logout, Ctrl+C in a terminal), runs
// `quit` on the event loop of `owner`'s thread, never from inside the system's handler. A
// system whose programs end through their windows' own close events needs nothing.
void QuitOnTerminationRequest(QObject* owner, std::function<void()> quit);

} // namespace sorvo
