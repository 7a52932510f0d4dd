// The help window: one for the run, its pages with back and forward, its size kept; and a
// help that cannot be found or read, which says so and opens nothing.
#include "changelanguage.h"
#include "helpcollection.h"
#include "helptestenv.h"
#include "languageswitch.h"

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

void WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

QAction* Action(THelpWindow& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST(HelpWindow, ShowsTheTopicInOneWindowForTheRun) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowTopic("getting-started.html")) << f.Messages.join('\n').toStdString();
    THelpWindow* first = f.Help->Window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle().toStdString(), "Sorvo Help");
    EXPECT_EQ(f.Shown().toStdString(), "getting-started.html");
    EXPECT_FALSE(f.Browser().documentTitle().isEmpty());
    EXPECT_FALSE(f.Browser().toPlainText().isEmpty());

    // The next topic comes up in the same window, at its anchor.
    ASSERT_TRUE(f.Help->ShowContents());
    EXPECT_EQ(f.Help->Window(), first);
    EXPECT_EQ(f.Shown().toStdString(), "index.html");
    EXPECT_TRUE(f.Messages.isEmpty());
}

TEST(HelpWindow, LinksBackAndForwardWalkThePages) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowContents());
    THelpWindow& w = f.Window();
    QAction* back = Action(w, "BackAction");
    QAction* forward = Action(w, "ForwardAction");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // The first link of the contents page, taken from the keyboard as a user can.
    f.Browser().setFocus();
    QTest::keyClick(&f.Browser(), Qt::Key_Tab);
    ASSERT_TRUE(f.Browser().textCursor().hasSelection());
    QTest::keyClick(&f.Browser(), Qt::Key_Return);
    const QString linked = f.Shown();
    EXPECT_NE(linked.toStdString(), "index.html");
    EXPECT_TRUE(back->isEnabled());

    back->trigger();
    EXPECT_EQ(f.Shown().toStdString(), "index.html");
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(f.Shown(), linked);

    // Contents goes home from anywhere.
    ASSERT_TRUE(f.Help->ShowTopic("getting-started.html"));
    Action(w, "ContentsAction")->trigger();
    EXPECT_EQ(f.Shown().toStdString(), "index.html");
}

TEST(HelpWindow, TheContentsFollowThePageShown) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowContents());
    QHelpContentModel* model = f.Help->Engine()->contentModel();
    QHelpContentWidget* contents = f.Help->Engine()->contentWidget();
    // The contents are made in the background; the page shown before is marked then.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->rowCount() > 0 && !model->isCreatingContents(); }, 10000));
    const auto marked = [&] {
        QHelpContentItem* item = model->contentItemAt(contents->currentIndex());
        return item != nullptr ? HelpTopicOfUrl(item->url()).value_or("").toStdString()
                               : std::string("none");
    };
    EXPECT_EQ(marked(), "index.html");
    for (const char* topic : {"getting-started.html", "settings.html#units"}) {
        ASSERT_TRUE(f.Help->ShowTopic(QString::fromLatin1(topic)));
        EXPECT_EQ(marked(), QString::fromLatin1(topic).section('#', 0, 0).toStdString());
    }
}

// One click on an entry of the contents or of the index opens its page, as in every help
// viewer; a keyword of several pages offers them.
TEST(HelpWindow, OneClickInTheContentsOrTheIndexOpensThePage) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowContents());
    QHelpContentModel* model = f.Help->Engine()->contentModel();
    QHelpContentWidget* contents = f.Help->Engine()->contentWidget();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->rowCount() > 0 && !model->isCreatingContents(); }, 10000));
    QTest::qWait(50);
    const auto click = [](QAbstractItemView* view, const QModelIndex& at) {
        view->scrollTo(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
    };
    // The entries of the contents' first level and one below it.
    const QModelIndex top = model->index(0, 0);
    ASSERT_TRUE(top.isValid());
    std::vector<QModelIndex> entries;
    for (int row = 0; row < model->rowCount(top) && entries.size() < 3; ++row)
        entries.push_back(model->index(row, 0, top));
    ASSERT_FALSE(entries.empty());
    for (const QModelIndex& at : entries) {
        const std::string topic =
            HelpTopicOfUrl(model->contentItemAt(at)->url()).value_or("none").toStdString();
        SCOPED_TRACE(topic);
        ASSERT_TRUE(f.Help->ShowTopic("about.html"));
        click(contents, at);
        EXPECT_EQ(f.Shown().toStdString(), topic);
    }

    // The index, filtered as the user types.
    auto* tabs = f.Window().findChild<QTabWidget*>("NavigationTabs");
    tabs->setCurrentWidget(f.Window().findChild<QWidget*>("IndexTab"));
    QHelpIndexWidget* index = f.Help->Engine()->indexWidget();
    QHelpIndexModel* keywords = f.Help->Engine()->indexModel();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return keywords->rowCount() > 0 && !keywords->isCreatingIndex(); }, 10000));
    QStringList offered;
    f.Window().ChooseTopic = [&](const QString&, const QList<QHelpLink>& pages) {
        for (const QHelpLink& page : pages) offered << page.title;
        return std::optional<QUrl>(pages.last().url);
    };
    QHelpIndexModel* shown = qobject_cast<QHelpIndexModel*>(index->model());
    ASSERT_NE(shown, nullptr);
    int checked = 0;
    for (int row = 0; row < shown->rowCount() && checked < 4; row += 7, ++checked) {
        const QModelIndex at = shown->index(row, 0);
        const QString keyword = shown->data(at, Qt::DisplayRole).toString();
        SCOPED_TRACE(keyword.toStdString());
        const QList<QHelpLink> pages = f.Help->Engine()->documentsForKeyword(keyword);
        ASSERT_FALSE(pages.isEmpty());
        ASSERT_TRUE(f.Help->ShowTopic("about.html"));
        offered.clear();
        click(index, at);
        EXPECT_EQ(f.Shown(), HelpTopicOfUrl(pages.last().url).value_or("none"));
        EXPECT_EQ(offered.size(), pages.size() > 1 ? pages.size() : 0);
    }
    EXPECT_GT(checked, 0);
}

// A topic at an anchor shows its heading at the top of the page, the last section of a page
// too.
TEST(HelpWindow, ATopicsHeadingComesToTheTop) {
    THelpFixture f;
    const struct {
        const char* topic;
        const char* heading;
    } cases[] = {
        {"reports.html#pdf", "PDF"},
        {"leaks.html#picture", "The picture of the leak"},
        {"settings.html#materials", "Materials"},
        {"settings.html#units", "Units"},
        {"panels-and-layers.html#porous", "The Porous Material page"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        // Once in a new window, once in the window shown after another page.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.topic);
            if (pass == 0) {
                f.Make();
            } else {
                ASSERT_TRUE(f.Help->ShowContents());
            }
            ASSERT_TRUE(f.Help->ShowTopic(QString::fromLatin1(c.topic)));
            QApplication::processEvents();
            THelpBrowser& b = f.Browser();
            const QString first = b.cursorForPosition(QPoint(20, 8)).block().text().trimmed();
            EXPECT_EQ(first.toStdString(), c.heading) << "pass " << pass;
        }
    }
}

TEST(HelpWindow, KeepsItsSizeForTheNextRun) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowContents());
    f.Window().resize(620, 460);
    f.Window().close();
    const std::optional<QSize> kept = TSettingsStore{}.ReadSize(keys::HelpWindowSize);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, QSize(620, 460));

    f.Make();
    ASSERT_TRUE(f.Help->ShowContents());
    EXPECT_EQ(f.Window().size(), QSize(620, 460));

    // The program ends with the window open: its size is kept too.
    f.Window().resize(640, 480);
    f.Make();
    ASSERT_TRUE(f.Help->ShowContents());
    EXPECT_EQ(f.Window().size(), QSize(640, 480));

    // A stored value that is no size gives the window its own size.
    TSettingsStore{}.WriteString(keys::HelpWindowSize, "wide");
    f.Make();
    ASSERT_TRUE(f.Help->ShowContents());
    EXPECT_GE(f.Window().width(), 400);
    EXPECT_GE(f.Window().height(), 300);
}

TEST(HelpWindow, CanBeUsedWhileAModalDialogWaits) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowTopic("getting-started.html"));
    QDialog dialog;
    dialog.setObjectName("SomeDialog");
    bool back = false;
    QTimer::singleShot(0, [&] {
        // F1 in the dialog shows a page over it; a click on Back in the help window goes
        // through, as it would not in a window the dialog blocks.
        f.Help->ShowContents();
        QToolBar* bar = f.Window().findChild<QToolBar*>("HelpToolBar");
        QWidget* button = bar->widgetForAction(Action(f.Window(), "BackAction"));
        const QPoint at = button->mapTo(&f.Window(), button->rect().center());
        QTest::mouseClick(f.Window().windowHandle(), Qt::LeftButton, {}, at);
        back = f.Shown() == QLatin1String("getting-started.html");
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(back);
}

TEST(HelpWindow, FollowsTheLanguage) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowContents());
    TLanguageSwitch language;
    ASSERT_TRUE(language.Install(LanguageGerman));
    language.Deliver();
    const QString german = f.Window().windowTitle();
    const QString index = f.Window().findChild<QTabWidget*>("NavigationTabs")->tabText(1);
    ASSERT_TRUE(language.Install(LanguageEnglish));
    language.Deliver();
    EXPECT_NE(german.toStdString(), "Sorvo Help");
    EXPECT_NE(index.toStdString(), "&Index");
    EXPECT_EQ(f.Window().windowTitle().toStdString(), "Sorvo Help");
}

// A help that cannot be used says which file, opens no window, and is tried again next time.
TEST(HelpFaults, AMissingCollectionNamesWhereItWasLookedFor) {
    QTemporaryDir dir;
    const QStringList candidates = {dir.filePath("bin/sorvo.qhc"), dir.filePath("help/sorvo.qhc")};
    THelpFixture f(candidates);
    EXPECT_FALSE(f.Help->ShowContents());
    EXPECT_FALSE(f.Help->ShowTopic("wall.html"));
    ASSERT_EQ(f.Messages.size(), 2);
    for (const QString& c : candidates)
        EXPECT_TRUE(f.Messages[0].contains(QDir::toNativeSeparators(c))) << c.toStdString();
    EXPECT_EQ(f.Help->Window(), nullptr);
    EXPECT_EQ(f.Help->Engine(), nullptr);

    // The guide put in place later is found at the next request.
    QDir().mkpath(dir.filePath("help"));
    ASSERT_TRUE(QFile::copy(BuiltCollection(), dir.filePath("help/sorvo.qhc")));
    ASSERT_TRUE(QFile::copy(QFileInfo(BuiltCollection()).path() + "/sorvo.qch",
                            dir.filePath("help/sorvo.qch")));
    EXPECT_TRUE(f.Help->ShowTopic("getting-started.html"));
    EXPECT_EQ(f.Shown().toStdString(), "getting-started.html");
    EXPECT_EQ(f.Messages.size(), 2);
}

TEST(HelpFaults, ADamagedCollectionOrPagesFileIsNamed) {
    QTemporaryDir dir;
    const QString built = QFileInfo(BuiltCollection()).path();
    const struct {
        const char* name;
        std::function<void(const QString& folder)> make;
        const char* named; // the file the message names
    } cases[] = {
        {"collection not a collection",
         [](const QString& d) { WriteFile(d + "/sorvo.qhc", "not a help collection"); },
         "sorvo.qhc"},
        {"collection empty", [](const QString& d) { WriteFile(d + "/sorvo.qhc", ""); },
         "sorvo.qhc"},
        {"pages file missing",
         [&](const QString& d) { QFile::copy(built + "/sorvo.qhc", d + "/sorvo.qhc"); },
         "sorvo.qch"},
        {"pages file damaged",
         [&](const QString& d) {
             QFile::copy(built + "/sorvo.qhc", d + "/sorvo.qhc");
             WriteFile(d + "/sorvo.qch", QByteArray(4096, 'x'));
         },
         "sorvo.qch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        c.make(folder);
        THelpFixture f({folder + "/sorvo.qhc"});
        EXPECT_FALSE(f.Help->ShowContents());
        ASSERT_EQ(f.Messages.size(), 1);
        EXPECT_TRUE(f.Messages[0].contains(QDir::toNativeSeparators(folder + "/" + c.named)))
            << f.Messages[0].toStdString();
        EXPECT_EQ(f.Help->Window(), nullptr);
    }
}

// The working copy and its search index are made once: the next start of the program opens
// them as they are, and the search is ready without being made again.
TEST(HelpWindow, TheNextStartKeepsTheCopyAndItsSearchIndex) {
    THelpFixture f;
    ASSERT_TRUE(f.Help->ShowContents());
    ASSERT_TRUE(WaitForSearchIndex(f.Window()));
    f.Help.reset();
    const QString work = f.Env.FilePath("work");
    const QFileInfo collection(work + "/sorvo.qhc");
    const QFileInfo index(HelpIndexFolder(work) + "/fts");
    ASSERT_TRUE(collection.isFile());
    ASSERT_TRUE(index.isFile());
    const QDateTime collectionTime = collection.lastModified();
    const QDateTime indexTime = index.lastModified();
    QTest::qWait(1100); // file times count in milliseconds or seconds

    for (int start = 0; start < 2; ++start) {
        f.Make();
        ASSERT_TRUE(f.Help->ShowTopic("getting-started.html"));
        ASSERT_TRUE(WaitForSearchIndex(f.Window()));
        f.Help.reset();
    }
    EXPECT_EQ(QFileInfo(work + "/sorvo.qhc").lastModified(), collectionTime);
    EXPECT_EQ(QFileInfo(HelpIndexFolder(work) + "/fts").lastModified(), indexTime);
    EXPECT_TRUE(f.Messages.isEmpty()) << f.Messages.join('\n').toStdString();
}

// A collection of any name, "..qhc" too, opens the guide; the help removes only its own search
// index, inside its own folder, never the folder around it (the user's data, the settings).
TEST(HelpFaults, ACollectionsNameRemovesNothingOutsideTheHelpsFolder) {
    QTemporaryDir dir;
    const QString built = QFileInfo(BuiltCollection()).path();
    for (const char* name : {"..qhc", "...qhc", ".qhc", "guide.qhc"}) {
        SCOPED_TRACE(name);
        const QString collection = dir.filePath(QString::fromLatin1(name));
        QFile::remove(collection);
        ASSERT_TRUE(QFile::copy(built + "/sorvo.qhc", collection));
        if (!QFile::exists(dir.filePath("sorvo.qch"))) {
            ASSERT_TRUE(QFile::copy(built + "/sorvo.qch", dir.filePath("sorvo.qch")));
        }
        THelpFixture f({collection});
        // What lies beside the help's folder: the user's lists and the settings.
        QDir().mkpath(f.Env.FilePath("Materials"));
        WriteFile(f.Env.FilePath("Materials/User materials.xml"), "<list/>");
        WriteFile(f.Env.SettingsFile(), "[General]\n");
        ASSERT_TRUE(f.Help->ShowTopic("getting-started.html"))
            << f.Messages.join('\n').toStdString();
        EXPECT_EQ(f.Shown().toStdString(), "getting-started.html");
        ASSERT_TRUE(WaitForSearchIndex(f.Window()));
        // A changed guide is copied again at the next start, and its index made again.
        f.Help.reset();
        QFile touched(collection);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        touched.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                            QFileDevice::FileModificationTime);
        touched.close();
        f.Make({collection});
        ASSERT_TRUE(f.Help->ShowContents()) << f.Messages.join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(f.Env.FilePath("Materials/User materials.xml")));
        EXPECT_TRUE(QFileInfo(f.Env.SettingsFile()).isFile());
        EXPECT_TRUE(QFile::exists(collection));
        EXPECT_TRUE(f.Messages.isEmpty()) << f.Messages.join('\n').toStdString();
    }
}

// Pictures of the window for a look (build/test-artefacts/help/), at the screen's size: the
// contents, the getting-started page, a dialog's topic and a search.
TEST(HelpWindow, PicturesForALook) {
    THelpFixture f;
    ArtefactDir(QStringLiteral("help"));
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QString suffix = QStringLiteral("-%1x%2.png").arg(screen.width()).arg(screen.height());
    for (const char* topic : {"index.html", "getting-started.html", "dialog-material.html"}) {
        ASSERT_TRUE(f.Help->ShowTopic(QString::fromLatin1(topic)));
        QTest::qWait(200);
        EXPECT_TRUE(SaveArtefact(f.Window(),
                                 "help/" + QString::fromLatin1(topic).section('.', 0, 0) + suffix));
    }
    ASSERT_TRUE(WaitForSearchIndex(f.Window()));
    auto* tabs = f.Window().findChild<QTabWidget*>("NavigationTabs");
    tabs->setCurrentWidget(f.Window().findChild<QWidget*>("SearchTab"));
    QHelpSearchEngine* search = f.Help->Engine()->searchEngine();
    QSignalSpy done(search, &QHelpSearchEngine::searchingFinished);
    search->search("composite");
    ASSERT_TRUE(done.wait(30000));
    QTest::qWait(200);
    EXPECT_TRUE(SaveArtefact(f.Window(), "help/search" + suffix));
}
