#include "helpcollection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sorvo {

namespace {

// The search index's folder beside a collection "name.qhc": ".name".
QString IndexFolder(const QString& folder, const QString& collectionName) {
    return folder + QStringLiteral("/.") + QFileInfo(collectionName).completeBaseName();
}

bool SameFile(const QFileInfo& source, const QFileInfo& copy) {
    return copy.isFile() && copy.size() == source.size() &&
           copy.lastModified() == source.lastModified();
}

// Copies through a temporary file, so a copy that fails leaves the previous one whole; the
// copy takes the source's time, by which the next start knows it is current. Gives why it
// failed, or nothing.
QString CopyFile(const QFileInfo& source, const QString& target) {
    QFile in(source.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != source.size() ||
        !out.commit())
        return QCoreApplication::translate("THelp", "it could not be copied to %1 (%2)")
            .arg(QDir::toNativeSeparators(target), out.errorString());
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    return {};
}

} // namespace

QStringList HelpCollectionCandidates(const QString& programFolder, const QString& helpFileEnv) {
    if (!helpFileEnv.isEmpty()) return {helpFileEnv};
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(QString::fromLatin1(kHelpCollectionName))),
            QDir::cleanPath(program.filePath(QStringLiteral("../help/") +
                                             QString::fromLatin1(kHelpCollectionName)))};
}

std::optional<QString> FindHelpCollection(const QStringList& candidates) {
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile()) return c;
    return std::nullopt;
}

QString HelpWorkFolder(const QString& userAppDataFolder, const QString& programSubfolder) {
    return userAppDataFolder + programSubfolder + QStringLiteral("/Help");
}

THelpCopy CopyHelpFiles(const QStringList& files, const QString& folder,
                        const QString& collectionName) {
    THelpCopy result;
    bool copied = false;
    for (const QString& f : files) {
        const QFileInfo source(f);
        const QString target = folder + QLatin1Char('/') + source.fileName();
        if (!SameFile(source, QFileInfo(target))) {
            result.Reason =
                QDir().mkpath(folder)
                    ? CopyFile(source, target)
                    : QCoreApplication::translate("THelp", "the folder %1 could not be made")
                          .arg(QDir::toNativeSeparators(folder));
            if (!result.Reason.isEmpty()) {
                result.FailedFile = f;
                return result;
            }
            copied = true;
        }
        result.Files << target;
    }
    // The index describes the pages it was made from: a new copy is indexed again.
    if (copied) QDir(IndexFolder(folder, collectionName)).removeRecursively();
    return result;
}

QString HelpNotFoundMessage(const QStringList& candidates) {
    QStringList names;
    for (const QString& c : candidates) names << QDir::toNativeSeparators(c);
    return QCoreApplication::translate("THelp", "The help file was not found:\n%1\n\nSorvo goes "
                                                "on without its help.")
        .arg(names.join(QLatin1Char('\n')));
}

QString HelpDamagedMessage(const QString& file, const QString& reason) {
    return QCoreApplication::translate("THelp", "The help file %1 cannot be used: %2\n\nSorvo goes "
                                                "on without its help.")
        .arg(QDir::toNativeSeparators(file), reason);
}

} // namespace sorvo
