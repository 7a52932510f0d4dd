#include "pdfnames.h"

#include <QDir>
#include <QFileInfo>

namespace sorvo {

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
    if (QFileInfo(name).isRelative())
        return QDir(documentsFolder)
            .filePath(WithExtension(QFileInfo(name).fileName(), QStringLiteral("pdf")));
    return WithExtension(name, QStringLiteral("pdf"));
}

QString SaveAndPdfProjectName(const QString& pdfName) {
    return WithExtension(pdfName, QStringLiteral("sxl"));
}

bool OverwritesAnotherProject(const QString& target, const QString& currentProject,
                              bool targetExists) {
    if (!targetExists) return false;
    if (currentProject.isEmpty()) return true;
    return QFileInfo(target).absoluteFilePath() != QFileInfo(currentProject).absoluteFilePath();
}

} // namespace sorvo
