// Every list file under tests/ that a reader takes, read and written again, gives the bytes it
// gave before: tests/data/library/resaved/ holds each resave. A change of the list readers or
// writers that moves one byte of a file shows here; writing the files anew is a change of the
// list format, made on purpose (SORVO_UPDATE_RESAVED=1) and reviewed in the diff. The factory
// lists, which the writer made, resave as they are.
#include "filebytes.h"
#include "liststore.h"
#include "xmllib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace sorvo;
using sorvo::testing::FileBytes;

namespace {

const QString kTests = QStringLiteral(SORVO_TEST_DATA_DIR "/..");
const QString kFactory = QStringLiteral(SORVO_TEST_DATA_DIR "/../../resources/library");
const QString kResaved = QStringLiteral(SORVO_TEST_DATA_DIR "/library/resaved/");

constexpr ListKind kKinds[] = {ListKind::Materials,   ListKind::Profiles,   ListKind::Glazing,
                               ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores};

// The kind whose root element the file holds; none for a file that is no list.
std::optional<ListKind> KindOf(const QString& path) {
    try {
        pugi::xml_document doc;
        LoadXMLFile(doc, path);
        const std::string_view root = LocalName(RootElement(doc));
        for (ListKind k : kKinds)
            if (root == ListRootName(k)) return k;
    } catch (const XmlError&) {
    }
    return std::nullopt;
}

} // namespace

TEST(ListResave, EveryListUnderTheTestsResavesAsBefore) {
    const bool update = qEnvironmentVariableIsSet("SORVO_UPDATE_RESAVED");
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    int resaved = 0;
    for (const char* folder : {"data/library", "fuzz/corpus/lists"}) {
        const QDir dir(kTests + "/" + folder);
        for (const QString& name : dir.entryList({"*.xml"}, QDir::Files, QDir::Name)) {
            const QString source = dir.filePath(name);
            const QString saved = kResaved + QString(folder).replace('/', '-') + "-" + name;
            const std::optional<ListKind> kind = KindOf(source);
            TMaterialLists lists;
            if (!kind || !LoadListFile(lists, *kind, source).Loaded) {
                EXPECT_FALSE(QFile::exists(saved)) << name.toStdString() << " no longer reads";
                continue;
            }
            const QString written = out.filePath(name);
            ASSERT_TRUE(WriteListFile(lists, *kind, written).Saved) << name.toStdString();
            ++resaved;
            if (update) {
                QDir().mkpath(kResaved);
                QFile::remove(saved);
                ASSERT_TRUE(QFile::copy(written, saved));
                continue;
            }
            EXPECT_EQ(FileBytes(written), FileBytes(saved)) << name.toStdString();
        }
    }
    EXPECT_GE(resaved, 4);
}

TEST(ListResave, TheFactoryListsResaveAsTheyAre) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QDir dir(kFactory);
    const QStringList names = dir.entryList({"*.xml"}, QDir::Files, QDir::Name);
    EXPECT_EQ(names.size(), 6);
    for (const QString& name : names) {
        const QString source = dir.filePath(name);
        const std::optional<ListKind> kind = KindOf(source);
        ASSERT_TRUE(kind) << name.toStdString();
        TMaterialLists lists;
        ASSERT_TRUE(LoadListFile(lists, *kind, source).Loaded) << name.toStdString();
        const QString written = out.filePath(name);
        ASSERT_TRUE(WriteListFile(lists, *kind, written).Saved) << name.toStdString();
        EXPECT_EQ(FileBytes(written), FileBytes(source)) << name.toStdString();
    }
}
