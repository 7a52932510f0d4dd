// The main window's export button: enabled once the program gives it its opener, it shows the
// export window for the construction on screen; a floor's export leaves the main window on
// the floor with its own result.
#include "datasheetexportopener.h"
#include "fmsonexport.h"
#include "mainwindowenv.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs `act` on the export window the next command shows, then closes it.
void OnExportWindow(const std::function<void(TFmSONexport&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<TFmSONexport*>(QApplication::activeModalWidget());
        EXPECT_NE(w, nullptr) << "the export window is shown modally";
        if (w) {
            act(*w);
            w->reject();
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            other->close();
        }
    });
}

void GiveOpener(TWindowFixture& f) {
    TWindowOpeners openers;
    openers.ExportDatasheet = DatasheetExportOpener(f.W(), &f.W());
    f.W().SetOpeners(std::move(openers));
}

} // namespace

TEST(MainWindowExport, TheButtonShowsTheConstructionOnScreen) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    EXPECT_FALSE(f.C<QAction>("SbSONexport")->isEnabled()) << "no opener, no export";
    GiveOpener(f);
    ASSERT_TRUE(f.C<QAction>("SbSONexport")->isEnabled());
    // Shown by its picture on the tool bar: the tip names the command first.
    EXPECT_EQ(f.C<QAction>("SbSONexport")->toolTip().toStdString(),
              "Export\nEXport data to SONarchitect");
    QString xml;
    OnExportWindow([&](TFmSONexport& w) {
        EXPECT_EQ(w.findChild<QComboBox*>("CbType")->currentText().toStdString(), "Wall");
        w.BtXMLClick();
        xml = w.findChild<QPlainTextEdit*>("Memo2")->toPlainText();
    });
    f.C<QAction>("SbSONexport")->trigger();
    const TRatingState& r = f.W().State().Results.Rating;
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<Data ss:Type=\"Number\">%1</Data>").arg(r.RatingValue)))
        << xml.toStdString();
}

TEST(MainWindowExport, AFloorStaysAFloor) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    GiveOpener(f);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    ASSERT_EQ(f.W().State().Results.Rating.RatingKind, RatingLnw);
    const spectrum floor = f.W().State().Results.ResultSpectrum;
    QString type;
    OnExportWindow([&](TFmSONexport& w) {
        type = w.findChild<QComboBox*>("CbType")->currentText();
        w.BtXMLClick();
    });
    f.C<QAction>("SbSONexport")->trigger();
    EXPECT_EQ(type.toStdString(), "Roof");
    EXPECT_EQ(f.C<QTabBar>("TsPartitionType")->currentIndex(), PtFloor);
    EXPECT_EQ(f.W().State().Results.Rating.RatingKind, RatingLnw);
    EXPECT_EQ(f.W().State().Results.ResultSpectrum, floor);
    EXPECT_TRUE(f.Messages.empty());
}
