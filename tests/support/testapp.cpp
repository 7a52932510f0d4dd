/*
 * Creates the application object the widget tests share, and saves a widget's picture, judging it
 * by the file read back from disk.
 */
#include "testapp.h"

#include "artefacts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace sorvo::testing {

void TestApp() {
    if (QCoreApplication::instance() != nullptr) return;
    // QApplication keeps references to argc and argv, so they must outlive this call.
    static int argc = 1;
    static char name[] = "sorvo_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // never destroyed: the tests end with the process
}

::testing::AssertionResult SaveArtefact(QWidget& window, const QString& name,
                                        TPendingEvents pending) {
    if (pending == TPendingEvents::Process) QCoreApplication::processEvents();
    const QString path = ArtefactDir() + QLatin1Char('/') + name;
    // A picture left by an earlier run must not remain when this save fails.
    QFile::remove(path);
    if (!window.grab().save(path))
        return ::testing::AssertionFailure() << name.toStdString() << " was not saved";
    const QImage saved(path);
    if (saved.isNull())
        return ::testing::AssertionFailure() << name.toStdString() << " cannot be read back";
    // One pixel unlike the top-left one is enough to pass; a 300x200 picture of one colour is
    // scanned through all 60000 pixels and fails.
    const QRgb first = saved.pixel(0, 0);
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            if (saved.pixel(x, y) != first) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name.toStdString() << " is blank: " << saved.width()
                                         << "x" << saved.height() << " pixels of one colour";
}

} // namespace sorvo::testing
