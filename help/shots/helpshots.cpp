// sorvo-helpshots OUTDIR: the guide's pictures of the program's windows, drawn offscreen from
// the windows as they are built, so that the guide never shows an old window. Each group below
// makes the pictures of one topic of the guide; the names are the ones its pages show
// (../shots/<name>.png).
#include "aboutbox.h"
#include "compositetlform.h"
#include "settingswindow.h"
#include "shotsession.h"
#include "sorvosettings.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QTableWidget>
#include <QTextStream>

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
    SavePart(s, "Panel1", "gs-section");
    SavePart(s, "ResultsPanel", "gs-results");
    s.ShowTab("PcResults", 1);
    SavePart(s, "ResultsPanel", "gs-table");
    s.ShowTab("PcResults", 0);

    // A comparison: this wall kept, then two sheets on each side.
    Trigger(s, "SbSetRef1");
    s.ShowTab("PcConstruction", PagePanel1);
    s.Spin("Panel1Outerlayer", 2);
    s.ShowTab("PcConstruction", PagePanel2);
    s.Spin("Panel2InnerLayer", 2);
    s.Window().Calculate();
    SavePart(s, "ResultsPanel", "gs-comparison");

    // A reference spectrum typed into the table's Ref column.
    Trigger(s, "ClearComparison1");
    s.ShowTab("PcResults", 1);
    if (auto* table = s.Control<QTableWidget>("SgThirdOctTable")) {
        const int values[] = {17, 16, 20, 28, 33, 38, 42, 45, 48, 50, 52,
                              54, 55, 56, 56, 54, 48, 47, 51, 55, 58};
        for (int row = 1; row <= 21; ++row)
            if (QTableWidgetItem* cell = table->item(row, 4))
                cell->setText(QString::number(values[row - 1]));
    } else {
        s.Problem(Name("no result table"));
    }
    s.Click("CBRefSpect");
    s.Window().Calculate();
    SavePart(s, "ResultsPanel", "gs-reference-table");
    s.ShowTab("PcResults", 0);
    SavePart(s, "ResultsPanel", "gs-reference");

    // The header the report prints, then the report.
    s.ShowTab("PcResults", 2);
    s.Type("TxtJobNo", Name("2024-017"));
    s.Type("TxtJobName", Name("Stud wall, worked example"));
    s.Type("TxtInitials", Name("AB"));
    SavePart(s, "ResultsPanel", "gs-header");
    s.ShowTab("PcResults", 0);
    s.SaveModal(Name("gs-preview"), s.Openers().PrintPreview,
                [](QWidget& w) { w.resize(760, 900); });
}

void Dialogs(TShotSession& s) {
    TWindowOpeners& o = s.Openers();
    s.SaveModal(Name("dialog-material"), [&] { o.EditMaterial(0); });
    s.SaveModal(Name("dialog-profile"), [&] { o.EditProfile(0); });
    s.SaveModal(Name("dialog-absorber"), o.EditFacingAbsorber);
    s.SaveModal(Name("dialog-panel-dimensions"), o.EditPanelDimensions);
    s.SaveModal(Name("dialog-part-grid"), [&] { o.EditPart(TPropertiesSelection{}); });
    s.SaveModal(Name("leak-aperture"), o.EditAperture);
    s.SaveModal(Name("leak-slit"), o.EditSlit);
    s.SaveModal(Name("materials-editor"), o.OpenMaterialsEditor);
    s.SaveModal(Name("outdoor-indoor"), o.OpenOutdoorIndoorCalculator);
    s.SaveModal(Name("datasheet-export"), o.ExportDatasheet);
    s.SaveModal(Name("about"), [&] { s.Window().AboutBox().exec(); });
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
    s.SaveModal(Name("composite-area-2"), s.Openers().AddToCompositeCalculator, {},
                AcceptArea(Name("2.4")));
    s.ShowTab("TsPartitionType", PtWall);
    if (auto* composite = s.Window().findChild<TCompositeTLForm*>()) {
        composite->resize(900, 620);
        s.Save(*composite, Name("composite"));
        composite->hide();
    } else {
        s.Problem(Name("no composite calculator"));
    }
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
    if (!session.Start()) {
        QTextStream(stderr) << "sorvo-helpshots: the main window did not calculate\n";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    GettingStarted(session);
    Dialogs(session);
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
