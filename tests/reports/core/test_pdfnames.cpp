// The names around a report's PDF.
#include "pdfnames.h"

#include <gtest/gtest.h>

using namespace sorvo;

TEST(PdfNames, ExtensionsAreReplacedOrAdded) {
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
    EXPECT_EQ(SaveAndPdfProjectName(QStringLiteral("/work/wall1.pdf")),
              QStringLiteral("/work/wall1.sxl"));
}

TEST(PdfNames, SavingOverAnotherProjectAsksFirst) {
    const QString current = QStringLiteral("/work/wall1.sxl");
    EXPECT_FALSE(OverwritesAnotherProject(QStringLiteral("/work/new.sxl"), current, false));
    EXPECT_FALSE(OverwritesAnotherProject(current, current, true)) << "its own file";
    EXPECT_TRUE(OverwritesAnotherProject(QStringLiteral("/work/other.sxl"), current, true));
    EXPECT_TRUE(OverwritesAnotherProject(QStringLiteral("/work/other.sxl"), QString(), true));
}
