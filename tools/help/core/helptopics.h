// Where the help opens for each window: the one table of window (and widget) to topic, the
// help contexts some windows carry, and the URL of a topic in the help collection.
//
// A topic is a page of the guide, optionally with an anchor: "dialog-joist.html",
// "settings.html#units". The pages live in the collection's "pages" folder.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <span>
#include <vector>

namespace sorvo {

// The help collection's namespace and virtual folder (the guide's help project sets them).
inline constexpr const char* kHelpNamespace = "fernholdvale.sorvo.70";
inline constexpr const char* kHelpVirtualFolder = "doc";
// The contents page: the Help menu opens it.
inline constexpr const char* kHelpContentsTopic = "index.html";

// The URL of a topic in the collection: qthelp://<namespace>/doc/pages/<topic>.
QUrl HelpTopicUrl(const QString& topic);
// The topic of a URL of the collection's pages ("settings.html#units"); none for a URL
// outside them.
std::optional<QString> HelpTopicOfUrl(const QUrl& url);

// The help contexts the windows carry (About 1, Contact 2, Material Properties 125, ...):
// none for a number no window carries.
std::optional<QString> HelpContextTopic(int context);

// One line of the table: the window (its object name) and, optionally, a widget inside it
// whose topic is narrower than the window's. The topic is given directly, or by a help
// context; in the main window, kPartitionTopic stands for the page of the partition shown.
struct THelpTarget {
    const char* Window;
    const char* Widget; // "" for the window itself
    const char* Topic;  // nullptr: the topic of Context
    int Context = 0;
};
inline constexpr const char* kPartitionTopic = "";

std::span<const THelpTarget> HelpTargets();

// The topic of a line; `partitionType` (PtWall .. PtFacingOnly) chooses the partition's page.
QString HelpTargetTopic(const THelpTarget& target, int partitionType);

// The page of the partition shown in the main window (wall.html, floor.html, ...).
QString PartitionHelpTopic(int partitionType);

// Where the keyboard focus is, as object names: for each window from the focused one out to
// its owners, the widgets from the focused one out to the window.
struct THelpFocusWindow {
    QString Window;
    QStringList Widgets;
};
using THelpFocus = std::vector<THelpFocusWindow>;

// The topic F1 opens: the narrowest widget of the table around the focus, else the window's
// own line, else the same for the window that owns it; the contents when nothing matches.
QString HelpTopicForFocus(const THelpFocus& focus, int partitionType);

// The topic of a window's Help button: the window's own line (the contents when it has none).
QString WindowHelpTopic(const QString& window, int partitionType);

} // namespace sorvo
