// sorvo-helpshots OUTDIR: the guide's pictures of the program's windows, drawn offscreen from
// the windows as they are built, so that the guide never shows an old window. Each group below
// makes the pictures of one topic of the guide; the names are the ones its pages show
// (../shots/<name>.png).
#include "aboutbox.h"
#include "compositetlform.h"
#include "libraryopeners.h"
#include "listeningcontroller.h"
#include "listeningpanel.h"
#include "numtext.h"
#include "settingswindow.h"
#include "shotsession.h"
#include "sorvosettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace sorvo;

namespace {

QString Name(const char* n) {
    return QString::fromLatin1(n);
}

QWidget* Part(TShotSession& s, const char* name) {
    auto* w = s.Control<QWidget>(name);
    if (w == nullptr) s.Problem(QStringLiteral("no part ") + Name(name));
    return w;
}

void SavePart(TShotSession& s, const char* part, const char* name) {
    if (QWidget* w = Part(s, part)) s.Save(*w, Name(name));
}

void Trigger(TShotSession& s, const char* action) {
    if (auto* a = s.Control<QAction>(action))
        a->trigger();
    else
        s.Problem(QStringLiteral("no action ") + Name(action));
    TShotSession::Settle();
}

// The worked example: a timber stud wall, one sheet of plasterboard each side, glass wool in
// the cavity, from the start window to the report.
void GettingStarted(TShotSession& s) {
    s.Save(s.Window(), Name("main-window"));
    SavePart(s, "ConstructionScroll", "gs-panel1");
    s.ShowTab("PcConstruction", PageFrame1);
    s.Click("RgFrameType_0"); // Timber stud
    s.Type("EdFrame1Airgap", Name("90"));
    s.Type("EdStudToStud", Name("600"));
    s.Choose("CBAbsorber1", Name("75 mm Glass wool, 12 kg/m3"));
    SavePart(s, "ConstructionScroll", "gs-frame1");
    s.ShowTab("PcConstruction", PagePanel2);
    SavePart(s, "ConstructionScroll", "gs-panel2");
    s.Window().Calculate();
    s.Save(s.Window(), Name("gs-result"));
    SavePart(s, "PcResults", "gs-chart");
    SavePart(s, "STCPanel", "gs-rating");
    // The section of the whole bay: a taller window gives the drawing its height.
    s.Window().resize(1060, 1500);
    TShotSession::Settle(200);
    if (QWidget* band = Part(s, "Panel1")) {
        const int width = std::min(band->width(), 600);
        s.Save(*band, Name("gs-section"),
               QRect((band->width() - width) / 2, 0, width, band->height()));
    }
    s.Window().resize(1060, 940);
    TShotSession::Settle(200);
    s.ShowTab("PcResults", 1);
    SavePart(s, "PcResults", "gs-table");
    s.ShowTab("PcResults", 0);

    // A comparison: this wall kept, then two sheets on each side.
    Trigger(s, "SbSetRef1");
    s.ShowTab("PcConstruction", PagePanel1);
    s.Spin("Panel1Outerlayer", 2);
    s.ShowTab("PcConstruction", PagePanel2);
    s.Spin("Panel2InnerLayer", 2);
    s.Window().Calculate();
    SavePart(s, "PcResults", "gs-comparison");

    // A reference spectrum typed into the table's Ref column.
    Trigger(s, "ClearComparison1");
    s.ShowTab("PcResults", 1);
    if (auto* table = s.Control<QTableWidget>("SgThirdOctTable")) {
        const int values[] = {17, 16, 20, 28, 33, 38, 42, 45, 48, 50, 52,
                              54, 55, 56, 56, 54, 48, 47, 51, 55, 58};
        for (int row = 1; row <= 21; ++row)
            if (QTableWidgetItem* cell = table->item(row, 4))
                cell->setText(QString::fromStdString(FormatInt(values[row - 1])));
    } else {
        s.Problem(Name("no result table"));
    }
    s.Click("CBRefSpect");
    s.Window().Calculate();
    SavePart(s, "PcResults", "gs-reference-table");
    s.ShowTab("PcResults", 0);
    SavePart(s, "PcResults", "gs-reference");

    // The header the report prints, then the report.
    s.ShowTab("PcResults", 2);
    s.Type("TxtJobNo", Name("2024-017"));
    s.Type("TxtJobName", Name("Stud wall, worked example"));
    s.Type("TxtInitials", Name("AB"));
    SavePart(s, "PcResults", "gs-header");
    s.ShowTab("PcResults", 0);
    s.SaveModal(Name("gs-preview"), s.Openers().PrintPreview,
                [](QWidget& w) { w.resize(760, 900); });
}

// The first modal window that comes up while `open` runs, closed by a click on `button`.
std::function<void(QWidget&)> ClickIn(const char* button) {
    return [button](QWidget& w) {
        if (auto* b = w.findChild<QAbstractButton*>(Name(button)))
            b->click();
        else if (auto* d = qobject_cast<QDialog*>(&w))
            d->reject();
    };
}

// A picture of a modal window opened from inside another one (`inner` is run by `arrange`).
std::function<void(QWidget&)> Nested(TShotSession& s, const char* name, const char* button) {
    return [&s, name, button](QWidget& outer) {
        auto* b = outer.findChild<QAbstractButton*>(Name(button));
        if (b == nullptr) {
            s.Problem(QStringLiteral("no button ") + Name(button));
            return;
        }
        s.SaveModal(Name(name), [b] { b->click(); });
    };
}

// The construction pages, the side panels and the partition tabs.
void Construction(TShotSession& s) {
    TWindowOpeners& o = s.Openers();
    Trigger(s, "New1"); // the start construction again
    s.ShowTab("PcConstruction", PagePanel1);
    s.SaveModal(Name("dialog-material"), [&] { o.EditMaterial(0); });
    s.SaveModal(Name("dialog-profile"), [&] { o.EditProfile(0); });
    s.SaveModal(Name("dialog-part-grid"), [&] { o.EditPart(TPropertiesSelection{}); });
    s.SaveModal(Name("dialog-panel-dimensions"), o.EditPanelDimensions);

    // The leak panel on the stud wall, and its dialogs.
    s.ShowTab("PcConstruction", PageFrame1);
    s.Click("SBSetLeakage2");
    SavePart(s, "SidePanelsScroll", "leak-panel");
    s.SaveModal(Name("leak-aperture"), o.EditAperture);
    s.ShowTab("Leakpagecontrol", 1);
    s.SaveModal(Name("leak-slit"), o.EditSlit);
    s.Click("Slithelpspeedbutton");
    if (auto* picture = s.Window().findChild<QDialog*>(Name("TFmLeakPicture"))) {
        s.Save(*picture, Name("leak-picture"));
        picture->hide();
    } else {
        s.Problem(Name("no leak picture"));
    }
    s.Click("SBSetLeakage2"); // the leak off again
    s.ShowTab("Leakpagecontrol", 0);

    // The porous material page.
    s.ShowTab("PcConstruction", PageFacing);
    SavePart(s, "ConstructionScroll", "porous-material");
    s.SaveModal(Name("dialog-absorber"), o.EditFacingAbsorber);

    // Ceiling: the ceiling frame and its joists.
    s.ShowTab("TsPartitionType", PtCeiling);
    s.ShowTab("PcConstruction", PageFrame1);
    s.Save(s.Window(), Name("ceiling"));
    SavePart(s, "ConstructionScroll", "frame-ceiling");

    // Floor: the floor covering panel and the joist dialog.
    s.ShowTab("TsPartitionType", PtFloor);
    s.ShowTab("PcConstruction", PagePanel1);
    s.Choose("MaterialList1", Name("Concrete 150 mm"));
    s.Choose("flooringlist", Name("8 mm Tufted carpet"));
    s.Save(s.Window(), Name("floor"));
    SavePart(s, "SidePanelsScroll", "floor-covering");
    s.ShowTab("PcConstruction", PageFrame1);
    SavePart(s, "ConstructionScroll", "frame-floor");
    s.SaveModal(Name("dialog-joist"), o.EditJoist);

    // Roof: the rain panel and the rain type prompt.
    s.ShowTab("TsPartitionType", PtRoof);
    s.ShowTab("PcConstruction", PagePanel1);
    s.Choose("MaterialList1", Name("Standard plasterboard 12.5 mm"));
    s.Save(s.Window(), Name("roof"));
    SavePart(s, "SidePanelsScroll", "rain-panel");
    s.SaveModal(
        Name("rain-type"), [&] { s.Click("ChangeRainTypeButton"); }, {},
        ClickIn("DontChangeRainButton"));

    // Glazing: double glazing.
    s.ShowTab("TsPartitionType", PtGlazing);
    s.ShowTab("TsGlazing", 1);
    s.Save(s.Window(), Name("glazing"));
    SavePart(s, "ConstructionScroll", "glazing-page");
    s.SaveModal(Name("dialog-material-glazing"), [&] { o.EditMaterial(GlazingPane1); });

    s.ShowTab("TsPartitionType", PtWall);
    s.ShowTab("PcConstruction", PageFrame1);
    s.Save(s.Window(), Name("wall"));
}

void Listening(TShotSession& s) {
    TListeningController& l = s.Window().ListeningPanel().Listening();
    s.SaveModal(Name("listening-source"), [&] { l.SetSourceProperties(&s.Window()); });
    s.SaveModal(Name("listening-receiver"), [&] { l.SetReceiveProperties(&s.Window()); });
}

void Library(TShotSession& s) {
    TWindowOpeners& o = s.Openers();
    // The editor on the factory list, then on the user list with a new entry of its own,
    // whose texture and regions can be set.
    s.SaveModal(Name("materials-editor-user"), o.OpenMaterialsEditor, [&s](QWidget& editor) {
        s.Save(editor, Name("materials-editor"));
        s.ShowTab("TFEPageControl", 1, &editor);
        s.Save(editor, Name("materials-editor-profile"));
        s.ShowTab("TFEPageControl", 3, &editor);
        s.Save(editor, Name("materials-editor-floor-cover"));
        s.ShowTab("TFEPageControl", 0, &editor);
        // A factory entry's regions: the list shown, then a click on it.
        s.Click("BTMaterialRegionShow", &editor);
        s.Save(editor, Name("materials-editor-regions"));
        if (auto* list = editor.findChild<QListWidget*>(Name("LIBMaterialRegion"));
            list != nullptr && list->count() > 0)
            s.SaveModal(Name("material-regions"),
                        [list] { emit list->itemClicked(list->item(0)); });
        else
            s.Problem(Name("no region list in the editor"));
        s.Click("SBMaterialsUserList", &editor);
        s.Click("SBInsert", &editor);
        Nested(s, "dialog-texture", "BTSideATexture")(editor);
    });
    // The list paths end in their file names; the folder before them is this run's own.
    s.SaveModal(
        Name("materials-user-lists"), [&] { OpenUserListLocations(s.Window(), &s.Window()); },
        [](QWidget& dialog) {
            for (QLineEdit* path : dialog.findChildren<QLineEdit*>())
                path->setCursorPosition(static_cast<int>(path->text().size()));
        });
    s.SaveModal(Name("regions"), [&] { OpenRegionSettings(s.Window(), &s.Window()); });
}

void Reports(TShotSession& s) {
    s.SaveModal(Name("report-pdf"), s.Openers().MakePdf);
    s.SaveModal(
        Name("about"), [&] { s.Window().AboutBox().exec(); }, Nested(s, "contact", "BbContact"));
    s.SaveModal(Name("datasheet-export"), s.Openers().ExportDatasheet);
}

void Settings(TShotSession& s) {
    auto* settings = s.Window().findChild<TSettingsWindow*>();
    if (settings == nullptr) {
        s.Problem(Name("no settings window"));
        return;
    }
    const std::pair<TSettingsPageId, const char*> pages[] = {
        {TSettingsPageId::Properties, "settings-properties"},
        {TSettingsPageId::Roof, "settings-roof"},
        {TSettingsPageId::Leaks, "settings-leaks"},
        {TSettingsPageId::Evaluation, "settings-evaluation"},
        {TSettingsPageId::Units, "settings-units"},
        {TSettingsPageId::General, "settings-general"},
        {TSettingsPageId::Listening, "settings-listening"},
        {TSettingsPageId::Flanking, "settings-flanking"},
        {TSettingsPageId::Materials, "settings-materials"},
    };
    for (const auto& [page, name] : pages)
        s.SaveModal(Name(name), [settings, page] { settings->Open(page); });
    // The picture of the flanking path, shown from the Flanking page.
    s.SaveModal(
        Name("settings-flanking"), [settings] { settings->Open(TSettingsPageId::Flanking); },
        [&s](QWidget& dialog) {
            s.Click("BbShow", &dialog);
            if (auto* picture = dialog.findChild<QDialog*>(Name("TFmFlankingPicture"))) {
                s.Save(*picture, Name("flanking-picture"));
                picture->hide();
            } else {
                s.Problem(Name("no flanking picture"));
            }
        });
}

// Accepts an area prompt with `area`.
std::function<void(QWidget&)> AcceptArea(const QString& area) {
    return [area](QWidget& w) {
        if (auto* d = qobject_cast<QInputDialog*>(&w)) {
            d->setTextValue(area);
            d->accept();
        } else if (auto* other = qobject_cast<QDialog*>(&w)) {
            other->reject();
        }
    };
}

void Calculators(TShotSession& s) {
    // The worked example's wall, 10.8 m2, and a window of 2.4 m2 in it.
    s.SaveModal(Name("composite-area"), s.Openers().AddToCompositeCalculator, {},
                AcceptArea(Name("8.4")));
    s.ShowTab("TsPartitionType", PtGlazing);
    s.SaveModal(QString(), s.Openers().AddToCompositeCalculator, {}, AcceptArea(Name("2.4")));
    s.ShowTab("TsPartitionType", PtWall);
    if (auto* composite = s.Window().findChild<TCompositeTLForm*>()) {
        composite->resize(1000, 560);
        s.Save(*composite, Name("composite"));
        if (auto* pdf = composite->findChild<QAction*>(Name("SBMakePDF")))
            s.SaveModal(Name("composite-pdf"), [pdf] { pdf->trigger(); });
        s.SaveModal(
            Name("composite-close"), [composite] { composite->close(); }, {},
            ClickIn("KeepTLDataButton"));
        composite->hide();
    } else {
        s.Problem(Name("no composite calculator"));
    }

    s.SaveModal(Name("outdoor-indoor"), s.Openers().OpenOutdoorIndoorCalculator,
                [&s](QWidget& calculator) {
                    Nested(s, "outdoor-facade-factors", "BbFacade")(calculator);
                    Nested(s, "outdoor-source-spectrum", "BbSources")(calculator);
                    Nested(s, "outdoor-reverberation", "BbRT")(calculator);
                    Nested(s, "outdoor-settings", "SbSettings")(calculator);
                });
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: sorvo-helpshots OUTDIR\n";
        return 2;
    }
    // Offscreen whatever the caller's display: the pictures do not depend on it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TShotSession session(QString::fromLocal8Bit(argv[1]));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Fernhold Vale Partners"));
    QApplication::setApplicationName(QStringLiteral("Sorvo70"));
    // A text cursor that never blinks is drawn the same in every picture.
    QApplication::setCursorFlashTime(0);
    if (!session.Start()) {
        QTextStream(stderr) << "sorvo-helpshots: the main window did not calculate\n";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    GettingStarted(session);
    Construction(session);
    Listening(session);
    Library(session);
    Reports(session);
    Settings(session);
    Calculators(session);
    session.Finish();
    for (const QString& p : session.Problems())
        QTextStream(stderr) << "sorvo-helpshots: " << p << '\n';
    QTextStream(stdout) << "sorvo-helpshots: " << session.Saved() << " pictures\n";
    // Without the static destructors: the audio back end's teardown can race its own thread.
    std::fflush(nullptr);
    std::_Exit(session.Problems().isEmpty() ? 0 : 1);
}
