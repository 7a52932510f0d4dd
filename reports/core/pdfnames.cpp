/*
 * Decides by name and by content where a report's PDF may go. PdfTargetOf is the full check: it
 * tests the name, completes the extension, then looks at what is already on disk, and
 * ReportFileRefusal supplies the wording for a project or calculation. The proposal functions
 * build on WithExtension and only make names. Nothing here writes or creates a file.
 */
#include "pdfnames.h"

#include "compositefile.h"
#include "outdoorindoorfile.h"
#include "project.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace sorvo {

namespace {

// A project (its document element), a composite calculation (its first line) or an
// outdoor-to-indoor calculation (its sections), by the start of the file. Only a regular file
// is read: a pipe would hold the window until something wrote to it, and none holds a project.
bool HoldsDataFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray start = file.read(4096);
    // Tested before the markers, so a PDF whose first bytes happen to contain one of them still
    // counts as a PDF.
    if (start.startsWith("%PDF")) return false;
    return start.contains("<SorvoConstruction") ||
           start.startsWith(QByteArrayView(kCompositeFileHeading.data(),
                                           static_cast<qsizetype>(kCompositeFileHeading.size()))) ||
           (start.contains(kIncidentSoundLevelSection) && start.contains(kDescriptionSection));
}

} // namespace

// Only the last suffix goes: "wall.v2.sxl" with "pdf" gives "wall.v2.pdf". A file name that begins
// with a dot keeps everything and gains the extension, so ".sxl" gives ".sxl.pdf".
QString WithExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    QString base = path;
    // A dot inside a folder name is not an extension.
    if (!suffix.isEmpty() && !info.fileName().startsWith(QLatin1Char('.')))
        base.chop(suffix.size() + 1);
    return base + QLatin1Char('.') + extension;
}

QString ProposedPdfName(const QString& projectName, const QString& documentsFolder) {
    const QString name = projectName.trimmed();
    if (name.isEmpty()) return QDir(documentsFolder).filePath(QStringLiteral("Sorvo.pdf"));
    // A relative name keeps only its file part, so "sub/wall1.sxl" is proposed as "wall1.pdf" in
    // the documents folder; an absolute one stays beside its project.
    if (QFileInfo(name).isRelative())
        return QDir(documentsFolder)
            .filePath(WithExtension(QFileInfo(name).fileName(), QStringLiteral("pdf")));
    return WithExtension(name, QStringLiteral("pdf"));
}

QString ProposedPdfFolder() {
    // The documents location can be reported without existing on disk, hence the folder test.
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::tempPath();
}

QString SaveAndPdfProjectName(const QString& pdfName) {
    return WithExtension(pdfName, QStringLiteral("sxl"));
}

bool OverwritesAnotherProject(const QString& target, const QString& currentProject,
                              bool targetExists) {
    if (!targetExists) return false;
    if (currentProject.isEmpty()) return true;
    // Both names are made absolute first, so a relative and a full spelling of one path compare
    // equal.
    return QFileInfo(target).absoluteFilePath() != QFileInfo(currentProject).absoluteFilePath();
}

QString ReportFileRefusal(const QString& path) {
    // The name is tested first, so the file is opened only when its name alone does not settle it.
    if (!IsProjectOrCalculationName(path) && !HoldsDataFile(path)) return {};
    return QCoreApplication::translate(
               "PdfNames", "The PDF was not written: %1 is a Sorvo project or calculation, which "
                           "a report never replaces. Give the PDF a name ending in .pdf.")
        .arg(QDir::toNativeSeparators(path));
}

// The verdict starts as Refuse, so the early returns only have to fill in the reason.
TPdfTarget PdfTargetOf(const QString& name) {
    TPdfTarget target;
    const QString given = name.trimmed();
    if (given.isEmpty()) {
        target.Refusal =
            QCoreApplication::translate("PdfNames", "The PDF was not written: it has no name.");
        return target;
    }
    // Must come before ".pdf" is added: "wall1.sxl" would otherwise become "wall1.sxl.pdf" and no
    // longer be recognised by its name.
    if (IsProjectOrCalculationName(given)) {
        target.Refusal = ReportFileRefusal(given);
        return target;
    }
    target.Path = given;
    // Added, not replaced: "wall.v2" becomes "wall.v2.pdf", "wall." becomes "wall.pdf", and
    // "wall.PDF" stays as it is.
    if (QFileInfo(given).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        target.Path +=
            given.endsWith(QLatin1Char('.')) ? QStringLiteral("pdf") : QStringLiteral(".pdf");
    const QFileInfo info(target.Path);
    if (info.isDir()) {
        target.Refusal =
            QCoreApplication::translate("PdfNames", "The PDF was not written: %1 is a folder.")
                .arg(QDir::toNativeSeparators(target.Path));
        return target;
    }
    if (!info.exists()) {
        target.Verdict = TPdfTarget::Write;
        return target;
    }
    // The name now ends in ".pdf", so this catches a project or calculation stored under such a
    // name, by its content.
    if (const QString refusal = ReportFileRefusal(target.Path); !refusal.isEmpty()) {
        target.Refusal = refusal;
        return target;
    }
    target.Verdict = TPdfTarget::AskReplace;
    return target;
}

} // namespace sorvo
