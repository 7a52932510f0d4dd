// Sorvo: predicts the sound insulation of building elements from their construction.
#include "mainwindow.h"
#include "programwindows.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGTERM and SIGINT close the program as the window's close box does (session logout,
// Ctrl+C in a terminal): through the event loop, never from inside the signal handler.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(gSignalPipe[0], &c, 1);
}

void InstallQuitOnSignal(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] auto n = ::read(gSignalPipe[1], &c, 1);
        app.closeAllWindows();
        app.quit();
    });
    struct sigaction sa{};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QApplication::setApplicationName(QStringLiteral("Sorvo70"));
    InstallQuitOnSignal(app);
    sorvo::TProgramParts parts;
    sorvo::TForm1 window;
    window.SetOpeners(sorvo::MakeWindowOpeners(window, parts));
    window.show();
    return app.exec();
}
