// Sorvo: predicts the sound insulation of building elements from their construction.
#include "mainwindow.h"
#include "platforminfo.h"
#include "programwindows.h"
#include "settingsstore.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QApplication::setApplicationName(QStringLiteral("Sorvo70"));
    // Before anything opens the settings: a pipe or device named as them would hang the start.
    if (const QString problem = sorvo::SettingsFileProblem(); !problem.isEmpty()) {
        const QString text =
            QCoreApplication::translate("Startup", "Sorvo cannot start: its settings cannot be "
                                                   "read.\n\n%1\n\nNothing was read from "
                                                   "this file or written to it.")
                .arg(problem);
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Sorvo"), text, QMessageBox::Ok);
        sorvo::QuitOnTerminationRequest(&box, [&box] { box.reject(); });
        box.exec();
        return 1;
    }
    // Ending the session or Ctrl+C closes the program as the window's close box does.
    sorvo::QuitOnTerminationRequest(&app, [&app] {
        app.closeAllWindows();
        app.quit();
    });
    sorvo::TProgramParts parts;
    sorvo::TForm1 window;
    window.SetOpeners(sorvo::MakeWindowOpeners(window, parts));
    window.show();
    return app.exec();
}
