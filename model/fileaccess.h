// How every file Sorvo reads whole or writes gets to the disk.
//
// Reading: a file is read only when it is a regular file of a bounded size. The check comes
// before the file is opened, as opening a pipe waits for a writer and a device never ends;
// the read itself stops one byte past the bound, so a file that grows while it is read is
// refused too. The list reader (listfilestream.h) and the settings check share the rule.
//
// Writing: SaveFileBytes writes through a temporary file beside the target and renames it
// over the old one only after every byte has reached the file: a disk that fills up, a size
// limit or a device error leaves the previous file whole and says why. A target that exists
// and is no regular file is never replaced: a character device (/dev/null, a terminal) is
// written straight into, anything else (a folder, pipe, socket or block device) is refused.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <string>
#include <string_view>

namespace sorvo {

// The most bytes a file Sorvo reads may hold: far beyond the largest list, project or
// calculation file it writes.
inline constexpr long long kMaxReadFileBytes = 32LL * 1024 * 1024;

// Why the file at `path` is not to be opened for reading: "The file cannot be read: it is no
// regular file (a folder, device or pipe)", or "The file is larger than <what> can be (more
// than 32 MB)" past `maxBytes`. Empty when it may be opened (a file that does not exist is left
// to the open, which says so).
std::string ReadableFileProblem(const QString& path, std::string_view what,
                                long long maxBytes = kMaxReadFileBytes);

// The message for a file that holds or reaches more than `maxBytes`.
std::string TooLargeFileMessage(std::string_view what, long long maxBytes = kMaxReadFileBytes);

// What `device` holds from where it stands, up to `limit` bytes and one more (which tells a
// larger one). The block is sized by what the device says it holds, not by the limit; a
// device that cannot say (a pipe) is read in blocks that grow with what it has given.
QByteArray ReadBoundedBytes(QIODevice& device, long long limit);

// Reads the whole file, after ReadableFileProblem. Empty on success, else the message ("The
// file cannot be opened: No such file or directory", ...); `bytes` is then empty. `what`
// names the kind of file in the size message ("a project").
std::string ReadWholeFile(const QString& path, std::string_view what, QByteArray& bytes,
                          long long maxBytes = kMaxReadFileBytes);

// Writes `data` as the whole of the file at `path`, as described above. The folder must
// exist. Empty on success, else the system's reason ("No space left on device", "File too
// large", "Permission denied", "it is no regular file (a folder, device or pipe)"); the
// previous file is then as it was.
QString SaveFileBytes(const QString& path, const char* data, qint64 size);
inline QString SaveFileBytes(const QString& path, const QByteArray& data) {
    return SaveFileBytes(path, data.constData(), data.size());
}
inline QString SaveFileBytes(const QString& path, std::string_view data) {
    return SaveFileBytes(path, data.data(), static_cast<qint64>(data.size()));
}

} // namespace sorvo
