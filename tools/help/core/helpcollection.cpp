#include "helpcollection.h"

#include "fileaccess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sorvo {

namespace {

// What the working copy of `source` was made from: its path, size and time. The help writes
// into its copy of the collection, so the copy's own size and time say nothing of it.
QByteArray SourceLine(const QString& name, const QFileInfo& source) {
    return name.toUtf8() + '\t' + source.absoluteFilePath().toUtf8() + '\t' +
           QByteArray::number(source.size()) + '\t' +
           QByteArray::number(source.lastModified().toMSecsSinceEpoch()) + '\n';
}

// The file beside the copies that lists what each was made from.
QString StampFile(const QString& folder) {
    return folder + QStringLiteral("/sorvo.source");
}

QList<QByteArray> ReadStamp(const QString& folder) {
    // A stamp is a file of a few lines; anything else is not one.
    QByteArray bytes;
    if (!ReadWholeFile(StampFile(folder), "a stamp", bytes, 64 * 1024).empty()) return {};
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines) line += '\n';
    return lines;
}

// Copies through a temporary file, so a copy that fails leaves the previous one whole; the
// copy takes the source's time. Gives why it failed, or nothing.
QString CopyFile(const QFileInfo& source, const QString& target) {
    QFile in(source.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    const QByteArray bytes = in.readAll();
    QString why = in.error() == QFileDevice::NoError ? QString() : in.errorString();
    if (why.isEmpty()) why = SaveFileBytes(target, bytes);
    if (!why.isEmpty())
        return QCoreApplication::translate("THelp", "it could not be copied to %1 (%2)")
            .arg(QDir::toNativeSeparators(target), why);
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

QString HelpIndexFolder(const QString& folder) {
    // The search engine keeps its index in "." and the collection's name without ".qhc",
    // beside the collection: the copy's fixed name keeps it inside the working folder.
    return folder + QStringLiteral("/.") +
           QFileInfo(QString::fromLatin1(kHelpCollectionName)).completeBaseName();
}

THelpCopy CopyHelpFiles(const QStringList& files, const QString& folder) {
    THelpCopy result;
    const QList<QByteArray> copiedFrom = ReadStamp(folder);
    QByteArray stamp;
    bool copied = false;
    for (const QString& f : files) {
        const QFileInfo source(f);
        const QString name =
            result.Files.isEmpty() ? QString::fromLatin1(kHelpCollectionName) : source.fileName();
        const QString target = folder + QLatin1Char('/') + name;
        const QByteArray line = SourceLine(name, source);
        if (!copiedFrom.contains(line) || !QFileInfo(target).isFile()) {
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
        stamp += line;
        result.Files << target;
    }
    if (copied) {
        // The index describes the pages it was made from: a new copy is indexed again.
        QDir(HelpIndexFolder(folder)).removeRecursively();
        // A stamp that cannot be written only makes the next start copy again.
        SaveFileBytes(StampFile(folder), stamp);
    }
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
