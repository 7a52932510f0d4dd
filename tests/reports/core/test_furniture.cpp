// The top of the page: title line, logo, owner line, error margin and job information.
#include "drawinginput.h"
#include "numeric.h"
#include "pagefurniture.h"
#include "reportfixtures.h"
#include "reportfonts.h"

#include <QTemporaryDir>

using namespace sorvo;
using namespace sorvo::testing;

// The version text and the build number are joined by a dot: "7.0" and 13 become v7.0.13.
TEST(PageFurniture, TitleLineCarriesTheVersion) {
    ReportApp();
    EXPECT_EQ(
        TitleLineText(QStringLiteral("Sound Insulation Prediction"), QStringLiteral("7.0"), 13),
        QStringLiteral("Sound Insulation Prediction (v7.0.13)"));
    TRecordingCanvas c;
    DrawTitleLine(c, 180, QStringLiteral("T"), QStringLiteral("7.0"), 13);
    const TPageOp* title = c.FindText(QStringLiteral("T (v7.0.13)"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Where(title), QPoint(180, 100));
    EXPECT_EQ(title->Font.Size, 14);
    // The title line has a single rule, 70 units below the title's position, running from the left
    // margin at 180 to 990.
    const auto lines = c.OpsOf(TPageOpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Points, (std::vector<QPoint>{{180, 170}, {990, 170}}));
    EXPECT_EQ(lines[0].Pen.Width, 3);
}

// The layout picks the text and the tolerance: floors use the impact text and roofs the rain text,
// both with 5 dB, while the wall, glazing and facing cases use the airborne text with 3 dB.
TEST(PageFurniture, ErrorMarginByLayout) {
    TReportTexts t;
    // These texts end in a blank and another is added before the rating, hence the two blanks
    // expected before "Rw". For rain the rating moves behind "dB", as in "dBA", and its empty
    // place leaves three blanks.
    t.ErrorMarginAirborne = QStringLiteral("Margin of error is generally within ");
    t.ErrorMarginImpact = QStringLiteral("Impact within ");
    t.ErrorMarginRain = QStringLiteral("Rain within ");
    const struct {
        std::uint8_t Layout;
        const char* Rating;
        const char* Text;
    } cases[] = {
        {LayoutSingleWall, "Rw", "Margin of error is generally within  Rw +/- 3 dB"},
        {LayoutGlazing, "STC", "Margin of error is generally within  STC +/- 3 dB"},
        {LayoutFacing, "Rw", "Margin of error is generally within  Rw +/- 3 dB"},
        {LayoutSingleFloor, "Ln,w", "Impact within  Ln,w +/- 5 dB"},
        {LayoutDoubleFloor, "Ln,w", "Impact within  Ln,w +/- 5 dB"},
        {LayoutTripleFloor, "IIC", "Impact within  IIC +/- 5 dB"},
        {LayoutSingleRoof, "A", "Rain within   +/- 5 dBA"},
        {LayoutDoubleRoof, "NR", "Rain within   +/- 5 dBNR"},
        {LayoutTripleRoof, "A", "Rain within   +/- 5 dBA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorMarginText(t, c.Layout, QString::fromLatin1(c.Rating)),
                  QString::fromLatin1(c.Text))
            << int(c.Layout);
}

TEST(PageFurniture, JobInformationStandsInItsColumns) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    // A reference into the input, so the job data set here is what the header draws.
    TPageHeaderInput& h = in.Header;
    h.Job.JobName = "Riverside flats";
    h.Job.JobNo = "J-24";
    h.Job.Initials = "FV";
    // Two of the notes are filled with gaps around them, to show that a note keeps its own line:
    // note 1 stands at 570 and note 3 at 670, whatever is empty before them.
    h.Job.Notes[1] = "second note";
    h.Job.Notes[3] = "fourth note";
    h.ProjectFileName = QStringLiteral("wall1.sxl");
    TRecordingCanvas c;
    // The last two numbers are the left edge and the top of the rating box, which the notes at the
    // right must keep clear of.
    DrawPageHeader(c, 180, h, 1530, 950);
    // A label is drawn even when its value is empty, as "Page No.:" shows. The file name is a text
    // of its own, in size 8 and 10 units lower than its label.
    const struct {
        const char* Text;
        int X, Y;
        double Size;
    } cases[] = {
        {"Job Name:Riverside flats", 180, 365, 11},
        {"Job No.:J-24", 180, 430, 11},
        {"Page No.:", 700, 430, 11},
        {"Date:  5 Mar 24", 180, 495, 11},
        {"Initials:FV", 700, 495, 11},
        {"Notes:", 1180, 440, 11},
        {"File Name:", 180, 560, 11},
        {"wall1.sxl", 380, 570, 8},
        {"second note", 1180, 570, 11},
        {"fourth note", 1180, 670, 11},
        {"Margin of error is generally within  Rw +/- 3 dB", 180, 300, 11},
    };
    for (const auto& k : cases) {
        const TPageOp* op = c.FindText(QString::fromUtf8(k.Text));
        ASSERT_NE(op, nullptr) << k.Text;
        EXPECT_EQ(Where(op), QPoint(k.X, k.Y)) << k.Text;
        EXPECT_EQ(op->Font.Size, k.Size) << k.Text;
    }
    const TPageOp* owner = c.FindText(h.Texts.CopyrightText);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(Where(owner), QPoint(180, 180));
    EXPECT_EQ(owner->Font.Size, 8);
    EXPECT_EQ(c.Select([](const TPageOp& op) {
                   return op.Kind == TPageOpKind::Text && op.Text.endsWith(QStringLiteral("note"));
               }).size(),
              2u)
        << "empty notes are skipped";
}

TEST(PageFurniture, TheFileNameStandsAfterItsLabel) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    in.Header.ProjectFileName = QStringLiteral("wall1.sxl");
    // English keeps its column; a longer label puts the name a blank after it.
    for (const char16_t* label : {u"File Name", u"Dateiname", u"Nom de fichier",
                                  u"Nombre del fichero", u"Nazwa pliku", u"檔名"}) {
        in.Header.Texts.FileNameLabel = QString::fromUtf16(label);
        TRecordingCanvas c;
        DrawPageHeader(c, 180, in.Header, 1530, 950);
        const TPageOp* labelOp = c.FindText(in.Header.Texts.FileNameLabel + QStringLiteral(":"));
        const TPageOp* name = c.FindText(QStringLiteral("wall1.sxl"));
        ASSERT_NE(labelOp, nullptr);
        ASSERT_NE(name, nullptr);
        // Label and blank are measured in the font the label was drawn with; another font or size
        // would give a different end.
        const double labelEnd = 180 + PageTextAdvance(labelOp->Font, labelOp->Text);
        const double blank = PageTextAdvance(labelOp->Font, QStringLiteral(" "));
        // One unit of tolerance allows for the rounding to whole page units.
        EXPECT_GE(Where(name).x(), labelEnd + blank - 1) << Where(name).x();
        // The name may stand at the usual column, 380, or directly after the label, but no further
        // right. A label ending at 430 puts the name at 430 plus one blank, give or take one unit.
        EXPECT_LE(Where(name).x(), std::max(380.0, labelEnd + blank + 1)) << Where(name).x();
        if (in.Header.Texts.FileNameLabel == QStringLiteral("File Name")) {
            EXPECT_EQ(Where(name), QPoint(380, 570));
        }
    }
}

TEST(PageFurniture, NotesStayInTheirRoomAndShowWhereTheyWereShortened) {
    ReportApp();
    TMainReportInput in = EnglishInput();
    // 120 letters are too many for any of the note lines, so these notes must be shortened. Notes
    // 2 and 3 are replaced below by one that fits as it is and one that fits after shrinking.
    for (auto& note : in.Header.Job.Notes) note = std::string(120, 'n');
    in.Header.Job.Notes[2] = "a short note";
    in.Header.Job.Notes[3] = std::string(45, 'n'); // fits a little smaller
    TRecordingCanvas c;
    const int boxLeft = 180 + 1350;
    DrawPageHeader(c, 180, in.Header, boxLeft, 950);
    EXPECT_TRUE(c.OpsOf(TPageOpKind::Clip).empty()) << "nothing is cut off by a clip";
    // The height of a line in the default page font decides whether a note reaches down into the
    // rating box.
    const int lineHeight = RoundInt(PageTextCellHeight(TPageFont{}));
    for (int i = 0; i < kNoteLines; ++i) {
        const int top = 520 + 50 * i;
        // A smaller note keeps the line's baseline, so it starts a little lower.
        const auto notes = c.Select([top](const TPageOp& op) {
            return op.Kind == TPageOpKind::Text && op.Points.front().x() == 1180 &&
                   op.Points.front().y() >= top && op.Points.front().y() < top + 15;
        });
        ASSERT_EQ(notes.size(), 1u) << i;
        const TPageOp& note = notes[0];
        // A note whose line would pass y 950 must end 10 units before the box, at 1520. The others
        // may run to 2040. From 1180 that leaves 340 or 860 units.
        const int right = top + lineHeight > 950 ? boxLeft - 10 : 2100 - 60;
        EXPECT_LE(1180 + PageTextAdvance(note.Font, note.Text), right) << i;
        // Shrinking stops at size 9; a note still too long at that size is shortened and ends in
        // an ellipsis.
        EXPECT_GE(note.Font.Size, 9) << i;
        if (i == 2) {
            EXPECT_EQ(note.Text, QStringLiteral("a short note"));
            EXPECT_EQ(note.Font.Size, 11);
            EXPECT_EQ(note.Points.front().y(), top);
        } else if (i == 3) {
            EXPECT_EQ(note.Text, QString(45, QChar('n'))) << "whole, a little smaller";
            EXPECT_LT(note.Font.Size, 11);
        } else {
            EXPECT_TRUE(note.Text.startsWith(QStringLiteral("nnnn"))) << i;
            EXPECT_TRUE(note.Text.endsWith(QChar(0x2026))) << "shortened where it shows: " << i;
        }
    }
    // Beside the rating box the notes are shorter than above it.
    const auto widthAt = [&](int top) {
        for (const TPageOp& op : c.Texts())
            if (op.Points.front().x() == 1180 && op.Points.front().y() >= top &&
                op.Points.front().y() < top + 15)
                return PageTextAdvance(op.Font, op.Text);
        return 0.0;
    };
    // Note 8 starts at 920 and its line crosses the box's top at 950; note 7 starts at 870 and
    // ends above it. Note 7 is wider than the 350 units up to the box, so it makes use of the free
    // room.
    EXPECT_LT(widthAt(520 + 50 * 8), boxLeft - 1180);
    EXPECT_GT(widthAt(520 + 50 * 7), boxLeft - 1180);
    // The project keeps the whole note.
    EXPECT_EQ(in.Header.Job.Notes[0].str(), std::string(120, 'n'));
}

// The right edge stays at 180 + 1800 and the top at 100, so size changes move the left and lower
// edges. The largest box is 417 x 168 units, which is 500 x 202 pixels at 10/12. The 1000 x 404
// image is limited by that height, the 2000 x 100 one by the width, which leaves it 21 units high.
TEST(PageFurniture, LogoBox) {
    const struct {
        int W, H;
        TPageBox Box;
    } cases[] = {
        {500, 202, {180 + 1383, 100, 180 + 1800, 268}},  // the built-in logo
        {120, 60, {180 + 1700, 100, 180 + 1800, 150}},   // 10/12 of a unit per pixel
        {1000, 404, {180 + 1385, 100, 180 + 1800, 268}}, // too large: shrunk into the box
        {2000, 100, {180 + 1383, 100, 180 + 1800, 121}}, // a wide one keeps its shape
    };
    for (const auto& k : cases) EXPECT_EQ(LogoBox(180, k.W, k.H), k.Box) << k.W << "x" << k.H;
}

TEST(PageFurniture, BuiltInOrCustomLogo) {
    ReportApp();
    const QImage builtIn = LoadReportLogo(false, QString());
    EXPECT_EQ(builtIn.size(), QSize(500, 202));

    // The folder starts empty, which gives the missing-file case first. Qt deletes it with its
    // contents at the end of the test.
    QTemporaryDir folder;
    EXPECT_TRUE(LoadReportLogo(true, folder.path()).isNull()) << "missing Logo.bmp: no logo";
    QImage custom(120, 60, QImage::Format_RGB32);
    custom.fill(Qt::red);
    ASSERT_TRUE(custom.save(folder.filePath(QStringLiteral("Logo.bmp")), "BMP"));
    EXPECT_EQ(LoadReportLogo(true, folder.path()).size(), QSize(120, 60));
    // Overwrites the good bitmap under the same name. The broken file stays in place for the
    // header drawn at the end.
    QFile broken(folder.filePath(QStringLiteral("Logo.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a bitmap");
    // Closing writes the buffered bytes to disk, so the load that follows reads the new content.
    broken.close();
    EXPECT_TRUE(LoadReportLogo(true, folder.path()).isNull()) << "unreadable: no logo";

    // The same broken file, now through the whole header: no image is recorded, yet the job lines
    // are still drawn.
    TRecordingCanvas c;
    TMainReportInput in = EnglishInput();
    in.Header.UseCustomLogo = true;
    in.Header.ProgramFolder = folder.path();
    DrawPageHeader(c, 180, in.Header, 1530, 950);
    EXPECT_TRUE(c.OpsOf(TPageOpKind::Image).empty());
    EXPECT_NE(c.FindText(QStringLiteral("Job Name:")), nullptr) << "the page goes on";
}
