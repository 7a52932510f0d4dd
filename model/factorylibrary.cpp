/*
 * Puts the lists built into the program on disk, either where a file is missing or in place of one
 * that could not be read. Both routes take the bytes from ShippedListData and write them through
 * InstallFile, which reports failure as a message text and success as an empty string. Nothing is
 * thrown here for a failed write; callers look at the result's messages or its Replaced flag.
 */
#include "factorylibrary.h"

#include "fileaccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

// Registers the built-in lists; harmless when the linker has already done it.
static void InitFactoryLibraryResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // sorvo.
    Q_INIT_RESOURCE(sorvo_factory_library);
}

namespace sorvo {

namespace {

QString FileText(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Writes `data` to `path` through a temporary file, creating the folder. Empty on success,
// else the message.
QString InstallFile(const QString& path, const QByteArray& data) {
    // Checked before the folder is made, so a missing resource leaves neither an empty list file
    // nor a new folder behind.
    if (data.isEmpty()) return FileText(path) + ": the built-in list is missing from the program";
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return FileText(path) + ": the folder cannot be created";
    if (const QString why = SaveFileBytes(path, data); !why.isEmpty())
        return FileText(path) + ": the file cannot be written: " + why;
    return {};
}

// "<folder>/Sorvo Materials 2024-06-11.xml", or with " (2)", " (3)" ... when taken.
QString MovedAsideName(const QString& path) {
    const QFileInfo info(path);
    // The date is the file's last modification, not today's, so it tells how old the set-aside
    // list is.
    const QString date = info.lastModified().date().toString(Qt::ISODate);
    const QString stem = info.absolutePath() + "/" + info.completeBaseName() + " " + date;
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + " (" + QString::number(n) + ")" + suffix; // banned-ok: a file counter
    return name;
}

} // namespace

TReplaceResult ReplaceUnreadableFactoryList(const QString& path, ListKind kind,
                                            const QString& problem) {
    TReplaceResult result;
    // Also true when nothing stands at `path`, so the rename below is tried only on an existing
    // file.
    if (!QFileInfo(path).isFile()) {
        result.Message = problem + "; it is no list file, and was left where it is";
        return result;
    }
    const QString aside = MovedAsideName(path);
    // QFile::rename does not overwrite, so a file that takes the name after MovedAsideName looked
    // makes this fail, not vanish.
    if (!QFile::rename(path, aside)) {
        result.Message = problem + "; the list could not be moved aside to " + FileText(aside);
        return result;
    }
    // The bad list is already out of the way at this point. If the write fails, `path` stays empty
    // and InstallFactoryLibrary will see the list as missing when it next runs.
    const QString error = InstallFile(path, ShippedListData(kind));
    if (!error.isEmpty()) {
        result.Message = problem + "; the list was moved aside to " + FileText(aside) +
                         ", but the program's own could not be installed: " + error;
        return result;
    }
    result.Replaced = true;
    result.Message = problem + "; the list was moved aside to " + FileText(aside) +
                     " and the program's own list installed in its place";
    return result;
}

QString ShippedListFileName(ListKind kind) {
    switch (kind) {
    case ListKind::Materials:
        return "Sorvo Materials.xml";
    case ListKind::Profiles:
        return "Sorvo Profile.xml";
    case ListKind::Glazing:
        return "Sorvo Glazing.xml";
    case ListKind::FloorCovers:
        return "Sorvo Flooring.xml";
    case ListKind::Absorption:
        return "Sorvo Absorption.xml";
    case ListKind::Cores:
        return "Sorvo Cores.xml";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QByteArray ShippedListData(ListKind kind) {
    // Has to come before the open, since the ":/library/" path resolves only once the resource is
    // registered.
    InitFactoryLibraryResources();
    QFile f(":/library/" + ShippedListFileName(kind));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

TInstallResult InstallFactoryLibrary(const TFileLocations& l) {
    // Six shared lists, then five reference copies; Cores has no reference copy. The pointers
    // refer into `l`, so they are valid only during this call.
    const std::vector<std::pair<ListKind, const QString*>> targets = {
        {ListKind::Materials, &l.LibraryMaterialsFile},
        {ListKind::Profiles, &l.LibraryProfileFile},
        {ListKind::Glazing, &l.LibraryGlazingFile},
        {ListKind::FloorCovers, &l.LibraryFlooringFile},
        {ListKind::Absorption, &l.LibraryAbsorptionFile},
        {ListKind::Cores, &l.LibraryCoresFile},
        {ListKind::Materials, &l.FactoryMaterialsFile},
        {ListKind::Profiles, &l.FactoryProfileFile},
        {ListKind::Glazing, &l.FactoryGlazingFile},
        {ListKind::FloorCovers, &l.FactoryFlooringFile},
        {ListKind::Absorption, &l.FactoryAbsorptionFile},
    };
    TInstallResult result;
    for (const auto& [kind, path] : targets) {
        if (path->isEmpty()) {
            result.Messages << ShippedListFileName(kind) + ": no place is set for this list";
            continue;
        }
        // Existence is the whole test: an empty or damaged list counts as present here and is left
        // to ReplaceUnreadableFactoryList.
        if (QFileInfo::exists(*path)) continue;
        // An error is recorded and the loop goes on, so one unwritable folder does not keep the
        // other lists from being installed.
        const QString error = InstallFile(*path, ShippedListData(kind));
        if (error.isEmpty())
            result.Installed << *path;
        else
            result.Messages << error;
    }
    return result;
}

} // namespace sorvo
