// The guide as the build compiled it: every topic a window opens is one of its pages, every
// link and picture of every page resolves, and the index and the search find what a user
// looks for. These walk whatever pages the guide has, so they hold as pages are added.
#include "helptestenv.h"
#include "units.h"

#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>

#include <set>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Walks the compiled guide through the help engine and fails on whatever leads nowhere: window
// topics, links, pictures, contents items, index keywords and search hits. SetUp opens the help
// first, because the engine is taken from it afterwards; when opening fails, the fatal assertion
// there keeps the test body from running with a null engine. The tests take their URLs from the
// engine, the pages' HTML or the help window, and pass them to Resolves, which reads pages through
// Page and their ids through Anchors.
struct TGuide : ::testing::Test {
    THelpFixture f;
    QHelpEngine* engine = nullptr;

    void SetUp() override {
        ASSERT_TRUE(f.Help->ShowContents()) << f.Messages.join('\n').toStdString();
        engine = f.Help->Engine();
    }
    QList<QUrl> Files(const char* extension) const {
        return engine->files(QString::fromLatin1(kHelpNamespace), QString(),
                             QString::fromLatin1(extension));
    }
    // The ids and names a page's anchors may point at.
    static std::set<QString> Anchors(const QString& html) {
        // The white space before id keeps out attributes that merely end in it, such as data-id,
        // and name counts only inside an a tag, so a meta tag's name is no anchor. For example,
        // <h2 id="porous"> gives "porous". Values must be quoted and not empty.
        std::set<QString> anchors;
        static const QRegularExpression id(
            QStringLiteral(R"((?:\sid|<a\s[^>]*\bname)\s*=\s*["']([^"']+)["'])"),
            QRegularExpression::CaseInsensitiveOption);
        for (const auto& m : id.globalMatch(html)) anchors.insert(m.captured(1));
        return anchors;
    }
    QString Page(const QUrl& url) const {
        QUrl page = url;
        // The fragment is a place on the page, not part of the file's name, so it is dropped
        // before the file is looked up.
        page.setFragment(QString());
        return QString::fromUtf8(engine->fileData(page));
    }
    // A link resolves: its file is in the collection and its anchor, if any, on that page.
    ::testing::AssertionResult Resolves(const QUrl& link) const {
        QUrl file = link;
        file.setFragment(QString());
        // Empty data stands for a file that is not there, so an empty file fails too.
        if (engine->fileData(file).isEmpty())
            return ::testing::AssertionFailure() << "no file " << file.toString().toStdString();
        // Anchors are compared exactly, case included. A link to panels-and-layers.html#porous
        // needs both that page and an id or name "porous" on it; a link ending in a bare # fails,
        // since Anchors never holds an empty name.
        if (link.hasFragment() && !Anchors(Page(file)).count(link.fragment()))
            return ::testing::AssertionFailure() << "no anchor #" << link.fragment().toStdString()
                                                 << " on " << file.toString().toStdString();
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(TGuide, EveryTopicAWindowOpensIsAPageOfTheGuide) {
    // Gathered instead of failing at the first, so one run lists them all. A target's topic can
    // depend on the partition, so each is tried with every one; the set keeps a topic missing for
    // several partitions to a single line.
    std::set<std::string> missing;
    for (const THelpTarget& t : HelpTargets())
        for (int partition = PtWall; partition <= PtFacingOnly; ++partition) {
            const QString topic = HelpTargetTopic(t, partition);
            if (!Resolves(HelpTopicUrl(topic)))
                missing.insert(std::string(t.Window) + "/" + t.Widget + " -> " +
                               topic.toStdString());
        }
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "topics without their page:" << list;
}

TEST_F(TGuide, EveryLinkAndPictureOfEveryPageResolves) {
    const QList<QUrl> pages = Files("html");
    ASSERT_FALSE(pages.isEmpty());
    // Group 1 tells a link from a picture, group 2 is the target. The target may match as empty,
    // so that an empty link is reported rather than passed over.
    static const QRegularExpression reference(
        QStringLiteral(R"(\b(href|src)\s*=\s*["']([^"']*)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    int links = 0;
    for (const QUrl& page : pages) {
        SCOPED_TRACE(page.toString().toStdString());
        const QString html = Page(page);
        ASSERT_FALSE(html.isEmpty());
        for (const auto& m : reference.globalMatch(html)) {
            const QString target = m.captured(2);
            const QUrl url(target);
            // Mail and the web are outside the collection; everything else is in it.
            if (url.scheme() == QLatin1String("mailto") || url.scheme() == QLatin1String("http") ||
                url.scheme() == QLatin1String("https"))
                continue;
            // Checked on its own because an empty target resolves to the page itself, which
            // exists.
            EXPECT_FALSE(target.isEmpty()) << "an empty link";
            // Targets are relative to the page they stand on: "#porous" becomes that same page
            // with the fragment.
            const QUrl resolved = page.resolved(url);
            EXPECT_TRUE(Resolves(resolved)) << target.toStdString();
            // A picture must also decode as an image; only the other references count as links.
            if (m.captured(1).compare(QLatin1String("src"), Qt::CaseInsensitive) == 0)
                EXPECT_FALSE(QImage::fromData(engine->fileData(resolved)).isNull())
                    << "not a picture: " << target.toStdString();
            else
                ++links;
        }
    }
    // Guards against a pattern that matches nothing, which would let the loop pass without
    // checking a link.
    EXPECT_GT(links, 0);
}

TEST_F(TGuide, TheContentsAndTheIndexPointIntoTheGuide) {
    QHelpContentModel* contents = engine->contentModel();
    QHelpIndexModel* index = engine->indexModel();
    // Both are made in the background once the help is opened.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Not being in creation is also true before creation starts, so the rows are waited
            // for as well.
            return contents->rowCount() > 0 && !contents->isCreatingContents() &&
                   index->rowCount() > 0 && !index->isCreatingIndex();
        },
        10000));
    int items = 0;
    // A std::function, so that the lambda can call itself for the children. Only top-level items
    // are rows of the model's root; the deeper ones are reached through their parents.
    std::function<void(QHelpContentItem*)> walk = [&](QHelpContentItem* item) {
        if (item == nullptr) return;
        ++items;
        EXPECT_TRUE(Resolves(item->url())) << item->title().toStdString();
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int row = 0; row < contents->rowCount(); ++row)
        walk(contents->contentItemAt(contents->index(row, 0)));
    EXPECT_GT(items, 0);
    // The contents start at the contents page.
    ASSERT_GT(contents->rowCount(), 0);
    EXPECT_EQ(HelpTopicOfUrl(contents->contentItemAt(contents->index(0, 0))->url())
                  .value_or("")
                  .toStdString(),
              kHelpContentsTopic);

    ASSERT_GT(index->rowCount(), 0);
    for (int row = 0; row < index->rowCount(); ++row) {
        // Each keyword listed must lead to at least one page, and each of its pages must resolve.
        const QString keyword = index->data(index->index(row, 0), Qt::DisplayRole).toString();
        const QList<QHelpLink> pages = engine->documentsForKeyword(keyword, QString());
        EXPECT_FALSE(pages.isEmpty()) << keyword.toStdString();
        for (const QHelpLink& p : pages) EXPECT_TRUE(Resolves(p.url)) << keyword.toStdString();
    }
}

TEST_F(TGuide, TheIndexFindsTheRatingsAndTheCompositeCalculator) {
    THelpWindow& w = f.Window();
    auto* tabs = w.findChild<QTabWidget*>("NavigationTabs");
    auto* filter = w.findChild<QLineEdit*>("IndexFilter");
    QHelpIndexModel* index = engine->indexModel();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return index->rowCount() > 0 && !index->isCreatingIndex(); }, 10000));
    QList<QHelpLink> offered;
    // Stands in for the user's choice when a keyword has several pages: it notes what was offered
    // and takes the first. The list stays empty when the window opens a page without asking.
    w.ChooseTopic = [&](const QString&, const QList<QHelpLink>& pages) -> std::optional<QUrl> {
        offered = pages;
        return pages.value(0).url;
    };
    tabs->setCurrentWidget(w.findChild<QWidget*>("IndexTab"));
    for (const char* word : {"STC", "composite"}) {
        SCOPED_TRACE(word);
        // Back to the contents before each word, so the page left by the word before cannot pass
        // for this one's result.
        f.Browser().setSource(HelpTopicUrl(kHelpContentsTopic));
        offered.clear();
        filter->clear();
        QTest::keyClicks(filter, QString::fromLatin1(word));
        ASSERT_GT(index->rowCount(), 0);
        // Typing narrows the same model the engine hands out, so row 0 is now the first keyword
        // that fits.
        const QString first = index->data(index->index(0, 0), Qt::DisplayRole).toString();
        EXPECT_TRUE(first.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            << first.toStdString();
        // Enter opens the keyword's page, or the page chosen among its pages.
        QTest::keyClick(filter, Qt::Key_Return);
        const QList<QHelpLink> pages = engine->documentsForKeyword(first, QString());
        ASSERT_FALSE(pages.isEmpty());
        // With a choice offered, the page opened is the first one offered; otherwise it is the
        // keyword's first page.
        EXPECT_EQ(f.Browser().source(), offered.isEmpty() ? pages[0].url : offered[0].url);
        EXPECT_NE(f.Browser().source(), HelpTopicUrl(kHelpContentsTopic));
    }
}

TEST_F(TGuide, TheFullTextSearchFindsTheRatingsAndTheCompositeCalculator) {
    THelpWindow& w = f.Window();
    QHelpSearchEngine* search = engine->searchEngine();
    // The search waits for its index, made in the background.
    ASSERT_TRUE(WaitForSearchIndex(w));
    auto* query = search->queryWidget();
    EXPECT_TRUE(query->isEnabled());
    // The query widget is Qt's own, so its field and button are found by type.
    auto* edit = query->findChild<QLineEdit*>();
    auto* button = query->findChild<QPushButton*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(button, nullptr);
    for (const char* word : {"STC", "composite"}) {
        SCOPED_TRACE(word);
        // Made before the click and anew for each word, so that the signal taken below belongs to
        // this search.
        QSignalSpy done(search, &QHelpSearchEngine::searchingFinished);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(word));
        button->click();
        ASSERT_TRUE(done.wait(30000));
        // The signal's argument is the number of hits, used below as the end of the range so that
        // every result is checked.
        const int hits = done.takeFirst().at(0).toInt();
        EXPECT_GT(hits, 0);
        for (const QHelpSearchResult& r : search->searchResults(0, hits)) {
            EXPECT_TRUE(Resolves(r.url())) << r.url().toString().toStdString();
            // The word is looked for in the page's HTML source, in any case, as the user may type
            // it either way.
            EXPECT_TRUE(Page(r.url()).contains(QLatin1String(word), Qt::CaseInsensitive))
                << r.url().toString().toStdString();
        }
    }
}
