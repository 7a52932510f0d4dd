// The calculator window offscreen: typing through the cells' editors with its undo steps and
// checks, the pages and octave entry, files, clipboard, the program-wide standard, the close
// prompt and its stored switch, the chart, and screenshots under build/test-artefacts/.
#include "changelanguage.h"
#include "charttexts.h"
#include "compositecelldelegate.h"
#include "compositechart.h"
#include "compositeclipboard.h"
#include "compositefile.h"
#include "compositegridmodel.h"
#include "compositetlclose.h"
#include "compositetlform.h"
#include "languageswitch.h"
#include "ratings.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "testapp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A shown window over its own calculator, with messages, files and settings of the test.
class CompositeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        form = std::make_unique<TCompositeTLForm>(calc);
        form->ShowMessage = [this](const QString& m) { messages << m; };
        form->SettingsStore = &store;
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }

    // Typed into a cell as the user types: the cell chosen, then key by key into whatever
    // has the focus (the cell's editor after the first key).
    void Type(int grid, int row, int column, const QString& text) {
        QTableView* v = form->Grid(grid);
        v->setFocus();
        v->setCurrentIndex(v->model()->index(row, column));
        for (QChar ch : text) {
            QWidget* target =
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : v;
            QTest::keyClick(target, ch.toLatin1());
        }
    }
    void Enter() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
    }
    // The closed editors deleted and what waits for that done, as the event loop would.
    void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QString Cell(int grid, int row, int column) { return form->GridModel(grid)->Text(row, column); }
    QString Total(int grid, int column) { return form->TotalsModel(grid)->Text(0, column); }
    QString Heading(int grid, int column) {
        return form->GridModel(grid)->headerData(column, Qt::Horizontal).toString();
    }
    void Trigger(const char* name) { form->Command(QString::fromLatin1(name))->trigger(); }

    // Four elements of a facade, typed in one-third octaves.
    void FourElements() {
        const struct {
            const char* name;
            double area, tl0, slope;
        } lines[] = {{"Brick wall", 24, 38, 1.4},
                     {"Window", 4.5, 22, 1.0},
                     {"Door", 2.1, 18, 0.8},
                     {"Vent", 0.05, 8, 0.5}};
        auto& s = calc.Edit();
        for (int i = 0; i < 4; ++i) {
            s.Lines.Names[static_cast<size_t>(i)] = lines[i].name;
            s.Data.Areas[static_cast<size_t>(i)] = lines[i].area;
            for (int b = 0; b < kBandCount; ++b)
                s.Data.ThirdOctaveTL[static_cast<size_t>(i)][static_cast<size_t>(b)] =
                    std::round((lines[i].tl0 + lines[i].slope * b - 0.04 * (b - 14) * (b - 14)) *
                               10) /
                    10;
            s.Lines.LineUsed[static_cast<size_t>(i)] = true;
        }
        form->CTLCalculate();
    }

    QTemporaryDir dir;
    TSettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    TCompositeCalculator calc;
    std::unique_ptr<TCompositeTLForm> form;
    QStringList messages;
};

} // namespace

TEST_F(CompositeWindow, TypingStoresEachKeystrokeAndEnterCalculates) {
    Type(GridThirdOctave, 0, kAreaColumn, "10");
    Type(GridThirdOctave, 0, 5, "35");
    EXPECT_EQ(calc.Data().Areas[0], 10);
    EXPECT_EQ(calc.Data().ThirdOctaveTL[0][7], 35);
    EXPECT_EQ(calc.UndoStack().UndoCount(), 2); // one step per cell
    EXPECT_EQ(Total(GridThirdOctave, 5), "0");  // nothing recalculated yet
    Enter();
    EXPECT_EQ(Total(GridThirdOctave, kAreaColumn), "10.0");
    EXPECT_EQ(Total(GridThirdOctave, 5), "35");
    // The first keystroke after the calculation is a step of its own.
    Type(GridThirdOctave, 0, 5, "4");
    EXPECT_EQ(calc.UndoStack().UndoCount(), 3);
    Enter();
    Trigger("Undoz");
    EXPECT_EQ(calc.Data().ThirdOctaveTL[0][7], 35);
    EXPECT_EQ(Cell(GridThirdOctave, 0, 5), "35");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(CompositeWindow, UnfinishedTextsAndLongNamesAreReportedOnce) {
    Type(GridThirdOctave, 1, kAreaColumn, "12e");
    EXPECT_TRUE(messages.isEmpty()); // no message at a keystroke
    Enter();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "'12e' is not a valid floating point value");
    EXPECT_EQ(calc.Data().Areas[1], 12);
    EXPECT_EQ(Cell(GridThirdOctave, 1, kAreaColumn), "12.0");
    messages.clear();
    // Leaving the cell reports too.
    form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
    Type(GridOctave, 2, kAreaColumn, "-3");
    EXPECT_TRUE(calc.HasPendingProblem());
    form->Grid(GridOctave)->setCurrentIndex(form->GridModel(GridOctave)->index(4, 4));
    Settle();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "An area cannot be negative: '-3'");
    messages.clear();
    Type(GridOctave, 3, kNameColumn, "Sliding door 2b");
    Settle(); // told beside the editor, which keeps the keys: no box
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(calc.Lines().Names[3], "Sliding door ");
    // The name is the same on both pages.
    EXPECT_EQ(Cell(GridThirdOctave, 3, kNameColumn), "Sliding door ");
}

// With the window's own message boxes: a name's 14th letter is refused in its editor, which
// stays open with the 13 letters and goes on taking the keys, and says so in a note beside it
// that takes none. (A box came at the 14th letter: the next blank pressed its OK and the
// letters after it began a new name, "vent" of "Window with trickle vent".) Typed at speed and
// slowly, in both grids.
TEST(CompositeWindowNames, ALongNameKeepsItsThirteenLettersAndTheEditorItsKeys) {
    TestApp();
    for (const int grid : {GridThirdOctave, GridOctave}) {
        for (const int pause : {0, 40}) {
            TCompositeCalculator calc;
            TCompositeTLForm form(calc);
            const auto box = form.ShowMessage;
            QStringList told;
            form.ShowMessage = [&](const QString& text) {
                told << text;
                box(text);
            };
            form.show();
            form.findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(grid);
            QApplication::setActiveWindow(&form);
            QApplication::processEvents();
            // A box that comes is closed as the user closes it, and counted.
            int boxes = 0;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&boxes] {
                if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    ++boxes;
                    QTest::keyClick(shown, Qt::Key_Return);
                }
            });
            closer.start(10);
            QTableView* view = form.Grid(grid);
            view->setFocus();
            view->setCurrentIndex(view->model()->index(1, kNameColumn));
            const QString text = pause == 0 ? QStringLiteral("Window with trickle vent")
                                            : QStringLiteral("Door leaf with s");
            for (const QChar ch : text) {
                QWidget* target = QApplication::focusWidget();
                QTest::keyClick(target != nullptr ? target : view, ch.toLatin1());
                if (pause > 0) QTest::qWait(pause);
            }
            QApplication::processEvents();
            const std::string what = (grid == GridOctave ? "octaves, " : "thirds, ") +
                                     std::string(pause == 0 ? "at speed" : "slowly");
            const QString kept =
                pause == 0 ? QStringLiteral("Window with t") : QStringLiteral("Door leaf wit");
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr) << what << ": the editor is still open";
            EXPECT_EQ(editor->text(), kept) << what;
            EXPECT_EQ(QString::fromStdString(calc.Lines().Names[1].str()), kept) << what;
            EXPECT_EQ(boxes, 0) << what;
            EXPECT_TRUE(told.isEmpty()) << what;
            auto* note = form.findChild<QLabel*>(QStringLiteral("NameNote"));
            ASSERT_NE(note, nullptr) << what;
            EXPECT_TRUE(note->isVisible()) << what;
            EXPECT_EQ(note->text(), "The Element name maximum number of characters is 13");
            // Enter keeps the name; the note goes with the editor.
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            EXPECT_FALSE(note->isVisible()) << what;
            EXPECT_EQ(QString::fromStdString(calc.Lines().Names[1].str()), kept) << what;
            EXPECT_EQ(form.GridModel(GridThirdOctave)->Text(1, kNameColumn), kept) << what;
            EXPECT_EQ(form.GridModel(GridOctave)->Text(1, kNameColumn), kept) << what;
            if (pause > 0) {
                // The window goes on taking keys, in another cell.
                view->setCurrentIndex(view->model()->index(2, kAreaColumn));
                QTest::keyClick(view, '7');
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(calc.Data().Areas[2], 7) << what;
            }
            closer.stop();
        }
    }
}

// The file is Windows-1252: a name's editor takes no character it cannot keep, typed, pasted
// or committed by an input method; it stays open with what it had, a note beside it names the
// character, and no box takes the focus. In the Chinese interface, where such names are typed.
TEST(CompositeWindowNames, ANameTheFileCannotKeepIsRefusedInTheEditor) {
    TestApp();
    TLanguageSwitch language;
    language.Install(LanguageChinese);
    TLanguageSwitch::Deliver();
    TCompositeCalculator calc;
    TCompositeTLForm form(calc);
    QStringList told;
    form.ShowMessage = [&told](const QString& text) { told << text; };
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    QTableView* view = form.Grid(GridThirdOctave);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(2, kNameColumn));
    for (const char ch : std::string("Wall "))
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : view,
                        ch);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    const auto note = [&form] { return form.findChild<QLabel*>(QStringLiteral("NameNote")); };
    const struct {
        const char* What;
        std::function<void()> Enter;
        QString Named;
    } entries[] = {
        {"a key",
         [editor] {
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u7A97"));
             QApplication::sendEvent(editor, &key);
         },
         QStringLiteral("'\u7A97' (U+7A97)")},
        {"an input method",
         [editor] {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("\u7A97\u6236"));
             QApplication::sendEvent(editor, &commit);
         },
         QStringLiteral("'\u7A97' (U+7A97)")},
        {"a paste",
         [editor] {
             QApplication::clipboard()->setText(QStringLiteral("\u0142azienki"));
             QTest::keySequence(editor, QKeySequence::Paste);
         },
         QStringLiteral("'\u0142' (U+0142)")},
    };
    for (const auto& e : entries) {
        e.Enter();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << e.What << ": the editor is still open";
        EXPECT_EQ(editor->text(), "Wall ") << e.What;
        EXPECT_EQ(calc.Lines().Names[2], "Wall ") << e.What;
        ASSERT_NE(note(), nullptr) << e.What;
        EXPECT_TRUE(note()->isVisible()) << e.What;
        EXPECT_TRUE(note()->text().contains(e.Named))
            << e.What << ": " << note()->text().toStdString();
        EXPECT_FALSE(note()->text().startsWith(QStringLiteral("The composite file")))
            << "told in Chinese";
        EXPECT_TRUE(told.isEmpty()) << e.What << ": " << told.join('\n').toStdString();
    }
    EXPECT_TRUE(SaveArtefact(*note(), QStringLiteral("composite-name-not-kept-note-zh_TW.png")));
    EXPECT_TRUE(SaveArtefact(form, QStringLiteral("composite-name-not-kept-zh_TW.png")));
    // Letters the file keeps go on into the same name.
    QTest::keyClick(editor, 'B');
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00E9"));
    QApplication::sendEvent(editor, &e);
    EXPECT_EQ(editor->text(), "Wall B\u00E9");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_FALSE(note()->isVisible());
    EXPECT_EQ(calc.Lines().Names[2], "Wall B\u00E9");
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    language.Install(LanguageEnglish);
    TLanguageSwitch::Deliver();
}

// A pasted name the file cannot keep is not taken: the paste says which elements kept what
// they held, and the rest of each row is taken.
TEST_F(CompositeWindow, APastedNameTheFileCannotKeepIsNotTakenAndSaysWhichElements) {
    calc.Edit().Lines.Names[1] = "Old";
    QApplication::clipboard()->setText(QStringLiteral(
        "Brick\t20\t40\r\n\u7A97\u6236\t2\t25\r\nDoor\t1.5\t30\r\nOkno \u0142\t3\t28\r\n"));
    QTableView* grid = form->Grid(GridThirdOctave);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, kNameColumn));
    Trigger("Pastez1");
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_EQ(messages[0].toStdString(),
              "The names of these elements were not taken and keep what they held: 2, 4. The "
              "composite file cannot keep '\u7A97' (U+7A97): element names keep Western European "
              "letters only.");
    EXPECT_EQ(Cell(GridThirdOctave, 1, kNameColumn), "Old");
    EXPECT_EQ(Cell(GridThirdOctave, 3, kNameColumn), "");
    EXPECT_EQ(Cell(GridOctave, 1, kNameColumn), "Old");
    EXPECT_EQ(calc.Data().Areas[1], 2);
    EXPECT_EQ(calc.Data().Areas[3], 3);
    // What the window holds, its file keeps.
    const QString path = dir.filePath(QStringLiteral("pasted.cns"));
    ASSERT_EQ(SaveCompositeFile(path, calc.Current()), "");
    const auto back = ReadCompositeFile(path, EntryThirdOctaves);
    ASSERT_TRUE(back) << back.Error;
    EXPECT_EQ(back.Value->Lines.Names, calc.Lines().Names);
}

// Escape in a cell's editor takes back what was typed into it: the value (or name) the cell
// held, the line's use and the entry mode, in both grids; the undo step the typing took goes
// too. A calculation of the typed value while the editor was open is done again.
TEST_F(CompositeWindow, EscapeTakesBackWhatTheEditorTyped) {
    FourElements();
    const struct {
        int Grid, Row, Column;
        const char* Text;
    } cases[] = {
        {GridThirdOctave, 0, 5, "55"},
        {GridThirdOctave, 1, kAreaColumn, "9"},
        {GridThirdOctave, 2, kNameColumn, "Gate"},
        {GridThirdOctave, 6, 9, "41"},
        {GridOctave, 0, 4, "38"},
        {GridOctave, 7, kAreaColumn, "2"},
        {GridOctave, 3, 2, "12e"},
    };
    for (const auto& t : cases) {
        for (const bool calculated : {false, true}) {
            form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(t.Grid);
            Settle();
            messages.clear();
            const TCompositeSnapshot before = calc.Current();
            const QString shown = Cell(t.Grid, t.Row, t.Column);
            const QString total = Total(t.Grid, kAreaColumn);
            const int steps = calc.UndoStack().UndoCount();
            Type(t.Grid, t.Row, t.Column, QString::fromUtf8(t.Text));
            ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << t.Text;
            if (calculated) Trigger("Calculatez1"); // F9 with the editor open
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            Settle();
            EXPECT_EQ(calc.Data().Areas, before.Data.Areas) << t.Text;
            EXPECT_EQ(calc.Data().ThirdOctaveTL, before.Data.ThirdOctaveTL) << t.Text;
            EXPECT_EQ(calc.Data().OctaveTL, before.Data.OctaveTL) << t.Text;
            EXPECT_EQ(calc.Data().EntryMode, before.Data.EntryMode) << t.Text;
            EXPECT_EQ(calc.Lines().Names, before.Lines.Names) << t.Text;
            EXPECT_EQ(calc.Lines().LineUsed, before.Lines.LineUsed) << t.Text;
            EXPECT_EQ(Cell(t.Grid, t.Row, t.Column), shown) << t.Text;
            EXPECT_EQ(Total(t.Grid, kAreaColumn), total) << t.Text;
            EXPECT_EQ(calc.UndoStack().UndoCount(), steps) << t.Text;
            // Nothing unfinished is told of a text taken back (F9 told it of the editor's).
            if (!calculated) {
                EXPECT_TRUE(messages.isEmpty())
                    << t.Text << ": " << messages.join('\n').toStdString();
            }
        }
    }
    // Escape with nothing typed, and typing after an Escape, are as ever.
    Type(GridOctave, 0, 4, "38");
    Enter();
    EXPECT_EQ(calc.Data().OctaveTL[0][4], 38);
}

// Save with a value the window refuses saves nothing, and says so and why.
TEST_F(CompositeWindow, SaveWithARefusedValueSavesNothingAndSaysWhy) {
    FourElements();
    const QString path = dir.filePath(QStringLiteral("facade.cns"));
    int asked = 0;
    form->AskFileName = [&](const TCompositeTLForm::TFileRequest&) {
        ++asked;
        return path;
    };
    Type(GridThirdOctave, 1, kAreaColumn, "-3");
    Trigger("Savez1");
    EXPECT_EQ(asked, 0) << "no file is asked for";
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(),
              "The calculation was not saved: a value in the window is not accepted.\n\n"
              "An area cannot be negative: '-3'");
    EXPECT_EQ(Cell(GridThirdOctave, 1, kAreaColumn), "4.5") << "the cell shows what is stored";
    // The next Save saves what the window shows.
    messages.clear();
    Trigger("Savez1");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A value outside its range is refused with its element and band, whether typed or pasted,
// and the cell shows what is stored again.
TEST_F(CompositeWindow, ValuesOutsideTheirRangesAreRefusedNamingElementAndBand) {
    FourElements();
    const struct {
        int Grid, Row, Column;
        const char* Text;
        const char* Message;
    } cases[] = {
        {GridThirdOctave, 1, 5, "-1e308",
         "Element 2 at 100 Hz: '-1e308' is outside -50 to 300 dB."},
        {GridThirdOctave, 0, 22, "9999", "Element 1 at 5000 Hz: '9999' is outside -50 to 300 dB."},
        {GridOctave, 2, 4, "301", "Element 3 at 250 Hz: '301' is outside -50 to 300 dB."},
        {GridThirdOctave, 3, kAreaColumn, "1e-320",
         "Element 4: the area '1e-320' is outside 0.0001 to 1000000 m2."},
        {GridOctave, 0, kAreaColumn, "2e6",
         "Element 1: the area '2e6' is outside 0.0001 to 1000000 m2."},
    };
    for (const auto& t : cases) {
        const TCompositeSnapshot before = calc.Current();
        for (bool paste : {false, true}) {
            messages.clear();
            form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(t.Grid);
            if (paste) {
                QApplication::clipboard()->setText(QString::fromUtf8(t.Text));
                form->Grid(t.Grid)->setFocus();
                form->Grid(t.Grid)->setCurrentIndex(
                    form->GridModel(t.Grid)->index(t.Row, t.Column));
                Trigger("Pastez1");
            } else {
                Type(t.Grid, t.Row, t.Column, QString::fromUtf8(t.Text));
                Enter();
            }
            ASSERT_FALSE(messages.isEmpty()) << t.Text << (paste ? " pasted" : " typed");
            EXPECT_EQ(messages[0].toStdString(), t.Message) << (paste ? "pasted" : "typed");
            EXPECT_EQ(calc.Data().Areas, before.Data.Areas) << t.Text;
            EXPECT_EQ(calc.Data().ThirdOctaveTL, before.Data.ThirdOctaveTL) << t.Text;
            EXPECT_EQ(calc.Data().OctaveTL[2][4], before.Data.OctaveTL[2][4]) << t.Text;
            EXPECT_TRUE(calc.HasResult()) << t.Text;
        }
    }
}

// A calculation that fails hides the totals row, the lines' ratings, the rating panel and the
// chart, as the main window hides its results; the next one that succeeds shows them again.
TEST_F(CompositeWindow, AFailedCalculationShowsNoTotals) {
    FourElements();
    ASSERT_FALSE(Total(GridThirdOctave, 23).isEmpty());
    ASSERT_TRUE(form->findChild<QChartView*>(QStringLiteral("CompositeChart"))->isVisible());
    auto* panel = form->findChild<QWidget*>(QStringLiteral("STCPanel"));
    QApplication::processEvents();
    const QSize panelSize = panel->size();
    calc.Edit().Data.ThirdOctaveTL[0][5] = -5000; // as a damaged history could hold: 10^500
    EXPECT_FALSE(form->CTLCalculate());
    ASSERT_EQ(messages.size(), 1);
    for (int grid : {GridThirdOctave, GridOctave}) {
        for (int c = kAreaColumn; c < GridColumnCount(grid); ++c)
            EXPECT_EQ(Total(grid, c), QString()) << grid << ", column " << c;
        for (int row = 0; row < 4; ++row)
            for (int c = GridColumnCount(grid) - 2; c < GridColumnCount(grid); ++c)
                EXPECT_EQ(Cell(grid, row, c), QString()) << grid << ", line " << row;
    }
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("TxtSTC"))->text(), QStringLiteral("Rw "));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LbCtr"))->text(), QString());
    EXPECT_FALSE(form->findChild<QChartView*>(QStringLiteral("CompositeChart"))->isVisible());
    EXPECT_TRUE(SaveArtefact(*form, "composite-failed.png", TPendingEvents::Process));
    EXPECT_EQ(panel->size(), panelSize) << "the rating panel keeps its size";
    // Nothing of the hidden results is copied either.
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    Trigger("CopyAll1");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("unchanged"));

    calc.Edit().Data.ThirdOctaveTL[0][5] = 40;
    EXPECT_TRUE(form->CTLCalculate());
    EXPECT_FALSE(Total(GridThirdOctave, 23).isEmpty());
    EXPECT_TRUE(form->findChild<QChartView*>(QStringLiteral("CompositeChart"))->isVisible());
}

TEST_F(CompositeWindow, AnOctaveValueDisablesTheThirdOctavePage) {
    Type(GridOctave, 0, kAreaColumn, "5");
    Type(GridOctave, 0, 4, "30");
    Enter();
    EXPECT_EQ(calc.Data().EntryMode, EntryOctaves);
    EXPECT_FALSE(form->Grid(GridThirdOctave)->isEnabled());
    EXPECT_EQ(Cell(GridThirdOctave, 0, 7), "-");
    EXPECT_EQ(Total(GridThirdOctave, 23), "-");
    EXPECT_EQ(Cell(GridThirdOctave, 0, kAreaColumn), "5.0");
    EXPECT_EQ(Total(GridOctave, 4), "30");
    // Clear all: one-third-octave entry, the first page again.
    Trigger("Resetz1");
    EXPECT_TRUE(form->Grid(GridThirdOctave)->isEnabled());
    EXPECT_EQ(form->ShownPage(), PageThirdOctaves);
}

TEST_F(CompositeWindow, OpenAndSave) {
    FourElements();
    const QString path = dir.filePath(QStringLiteral("facade"));
    form->AskFileName = [&](const TCompositeTLForm::TFileRequest& r) {
        EXPECT_TRUE(r.Save);
        EXPECT_EQ(r.Proposal, "Composite Sorvo Calc.cns");
        return path;
    };
    Trigger("Savez1");
    EXPECT_TRUE(QFileInfo::exists(path + ".cns"));
    EXPECT_TRUE(form->windowTitle().endsWith("File name: facade.cns"))
        << form->windowTitle().toStdString();

    // A file that cannot be read changes nothing: data, caption, undo steps.
    const QString bad = dir.filePath(QStringLiteral("bad.cns"));
    QFile(bad).open(QIODevice::WriteOnly);
    form->AskFileName = [&](const TCompositeTLForm::TFileRequest&) { return bad; };
    const TCompositeSnapshot before = calc.Current();
    const int steps = calc.UndoStack().UndoCount();
    const QString caption = form->windowTitle();
    Trigger("Openz1");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("bad.cns")) << messages[0].toStdString();
    EXPECT_EQ(calc.Current(), before);
    EXPECT_EQ(calc.UndoStack().UndoCount(), steps);
    EXPECT_EQ(form->windowTitle(), caption);

    // An octave-entry file opens on the octave page; Undo returns to the state before.
    TCompositeSnapshot octaves;
    octaves.Data.EntryMode = EntryOctaves;
    octaves.Lines.Names[0] = "Panel";
    octaves.Data.Areas[0] = 3;
    octaves.Data.OctaveTL[0].fill(25);
    octaves.Lines.LineUsed[0] = true;
    const QString other = dir.filePath(QStringLiteral("octaves.cns"));
    ASSERT_EQ(SaveCompositeFile(other, octaves), "");
    form->AskFileName = [&](const TCompositeTLForm::TFileRequest&) { return other; };
    Trigger("Openz1");
    EXPECT_EQ(form->ShownPage(), PageOctaves);
    EXPECT_EQ(Total(GridOctave, 3), "25");
    EXPECT_TRUE(form->windowTitle().endsWith("File name: octaves.cns"));
    Trigger("Undoz");
    EXPECT_EQ(calc.Lines().Names[0], "Brick wall");
    EXPECT_EQ(form->ShownPage(), PageThirdOctaves);
}

TEST_F(CompositeWindow, PasteAsTypedAndCopies) {
    form->SetDecimalSeparator(',');
    form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
    QTableView* octave = form->Grid(GridOctave);
    octave->setFocus();
    octave->setCurrentIndex(octave->model()->index(0, kAreaColumn));
    QApplication::clipboard()->setText(QStringLiteral("10,5\t35\r\n"));
    Trigger("Pastez1");
    EXPECT_EQ(calc.Data().Areas[0], 10.5);
    EXPECT_EQ(calc.Data().OctaveTL[0][2], 35);
    EXPECT_EQ(calc.Data().EntryMode, EntryOctaves);
    EXPECT_EQ(Cell(GridOctave, 0, kAreaColumn), "10,5");

    Trigger("CopyAll1");
    const QStringList rows = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("\t10,5\t35,0"))) << rows[1].toStdString();
    // The selection of a grid, as shown.
    octave->selectionModel()->select(
        QItemSelection(octave->model()->index(0, 1), octave->model()->index(0, 2)),
        QItemSelectionModel::ClearAndSelect);
    Trigger("Copyz3");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10,5\t35\r\n"));

    QApplication::clipboard()->clear();
    Trigger("Pastez1");
    EXPECT_EQ(messages.value(0), "There is no text on the Clipboard");
}

TEST_F(CompositeWindow, TheProgramsStandardRelabelsAndRecalculates) {
    FourElements();
    EXPECT_EQ(Heading(GridThirdOctave, 23), "Rw");
    EXPECT_EQ(Heading(GridThirdOctave, 24), "C;Ctr");
    EXPECT_TRUE(form->PanelLabel("TxtSTC")->text().startsWith("Rw "));
    // The window's toggle is the program's: without it the command is off.
    EXPECT_FALSE(form->Command("STC_Rw_ToggleButton")->isEnabled());
    int toggles = 0;
    form->ToggleStandard = [&] {
        ++toggles;
        form->SetStandard({!calc.Standard().Criteria, 0});
    };
    form->CTLCalculate();
    EXPECT_TRUE(form->Command("STC_Rw_ToggleButton")->isEnabled());
    QTest::mouseClick(form->PanelLabel("TxtSTC"), Qt::LeftButton);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(Heading(GridThirdOctave, 23), "STC");
    EXPECT_EQ(Heading(GridOctave, 10), "OITC");
    EXPECT_EQ(form->PanelLabel("TxtSTC")->text(),
              "STC " + QString::number(calc.Data().MainRating[14]));
    EXPECT_EQ(form->PanelLabel("LbCtr")->text(), "");
    EXPECT_EQ(form->PanelLabel("LbCp")->toolTip(), "OITC term according to  ASTM E413-10");
    EXPECT_EQ(form->Command("calculatespeedbutton")->toolTip(), "Calculate (F9)");
    EXPECT_EQ(calc.Data().MainRating[kCompositeIndex], RateSTC(calc.Data().CompositeThirdOctaveTL));
    // The evaluation labels open the settings on their page.
    std::vector<int> pages;
    form->OpenSettings = [&](int page) { pages.push_back(page); };
    QTest::mouseClick(form->PanelLabel("LbCp"), Qt::LeftButton);
    EXPECT_EQ(pages, std::vector<int>{3});
    // Commands served elsewhere stay off until they exist.
    EXPECT_FALSE(form->Command("Printz3")->isEnabled());
    EXPECT_FALSE(form->Command("SBMakePDF")->isEnabled());
    EXPECT_FALSE(form->Command("Helpz1")->isEnabled());
}

TEST_F(CompositeWindow, AUnitChangeRescalesTheAreas) {
    form->SetUnits(SetUnitSystem(0));
    Type(GridThirdOctave, 0, kAreaColumn, "10");
    Enter();
    form->SetUnits(SetUnitSystem(1));
    EXPECT_NEAR(calc.Data().Areas[0], 10 * 3.2808 * 3.2808, 1e-9);
    // The area shown is the one calculated with, every digit of it, without the noise of the
    // multiplication.
    EXPECT_EQ(Cell(GridThirdOctave, 0, kAreaColumn), "107.6364864");
    EXPECT_EQ(calc.Data().Areas[0], 107.6364864);
    form->SetUnits(SetUnitSystem(1)); // no change
    EXPECT_EQ(calc.Data().Areas[0], 107.6364864);
    form->SetUnits(SetUnitSystem(0));
    EXPECT_EQ(Cell(GridThirdOctave, 0, kAreaColumn), "10.0");
    EXPECT_EQ(calc.Data().Areas[0], 10);
}

TEST_F(CompositeWindow, ClosingAsksWhenLinesAreInUseAndKeepsTheSwitch) {
    int asked = 0;
    TCompositeCloseResult answer{TClosePromptAnswer::Keep, false};
    form->AskClosePrompt = [&] {
        ++asked;
        return answer;
    };
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    const QString key = QString::fromLatin1(keys::ShowMessageCompositeTLCloseForm);

    // No line in use: no prompt, the lines (empty) are cleared.
    form->close();
    EXPECT_EQ(asked, 0);

    FourElements();
    form->show();
    form->close();
    EXPECT_EQ(asked, 1);
    settings.sync();
    EXPECT_TRUE(settings.value(key).toBool()); // missing: written true
    EXPECT_TRUE(calc.AnyLineUsed());           // kept

    // Exit takes the same path.
    answer = {TClosePromptAnswer::Clear, false};
    form->show();
    Trigger("Exitz1");
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(calc.AnyLineUsed());
    EXPECT_EQ(form->windowTitle(), "Composite TL Calculator");
    // The cleared calculation comes back by Undo.
    Trigger("Undoz");
    EXPECT_TRUE(calc.AnyLineUsed());

    // With the prompt switched off, closes clear without asking.
    store.WriteShowCompositeCloseForm(false);
    form->show();
    form->close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(calc.AnyLineUsed());
}

TEST_F(CompositeWindow, TheMainWindowsResultGoesIntoTheNextFreeLine) {
    FourElements();
    form->SetUnits(SetUnitSystem(0));
    form->hide();
    spectrum r{};
    for (int b = 0; b < kBandCount; ++b) r[static_cast<size_t>(b)] = 30 + b;
    OctSpectrum o{};
    o[5] = 44;
    TAddResultInput in;
    in.Height = 2.4;
    in.Length = 3;
    std::vector<std::pair<QString, QString>> asked;
    QString answer = QStringLiteral("6.5");
    form->AskArea = [&](const QString& proposal, const QString& unit) {
        asked.emplace_back(proposal, unit);
        return answer;
    };
    EXPECT_TRUE(form->AddMainResult(in, r, o));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<QString, QString>{"7.2", "m2"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(calc.Data().Areas[4], 6.5);
    EXPECT_EQ(calc.Data().ThirdOctaveTL[4], r);
    EXPECT_TRUE(calc.Lines().LineUsed[4]);
    EXPECT_EQ(Cell(GridThirdOctave, 4, kAreaColumn), "6.5");
    EXPECT_EQ(Total(GridThirdOctave, kAreaColumn), "37.15");

    // A negative area is refused and changes nothing.
    answer = QStringLiteral("-2");
    EXPECT_FALSE(form->AddMainResult(in, r, o));
    EXPECT_EQ(messages.value(0), "An area cannot be negative: '-2'");
    EXPECT_FALSE(calc.Lines().LineUsed[5]);

    // Full: the message and no line changed.
    for (int i = 0; i < kCompositeLines; ++i)
        calc.Edit().Lines.LineUsed[static_cast<size_t>(i)] = true;
    const TCompositeTLData before = calc.Data();
    messages.clear();
    asked.clear();
    EXPECT_FALSE(form->AddMainResult(in, r, o));
    EXPECT_EQ(messages.value(0), "The Composite TL Calculator is full.\nAll 14 rows contain data.");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(calc.Data().Areas, before.Areas);
}

// A paste longer than the grid takes its first 14 rows and says how many it did not take.
TEST_F(CompositeWindow, APasteLongerThanTheGridSaysHowManyRowsWereNotTaken) {
    QString text;
    for (int i = 1; i <= 20; ++i) text += QStringLiteral("Element %1\t2\t30\r\n").arg(i);
    QApplication::clipboard()->setText(text);
    QTableView* grid = form->Grid(GridOctave);
    form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, kNameColumn));
    Trigger("Pastez1");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toStdString(),
              "Rows of the pasted text below the table's last row were not taken: 6. The totals "
              "are those of the rows taken.");
    EXPECT_EQ(calc.Lines().Names[13], "Element 14");
    EXPECT_EQ(Total(GridOctave, kAreaColumn), "28.0");
    EXPECT_TRUE(SaveArtefact(*form, "composite-paste-20-rows.png", TPendingEvents::Process));
    // A paste that fits says nothing.
    messages.clear();
    QApplication::clipboard()->setText(QStringLiteral("Element 1\t2\t30\r\n"));
    grid->setCurrentIndex(grid->model()->index(13, kNameColumn));
    Trigger("Pastez1");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The main window's result enters a line only as a composite file holds it: an area or a band
// outside the range the file's reader takes is refused, saying which, and no line changes.
// (Added and saved silently, it made a file that Open refused.)
TEST_F(CompositeWindow, TheMainWindowsResultIsAddedOnlyAsTheFileHoldsIt) {
    FourElements();
    form->SetUnits(SetUnitSystem(0));
    spectrum r{};
    r.fill(40);
    OctSpectrum o{};
    o.fill(40);
    TAddResultInput in;
    in.Height = 2;
    in.Length = 3;
    int asked = 0;
    QString answer;
    form->AskArea = [&](const QString& proposal, const QString&) {
        ++asked;
        return answer.isEmpty() ? proposal : answer;
    };
    const struct {
        const char* Area;
        int Third, Octave; // the band spoiled, -1 none
        double Value;
        bool Asked;
        const char* Message;
    } cases[] = {
        {"2000000", -1, -1, 0, true,
         "Element 5: the area '2000000' is outside 0.0001 to 1000000 m2."},
        {"0.00001", -1, -1, 0, true,
         "Element 5: the area '0.00001' is outside 0.0001 to 1000000 m2."},
        {"6", 5, -1, 1768.4, false,
         "The result is not added: at 63 Hz its transmission loss of 1768.4 dB is outside -50 to "
         "300 dB."},
        {"6", -1, 4, 322.44, false,
         "The result is not added: at 250 Hz its transmission loss of 322.44 dB is outside -50 "
         "to 300 dB."},
    };
    for (const auto& t : cases) {
        spectrum thirds = r;
        OctSpectrum octaves = o;
        if (t.Third >= 0) thirds[static_cast<size_t>(t.Third)] = t.Value;
        if (t.Octave >= 0) octaves[static_cast<size_t>(t.Octave)] = t.Value;
        const TCompositeSnapshot before = calc.Current();
        messages.clear();
        asked = 0;
        answer = QString::fromUtf8(t.Area);
        EXPECT_FALSE(form->AddMainResult(in, thirds, octaves)) << t.Message;
        EXPECT_EQ(asked, t.Asked ? 1 : 0) << t.Message;
        ASSERT_EQ(messages.size(), 1) << t.Message;
        EXPECT_EQ(messages[0].toStdString(), t.Message);
        EXPECT_EQ(calc.Data().Areas, before.Data.Areas) << t.Message;
        EXPECT_EQ(calc.Data().ThirdOctaveTL, before.Data.ThirdOctaveTL) << t.Message;
        EXPECT_EQ(calc.Lines().LineUsed, before.Lines.LineUsed) << t.Message;
    }
    // What is added is saved, and opened again.
    answer = QStringLiteral("1000000");
    messages.clear();
    ASSERT_TRUE(form->AddMainResult(in, r, o));
    const QString path = dir.filePath(QStringLiteral("added.cns"));
    ASSERT_TRUE(form->SaveToFile(path));
    EXPECT_TRUE(ReadCompositeFile(path, EntryThirdOctaves)) << "the file reads back";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Lines that a change of unit took outside the range (a million square metres are some
    // ten million square feet) are never written into a file that Open would refuse.
    form->SetUnits(SetUnitSystem(1));
    const QString feet = dir.filePath(QStringLiteral("feet.cns"));
    EXPECT_FALSE(form->SaveToFile(feet));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("The calculation was not saved: element 5, area: "
                                     "10763648.64 is outside 0.0001 to 1000000"))
        << messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(feet));
}

TEST(CompositeClosePrompt, TheCheckBoxStoresTheSwitchAndDisablesKeep) {
    TestApp();
    TFmCompositeTLClose prompt;
    std::vector<bool> stored;
    prompt.StoreShowMessage = [&](bool show) { stored.push_back(show); };
    prompt.FormActivate(QStringLiteral("Sorvo"));
    prompt.show();
    auto* box = prompt.findChild<QCheckBox*>(QStringLiteral("AlwaysShowCheckBox"));
    auto* keep = prompt.findChild<QPushButton*>(QStringLiteral("KeepTLDataButton"));
    auto* clear = prompt.findChild<QPushButton*>(QStringLiteral("ClearTLDataButton"));
    ASSERT_TRUE(box && keep && clear);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(keep->isEnabled());
    box->click();
    EXPECT_EQ(stored, std::vector<bool>{false});
    EXPECT_FALSE(keep->isEnabled());
    clear->click();
    EXPECT_EQ(prompt.Result().Answer, TClosePromptAnswer::Clear);
    EXPECT_TRUE(prompt.Result().AlwaysShowCleared);
    // The next showing ticks the box again, as a click would.
    prompt.FormActivate(QStringLiteral("Sorvo"));
    EXPECT_EQ(stored, (std::vector<bool>{false, true}));
    EXPECT_TRUE(keep->isEnabled());
    keep->click();
    EXPECT_EQ(prompt.Result().Answer, TClosePromptAnswer::Keep);
}

// Enter keeps the data: the answer that would drop the user's lines is never the default.
TEST(CompositeClosePrompt, EnterKeepsTheData) {
    TestApp();
    TFmCompositeTLClose prompt;
    QTimer::singleShot(0, [&prompt] { QTest::keyClick(&prompt, Qt::Key_Return); });
    EXPECT_EQ(prompt.Ask(QStringLiteral("Sorvo")).Answer, TClosePromptAnswer::Keep);
}

TEST_F(CompositeWindow, ChartAndScreenshotsOfBothPages) {
    FourElements();
    TCompositeChart& chart = form->Chart();
    EXPECT_EQ(chart.CompositeSeries()->count(), 21);
    EXPECT_EQ(chart.ElementSeries(0)->name(), "Brick wall");
    EXPECT_TRUE(chart.LegendShows(chart.ElementSeries(3)));
    EXPECT_FALSE(chart.LegendShows(chart.ElementSeries(4)));
    EXPECT_EQ(chart.LevelAxisMaximum(), 80);
    // Every line in the legend is named as drawn, those hidden before they were used too, and
    // each name whole, though the chart beside the grid is narrow.
    QApplication::processEvents();
    const QStringList names{"Composite TL", "Brick wall", "Window", "Door", "Vent"};
    EXPECT_EQ(chart.LegendNames(), names);
    auto* view = form->findChild<QChartView*>(QStringLiteral("CompositeChart"));
    QString shown;
    for (const TChartText& t : ChartTexts(*view)) shown += t.Text + QLatin1Char('|');
    for (const QString& name : names) EXPECT_TRUE(shown.contains(name)) << shown.toStdString();
    EXPECT_TRUE(ChartTextFaults(*view, 10).isEmpty())
        << ChartTextFaults(*view, 10).join('\n').toStdString();

    EXPECT_TRUE(SaveArtefact(*form, "composite-thirdoctave.png", TPendingEvents::Process));
    form->findChild<QTabWidget*>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(chart.CompositeSeries()->count(), 7);
    EXPECT_TRUE(SaveArtefact(*form, "composite-octave.png"));

    // A click on the chart hides the element curves.
    QTest::mouseClick(form->findChild<QChartView*>(QStringLiteral("CompositeChart"))->viewport(),
                      Qt::LeftButton);
    EXPECT_FALSE(calc.Lines().PlotElements);
    EXPECT_EQ(chart.ElementSeries(0)->count(), 0);
}

// A click on the chart toggles the element curves; the view's end sends its viewport's last
// events through the chart's filter, which must not ask the half-destroyed view for anything
// (scripts/sanitize.sh reports the member call on it).
TEST(CompositeChart, AClickIsReportedAndTheViewEndsCleanly) {
    TestApp();
    auto* view = new QChartView();
    auto* chart = new TCompositeChart(view); // the view's child
    view->resize(400, 300);
    view->show();
    QApplication::processEvents();
    int clicks = 0;
    QObject::connect(chart, &TCompositeChart::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_EQ(clicks, 1);
    QPointer<TCompositeChart> gone(chart);
    delete view;
    EXPECT_TRUE(gone.isNull());
}

// In every language, on both pages and with every line in the legend, the chart's frequency
// labels stand apart, its level labels at whole tens and its legend's names whole, and the
// totals row shows the whole area (the total of 16.815 m2 read "16.8…" in Chinese).
TEST_F(CompositeWindow, ChartTextsAndTheTotalAreaStandWholeInEachLanguage) {
    FourElements();
    auto& s = calc.Edit();
    const double areas[] = {12.5, 3.315, 0.95, 0.05};
    for (size_t i = 0; i < 4; ++i) s.Data.Areas[i] = areas[i];
    form->CTLCalculate();
    auto* view = form->findChild<QChartView*>(QStringLiteral("CompositeChart"));
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    TLanguageSwitch language;
    for (int index = LanguageEnglish; index < LanguageCount; ++index) {
        language.Install(index);
        TLanguageSwitch::Deliver();
        const std::string code = LanguageCode(index).toStdString();
        for (const int page : {0, 1}) {
            pages->setCurrentIndex(page);
            form->CTLCalculate();
            QApplication::processEvents();
            const QStringList faults = ChartTextFaults(*view, 10);
            EXPECT_TRUE(faults.isEmpty())
                << code << " page " << page << ":\n  " << faults.join("\n  ").toStdString();
            QTableView* totals = form->TotalsGrid(page == 0 ? GridThirdOctave : GridOctave);
            const QString area = Total(page == 0 ? GridThirdOctave : GridOctave, kAreaColumn);
            ASSERT_EQ(area, "16.815") << code;
            // The text in the font it is drawn in fits the room the style leaves it.
            const QModelIndex cell = totals->model()->index(0, kAreaColumn);
            QStyleOptionViewItem option;
            option.initFrom(totals);
            option.widget = totals;
            option.font = totals->font();
            option.rect = totals->visualRect(cell);
            auto* delegate = qobject_cast<TFitTextDelegate*>(totals->itemDelegateForIndex(cell));
            const QFont font =
                delegate != nullptr ? delegate->ShownFont(option, cell) : totals->font();
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(area),
                      TFitTextDelegate::TextRoom(option))
                << code << " page " << page;
            EXPECT_GE(font.pointSizeF(), 6) << code;
        }
        EXPECT_TRUE(SaveArtefact(*form, QStringLiteral("composite-%1.png").arg(LanguageCode(index)),
                                 TPendingEvents::Process));
    }
    language.Install(LanguageEnglish);
    TLanguageSwitch::Deliver();
}
