// The copies of the results to the clipboard from the window's commands: only on a command,
// the texts of the core, the chart and drawing bitmaps, the selected cells of a table, and a
// construction with no result refused.
#include "calculate.h"
#include "clipboardtexts.h"
#include "drawingbridge.h"
#include "drawinggeometry.h"
#include "inputcheck.h"
#include "mainwindowenv.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QClipboard* Clip() {
    return QApplication::clipboard();
}

// The ASSERT macros return from this helper only, not from the calling test, so after a failed
// lookup the test still goes on to its clipboard checks. A disabled action ignores trigger(), and
// the second assertion keeps that apart from a command that ran and copied nothing.
void Trigger(TWindowFixture& f, const char* action) {
    QAction* a = f.C<QAction>(action);
    ASSERT_NE(a, nullptr) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
}

} // namespace

TEST(ResultCopies, TextsOfTheLastCalculation) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    // Text of another origin is put there first, so that a calculation writing to the clipboard
    // would show as a changed text.
    Clip()->setText(QStringLiteral("the user's own text"));
    f.W().Calculate();
    EXPECT_EQ(Clip()->text().toStdString(), "the user's own text")
        << "a calculation leaves the clipboard alone";

    const TAppState& s = f.W().State();
    // Emptied so that the first copy command has to fill in the description itself; the check of
    // the field inside the loop would fail if the command only read what stood there.
    f.C<QPlainTextEdit>("MmDescription")->setPlainText(QString());
    for (const char* action : {"CutButton", "CopytoClip"}) {
        // Without the clearing, the second command could pass on the text the first one left
        // behind, since both are expected to give the same.
        Clip()->clear();
        Trigger(f, action);
        // Built again after the command from the same state and inputs, so the expected text does
        // not come from the field that is being checked.
        const QString description = DescriptionOf(s.Session, s.Project, s.Output, f.W().Inputs());
        EXPECT_EQ(Clip()->text(), ThirdOctaveCopyText(s.Settings, s.Output, description)) << action;
        EXPECT_EQ(f.C<QPlainTextEdit>("MmDescription")->toPlainText(), description);
        EXPECT_TRUE(Clip()->text().startsWith(description + QStringLiteral("\r\n50\t")));
    }
    Trigger(f, "CopyOcttoClip");
    EXPECT_EQ(Clip()->text(), OctaveCopyText(s.Settings, s.Output));
    // Two commands, one text: both have to give the same Bastian text, and the clearing shows that
    // each of them wrote it.
    for (const char* action : {"SBBastianCopy", "CopytoBastian"}) {
        Clip()->clear();
        Trigger(f, action);
        EXPECT_EQ(Clip()->text(), BastianCopyText(s.Settings, s.Results)) << action;
    }
    // A copy that succeeds is silent; messages come only with a refusal, as the last but one test
    // here shows.
    EXPECT_TRUE(f.Messages.empty());
}

TEST(ResultCopies, TheChartAndTheDrawingAsBitmaps) {
    TWindowFixture f;
    f.Window->resize(1307, 840);
    // The events of the resize have to be handled before the chart is copied, because its bitmap
    // is compared with the size the widget has then.
    QTest::qWait(20);
    for (const char* action : {"SBGraphToClipBoard", "CopygraphtoClip"}) {
        Clip()->clear();
        Trigger(f, action);
        const QImage chart = Clip()->image();
        EXPECT_EQ(chart.size(), f.C<QWidget>("Chart1")->size()) << action;
    }
    for (const char* action : {"SbCopyDrawing", "Copyconstructiondrawing"}) {
        Clip()->clear();
        Trigger(f, action);
        const QImage drawing = Clip()->image();
        const TDrawingState& st = f.W().State().Results.Drawing;
        // 1:1 with a margin of 10 pixels on each side: one 12.5 mm board is 12 + 20 wide.
        EXPECT_EQ(drawing.size(), DrawingCopyGeometry(st).BitmapSize) << action;
        // Worked out apart from DrawingCopyGeometry, so a mistake in that function's margin cannot
        // confirm itself in the check above.
        EXPECT_EQ(drawing.width(), st.DrawingWidth + 20);
        // Pixel (2, 2) lies inside the margin of 10 pixels, where no part of the construction is
        // drawn, so it shows the bare background.
        EXPECT_EQ(drawing.pixelColor(2, 2), QColor(Qt::white)) << "drawn on white";
    }
    // Turning the page is enough to change the construction. The commands have to copy the drawing
    // of the present one, not the bitmap made before.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    Trigger(f, "SbCopyDrawing");
    EXPECT_EQ(Clip()->image().width(), f.W().State().Results.Drawing.DrawingWidth + 20);
    // The single board gave 12 + 20 = 32 pixels, so a width above 100 cannot be that of the
    // earlier drawing.
    EXPECT_GT(Clip()->image().width(), 100);
    EXPECT_TRUE(f.Messages.empty());
}

TEST(ResultCopies, TheSelectedCellsOfTheTableThatHasTheFocus) {
    TWindowFixture f;
    auto* table = f.C<QTableWidget>("SgThirdOctTable");
    table->setFocus();
    // The arguments are top, left, bottom and right: rows 1 and 2, columns 0 and 1. Cells are
    // joined by a tab and each row ends with a line break, the last one too.
    table->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    Trigger(f, "SbCopyFromGrid");
    const QString expected = QStringLiteral("50\t") + table->item(1, 1)->text() +
                             QStringLiteral("\r\n63\t") + table->item(2, 1)->text() +
                             QStringLiteral("\r\n");
    EXPECT_EQ(Clip()->text(), expected);
    // One cell.
    table->clearSelection();
    // The current cell takes the place of the range, so one label comes out with its line break
    // and without a tab.
    table->setCurrentCell(22, 0);
    Trigger(f, "SbCopyFromGrid");
    EXPECT_EQ(Clip()->text().toStdString(), "Rw\r\n");
    // The octave table.
    auto* octaves = f.C<QTableWidget>("OctTable");
    // The third octave table still has its selected cell; the focus alone decides which table is
    // copied.
    octaves->setFocus();
    octaves->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
    Trigger(f, "SbCopyFromGrid");
    EXPECT_EQ(Clip()->text().toStdString(), "63\t125\t250\r\n");
    // Not a table: the clipboard keeps what it has.
    f.C<QLineEdit>("EdThickness1")->setFocus();
    // Set after the focus has moved. The command stays enabled on a line edit, as Trigger asserts,
    // but must write nothing.
    Clip()->setText(QStringLiteral("kept"));
    Trigger(f, "SbCopyFromGrid");
    EXPECT_EQ(Clip()->text().toStdString(), "kept");
}

TEST(ResultCopies, AConstructionWithoutAResultIsNotCopied) {
    TWindowFixture f;
    f.C<QSpinBox>("Panel3InnerLayer")->setValue(1);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame2);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    // Both assertions secure the premise: a triple roof is recognised as a kind but has no result.
    // Were it given one, the refusals below would test nothing.
    ASSERT_EQ(f.W().State().Results.ConstructionKind, KindTripleRoof);
    ASSERT_FALSE(f.W().State().Results.HasResult);
    // Messages raised while the construction was set up must not count, as the number is compared
    // with the number of commands below.
    f.Messages.clear();
    const char* copies[] = {"CutButton",     "CopyOcttoClip",      "SBBastianCopy",
                            "CopytoBastian", "SBGraphToClipBoard", "SbCopyDrawing"};
    for (const char* action : copies) {
        // Set anew for each command, so a command that overwrites the clipboard fails under its
        // own name and does not spoil the next pass.
        Clip()->setText(QStringLiteral("kept"));
        Trigger(f, action);
        EXPECT_EQ(Clip()->text().toStdString(), "kept") << action;
    }
    // One message for each command: six refused copies give six messages, neither a silent refusal
    // nor a doubled one.
    ASSERT_EQ(f.Messages.size(), std::size(copies));
    for (const TUserMessage& m : f.Messages) EXPECT_EQ(m.Text, NoResultToCopyMessage());
}

TEST(ResultCopies, CommandsAndTheirEnglishTexts) {
    TWindowFixture f;
    // The hint flag chooses what is compared: the tool tip where it is true, the action's own text
    // where it is false.
    const struct {
        const char* action;
        const char* text;
        bool hint;
    } cases[] = {
        // The tool bar shows these by their pictures: the tip names the command first.
        {"CutButton", "Copy\ncopy to clipboard", true},
        {"SBGraphToClipBoard", "Copy graph\ncopy graph to clipboard", true},
        {"SBBastianCopy", "Copy spectrum for Bastian format", true},
        {"SbCopyDrawing", "Copy drawing\ncopy construction drawing", true},
        {"SbCopyFromGrid", "Copy cells\nCopy selected range from table", true},
        {"CopytoClip", "Copy spectrum to Clipboard", false},
        {"CopyOcttoClip", "Copy octave spectrum to Clipboard", false},
        {"CopytoBastian", "Copy to Clipboard in Bastian format", false},
        {"CopygraphtoClip", "Copy graph to Clipboard", false},
        {"Copyconstructiondrawing", "Copy construction drawing", false},
    };
    for (const auto& c : cases) {
        QAction* a = f.C<QAction>(c.action);
        ASSERT_NE(a, nullptr) << c.action;
        EXPECT_TRUE(a->isEnabled()) << c.action;
        EXPECT_EQ((c.hint ? a->toolTip() : a->text()).toStdString(), c.text) << c.action;
    }
    EXPECT_EQ(f.C<QWidget>("PictureWindow")->toolTip().toStdString(),
              "Double click to change colour");
}
