// Where the program finds its compiled help and the working copy it reads it from.
//
// The build compiles the guide into build/help/sorvo.qhc (the collection) and sorvo.qch (the
// pages); an installation puts both beside the program. The program reads a copy of them in
// the user's data folder, because the full-text search keeps its index beside the collection
// it reads, which an installed program's folder may not allow.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sorvo {

// Environment variable naming the help collection to use instead (tests, other layouts).
inline constexpr const char* kHelpFileEnv = "SORVO_HELP_FILE";
inline constexpr const char* kHelpCollectionName = "sorvo.qhc";

// The collections the program looks for, in order: the one `helpFileEnv` names (alone, when
// set); beside the program; the build tree's help folder (the program is built into app/).
QStringList HelpCollectionCandidates(const QString& programFolder, const QString& helpFileEnv);
// The first candidate that is a file.
std::optional<QString> FindHelpCollection(const QStringList& candidates);

// The folder of the working copy: "Help" in the program's folder of the user's data.
QString HelpWorkFolder(const QString& userAppDataFolder, const QString& programSubfolder);

// Copies each of `files` into `folder` unless its copy there was made from the same file of
// the same size and time (a stamp in `folder` says what each copy was made from; the help
// writes into its copy of the collection, so the copy's own time says nothing): the first, the
// collection, as kHelpCollectionName whatever its own name, the others under their own names
// (the collection names its pages file so). A fresh copy throws away the search index, which
// the help keeps in a folder of its own inside `folder`; nothing outside `folder` is ever
// removed. Gives the path of each copy, in order, or the file that could not be copied and why.
struct THelpCopy {
    QStringList Files;
    QString FailedFile;
    QString Reason; // empty when every file was copied
};
THelpCopy CopyHelpFiles(const QStringList& files, const QString& folder);

// The folder of the search index the help keeps beside its working copy in `folder`.
QString HelpIndexFolder(const QString& folder);

// The messages of a help that cannot be shown; each names the file.
QString HelpNotFoundMessage(const QStringList& candidates);
QString HelpDamagedMessage(const QString& file, const QString& reason);

} // namespace sorvo
