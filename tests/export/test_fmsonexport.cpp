// The export window over a started program state: what a showing fills in, "Show XML" and
// "Export to file" with the text that is saved, a cancelled save, a floor's export leaving
// the floor as it was, and a picture of the window.
#include "appstatefixture.h"
#include "datasheetsource.h"
#include "datasheetworkbook.h"
#include "drawingbridge.h"
#include "fmsonexport.h"
#include "inputcheck.h"

#include "maindatasheethost.h"
#include "testapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

void App() {
    TestApp();
}

// A main window over the fixture's state: its calculation is the fixture's, counted.
class TFixtureMainHost : public TMainHost {
public:
    explicit TFixtureMainHost(TCoreFixture& f) : f_(f) {}
    TSession& Session() override { return f_.Core->Session(); }
    TConstructionDoc& Document() override { return f_.Core->Doc(); }
    const TCalcOutput& Output() const override { return f_.Core->Output(); }
    bool Recalculate() override {
        ++Calculations;
        return f_.Calc();
    }
    bool ApplyEdit(const TCalcEffects&) override { return Recalculate(); }
    void ReloadLibrary() override {}
    void RefillPickers() override {}
    void ResetConstruction() override {}
    TResultSummary CurrentResult() const override { return {}; }
    void ApplySettings(const TAppSettings&) override {}
    void OpenSettingsPage(int) override {}
    void ShowUserMessage(const TUserMessage& m) override { Messages << m.Text; }
    int Calculations = 0;
    QStringList Messages;

private:
    TCoreFixture& f_;
};

// The export window with the host the main window gives it.
struct TExportWindow {
    explicit TExportWindow(TCoreFixture& f) : Main(f), Host(Main), Window(Host) {}
    TFixtureMainHost Main;
    TMainDatasheetHost Host;
    TFmSONexport Window;
};

template <class W> W* Child(QWidget& w, const char* name) {
    W* child = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void ShowTab(TCoreFixture& f, int tab, int page) {
    f.Inputs.TsPartitionType = tab;
    f.Inputs.PcConstruction = page;
    TCalcEffects fx;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
}

std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

} // namespace

TEST(SONExportWindow, AShowingFillsTheFieldsFromTheConstruction) {
    App();
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    f.S().Project.LayerRecords[0].colour = 0xFF0000;
    TExportWindow e(f);
    TFmSONexport& w = e.Window;
    w.show();
    EXPECT_EQ(Child<QComboBox>(w, "CbType")->currentText().toStdString(), "Wall");
    EXPECT_EQ(Child<QComboBox>(w, "CbSubType")->currentText().toStdString(), "Drywall");
    EXPECT_TRUE(Child<QCheckBox>(w, "CbLight")->isChecked()); // a light wall
    EXPECT_EQ(Child<QLineEdit>(w, "LeMass")->text(),
              MassFieldText(f.S().Project.PartitionDimensions.TotalSurfaceMass, '.'));
    EXPECT_EQ(Child<QLineEdit>(w, "LeThickness")->text(),
              ThicknessFieldText(f.S().Project.PartitionDimensions.ElementThickness, '.'));
    EXPECT_EQ(Child<QLineEdit>(w, "LeDescriptor")->text(),
              DescriptionOf(f.S().Session, f.S().Project, f.S().Output, f.Inputs));
    EXPECT_EQ(Child<QFrame>(w, "PnColour")->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(e.Main.Calculations, 0) << "showing calculates nothing";
    w.grab().save(ArtefactDir(QStringLiteral("export")) + "/export-window.png");
    w.hide();
}

TEST(SONExportWindow, ShowXMLShowsTheTextThatIsSaved) {
    App();
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    TExportWindow e(f);
    TFmSONexport& w = e.Window;
    w.show();
    Child<QLineEdit>(w, "LeDescriptor")->setText(QStringLiteral("Lab wall A&B <2>"));
    Child<QCheckBox>(w, "CbDouble")->setChecked(true);
    w.BtXMLClick();
    const QString shown = Child<QPlainTextEdit>(w, "Memo2")->toPlainText();
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Memo2")->isVisible());
    EXPECT_EQ(w.height(), 771);
    w.BtXMLClick(); // twice: one document each time
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo2")->toPlainText(), shown);
    EXPECT_EQ(shown.count(QStringLiteral("<Workbook")), 1);
    EXPECT_TRUE(shown.contains(QStringLiteral("Lab wall A&amp;B &lt;2&gt;")));
    w.grab().save(ArtefactDir(QStringLiteral("export")) + "/export-window-xml.png");

    const QString path = QDir::temp().filePath(
        "sorvo-export-test-" + QString::number(QCoreApplication::applicationPid()) + ".xml");
    QFile::remove(path);
    w.AskSaveFile = [&] { return path; };
    w.BbOKClick();
    EXPECT_EQ(ReadAll(path), shown.toStdString());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Memo2")->toPlainText().isEmpty());
    QFile::remove(path);
}

TEST(SONExportWindow, ACancelledSaveWritesNothingAndAFailedOneKeepsTheWindow) {
    App();
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    TExportWindow e(f);
    TFmSONexport& w = e.Window;
    w.show();
    QStringList messages;
    w.ShowMessage = [&](const QString& m) { messages << m; };
    w.AskSaveFile = [] { return QString(); };
    w.BbOKClick();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(messages.isEmpty());

    w.show();
    const QString bad = QDir::temp().filePath("no-such-folder-sorvo/Sorvo.xml");
    w.AskSaveFile = [&] { return bad; };
    w.BbOKClick();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Sorvo.xml")) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(bad));
    w.hide();
}

// "Export to file" under a project's name (or an older release's, or a calculation's): the
// save dialog refuses the name by name before Qt's question whether to replace the file, which
// a Yes made a workbook of the project. The dialog stays open for another name.
TEST(SONExportWindow, TheSaveDialogRefusesAProjectsNameBeforeAskingToReplaceIt) {
    App();
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    QTemporaryDir dir;
    for (const char* name : {"job.sxl", "old.SOR", "calc.cns", "room.soz"}) {
        SCOPED_TRACE(name);
        const QString target = dir.filePath(QString::fromLatin1(name));
        const QByteArray work = "the user's work\n";
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(work);
        }
        TExportWindow e(f);
        TFmSONexport& w = e.Window;
        w.show();
        // The dialog: the name typed; then the box that follows, answered Yes where it asks;
        // then the dialog again, cancelled.
        int step = 0;
        QString box;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* message = qobject_cast<QMessageBox*>(modal);
            if (step == 0 && dialog != nullptr) {
                // Typed into the name field, as the user does.
                dialog->setDirectory(dir.path());
                auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(typed, nullptr);
                typed->setText(QString::fromLatin1(name));
                ASSERT_EQ(dialog->selectedFiles().value(0), target);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                step = 1;
            } else if (step == 1 && message != nullptr) {
                box = message->text();
                if (QAbstractButton* yes = message->button(QMessageBox::Yes))
                    yes->click();
                else
                    message->accept();
                step = 2;
            } else if (step == 2 && dialog != nullptr) {
                dialog->reject();
                step = 3;
            }
        });
        timer.start();
        w.BbOKClick();
        timer.stop();
        EXPECT_EQ(step, 3) << "the dialog stayed open after the box";
        EXPECT_TRUE(
            box.contains(QDir::toNativeSeparators(target) + " is a Sorvo project or calculation"))
            << box.toStdString();
        EXPECT_EQ(ReadAll(target), work.toStdString());
    }
}

TEST(SONExportWindow, AFloorIsExportedAsARoofAndStaysAFloor) {
    App();
    TCoreFixture f;
    ShowTab(f, PtFloor, PagePanel2);
    ASSERT_TRUE(f.Calc());
    const spectrum floorLevel = f.S().Results.ResultSpectrum;
    TExportWindow e(f);
    TFmSONexport& w = e.Window;
    w.show();
    EXPECT_EQ(Child<QComboBox>(w, "CbType")->currentText().toStdString(), "Roof");
    EXPECT_EQ(Child<QComboBox>(w, "CbSubType")->currentText().toStdString(), "Floor");
    // The user's own choices survive until the next showing sets them again.
    Child<QComboBox>(w, "CbType")->setCurrentIndex(3); // Floating Floor
    Child<QCheckBox>(w, "CbElastic")->setChecked(true);
    w.BtXMLClick();
    const QString xml = Child<QPlainTextEdit>(w, "Memo2")->toPlainText();
    EXPECT_TRUE(xml.contains("Floating Floor"));
    EXPECT_EQ(e.Main.Calculations, 1); // the floor, recalculated by the main window
    EXPECT_EQ(f.Inputs.TsPartitionType, PtFloor);
    EXPECT_EQ(f.S().Results.ResultSpectrum, floorLevel);
    w.grab().save(ArtefactDir(QStringLiteral("export")) + "/export-window-floor.png");
    w.hide();
    w.show();
    EXPECT_EQ(Child<QComboBox>(w, "CbType")->currentText().toStdString(), "Roof");
    EXPECT_TRUE(Child<QCheckBox>(w, "CbElastic")->isChecked());

    // A floor the main window cannot calculate: its message is the main window's, the
    // export window adds none and shows no document.
    QStringList messages;
    w.ShowMessage = [&](const QString& m) { messages << m; };
    Child<QPlainTextEdit>(w, "Memo2")->clear();
    TakeFieldText(f.Inputs, QStringLiteral("EdThickness1"), QStringLiteral("x"));
    w.BtXMLClick();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Memo2")->toPlainText().isEmpty());
    EXPECT_EQ(f.S().Results.ResultSpectrum, floorLevel);
    w.hide();
}
