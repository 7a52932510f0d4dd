// The one way files are read whole and written: a write that fails anywhere (a full disk, a
// size limit, a device) keeps the previous file whole and says why; only regular files of a
// bounded size are read, and none but a regular file is replaced.
#include "fileaccess.h"
#include "filebytes.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

using namespace sorvo;
using sorvo::testing::FileBytes;
using sorvo::testing::TFileSizeLimit;

namespace {

bool IsCharacterDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

// The sizes reach the disk in different ways: a small file sits in the device's buffer until
// the commit, a large one goes out at once and stops part-way, and one just over the buffer
// goes out part-way with its rest buffered (the cut file of 12,288 bytes a full disk left).
TEST(FileAccess, AWriteThatStopsKeepsThePreviousFileAndSaysWhy) {
    struct Case {
        qint64 Size, Limit;
    } const cases[] = {{10000, 4096}, {18342, 12288}, {200000, 50000}, {36194, 20480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Size);
        QTemporaryDir dir;
        const QString path = dir.filePath("job.sxl");
        const QByteArray before = "<?xml version=\"1.0\"?>\n<Project/>\n";
        ASSERT_EQ(SaveFileBytes(path, before), "");
        QString why;
        {
            const TFileSizeLimit limit(c.Limit);
            ASSERT_TRUE(limit.Set());
            why = SaveFileBytes(path, QByteArray(c.Size, 'x'));
        }
        EXPECT_EQ(why, "File too large");
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.sxl"})
            << "no temporary file is left behind";
    }
}

TEST(FileAccess, ADeviceIsWrittenIntoAndNeverReplaced) {
    if (!IsCharacterDevice("/dev/full") || !IsCharacterDevice("/dev/null"))
        GTEST_SKIP() << "needs /dev/full and /dev/null";
    for (const qint64 size : {100, 100000}) {
        EXPECT_EQ(SaveFileBytes("/dev/full", QByteArray(size, 'x')), "No space left on device");
        EXPECT_EQ(SaveFileBytes("/dev/null", QByteArray(size, 'x')), "");
    }
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));
}

TEST(FileAccess, AFolderOrPipeIsNeverReplaced) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder");
    const QString pipe = dir.filePath("pipe");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& target : {folder, pipe}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(SaveFileBytes(target, QByteArray("x")),
                  "it is no regular file (a folder, device or pipe)");
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(FileAccess, ReadsOnlyARegularFileOfBoundedSize) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = dir.filePath("large");
    {
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxReadFileBytes + 1)); // a sparse file: no disk taken
    }
    const QString small = dir.filePath("small");
    ASSERT_EQ(SaveFileBytes(small, QByteArray("<Project/>")), "");
    struct Case {
        QString Path;
        std::string Message;
    } const cases[] = {
        {"/dev/zero", "The file cannot be read: it is no regular file (a folder, device or pipe)"},
        {pipe, "The file cannot be read: it is no regular file (a folder, device or pipe)"},
        {dir.path(), "The file cannot be read: it is no regular file (a folder, device or pipe)"},
        {large, "The file is larger than a project can be (more than 32 MB)"},
        {dir.filePath("none"), "The file cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        QByteArray bytes = "left";
        EXPECT_EQ(ReadWholeFile(c.Path, "a project", bytes), c.Message);
        EXPECT_TRUE(bytes.isEmpty());
    }
    QByteArray bytes;
    EXPECT_EQ(ReadWholeFile(small, "a project", bytes), "");
    EXPECT_EQ(bytes, "<Project/>");
}
