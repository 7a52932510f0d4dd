// The names around a report's PDF, and where a PDF named by the user may go.
#include "pdfnames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace sorvo;

// Checks how file names are derived for a project and its PDF, then which targets a report may be
// written to. The first tests work on path strings alone. The last one fills a temporary folder
// with projects, calculations, PDFs, a folder and a pipe, and asks for a verdict on each name; its
// expected results depend on those files being there first.
TEST(PdfNames, ExtensionsAreReplacedOrAdded) {
    // Only a dot after the last slash starts an extension, so the one in "my.projects" stays. Of
    // several dots the last counts: "wall.v2.sxl" loses just ".sxl".
    const struct {
        const char* Path;
        const char* Extension;
        const char* Result;
    } cases[] = {
        {"/work/wall1.sxl", "pdf", "/work/wall1.pdf"},
        {"/work/wall1.pdf", "sxl", "/work/wall1.sxl"},
        {"wall1", "pdf", "wall1.pdf"},
        {"/my.projects/wall", "pdf", "/my.projects/wall.pdf"},
        {"/work/wall.v2.sxl", "pdf", "/work/wall.v2.pdf"},
        {"C:/Jobs/Flat 3.SXL", "pdf", "C:/Jobs/Flat 3.pdf"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(WithExtension(QString::fromLatin1(k.Path), QString::fromLatin1(k.Extension)),
                  QString::fromLatin1(k.Result))
            << k.Path;
}

TEST(PdfNames, ProposedPdfAndSavedProject) {
    EXPECT_EQ(
        ProposedPdfName(QStringLiteral("/work/wall1.sxl"), QStringLiteral("/home/u/Documents")),
        QStringLiteral("/work/wall1.pdf"));
    EXPECT_EQ(ProposedPdfName(QString(), QStringLiteral("/home/u/Documents")),
              QStringLiteral("/home/u/Documents/Sorvo.pdf"))
        << "an unnamed project's PDF goes to the documents folder";
    EXPECT_EQ(ProposedPdfName(QStringLiteral("sorvo"), QStringLiteral("/home/u/Documents")),
              QStringLiteral("/home/u/Documents/sorvo.pdf"))
        << "nor into the working folder for the dialog's default name";
    // The reverse of the first check: the project is saved beside the PDF, under the same base
    // name.
    EXPECT_EQ(SaveAndPdfProjectName(QStringLiteral("/work/wall1.pdf")),
              QStringLiteral("/work/wall1.sxl"));
}

TEST(PdfNames, SavingOverAnotherProjectAsksFirst) {
    // The last argument stands for a file already being at the target. With none there, nothing is
    // overwritten, whatever the current project is.
    const QString current = QStringLiteral("/work/wall1.sxl");
    EXPECT_FALSE(OverwritesAnotherProject(QStringLiteral("/work/new.sxl"), current, false));
    EXPECT_FALSE(OverwritesAnotherProject(current, current, true)) << "its own file";
    EXPECT_TRUE(OverwritesAnotherProject(QStringLiteral("/work/other.sxl"), current, true));
    // With an empty current name, no existing file can be the project's own, so the question must
    // be asked.
    EXPECT_TRUE(OverwritesAnotherProject(QStringLiteral("/work/other.sxl"), QString(), true));
}

// Where a PDF named by the user goes: ".pdf" added, a project's or calculation's file never
// replaced (by its name or by what it holds), an existing PDF replaced only when asked.
TEST(PdfNames, APdfNeverReplacesAProjectAndAsksBeforeReplacingAPdf) {
    // The folder and everything in it, the pipe included, is removed when this object goes out of
    // scope.
    QTemporaryDir dir;
    // The file closes as the lambda returns, which flushes the bytes to disk before a verdict
    // reads them.
    const auto file = [&dir](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    file("job.sxl", "<?xml version=\"1.0\"?>\n<SorvoConstruction xmlns=\"urn:x\">");
    file("old.sor", "6.4b 0 project file\r\n");
    file("facade.cns", "[Composite TL Calculator File facade.cns]\r\n7.0 13\r\n");
    file("report.pdf", "%PDF-1.6\n");
    // This and the next two are named as PDFs but hold a project or calculation, so only their
    // content can get them refused.
    file("job2.pdf", "<?xml version=\"1.0\"?>\n<SorvoConstruction xmlns=\"urn:x\">");
    file("calc.pdf", "[Composite TL Calculator File calc.cns]\r\n7.0 13\r\n");
    // The bracketed section starts on the second line, after a free title, so looking at the first
    // line alone would not recognise this one.
    file("room.pdf", "title\r\n[Description]\r\ntext\r\n[Incident Sound Level]\r\n");
    // Plain text without a PDF header: the expected verdict is still to ask, not to refuse. It is
    // reached through "notes.txt", which gains ".pdf" first.
    file("notes.txt.pdf", "some text");
    QDir(dir.path()).mkdir(QStringLiteral("folder.pdf"));
    // A pipe is not read for a project (nothing would ever write to it): the writer refuses it.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.pdf"))).constData(), 0600), 0);
    using V = TPdfTarget;
    // The extension is added before the target is examined: "job2" becomes "job2.pdf", whose
    // content refuses it. Unlike WithExtension, an unknown ending is kept, so "wall.v2" gives
    // "wall.v2.pdf", not "wall.pdf". "room.soz" and "missing.sxl" are never created, so their
    // names alone refuse them.
    const struct {
        const char* Name;
        V::TVerdict Verdict;
        const char* Path; // under the folder; empty when refused
    } cases[] = {
        {"new.pdf", V::Write, "new.pdf"},
        {"new", V::Write, "new.pdf"},
        {"new.", V::Write, "new.pdf"},
        {"New.PDF", V::Write, "New.PDF"},
        {"wall.v2", V::Write, "wall.v2.pdf"},
        {"report", V::AskReplace, "report.pdf"},
        {"report.pdf", V::AskReplace, "report.pdf"},
        {"notes.txt", V::AskReplace, "notes.txt.pdf"},
        {"pipe.pdf", V::AskReplace, "pipe.pdf"},
        {"job.sxl", V::Refuse, ""},
        {"JOB.SXL", V::Refuse, ""},
        {"missing.sxl", V::Refuse, ""}, // a project's name, even before the project exists
        {"old.sor", V::Refuse, ""},
        {"facade.cns", V::Refuse, ""},
        {"room.soz", V::Refuse, ""},
        {"job2.pdf", V::Refuse, ""},
        {"job2", V::Refuse, ""},
        {"calc.pdf", V::Refuse, ""},
        {"room.pdf", V::Refuse, ""},
        {"folder.pdf", V::Refuse, ""},
    };
    for (const auto& c : cases) {
        const TPdfTarget t = PdfTargetOf(dir.filePath(QString::fromLatin1(c.Name)));
        EXPECT_EQ(t.Verdict, c.Verdict) << c.Name;
        // A refusal must carry a message for the user and any other verdict must carry none; the
        // path is compared only when the PDF may be written.
        if (c.Verdict == V::Refuse) {
            EXPECT_FALSE(t.Refusal.isEmpty()) << c.Name;
        } else {
            EXPECT_EQ(t.Path, dir.filePath(QString::fromLatin1(c.Path))) << c.Name;
            EXPECT_TRUE(t.Refusal.isEmpty()) << c.Name;
        }
    }
    // Blanks around a name are not part of it; no name is refused.
    EXPECT_EQ(
        PdfTargetOf(QStringLiteral("  ") + dir.filePath(QStringLiteral("a")) + QStringLiteral(" "))
            .Path,
        dir.filePath(QStringLiteral("a.pdf")));
    // Trimming leaves nothing of this name, so it must be refused rather than turned into a file
    // called just ".pdf".
    EXPECT_EQ(PdfTargetOf(QStringLiteral(" ")).Verdict, V::Refuse);
    EXPECT_EQ(PdfTargetOf(dir.filePath(QStringLiteral("job.sxl"))).Refusal.toStdString(),
              "The PDF was not written: " +
                  QDir::toNativeSeparators(dir.filePath("job.sxl")).toStdString() +
                  " is a Sorvo project or calculation, which a report never replaces. Give the "
                  "PDF a name ending in .pdf.");
}
