// sorvo-tscheck FILE.ts...: the translations' blanks and placeholders (tscheckrules.h).
// Prints each fault and exits with 1 when there is one.
#include "tscheckrules.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    int faults = 0;
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& path : files) {
        sorvo::TTsFile file;
        QString error;
        if (!sorvo::ReadTsFile(path, file, error)) {
            err << error << '\n';
            ++faults;
            continue;
        }
        for (const QString& f : sorvo::CheckTranslationBlanks(file)) {
            err << path << ": " << f << '\n';
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
