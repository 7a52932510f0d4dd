/*
 * Draws the top part of a report page: title line, logo, and the block with job details, file name
 * and notes. DrawPageHeader puts all of it together, while the title line, the logo and AfterLabel
 * can also be used singly by reports with a header of their own. Places are fixed in page units
 * from the left column x, and texts that could run into a neighbour are fitted to the room before
 * it. The functions leave their last font size and pen width set on the canvas, so callers set
 * their own afterwards.
 */
#include "pagefurniture.h"

#include "drawinginput.h"
#include "numeric.h"
#include "numtext.h"
#include "pagesetup.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace sorvo {

namespace {

// The built-in logo's box: 500 x 202 pixels at 10/12 of a page unit each.
constexpr int kLogoRight = 1800;
constexpr int kLogoTop = 100;
// 500 x 10/12 = 416.7 and 202 x 10/12 = 168.3, rounded. A change of the built-in logo's size must
// change both box values.
constexpr int kLogoBoxWidth = 417;
constexpr int kLogoBoxHeight = 168;

constexpr int kFrameMargin = 50;
// Room kept between a text and what stands beside it.
constexpr int kTextGap = 10;
// The smallest size a header text is written in to fit its room.
constexpr double kSmallestHeaderSize = 9;

} // namespace

QString TitleLineText(const QString& title, const QString& version, int release) {
    return title + QStringLiteral(" (v") + version + QStringLiteral(".") +
           QString::fromStdString(FormatInt(release)) + QStringLiteral(")");
}

// The title's room always counts from the built-in logo's box. A custom logo is shrunk into the
// same box, so it cannot reach further left.
void DrawTitleLine(TReportCanvas& canvas, int x, const QString& title, const QString& version,
                   int release) {
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Font.Size = 14;
    // Left of the logo.
    canvas.TextOutFitted(x, 100, TitleLineText(title, version, release),
                         LogoBox(x, 500, 202).Left - 10 - x, 10);
    canvas.Pen.Width = 3;
    canvas.MoveTo(x, 170);
    canvas.LineTo(x + 810, 170);
}

QImage LoadReportLogo(bool useCustom, const QString& programFolder) {
    // The built-in logo is decoded once for the run: every page and report shares the one
    // image, which a PDF then holds once however many pages show it.
    static const QImage builtIn(QStringLiteral(":/reports/sorvologo.png"));
    if (!useCustom) return builtIn;
    // Read from disk at every call, unlike the built-in logo.
    QImageReader reader(QDir(programFolder).filePath(QStringLiteral("Logo.bmp")));
    return reader.read(); // null when missing or unreadable: the page has no logo
}

// A logo of 1000 x 202 pixels first comes to 833 x 168. That is too wide, so both sides shrink by
// 417/833 and the box becomes 417 x 84. A small logo is not enlarged.
TPageBox LogoBox(int x, int widthPixels, int heightPixels) {
    int w = RoundInt(widthPixels * 10.0 / 12.0);
    int h = RoundInt(10.0 * heightPixels / 12.0);
    if (w > kLogoBoxWidth || h > kLogoBoxHeight) {
        const double shrink = std::min(double(kLogoBoxWidth) / w, double(kLogoBoxHeight) / h);
        // A very long, thin logo could round to a height of 0; at least one unit is kept on each
        // side.
        w = std::max(1, RoundInt(w * shrink));
        h = std::max(1, RoundInt(h * shrink));
    }
    // The right edge is fixed, so a narrower logo leaves its free space on the left.
    const int right = x + kLogoRight;
    return {right - w, kLogoTop, right, kLogoTop + h};
}

void DrawLogo(TReportCanvas& canvas, int x, const QImage& logo) {
    if (logo.isNull()) return;
    canvas.StretchDraw(LogoBox(x, logo.width(), logo.height()), logo);
}

// With an offset of 200, a label that takes 150 with its blank puts the value at x + 200; one that
// takes 230 puts it at x + 230.
int AfterLabel(const TReportCanvas& canvas, int x, const QString& label, int offset) {
    return std::max(x + offset, x + canvas.TextWidth(label + QStringLiteral(" ")));
}

QString ErrorMarginText(const TReportTexts& t, std::uint8_t layout, const QString& ratingName) {
    // A code that is neither a floor nor a roof gets the airborne line with its margin of 3 dB.
    switch (layout) {
    case LayoutSingleFloor:
    case LayoutDoubleFloor:
    case LayoutTripleFloor:
        return t.ErrorMarginImpact + QStringLiteral(" ") + ratingName + QStringLiteral(" +/- 5 dB");
    case LayoutSingleRoof:
    case LayoutDoubleRoof:
    case LayoutTripleRoof:
        return t.ErrorMarginRain + QStringLiteral(" ") + QStringLiteral(" +/- 5 dB") + ratingName;
    default:
        return t.ErrorMarginAirborne + QStringLiteral(" ") + ratingName +
               QStringLiteral(" +/- 3 dB");
    }
}

void DrawPageHeader(TReportCanvas& canvas, int x, const TPageHeaderInput& h, int ratingBoxLeft,
                    int ratingBoxTop) {
    const TReportTexts& t = h.Texts;
    // On a page 2100 wide this is 2040.
    const int frameRight = canvas.PageWidth() - kFrameMargin - kTextGap;
    const int notesX = x + kNotesColumn;
    DrawTitleLine(canvas, x, t.ReportTitle, h.VersionText, h.ReleaseNumber);
    DrawLogo(canvas, x, LoadReportLogo(h.UseCustomLogo, h.ProgramFolder));
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Font.Size = 8;
    canvas.TextOut(x, 180, t.CopyrightText);
    canvas.Font.Size = 11;
    canvas.TextOutFitted(x, 300, ErrorMarginText(t, h.ConstructionLayout, h.RatingName),
                         frameRight - x, kSmallestHeaderSize);

    const QString colon = QStringLiteral(":");
    // Takes any field type that has str(), so one helper serves all the job fields.
    auto text = [](const auto& bounded) { return QString::fromStdString(bounded.str()); };
    canvas.TextOut(x, 365, t.JobNameLabel + colon + text(h.Job.JobName));
    canvas.TextOutFitted(x, 430, t.JobNoLabel + colon + text(h.Job.JobNo), kMiddleColumn - kTextGap,
                         kSmallestHeaderSize);
    canvas.TextOut(x + kMiddleColumn, 430, t.PageNoLabel + colon);
    canvas.TextOut(x, 495, t.DateLabel + QStringLiteral(":  ") + h.DateText);
    canvas.TextOutFitted(x + kMiddleColumn, 495, t.InitialsLabel + colon + text(h.Job.Initials),
                         kNotesColumn - kMiddleColumn - kTextGap, kSmallestHeaderSize);
    canvas.TextOut(notesX, 440, t.NotesLabel + colon);
    const QString fileLabel = t.FileNameLabel + colon;
    canvas.TextOut(x, 560, fileLabel);
    // Measured while the label's size 11 is still set; after the change to 8 the value could
    // overlap a long label.
    const int fileX = AfterLabel(canvas, x, fileLabel, 200);
    canvas.Font.Size = 8;
    canvas.TextOutFitted(fileX, 570, h.ProjectFileName, notesX - kTextGap - fileX, 6);
    // Set before the notes because their line height is measured in this size.
    canvas.Font.Size = 11;

    // Notes run to the page frame, but never into the rating box below them.
    const int lineHeight = canvas.TextHeight(QStringLiteral("X"));
    for (int i = 0; i < kNoteLines; ++i) {
        const QString note = text(h.Job.Notes[static_cast<size_t>(i)]);
        // An empty note still keeps its line, since the height follows from i.
        if (note.isEmpty()) continue;
        const int top = 520 + 50 * i;
        // With a line height of 45 and the box at 600, the note at 520 ends at 565 and runs to the
        // frame, while the one at 570 would end at 615 and stops before the box.
        const int right = top + lineHeight > ratingBoxTop ? ratingBoxLeft - kTextGap : frameRight;
        canvas.TextOutFitted(notesX, top, note, right - notesX, kSmallestHeaderSize);
    }
}

} // namespace sorvo
