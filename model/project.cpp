/*
 * Moves a whole project between memory and its file or text, and recognises project files by their
 * extension. Reading runs from bytes to document to a working copy of the current project, then
 * through a range check, and only a copy that passes is handed back. Writing builds the document
 * from the project and the caller's options. Failures of these steps come back as messages that
 * begin with the file's path.
 */
#include "project.h"

#include "fileaccess.h"
#include "jobdate.h"
#include "numeric.h"
#include "numtext.h"
#include "projectxml.h"
#include "projectxmlfields.h"
#include "xmllib.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <array>

namespace sorvo {

namespace {

std::string FileLabel(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

TLiningKinds NamedLiningKinds(const TProjectData& project) {
    const auto& L = project.LayerRecords;
    // The inner pair is the two linings of one leaf; the ceiling's pair is fixed, so only the two
    // names of the wall matter.
    return {{{LiningKindOf(L[Panel1Inner].Name.str()), LiningKindOf(L[Panel2Inner].Name.str())},
             {1, 1}}};
}

TProjectWriteOptions WriteOptionsFromProject(const TProjectData& project, char sep) {
    // LanguageIndex is not part of the program state and keeps its default of 0.
    TProjectWriteOptions o;
    o.DecimalSeparator = sep;
    o.Criteria = project.ProgramState.EvaluationASTM_or_ISO;
    o.UnitsOfMeasurement = project.ProgramState.Units;
    o.ISOcorrectionsFreqRange = project.ProgramState.ISOcorrectionsFreqRange;
    return o;
}

std::string BuildProjectXml(const TProjectData& project, const TProjectWriteOptions& options) {
    pugi::xml_document doc;
    BuildProjectDocument(doc, project, options);
    return XMLToText(doc);
}

TFileRead<TProjectData> ParseProjectXml(std::string_view text, const TProjectData& current,
                                        const QString& fileName) {
    TFileRead<TProjectData> result;
    // The document is read into this copy, because a failure halfway leaves the target partly
    // overwritten; current itself is never touched.
    TProjectData project = current;
    try {
        pugi::xml_document doc;
        LoadXMLText(doc, text);
        ReadProjectDocument(doc, project);
    } catch (const XmlError& e) {
        result.Error = FileLabel(fileName) + ": " + e.what();
        return result;
    } catch (const ConvertError& e) {
        result.Error = FileLabel(fileName) + ": " + e.what();
        return result;
    } catch (const CalcError& e) {
        result.Error = FileLabel(fileName) + ": " + e.what();
        return result;
    }
    // What the construction uses must lie within the plausible ranges.
    if (const auto problem = CheckConstructionRanges(project, ProjectConstructionKind(project))) {
        // Well-formed numbers can still be implausible. The message names the file, the element
        // and the problem, and Value stays empty.
        result.Error = FileLabel(fileName) + ": " + ProjectElementOf(*problem) + ": " +
                       RangeProblemText(*problem);
        return result;
    }
    result.Value = std::move(project);
    return result;
}

TFileRead<TProjectData> ReadProjectFile(const QString& path, const TProjectData& current) {
    QByteArray bytes;
    if (std::string problem = ReadWholeFile(path, "a project", bytes); !problem.empty()) {
        TFileRead<TProjectData> result;
        result.Error = FileLabel(path) + ": " + problem;
        return result;
    }
    // The view borrows the buffer of bytes, which lives until the parse has returned.
    return ParseProjectXml(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                           current, path);
}

bool IsLegacyProjectName(const QString& path) {
    // Only the text after the last dot counts: "Hall.SOR" is a legacy name, "hall.sor.sxl" is not.
    return QFileInfo(path).suffix().compare(QStringLiteral("sor"), Qt::CaseInsensitive) == 0;
}

bool IsProjectOrCalculationName(const QString& path) {
    static constexpr std::array kExtensions = {"sxl", "sor", "cns", "soz"};
    const QString suffix = QFileInfo(path).suffix();
    for (const char* e : kExtensions)
        if (suffix.compare(QLatin1String(e), Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::string WriteProjectFile(const QString& path, const TProjectData& project,
                             const TProjectWriteOptions& options) {
    // Refused before the document is built or the path is touched, so the old file stays as it
    // was.
    if (IsLegacyProjectName(path))
        return FileLabel(path) +
               ": a project of an older release is read, never written; save it as a .sxl file";
    pugi::xml_document doc;
    BuildProjectDocument(doc, project, options);
    try {
        SaveXMLFile(doc, path);
    } catch (const XmlError& e) {
        return FileLabel(path) + ": " + e.what();
    }
    return {};
}

void StampJobDate(TJobInfo& job, const QDate& date, const QLocale& locale) {
    job.Date = FormatJobDate(date, locale).toStdString();
}

} // namespace sorvo
