// The file names around a report's PDF: the PDF proposed for a project, the project a
// "Save and PDF" saves, and when that save must ask first.
#pragma once

#include <QString>

namespace sorvo {

// The path with its extension replaced (or added): "a/wall1.sxl" with "pdf" is "a/wall1.pdf".
QString WithExtension(const QString& path, const QString& extension);

// The PDF proposed for a project: its file's name with ".pdf". A project never saved or
// opened (no name, or only the dialog's default name without a folder) has its PDF in the
// user's documents folder ("Sorvo.pdf" without a name).
QString ProposedPdfName(const QString& projectName, const QString& documentsFolder);

// The project a "Save and PDF" writes: the PDF's name with ".sxl".
QString SaveAndPdfProjectName(const QString& pdfName);

// Saving under `target` overwrites another project's file: it exists and is not the
// project's own file. Then the user is asked first.
bool OverwritesAnotherProject(const QString& target, const QString& currentProject,
                              bool targetExists);

} // namespace sorvo
