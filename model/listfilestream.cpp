#include "listfilestream.h"

#include "fileaccess.h"
#include "xmllib.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

namespace sorvo {

namespace {

// Entries parsed together; a batch also ends with the bytes read so far.
constexpr int kBatchEntries = 64;
constexpr long long kFirstBlock = 256 * 1024;
constexpr unsigned kStreamParseOptions =
    kXMLParseOptions | pugi::parse_fragment | pugi::parse_embed_pcdata;

// The characters a start tag's scan stops at: its end and the quotes of its attributes.
constexpr std::array<bool, 256> kTagStops = [] {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>('>')] = true;
    stops[static_cast<unsigned char>('"')] = true;
    stops[static_cast<unsigned char>('\'')] = true;
    return stops;
}();
bool TagStop(char c) {
    return kTagStops[static_cast<unsigned char>(c)];
}

bool NameChar(char c) {
    return c != '>' && c != '/' && c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

bool StartsWith(const std::string& s, std::size_t at, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    return s.size() - std::min(at, s.size()) >= n && s.compare(at, n, prefix) == 0;
}

// Line and column (from 1) of a byte offset of the file, for messages; read again from the
// start, as the parsed bytes are no longer as they were.
void LineAndColumnIn(QIODevice& device, long long offset, long long& line, long long& column) {
    line = 1;
    column = 1;
    if (!device.isOpen() || !device.seek(0)) return;
    long long done = 0;
    while (done < offset) {
        const QByteArray block = device.read(std::min<long long>(offset - done, 1 << 20));
        if (block.isEmpty()) break;
        for (char c : block) {
            if (c == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        done += block.size();
    }
}

[[noreturn]] void FailTooLarge() {
    throw XmlError(TooLargeFileMessage("a list", kMaxListFileBytes));
}

} // namespace

TListFileStream::TListFileStream(const QString& path) : file_(path) {
    if (const std::string problem = ReadableFileProblem(path, "a list", kMaxListFileBytes);
        !problem.empty())
        throw XmlError(problem);
    const QFileInfo info(path);
    if (!file_.open(QIODevice::ReadOnly))
        throw XmlError("The file cannot be opened: " + file_.errorString().toStdString());
    // Room for what the blocks of a file of this size come to, so that the buffer is not
    // moved to a larger one (and more memory touched) as the second block arrives.
    buffer_.reserve(static_cast<std::size_t>(
        std::min<long long>(std::max<long long>(info.size(), 0) + 1, 2 * kFirstBlock)));
    ReadProlog();
}

TListFileStream::TListFileStream(QIODevice& device) : device_(&device) {
    ReadProlog();
}

bool TListFileStream::ReadBlock() {
    if (!eof_ && !device_->isSequential() && device_->atEnd()) eof_ = true;
    if (eof_) return false;
    // Blocks grow with what is held, so an entry larger than a block costs no more than twice;
    // a file smaller than a block takes what it has (and one byte to see its end).
    long long want = std::max<long long>(kFirstBlock, static_cast<long long>(buffer_.size()));
    const qint64 available = device_->bytesAvailable();
    if (available > 0) want = std::min<long long>(want, available + 1);
    const std::size_t held = buffer_.size();
    // One byte beyond the bound tells a file that reaches past it.
    const long long room = kMaxListFileBytes + 1 - (fileOffset_ + static_cast<long long>(held));
    if (room <= 0) FailTooLarge();
    want = std::min(want, room);
    buffer_.resize(held + static_cast<std::size_t>(want));
    const qint64 got = device_->read(buffer_.data() + held, want);
    if (got < 0) {
        buffer_.resize(held);
        throw XmlError("The file cannot be read: " + device_->errorString().toStdString());
    }
    buffer_.resize(held + static_cast<std::size_t>(got));
    if (fileOffset_ + static_cast<long long>(buffer_.size()) > kMaxListFileBytes) FailTooLarge();
    if (got == 0) eof_ = true;
    return got > 0;
}

void TListFileStream::ParseWhole() {
    whole_ = true;
    device_->seek(0);
    const QByteArray data = ReadBoundedBytes(*device_, kMaxListFileBytes);
    if (data.size() > kMaxListFileBytes) FailTooLarge();
    if (device_ == &file_ && file_.error() != QFileDevice::NoError)
        throw XmlError("The file cannot be read: " + device_->errorString().toStdString());
    buffer_.clear();
    LoadXMLText(batch_, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    rootName_ = RootElement(batch_).name();
    next_ = ChildElementAt(RootElement(batch_), 0);
}

void TListFileStream::ReadProlog() {
    while (buffer_.size() < 4 && ReadBlock()) {
    }
    // UTF-16 and UTF-32 (by their marks or their zero bytes) go to the whole-file parser.
    const std::size_t head = std::min<std::size_t>(4, buffer_.size());
    const bool wide = std::memchr(buffer_.data(), '\0', head) != nullptr ||
                      StartsWith(buffer_, 0, "\xFE\xFF") || StartsWith(buffer_, 0, "\xFF\xFE");
    if (wide) {
        try {
            ParseWhole();
        } catch (const XmlIndexError&) {
            next_ = {}; // a root without elements
        }
        return;
    }
    std::size_t at = StartsWith(buffer_, 0, "\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (at < buffer_.size() && std::strchr(" \t\r\n", buffer_[at]) != nullptr) ++at;
        if (at + 9 > buffer_.size() && ReadBlock()) continue;
        if (at >= buffer_.size()) Fail(at, pugi::status_no_document_element);
        std::size_t end = std::string::npos;
        pugi::xml_parse_status status = pugi::status_unrecognized_tag;
        if (StartsWith(buffer_, at, "<?")) {
            end = SkipPast(at, "?>");
            status = pugi::status_bad_pi;
        } else if (StartsWith(buffer_, at, "<!--")) {
            end = SkipPast(at, "-->");
            status = pugi::status_bad_comment;
        } else if (StartsWith(buffer_, at, "<!DOCTYPE")) {
            // The document type and its internal subset, to the '>' outside brackets.
            int depth = 0;
            for (std::size_t i = at + 9; i < buffer_.size(); ++i) {
                const char c = buffer_[i];
                if (c == '"' || c == '\'') {
                    const std::size_t q = buffer_.find(c, i + 1);
                    if (q == std::string::npos) break;
                    i = q;
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '>' && depth <= 0) {
                    end = i + 1;
                    break;
                }
            }
            status = pugi::status_bad_doctype;
        } else if (buffer_[at] == '<' && at + 1 < buffer_.size() && NameChar(buffer_[at + 1]) &&
                   buffer_[at + 1] != '!' && buffer_[at + 1] != '?') {
            end = StartTagEnd(at);
            status = pugi::status_bad_start_element;
            if (end != std::string::npos) {
                std::size_t n = at + 1;
                while (n < end && NameChar(buffer_[n])) ++n;
                rootName_ = buffer_.substr(at + 1, n - at - 1);
                rootDone_ = buffer_[end - 2] == '/';
                buffer_.erase(0, end);
                fileOffset_ += static_cast<long long>(end);
                return;
            }
        } else {
            Fail(at, pugi::status_no_document_element);
        }
        if (end != std::string::npos) {
            at = end;
        } else if (!ReadBlock()) {
            Fail(buffer_.size(), status);
        }
    }
}

std::size_t TListFileStream::SkipPast(std::size_t at, const char* terminator) const {
    const std::size_t found = buffer_.find(terminator, at + 2);
    return found == std::string::npos ? found : found + std::strlen(terminator);
}

std::size_t TListFileStream::StartTagEnd(std::size_t at) const {
    const char* data = buffer_.data();
    const std::size_t size = buffer_.size();
    for (std::size_t i = at + 1; i < size; ++i) {
        const char c = data[i];
        if (!TagStop(c)) continue;
        if (c == '>') return i + 1;
        const void* q = std::memchr(data + i + 1, c, size - i - 1);
        if (q == nullptr) return std::string::npos;
        i = static_cast<std::size_t>(static_cast<const char*>(q) - data);
    }
    return std::string::npos;
}

TListFileStream::TScan TListFileStream::ScanItem(std::size_t at) const {
    const std::size_t size = buffer_.size();
    if (at >= size) return {};
    if (buffer_[at] != '<') {
        const std::size_t lt = buffer_.find('<', at);
        if (lt == std::string::npos) return {};
        return {TItem::Other, lt};
    }
    // Enough bytes to tell a tag's kind ("<![CDATA[" is the longest).
    if (size - at < 9 && !eof_) return {};
    if (StartsWith(buffer_, at, "</")) {
        const std::size_t gt = buffer_.find('>', at);
        if (gt == std::string::npos) return {};
        std::size_t n = at + 2;
        while (n < gt && NameChar(buffer_[n])) ++n;
        if (buffer_.compare(at + 2, n - at - 2, rootName_) != 0)
            Fail(at, pugi::status_end_element_mismatch);
        return {TItem::RootEnd, gt + 1};
    }
    // An element, to its balancing end tag; comments, sections and instructions are skipped
    // whole, so a '<' inside them is not taken for a tag.
    const char* data = buffer_.data();
    int depth = 0;
    std::size_t pos = at;
    for (;;) {
        const void* lt = std::memchr(data + pos, '<', size - pos);
        if (lt == nullptr) return {};
        pos = static_cast<std::size_t>(static_cast<const char*>(lt) - data);
        if (size - pos < 9 && !eof_) return {};
        std::size_t end = std::string::npos;
        const char kind = pos + 1 < size ? data[pos + 1] : '\0';
        if (kind == '/') {
            const void* gt = std::memchr(data + pos, '>', size - pos);
            if (gt == nullptr) return {};
            end = static_cast<std::size_t>(static_cast<const char*>(gt) - data) + 1;
            if (--depth == 0) return {TItem::Element, end};
        } else if (kind == '?') {
            end = SkipPast(pos, "?>");
        } else if (kind == '!') {
            if (StartsWith(buffer_, pos, "<!--"))
                end = SkipPast(pos, "-->");
            else if (StartsWith(buffer_, pos, "<![CDATA["))
                end = SkipPast(pos, "]]>");
            else
                Fail(pos, pugi::status_unrecognized_tag);
        } else {
            end = StartTagEnd(pos);
            if (end == std::string::npos) return {};
            if (data[end - 2] != '/') ++depth;
            if (depth == 0) return {TItem::Element, end};
        }
        if (end == std::string::npos) return {};
        pos = end;
    }
}

void TListFileStream::NextBatch() {
    // The bytes of the batch before go now that its entries have been read.
    batch_.reset();
    next_ = {};
    buffer_.erase(0, consumed_);
    fileOffset_ += static_cast<long long>(consumed_);
    consumed_ = 0;
    std::size_t pos = 0;
    std::size_t parseEnd = 0;
    int count = 0;
    while (count < kBatchEntries && !rootDone_) {
        const TScan s = ScanItem(pos);
        if (s.Item == TItem::NeedMore) {
            if (count > 0) break;
            if (eof_) Fail(buffer_.size(), pugi::status_end_element_mismatch);
            ReadBlock(); // at the end, the item is looked at again as the last one
            continue;
        }
        pos = s.End;
        if (s.Item == TItem::Element) {
            ++count;
            parseEnd = s.End;
        } else if (s.Item == TItem::RootEnd) {
            rootDone_ = true;
        }
    }
    if (count > 0) {
        // An element's first text stays in the element: a value costs no node of its own, and
        // the batch half the memory.
        const pugi::xml_parse_result r = batch_.load_buffer_inplace(
            buffer_.data(), parseEnd, kStreamParseOptions, pugi::encoding_utf8);
        if (!r) FailParsed(r);
        for (pugi::xml_node c = batch_.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) {
                next_ = c;
                break;
            }
    }
    consumed_ = pos;
    if (rootDone_ && device_ == &file_) file_.close(); // what follows the root is not read
}

pugi::xml_node TListFileStream::Next() {
    for (;;) {
        if (next_) {
            const pugi::xml_node entry = next_;
            pugi::xml_node n = next_.next_sibling();
            while (n && n.type() != pugi::node_element) n = n.next_sibling();
            next_ = n;
            return entry;
        }
        if (whole_ || rootDone_) return {};
        NextBatch();
    }
}

std::string TListFileStream::RootName() const {
    const std::size_t colon = rootName_.find(':');
    return colon == std::string::npos ? rootName_ : rootName_.substr(colon + 1);
}

void TListFileStream::Fail(std::size_t at, pugi::xml_parse_status status) const {
    pugi::xml_parse_result r;
    r.status = status;
    long long line = 0, column = 0;
    LineAndColumnIn(*device_, fileOffset_ + static_cast<long long>(at), line, column);
    throw XmlError(NotWellFormedMessage(line, column, r.description()));
}

void TListFileStream::FailParsed(const pugi::xml_parse_result& r) const {
    long long line = 0, column = 0;
    LineAndColumnIn(*device_, fileOffset_ + r.offset, line, column);
    throw XmlError(NotWellFormedMessage(line, column, r.description()));
}

} // namespace sorvo
