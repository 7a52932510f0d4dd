// The entry elements of a library list file, one at a time: the child elements of its root.
//
// The file is read in blocks into one buffer; the entries that block completes are parsed in
// place, a batch at a time, and the bytes of a batch are dropped once its entries have been
// read. A reader that stops (a full list) reads no further, whatever the file's size, and
// memory holds one batch. Well-formedness is checked as far as the file is read: the entries
// by the parser, what lies between them and after the root by the stream itself. Messages are
// those of LoadXMLFile ("The file is not well-formed XML (line 5, column 3: ...)").
//
// A file in an encoding other than UTF-8 is parsed whole, as LoadXMLFile does.
//
// Only a regular file is read (a device, a pipe or a folder named as a list is refused before
// it is opened, by the check every reader shares: ReadableFileProblem), and no more than
// kMaxListFileBytes of it: a larger file, or one that grows past that while it is read, is refused,
// so that no file can make the reader hold more.
#pragma once

#include "fileaccess.h"

#include <QFile>
#include <QIODevice>
#include <QString>
#include <pugixml.hpp>

#include <cstddef>
#include <string>

namespace sorvo {

// The most bytes a list file may hold, as for every file read whole (fileaccess.h): far
// beyond the fullest list of the longest entries (1,501 entries, every text at its longest;
// under 8 MB as the lists are written).
inline constexpr long long kMaxListFileBytes = kMaxReadFileBytes;

class TListFileStream {
public:
    // Opens the file and reads up to the start tag of its root element. XmlError when the
    // file is no regular file or larger than kMaxListFileBytes, cannot be opened or read or
    // is not well-formed XML up to there.
    explicit TListFileStream(const QString& path);
    // The same for a device open for reading, from its start (it must be able to seek back
    // there, for the line of a fault); no more than kMaxListFileBytes of it are read.
    explicit TListFileStream(QIODevice& device);
    TListFileStream(const TListFileStream&) = delete;
    TListFileStream& operator=(const TListFileStream&) = delete;

    // The next child element of the root; a null node after the last one, once the rest of
    // the file has been checked. A node stays valid until the next call. XmlError when the
    // file is not well-formed XML up to and including that element. An element's first text
    // may stand in the element itself (its value) rather than in a text node: read texts
    // through ElementText (xmllib.h).
    pugi::xml_node Next();

    // The local name of the root element (without a namespace prefix).
    std::string RootName() const;

private:
    enum class TItem { Element, Other, RootEnd, NeedMore };
    struct TScan {
        TItem Item = TItem::NeedMore;
        std::size_t End = 0; // offset just after the item
    };

    void ReadProlog();
    void ParseWhole();
    bool ReadBlock();
    // The next item between the root's tags, from `at`; NeedMore when the buffer ends first.
    TScan ScanItem(std::size_t at) const;
    std::size_t SkipPast(std::size_t at, const char* terminator) const;
    std::size_t StartTagEnd(std::size_t at) const; // after '>', or npos
    void NextBatch();
    [[noreturn]] void Fail(std::size_t at, pugi::xml_parse_status status) const;
    // A batch the parser refused (its offsets are those of the buffer).
    [[noreturn]] void FailParsed(const pugi::xml_parse_result& r) const;

    QFile file_;
    QIODevice* device_ = &file_;
    std::string buffer_;       // the file from fileOffset_ on, as far as it was read
    long long fileOffset_ = 0; // file offset of buffer_[0]
    std::size_t consumed_ = 0; // bytes of the current batch, dropped at the next one
    bool eof_ = false;
    std::string rootName_;
    bool rootDone_ = false;    // the root's end tag (or a self-closing root) was seen
    bool whole_ = false;       // parsed whole (another encoding)
    pugi::xml_document batch_; // the current batch, or the whole document
    pugi::xml_node next_;      // the next element of the batch to hand out
};

} // namespace sorvo
