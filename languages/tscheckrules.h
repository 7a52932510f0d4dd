// Checks of a translation file (.ts) that lrelease does not make: a translation keeps the
// blanks that begin and end its English text (texts are joined to others: "Thickness " before
// a unit, " list" after a name) and every placeholder (%1, %2, ...) of it.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace sorvo {

struct TTsMessage {
    QString Context;
    QString Source;
    QString Comment; // the disambiguation
    QString Translation;
    bool Unfinished = false;
    bool Gone = false; // vanished or obsolete
};

struct TTsFile {
    QString Language; // "fr", "zh_TW", ...
    std::vector<TTsMessage> Messages;
};

// Reads a .ts file; an error names the file and what was wrong.
bool ReadTsFile(const QString& path, TTsFile& file, QString& error);

// The faults of the translations that are there, one line each ("context | source: what").
QStringList CheckTranslationBlanks(const TTsFile& file);
// The messages without a finished translation.
QStringList UnfinishedTranslations(const TTsFile& file);

} // namespace sorvo
