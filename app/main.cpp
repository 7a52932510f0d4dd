// Sorvo: predicts the sound insulation of building elements from their construction.
#include "mainwindow.h"
#include "platforminfo.h"
#include "programwindows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const sorvo::TStartHeap startHeap = sorvo::UseLargePagesForTheStart();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QApplication::setApplicationName(QStringLiteral("Sorvo70"));
    // Ending the session or Ctrl+C closes the program as the window's close box does.
    sorvo::QuitOnTerminationRequest(&app, [&app] {
        app.closeAllWindows();
        app.quit();
    });
    sorvo::TProgramParts parts;
    sorvo::TForm1 window;
    window.SetOpeners(sorvo::MakeWindowOpeners(window, parts));
    // The start's heap settings end with the start: the rest of the run uses the allocator's own.
    window.FirstResultShown = [startHeap] { sorvo::EndTheStartsHeapSettings(startHeap); };
    window.show();
    return app.exec();
}
