/*
 * Makes one help object for the main window and wires it to the openers, which hold it as a plain
 * pointer and so must not be called once that window is gone.
 */
#include "helpopeners.h"

#include "helpcollection.h"
#include "mainwindow.h"
#include "programhelp.h"

#include <QApplication>

namespace sorvo {

TProgramHelp& AddHelpOpeners(TForm1& window, TWindowOpeners& openers) {
    const TSession& session = window.Session();
    const QStringList candidates = HelpCollectionCandidates(
        QCoreApplication::applicationDirPath(), QString::fromLocal8Bit(qgetenv(kHelpFileEnv)));
    const QString work =
        HelpWorkFolder(session.Files.UserAppDataFolder, session.Files.ProgramSubfolder);
    auto* help = new TProgramHelp(candidates, work, session.Store, &window);
    // Read at each call, so help follows the partition type the page has then.
    help->PartitionType = [&window] { return int{window.Document().Page().PartitionType}; };
    help->CatchHelpKey(*QCoreApplication::instance());
    openers.ShowHelpContents = [help] { help->ShowContents(); };
    // This `window` hides the outer one: it is the widget asking for help.
    openers.ShowHelp = [help](QWidget* window) { help->ShowWindowHelp(window); };
    return *help;
}

} // namespace sorvo
