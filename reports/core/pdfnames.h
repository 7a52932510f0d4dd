// The file names around a report's PDF: the PDF proposed for a project, the project a
// "Save and PDF" saves, when that save must ask first, and where a PDF named by the user may
// be written.
#pragma once

#include <QString>

#include <cstdint>

namespace sorvo {

// The path with its extension replaced (or added): "a/wall1.sxl" with "pdf" is "a/wall1.pdf".
QString WithExtension(const QString& path, const QString& extension);

// The PDF proposed for a project: its file's name with ".pdf". A project never saved or
// opened (no name, or only the dialog's default name without a folder) has its PDF in the
// user's documents folder ("Sorvo.pdf" without a name).
QString ProposedPdfName(const QString& projectName, const QString& documentsFolder);

// The folder a PDF of a file never saved is proposed in: the user's documents folder, or where
// the machine has none the home folder (the temporary folder without either), so the folder
// proposed always exists.
QString ProposedPdfFolder();

// The project a "Save and PDF" writes: the PDF's name with ".sxl".
QString SaveAndPdfProjectName(const QString& pdfName);

// Saving under `target` overwrites another project's file: it exists and is not the
// project's own file. Then the user is asked first.
bool OverwritesAnotherProject(const QString& target, const QString& currentProject,
                              bool targetExists);

// Where a report's PDF named `name` by the user goes. Every path that writes a PDF (the PDF
// dialogs, Save and PDF, a print to a file) asks this first, so a report never replaces a
// project or a calculation.
struct TPdfTarget {
    enum TVerdict : std::uint8_t {
        Write,      // a new file
        AskReplace, // an existing PDF (or other file): the user is asked first
        Refuse      // a project's or calculation's file, a folder, or no name
    };
    TVerdict Verdict = Refuse;
    // The file written: the name given, with ".pdf" added when it ends otherwise.
    QString Path;
    // Why it is refused, for the user (Refuse only).
    QString Refusal;
};

// Why a report may not be written to exactly `path`: its name is a project's or calculation's
// (IsProjectOrCalculationName), or it is an existing regular file that holds a project of this
// release or a calculation whatever its name. Empty when it may. The file is read for its
// first bytes only. The PDF writer asks it itself, so sorvo-calc's reports keep to it too.
QString ReportFileRefusal(const QString& path);

// A name ending in a project's or calculation's extension (.sxl, .sor, .cns, .soz, in any
// case) is refused; so is an existing regular file that holds a project of this release or a
// calculation whatever its name, and a folder. The file is read for its first bytes only.
TPdfTarget PdfTargetOf(const QString& name);

} // namespace sorvo
