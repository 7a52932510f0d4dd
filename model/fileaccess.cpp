#include "fileaccess.h"

#include "numtext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace sorvo {

namespace {

constexpr const char* kNoRegularFile = "it is no regular file (a folder, device or pipe)";

enum class TTarget { Missing, Regular, CharacterDevice, Other };

// What stands at `path`, following links.
TTarget TargetKind(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    // Nothing to look at (or no way to look): the open says what is wrong.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return TTarget::Missing;
    if (S_ISREG(st.st_mode)) return TTarget::Regular;
    if (S_ISCHR(st.st_mode)) return TTarget::CharacterDevice;
    return TTarget::Other;
#else
    const QFileInfo info(path);
    if (!info.exists()) return TTarget::Missing;
    return info.isFile() ? TTarget::Regular : TTarget::Other;
#endif
}

// Writes all of `data`. A device that takes only part of it (a disk that fills up takes what
// fits) is asked for the rest, so that the system says why it stopped ("No space left on
// device"). Empty on success, else that reason.
QString WriteAll(QIODevice& device, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const qint64 n = device.write(data + done, size - done);
        if (n < 0) return device.errorString();
        // A write that takes nothing and reports nothing would loop for ever.
        if (n == 0) return QStringLiteral("nothing more could be written");
        done += n;
    }
    return {};
}

// Sends what the system still holds for the file to the disk, where a file system that
// finds no room only then (over a network, under a quota) says so. A file system that cannot
// sync is no failure.
QString SyncToDisk([[maybe_unused]] QFileDevice& file) {
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) == 0) return {};
    if (errno == EINVAL || errno == ENOTSUP || errno == ENOSYS) return {};
    return QString::fromLocal8Bit(std::strerror(errno));
#else
    return {};
#endif
}

// Writes all of `data` into `file`, open for writing, and flushes it; the reason when a
// write, the flush or the sync failed.
QString WriteAndFlush(QFileDevice& file, const char* data, qint64 size, bool sync) {
    if (QString why = WriteAll(file, data, size); !why.isEmpty()) return why;
    // The last bytes wait in the device's buffer: they go out here, where a failure is seen.
    // QSaveFile::commit() would flush them unchecked and rename a cut copy over the old file.
    // A flush that stops part-way gives no reason and keeps the rest: asked again for it, the
    // system writes it or says why it cannot ("No space left on device").
    if (!file.flush() && !file.flush()) return file.errorString();
    return sync ? SyncToDisk(file) : QString();
}

// A character device takes the bytes as they come; there is no file to keep whole.
QString WriteToDevice(const QString& path, const char* data, qint64 size) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return device.errorString();
    const QString why = WriteAndFlush(device, data, size, false);
    device.close();
    return why;
}

} // namespace

std::string TooLargeFileMessage(std::string_view what, long long maxBytes) {
    return "The file is larger than " + std::string(what) + " can be (more than " +
           FormatInt(maxBytes / (1024 * 1024)) + " MB)";
}

std::string ReadableFileProblem(const QString& path, std::string_view what, long long maxBytes) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (!info.isFile()) return std::string("The file cannot be read: ") + kNoRegularFile;
    if (info.size() > maxBytes) return TooLargeFileMessage(what, maxBytes);
    return {};
}

QByteArray ReadBoundedBytes(QIODevice& device, long long limit) {
    constexpr long long kBlock = 64 * 1024;
    const long long bound = std::max<long long>(limit, 0) + 1;
    QByteArray data;
    // A file or a buffer says what it holds: room for that and the byte that finds its end.
    long long want = kBlock;
    if (!device.isSequential()) {
        want = std::clamp<long long>(device.size() - device.pos() + 1, 1, bound);
        data.reserve(static_cast<qsizetype>(want));
    }
    for (;;) {
        want = std::min(want, bound - static_cast<long long>(data.size()));
        if (want <= 0) break;
        const qsizetype held = data.size();
        data.resize(held + static_cast<qsizetype>(want));
        const qint64 got = device.read(data.data() + held, want);
        data.resize(held + static_cast<qsizetype>(std::max<qint64>(got, 0)));
        if (got <= 0 || (!device.isSequential() && device.atEnd())) break;
        // More than it said (a file that grows), or a device that cannot say: as much again as
        // it has given.
        want = std::max<long long>(kBlock, data.size());
    }
    return data;
}

std::string ReadWholeFile(const QString& path, std::string_view what, QByteArray& bytes,
                          long long maxBytes) {
    bytes.clear();
    if (std::string problem = ReadableFileProblem(path, what, maxBytes); !problem.empty())
        return problem;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "The file cannot be opened: " + file.errorString().toStdString();
    // One byte past the bound tells a file that grew past it since it was looked at.
    QByteArray read = ReadBoundedBytes(file, maxBytes);
    if (file.error() != QFileDevice::NoError)
        return "The file cannot be read: " + file.errorString().toStdString();
    if (read.size() > maxBytes) return TooLargeFileMessage(what, maxBytes);
    bytes = std::move(read);
    return {};
}

QString SaveFileBytes(const QString& path, const char* data, qint64 size) {
    switch (TargetKind(path)) {
    case TTarget::Missing:
    case TTarget::Regular:
        break;
    case TTarget::CharacterDevice:
        return WriteToDevice(path, data, size);
    case TTarget::Other:
        // A rename would put a file in the place of a folder, pipe or device node.
        return QString::fromLatin1(kNoRegularFile);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (const QString why = WriteAndFlush(file, data, size, true); !why.isEmpty()) {
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace sorvo
