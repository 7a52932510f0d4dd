// The table of help topics and the finding of the help collection, without a window.
#include "filebytes.h"
#include "helpcollection.h"
#include "helptopics.h"
#include "units.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace sorvo;
using sorvo::testing::FileBytes;

namespace {

// The focus is a list of windows from the innermost outwards, each with its widgets from the
// focused one outwards. The partition defaults to a wall, so a case names one where the expected
// topic depends on it or must be shown not to.
QString Topic(const THelpFocus& focus, int partition = PtWall) {
    return HelpTopicForFocus(focus, partition);
}

// The folder must already exist, and earlier content is replaced because WriteOnly truncates. The
// file closes when f leaves scope, so the bytes are on disk when the caller reads or copies them.
// ASSERT_TRUE needs a function returning void and leaves just this helper: the calling test goes
// on after a failed open.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

} // namespace

TEST(HelpTopics, TheWindowsHelpContextsOpenTheirPages) {
    const struct {
        int context;
        const char* topic;
    } cases[] = {
        {1, "about.html"},
        {2, "contact.html"},
        {125, "dialog-material.html"},
        {130, "dialog-profile.html"},
        {1440, "dialog-joist.html"},
        {240, "dialog-panel-dimensions.html"},
        {1250, "dialog-panel-dimensions.html#size"},
    };
    // The lookup gives an optional; "none" stands for no topic, so a context without a page shows
    // up as a readable mismatch instead of a read of an empty optional.
    for (const auto& c : cases)
        EXPECT_EQ(HelpContextTopic(c.context).value_or("none").toStdString(), c.topic) << c.context;
    // A context has to match exactly. 3 and 126 follow directly on the known 2 and 125 and still
    // give nothing, so no nearest or lower entry is taken.
    for (int unknown : {0, 3, 126, 9999}) EXPECT_FALSE(HelpContextTopic(unknown)) << unknown;

    // The windows that carry a context open its page.
    EXPECT_EQ(WindowHelpTopic("TAboutBox", PtWall).toStdString(), "about.html");
    EXPECT_EQ(WindowHelpTopic("FmMaterial", PtWall).toStdString(), "dialog-material.html");
    EXPECT_EQ(WindowHelpTopic("FmJoistDialog", PtWall).toStdString(), "dialog-joist.html");
    // Two places in the same window: the chain through GroupBox1 leads to the size section, while
    // the one through GroupBox2 below gets the window's page without an anchor.
    EXPECT_EQ(Topic({{"FmPanelDimensions", {"TxtLength", "GroupBox1"}}}).toStdString(),
              "dialog-panel-dimensions.html#size");
    EXPECT_EQ(Topic({{"FmPanelDimensions", {"EdRoomVolume", "GroupBox2"}}}).toStdString(),
              "dialog-panel-dimensions.html");
}

TEST(HelpTopics, UrlsOfTopicsAndBack) {
    const QUrl page = HelpTopicUrl("wall.html");
    EXPECT_EQ(page.toString().toStdString(), "qthelp://fernholdvale.sorvo.70/doc/pages/wall.html");
    // The part after # has to become the URL's fragment. Put into the path it would be escaped as
    // %23, and the address would name a page that does not exist.
    const QUrl anchored = HelpTopicUrl("settings.html#units");
    EXPECT_EQ(anchored.toString().toStdString(),
              "qthelp://fernholdvale.sorvo.70/doc/pages/settings.html#units");
    // The way back keeps the anchor, so a topic turned into a URL and read again is the same
    // topic, with or without a section.
    EXPECT_EQ(HelpTopicOfUrl(anchored).value_or("none").toStdString(), "settings.html#units");
    EXPECT_EQ(HelpTopicOfUrl(page).value_or("none").toStdString(), "wall.html");
    // Outside the guide's pages: another namespace, the style sheet, the web.
    for (const char* other :
         {"qthelp://other.namespace/doc/pages/wall.html",
          "qthelp://fernholdvale.sorvo.70/doc/style.css", "https://example.org/pages/wall.html"})
        EXPECT_FALSE(HelpTopicOfUrl(QUrl(other))) << other;
}

TEST(HelpTopics, TheMainWindowOpensThePageOrPanelAroundTheFocus) {
    // Each row is a chain of nested widgets, and the innermost one with a topic decides.
    // BbListenToSource sits inside audio_ShowSourcesBox inside ResultsPanel and gives
    // listening.html, although ResultsPanel alone gives results.html. The partition counts where
    // the widget reached depends on it: SidePanels with PtFloor gives floor.html, but an empty
    // chain with PtFloor stays at main-window.html.
    const struct {
        QStringList widgets; // from the focused one outwards
        int partition;
        const char* topic;
    } cases[] = {
        // The partition tabs and the side panels without a narrower topic: the partition.
        {{"TsPartitionType", "centralwidget"}, PtWall, "wall.html"},
        {{"TsPartitionType", "centralwidget"}, PtCeiling, "ceiling.html"},
        {{"TsPartitionType", "centralwidget"}, PtFloor, "floor.html"},
        {{"TsPartitionType", "centralwidget"}, PtRoof, "roof.html"},
        {{"TsPartitionType", "centralwidget"}, PtGlazing, "glazing.html"},
        {{"SeIncidentAngle", "PnIncAngle", "GbCalcSettings", "SidePanels"}, PtFloor, "floor.html"},
        // The construction's pages.
        {{"EdThickness1", "TsOuter", "PcPanel1Layer", "Panel_1_Page", "PcConstruction",
          "ConstructionPanel"},
         PtWall,
         "panels-and-layers.html"},
        {{"EdFrame1Airgap", "GbCavityParameters", "FramePage", "PcConstruction",
          "ConstructionPanel"},
         PtCeiling,
         "frames-and-cavities.html"},
        {{"DoubleGlazingPage", "PcConstruction", "ConstructionPanel"}, PtGlazing, "glazing.html"},
        // The Porous Material page (it makes the partition "facing only"): its section.
        {{"CbFacingMaterial", "GbPorousFacingMaterial", "FacingPage", "PcConstruction",
          "ConstructionPanel"},
         PtFacingOnly,
         "panels-and-layers.html#porous"},
        {{"TsPartitionType", "centralwidget"}, PtFacingOnly, "panels-and-layers.html#porous"},
        // The side panels with a topic of their own.
        {{"apertureradiusedit", "Aperturegroupbox", "Aperturepage", "Leakpagecontrol", "PnLeak",
          "SidePanels"},
         PtWall,
         "leaks.html"},
        {{"RainRateEdit", "GbRain", "PnRain", "SidePanels"}, PtRoof, "rain-noise.html"},
        // The results, and the listening boxes inside them.
        {{"OctTable", "ResultsPanel", "centralwidget"}, PtWall, "results.html"},
        {{"BbListenToSource", "audio_ShowSourcesBox", "ResultsPanel"}, PtWall, "listening.html"},
        {{"PictureWindow", "Panel1", "centralwidget"}, PtWall, "section-drawing.html"},
        // Nothing narrower: the main window's page.
        {{"ToolBar1"}, PtWall, "main-window.html"},
        {{}, PtFloor, "main-window.html"},
    };
    // Every chain is placed in TForm1, since the widget names are looked up together with their
    // window. The joined chain and the partition are printed because several rows share a topic or
    // a first widget.
    for (const auto& c : cases)
        EXPECT_EQ(Topic({{"TForm1", c.widgets}}, c.partition).toStdString(), c.topic)
            << c.widgets.join('/').toStdString() << " " << c.partition;
}

// Windows are tried from the innermost outwards, and the first one with a topic wins. In the first
// case the unnamed box has none, so TCompositeTLForm answers before TForm1, which would have given
// the main window's page.
TEST(HelpTopics, AWindowWithoutALineTakesItsOwnersTopic) {
    // A message box or a file dialog over the composite calculator.
    EXPECT_EQ(
        Topic({{"", {"qt_msgbox_label"}}, {"TCompositeTLForm", {}}, {"TForm1", {}}}).toStdString(),
        "composite.html");
    // A widget of another window with the same name as one of the main window's is not it.
    EXPECT_EQ(Topic({{"TFmIndoorOutDoorCalc", {"ResultsPanel"}}}).toStdString(),
              "outdoor-indoor.html");
    // Nothing known at all: the contents.
    EXPECT_EQ(Topic({{"QFileDialog", {"lookInCombo"}}}).toStdString(), "index.html");
    EXPECT_EQ(Topic({}).toStdString(), "index.html");
}

TEST(HelpTopics, EveryLineOfTheTableIsOneOfTheGuidesPages) {
    // The pages the guide has, by name; a topic elsewhere would open nothing.
    const std::set<std::string> pages = {"index.html",
                                         "getting-started.html",
                                         "main-window.html",
                                         "wall.html",
                                         "ceiling.html",
                                         "floor.html",
                                         "roof.html",
                                         "glazing.html",
                                         "panels-and-layers.html",
                                         "frames-and-cavities.html",
                                         "leaks.html",
                                         "results.html",
                                         "section-drawing.html",
                                         "listening.html",
                                         "rain-noise.html",
                                         "dialog-material.html",
                                         "dialog-part-grid.html",
                                         "dialog-profile.html",
                                         "dialog-absorber.html",
                                         "dialog-joist.html",
                                         "dialog-panel-dimensions.html",
                                         "dialog-floor-covering.html",
                                         "dialog-texture.html",
                                         "materials-editor.html",
                                         "materials-lists.html",
                                         "regions.html",
                                         "settings.html",
                                         "flanking.html",
                                         "composite.html",
                                         "outdoor-indoor.html",
                                         "outdoor-facade-factors.html",
                                         "outdoor-source-spectrum.html",
                                         "outdoor-reverberation.html",
                                         "outdoor-settings.html",
                                         "datasheet-export.html",
                                         "reports.html",
                                         "ratings.html",
                                         "about.html",
                                         "contact.html"};
    // Window and widget together are the key. The same widget name may appear under different
    // windows, but a repeated pair would leave two topics competing for one place.
    std::set<std::pair<std::string, std::string>> lines;
    for (const THelpTarget& t : HelpTargets()) {
        EXPECT_TRUE(lines.insert({t.Window, t.Widget}).second)
            << "twice: " << t.Window << "/" << t.Widget;
        // A line's topic can change with the partition, so each is resolved for every value from
        // PtWall to PtFacingOnly. The loop relies on these two being the ends of the range; a
        // partition added outside them needs the bounds moved.
        for (int partition = PtWall; partition <= PtFacingOnly; ++partition) {
            const QString topic = HelpTargetTopic(t, partition);
            // The page name before # is what is compared: "panels-and-layers.html#porous" is
            // looked up as "panels-and-layers.html". A new page in the guide has to be added to
            // the set above before a line may lead to it.
            EXPECT_TRUE(pages.count(topic.section('#', 0, 0).toStdString()))
                << t.Window << "/" << t.Widget << " -> " << topic.toStdString();
        }
    }
}

TEST(HelpCollection, TheProgramLooksBesideItselfThenInTheBuildTree) {
    // The empty second argument means that the environment names no file. The order of the result
    // matters, because the search below takes the first candidate that exists: the folder of the
    // program comes before the help folder next to it.
    const QStringList found = HelpCollectionCandidates("/opt/sorvo/bin", QString());
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].toStdString(), "/opt/sorvo/bin/sorvo.qhc");
    EXPECT_EQ(found[1].toStdString(), "/opt/sorvo/help/sorvo.qhc");
    // The environment's file alone, when set.
    EXPECT_EQ(HelpCollectionCandidates("/opt/sorvo/bin", "/tmp/other.qhc"),
              QStringList{"/tmp/other.qhc"});

    QTemporaryDir dir;
    WriteFile(dir.filePath("b.qhc"), "x");
    const QStringList candidates = {dir.filePath("a.qhc"), dir.filePath("b.qhc")};
    // a.qhc was never written, so the search passes over it and takes the second candidate.
    EXPECT_EQ(FindHelpCollection(candidates).value_or("none"), dir.filePath("b.qhc"));
    // The folder itself exists but is not a file, so it does not count as a collection and the
    // result stays empty.
    EXPECT_FALSE(FindHelpCollection({dir.filePath("a.qhc"), dir.path()}));
}

TEST(HelpCollection, TheWorkingCopyIsRenewedWhenTheGuideChanges) {
    QTemporaryDir dir;
    const QString source = dir.filePath("build");
    const QString work = dir.filePath("work");
    QDir().mkpath(source);
    WriteFile(source + "/guide.qhc", "collection 1");
    WriteFile(source + "/guide.qch", "pages 1");
    const QStringList files = {source + "/guide.qhc", source + "/guide.qch"};

    // The collection is copied under the help's own name, the pages under theirs.
    THelpCopy copy = CopyHelpFiles(files, work);
    // An empty Reason is the sign of success. The test stops here otherwise, as each later step
    // builds on the files of this first copy.
    ASSERT_TRUE(copy.Reason.isEmpty()) << copy.Reason.toStdString();
    EXPECT_EQ(copy.Files, (QStringList{work + "/sorvo.qhc", work + "/guide.qch"}));
    EXPECT_EQ(FileBytes(work + "/sorvo.qhc"), "collection 1");
    EXPECT_EQ(FileBytes(work + "/guide.qch"), "pages 1");

    // The search index made from the copy stays while the guide is the same...
    const QString index = HelpIndexFolder(work);
    // The index folder is a dot followed by the collection's name without its suffix: sorvo.qhc
    // gives .sorvo, inside the working folder.
    EXPECT_EQ(index.toStdString(), (work + "/.sorvo").toStdString());
    QDir().mkpath(index + "/fts");
    WriteFile(index + "/fts/index", "index");
    copy = CopyHelpFiles(files, work);
    ASSERT_TRUE(copy.Reason.isEmpty());
    EXPECT_TRUE(QFile::exists(index + "/fts/index"));
    // ...the help writing into its copy of the collection (as the help engine does) too: the
    // next start keeps both, and the index is not made again.
    WriteFile(work + "/sorvo.qhc", "collection 1, as the help engine keeps it");
    // The copy now has 41 bytes against 12 in the source, yet it must stay. Whether the guide is
    // new therefore cannot be decided by comparing the copy with its source; what counts is that
    // the source files are as they were at the last copy.
    copy = CopyHelpFiles(files, work);
    ASSERT_TRUE(copy.Reason.isEmpty());
    EXPECT_EQ(FileBytes(work + "/sorvo.qhc"), "collection 1, as the help engine keeps it");
    EXPECT_TRUE(QFile::exists(index + "/fts/index"));
    // A copy that went is made again.
    QFile::remove(work + "/guide.qch");
    copy = CopyHelpFiles(files, work);
    EXPECT_EQ(FileBytes(work + "/guide.qch"), "pages 1");
    // Making the missing page file again may or may not have taken the index along. It is put back
    // here so that its absence after the next copy proves a removal.
    QDir().mkpath(index + "/fts");
    WriteFile(index + "/fts/index", "index");

    // ...and goes with a new guide, which replaces the copy.
    WriteFile(source + "/guide.qch", "pages 2, longer");
    // The new page file has 15 bytes instead of 7, so the change is visible by size even when both
    // writes fall within one tick of the file system's clock.
    copy = CopyHelpFiles(files, work);
    ASSERT_TRUE(copy.Reason.isEmpty());
    EXPECT_EQ(FileBytes(work + "/guide.qch"), "pages 2, longer");
    EXPECT_FALSE(QFile::exists(index));
    EXPECT_TRUE(QFile::exists(work + "/sorvo.qhc"));
    // Same size, other time: new too.
    WriteFile(source + "/guide.qhc", "collection 2");
    // "collection 2" is as long as "collection 1", 12 bytes, which leaves the time as the sole
    // difference. It is set an hour back, so an older time has to count as a change just as a
    // newer one does.
    QFile touched(source + "/guide.qhc");
    // Setting the time needs an open file, and ReadWrite keeps the content, where WriteOnly alone
    // would empty it.
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                        QFileDevice::FileModificationTime);
    touched.close();
    copy = CopyHelpFiles(files, work);
    EXPECT_EQ(FileBytes(work + "/sorvo.qhc"), "collection 2");
}

// Whatever the collection is called ("..qhc" named the folder around the help's own), a new
// copy removes nothing but the help's index inside the help's folder.
TEST(HelpCollection, ANewCopyRemovesNothingOutsideTheHelpsFolder) {
    // An index folder named after these files would be a dot plus the name without .qhc: "..qhc"
    // gives "..", the folder around the help, and ".qhc" gives ".", the help folder itself.
    // "../x.qhc" would climb out if the name were joined to the working folder.
    for (const char* name : {"..qhc", ".qhc", "...qhc", "../x.qhc", "sorvo.qhc"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString data = dir.filePath("Sorvo70");
        const QString work = data + "/Help";
        QDir().mkpath(data + "/Materials");
        // The extra level sub keeps "../x.qhc" inside the temporary folder: it resolves to
        // build/x.qhc.
        QDir().mkpath(dir.filePath("build/sub"));
        WriteFile(data + "/Materials/User materials.xml", "<list/>");
        const QString collection = dir.filePath("build/sub/") + QString::fromLatin1(name);
        WriteFile(collection, "collection");
        WriteFile(dir.filePath("build/sub/sorvo.qch"), "pages");
        const QStringList files = {collection, dir.filePath("build/sub/sorvo.qch")};
        // Two rounds, because the first copy finds nothing to remove. The second content differs
        // in length, so the guide counts as new and the index made at the end of the first round
        // is due for removal.
        for (const char* content : {"collection 1", "collection 2, longer"}) {
            WriteFile(collection, content);
            const THelpCopy copy = CopyHelpFiles(files, work);
            ASSERT_TRUE(copy.Reason.isEmpty()) << copy.Reason.toStdString();
            // value(0) gives an empty path when the list is empty, so the check fails instead of
            // reading past the end.
            EXPECT_EQ(FileBytes(copy.Files.value(0)), content);
            QDir().mkpath(HelpIndexFolder(work) + "/fts");
        }
        // These are the places a removal aimed too high or at the wrong name would reach: the
        // user's lists beside the help folder, the source collection, and the copied pages next to
        // the index.
        EXPECT_TRUE(QFile::exists(data + "/Materials/User materials.xml"));
        EXPECT_TRUE(QFile::exists(collection));
        EXPECT_TRUE(QFile::exists(work + "/sorvo.qch"));
        EXPECT_TRUE(QFileInfo(HelpIndexFolder(work)).absolutePath() ==
                    QFileInfo(work).absoluteFilePath());
    }
}

TEST(HelpCollection, ACopyThatFailsNamesTheFileAndKeepsThePreviousCopy) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("guide.qhc"), "collection");
    // The working folder's place is taken by a file.
    WriteFile(dir.filePath("work"), "not a folder");
    // A plain file where the folder should be makes the copy fail without changing permissions, so
    // the case also holds for a user whom permissions do not stop.
    const THelpCopy copy = CopyHelpFiles({dir.filePath("guide.qhc")}, dir.filePath("work"));
    // The file reported is the source that could not be copied, not the place it was meant for.
    EXPECT_EQ(copy.FailedFile, dir.filePath("guide.qhc"));
    EXPECT_FALSE(copy.Reason.isEmpty());
    EXPECT_EQ(FileBytes(dir.filePath("work")), "not a folder");

    const QString message = HelpDamagedMessage(copy.FailedFile, copy.Reason);
    // The message shows paths with the platform's separators, so the expected path is converted as
    // well; on Windows the two spellings differ.
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(dir.filePath("guide.qhc"))));
    const QString missing = HelpNotFoundMessage({"/a/sorvo.qhc", "/b/sorvo.qhc"});
    EXPECT_TRUE(missing.contains("/a/sorvo.qhc") && missing.contains("/b/sorvo.qhc"));
}
