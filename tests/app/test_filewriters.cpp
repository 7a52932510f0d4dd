// Every file the program writes, written as the disk fills up: each writer keeps the previous
// file byte for byte and says why nothing was saved. The limit stops each write just short of
// its end, where a cut file would look most nearly whole.
#include "compositefile.h"
#include "datasheetworkbook.h"
#include "factorylibrary.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "floorcovertable.h"
#include "helpcollection.h"
#include "liststore.h"
#include "outdoorindoorfile.h"
#include "project.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace sorvo;
using sorvo::testing::FileBytes;
using sorvo::testing::TFileSizeLimit;

namespace {

struct TWriter {
    const char* Name;
    // Writes the file at the path; the message, empty when it was written.
    std::function<QString(const QString&)> Write;
};

TProjectData DoubleStudWall() {
    const TFileRead<TProjectData> read =
        ReadProjectFile(SORVO_TEST_DATA_DIR "/predict/double-stud-wall/project.sxl", {});
    EXPECT_TRUE(read) << read.Error;
    return read ? *read.Value : TProjectData();
}

TMaterialLists Cores() {
    TMaterialLists lists;
    QTemporaryDir dir;
    const QString path = dir.filePath("cores.xml");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ShippedListData(ListKind::Cores));
    f.close();
    LoadListFile(lists, ListKind::Cores, path);
    return lists;
}

TFloorCoverEntry Cover(const char* name) {
    TFloorCoverEntry e;
    e.Description = name;
    e.Thickness = 0.005;
    e.CoverType = static_cast<std::uint8_t>(BaseFloor::HeavyWeight);
    for (int b = 0; b < kBandCount; ++b) e.ImpactSoundReduction[static_cast<size_t>(b)] = 0.5 * b;
    return e;
}

std::vector<TWriter> Writers(const QString& scratch) {
    std::vector<TWriter> writers;
    writers.push_back({"project", [project = DoubleStudWall()](const QString& path) {
                           return QString::fromStdString(WriteProjectFile(path, project, {}));
                       }});
    writers.push_back({"materials list", [lists = Cores()](const QString& path) {
                           return WriteListFile(lists, ListKind::Cores, path).Message;
                       }});
    writers.push_back(
        {"datasheet", [](const QString& path) {
             return SaveDatasheetWorkbook(path, std::vector<TDatasheetCell>(91, {true, "12.5"}));
         }});
    writers.push_back({"composite file", [](const QString& path) {
                           TCompositeSnapshot calc;
                           calc.Lines.Names[0] = "Wall";
                           calc.Data.Areas[0] = 12.5;
                           return QString::fromStdString(SaveCompositeFile(path, calc));
                       }});
    writers.push_back({"outdoor file", [](const QString& path) {
                           return QString::fromStdString(
                               WriteOutdoorIndoorFile(path, TOutdoorIndoorCalc{}));
                       }});
    writers.push_back(
        {"floor-covering table", [](const QString& path) {
             TFloorCoverTable table({Cover("Carpet"), Cover("Cork")}, SetUnitSystem(0), '.');
             return table.Save(path).Error;
         }});
    // The help's working copy of the guide, made again from a guide that changed.
    const QString guide = scratch + "/sorvo.qhc";
    QFile f(guide);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(30000, 'g'));
    f.close();
    writers.push_back({"help copy", [guide](const QString& path) {
                           const THelpCopy copy =
                               CopyHelpFiles({guide}, QFileInfo(path).absolutePath());
                           return copy.Reason;
                       }});
    return writers;
}

// Where each writer writes: the help copy's name is fixed.
QString Target(const QString& folder, const TWriter& w) {
    return folder + (std::string(w.Name) == "help copy" ? "/sorvo.qhc" : "/file");
}

} // namespace

TEST(FileWriters, AFullDiskKeepsThePreviousFileOfEveryWriterAndSaysWhy) {
    QTemporaryDir scratch;
    for (const TWriter& w : Writers(scratch.path())) {
        SCOPED_TRACE(w.Name);
        // How large the file comes out, from a write with room.
        QTemporaryDir sized;
        ASSERT_EQ(w.Write(Target(sized.path(), w)), "");
        const qint64 size = QFileInfo(Target(sized.path(), w)).size();
        ASSERT_GT(size, 200);

        QTemporaryDir dir;
        const QString path = Target(dir.path(), w);
        const QByteArray before = "the previous file\n";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QString message;
        {
            const TFileSizeLimit limit(size - 100);
            ASSERT_TRUE(limit.Set());
            message = w.Write(path);
        }
        EXPECT_TRUE(message.contains("File too large")) << message.toStdString();
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() > 1)
            << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    }
}
