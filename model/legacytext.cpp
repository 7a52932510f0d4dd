/*
 * Converts between Windows-1252 bytes and UTF-8 and builds on that a reader and a writer of
 * line-oriented text, with functions for the job, room and floor-covering records. The reader
 * normalises line ends in its own copy, then moves one position and one line counter forward, so
 * fields must be read in the order they were written. Numbers go through TokenStart and Token,
 * texts through ReadText; neither takes the line end behind the value, so the record readers call
 * NextLine between lines. The writer collects encoded bytes and remembers where the current line
 * began, to decide on separating blanks.
 */
#include "legacytext.h"

#include "boundedtext.h"
#include "numeric.h"
#include "numtext.h"

#include <array>
#include <cstdint>

namespace sorvo {

namespace {

// Code points of bytes 0x80..0x9F; the five unassigned bytes keep their C1 code points so
// that they survive a round trip.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the top bits and each following byte six more. U+20AC takes the three-byte
// branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Outside the table the code point is the byte itself; inside it the index gives the byte, so
// U+20AC at index 0 becomes 0x80. A '?' comes back both for a real question mark and for a
// character without a byte, so a caller that must tell them apart has to look at cp too.
char EncodeCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Only a lower bound: a byte from 0x80 up grows to two or three bytes.
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            AppendUtf8(out, kCp1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

namespace {

// The code point of the UTF-8 sequence at text[i], and i moved past it; nothing for a byte
// that starts no valid sequence (i moved past that byte only).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
        cp = b;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        cp = b & 0x07;
    } else {
        ++i;
        return std::nullopt;
    }
    // The last continuation byte must lie inside the text, or the loop below would read past its
    // end. For a plain ASCII byte extra is 0 and the test holds.
    bool valid = i + static_cast<std::size_t>(extra) < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80)
            valid = false;
        else
            cp = (cp << 6) | (c & 0x3F);
    }
    if (!valid) {
        // Only the lead byte is given up; the bytes after it are looked at again, so a valid
        // character behind a broken sequence is still found. A text ending in E2 82 thus yields
        // two failures, one per byte.
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

} // namespace

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> cp = NextCodePoint(text, i);
        // Each byte that belongs to no valid sequence costs one '?', so the result is never longer
        // than the input.
        out += cp ? EncodeCp1252(*cp) : '?';
    }
    return out;
}

std::optional<char32_t> FirstCharNotKeptByCp1252(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> cp = NextCodePoint(text, i);
        if (!cp) return U'\uFFFD';
        // The same rule as the writer's: what it would write as '?' is lost.
        if (*cp != U'?' && EncodeCp1252(*cp) == '?') return *cp;
    }
    return std::nullopt;
}

std::string CharacterLabel(char32_t c) {
    std::string label = "'";
    AppendUtf8(label, c);
    label += "' (U+";
    std::string digits;
    // Hex digits are put in front from the lowest up, and the size test pads to four: 0x81 gives
    // 1, 8, 0, 0 and so "0081". Code points above U+FFFF get as many digits as they need.
    for (char32_t v = c; v != 0 || digits.size() < 4; v >>= 4)
        digits.insert(digits.begin(), "0123456789ABCDEF"[v & 0xF]);
    return label + digits + ")";
}

std::string Cp1252TextProblem(std::string_view field, std::string_view text) {
    const std::optional<char32_t> c = FirstCharNotKeptByCp1252(text);
    if (!c) return {};
    return std::string(field) + ": '" + ShortValue(text) + "' holds " + CharacterLabel(*c) +
           ", which the file cannot keep";
}

std::string LegacyRecordMessage(std::string_view prefix, std::string_view text, std::size_t total) {
    return CutToChars(std::string(prefix) + std::string(text), total);
}

// ---- Reader ---------------------------------------------------------------------------

LegacyTextReader::LegacyTextReader(std::string_view bytes) {
    bytes_.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Whatever follows the Ctrl-Z is dropped here, so Eof is reached at the mark and not at
        // the end of the bytes passed in.
        if (c == '\x1A') break;
        if (c == '\r') {
            bytes_ += '\n';
            // The LF of a CR LF pair is skipped; otherwise each such line end would count as two
            // lines and put an empty line between the records.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            bytes_ += c;
        }
    }
}

bool LegacyTextReader::Eof() const {
    return pos_ >= bytes_.size();
}

bool LegacyTextReader::Eoln() const {
    return Eof() || bytes_[pos_] == '\n';
}

// Looks ahead with a copy of the position, so asking does not consume the blanks.
bool LegacyTextReader::LineContinues() const {
    std::size_t p = pos_;
    while (p < bytes_.size() && IsBlank(bytes_[p])) ++p;
    return p < bytes_.size() && bytes_[p] != '\n';
}

// Gives the line of the current position. Token stops before the line end, so after a bad value
// this is still the line the value stands on.
void LegacyTextReader::Fail(const std::string& message) const {
    throw LegacyTextError("line " + FormatInt(line_) + ": " + message);
}

// Line ends skipped on the way to a value are counted, which keeps line_ right when numbers run
// over several lines. At the end of the text it throws, so a caller can rely on a character being
// there and on a token that is not empty.
std::size_t LegacyTextReader::TokenStart() {
    while (pos_ < bytes_.size() && (IsBlank(bytes_[pos_]) || bytes_[pos_] == '\n')) {
        if (bytes_[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (Eof()) Fail("unexpected end of file");
    return pos_;
}

std::string LegacyTextReader::Token() {
    const std::size_t start = TokenStart();
    while (pos_ < bytes_.size() && !IsBlank(bytes_[pos_]) && bytes_[pos_] != '\n') ++pos_;
    return bytes_.substr(start, pos_ - start);
}

double LegacyTextReader::ReadReal() {
    const std::string t = Token();
    if (auto v = TryParseFloat(t, '.')) return *v;
    Fail("'" + ShortValue(Cp1252ToUtf8(t)) + "' is not a valid number");
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of a fixed-notation number with exactly `decimals` decimals at the start of t
// (0 when there is none).
std::size_t FixedPrefix(std::string_view t, int decimals) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    // At least one digit must stand before the point, so ".5" has no fixed prefix.
    if (i == digits) return 0;
    if (decimals > 0) {
        if (i >= t.size() || t[i] != '.') return 0;
        ++i;
        // Takes exactly the field's decimals: with one decimal, "12.5100.0" gives length 4, the
        // "12.5".
        for (int k = 0; k < decimals; ++k, ++i)
            if (i >= t.size() || !IsDigit(t[i])) return 0;
    }
    return i;
}

bool StartsNumber(std::string_view t) {
    return !t.empty() && (IsDigit(t[0]) || t[0] == '-' || t[0] == '+' || t[0] == '.');
}

} // namespace

double LegacyTextReader::ReadReal(int decimals) {
    // Token finds the same start again without moving; it is kept here because a split needs to
    // know where the token began.
    const std::size_t start = TokenStart();
    const std::string t = Token();
    // The whole token goes first, so a value with more decimals than the field, such as 0.45 where
    // one is expected, is read in full and not cut.
    if (auto v = TryParseFloat(t, '.')) return *v;
    const std::size_t n = FixedPrefix(t, decimals);
    // A split needs a rest that begins like a number. "12.5abc" is therefore refused instead of
    // being read as 12.5 with the letters left for the next read.
    if (n > 0 && n < t.size() && StartsNumber(std::string_view(t).substr(n))) {
        if (auto v = TryParseFloat(std::string_view(t).substr(0, n), '.')) {
            // Moving back within the token needs no change of line_, as a token holds no line end.
            pos_ = start + n; // the rest is the next value
            return *v;
        }
    }
    Fail("'" + ShortValue(Cp1252ToUtf8(t)) + "' is not a valid number");
}

int LegacyTextReader::ReadInt() {
    const std::string t = Token();
    try {
        // The conversion error knows nothing of the file; it is turned into a LegacyTextError so
        // that the message carries the line.
        return StrToIntStrict(t);
    } catch (const ConvertError&) {
        Fail("'" + ShortValue(Cp1252ToUtf8(t)) + "' is not a valid integer");
    }
}

std::string LegacyTextReader::ReadText(std::size_t maxChars) {
    // The width is counted in file bytes, one per character in Windows-1252; the UTF-8 result can
    // be longer in bytes. The line end stays unread, so further texts on a short line come back
    // empty until NextLine is called.
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '\n' && pos_ - start < maxChars) ++pos_;
    return Cp1252ToUtf8(std::string_view(bytes_).substr(start, pos_ - start));
}

std::string LegacyTextReader::ReadLine() {
    std::string text = ReadText(std::string::npos);
    NextLine();
    return text;
}

void LegacyTextReader::NextLine() {
    while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
    // At the end of the text nothing moves and nothing fails: missing trailing lines read as empty
    // texts, while a missing number throws in TokenStart.
    if (pos_ < bytes_.size()) {
        ++pos_;
        ++line_;
    }
}

// ---- Writer ---------------------------------------------------------------------------

void LegacyTextWriter::Text(std::string_view utf8) {
    std::string bytes = Utf8ToCp1252(utf8);
    // A line break inside a value would start a new line in the file and shift what the reader
    // takes for the fields after it.
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    bytes_ += bytes;
}

void LegacyTextWriter::Text(std::string_view utf8, int width) {
    // The padding is measured on the encoded bytes, since an accented letter is two bytes in UTF-8
    // but one column in the file. The width is a minimum; a longer text is not cut.
    const std::string bytes = Utf8ToCp1252(utf8);
    if (static_cast<int>(bytes.size()) < width)
        bytes_.append(static_cast<std::size_t>(width) - bytes.size(), ' ');
    Text(utf8);
}

void LegacyTextWriter::Number(const std::string& text, int width) {
    // A shorter number brings its own blanks through the padding. After "12.5", the value 100.0 in
    // width 5 fills its field and gets a blank, giving "12.5 100.0". Width 0 counts as filled too.
    // Nothing is added at a line start or after an existing blank.
    const bool fills = static_cast<int>(text.size()) >= width;
    if (fills && bytes_.size() > lineStart_ && bytes_.back() != ' ') bytes_ += ' ';
    bytes_ += PadLeft(text, width);
}

void LegacyTextWriter::Int(long long value, int width) {
    Number(FormatInt(value), width);
}

void LegacyTextWriter::Real(double value, int width, int decimals) {
    Number(FormatFixed(value, 15, decimals, '.'), width);
}

void LegacyTextWriter::EndLine() {
    bytes_ += "\r\n";
    // Without this the next line's first number, if it fills its field, would be preceded by a
    // blank, because the last byte is then a line feed and not a blank.
    lineStart_ = bytes_.size();
}

// ---- Job record -----------------------------------------------------------------------

void WriteJobInfoText(const TJobInfo& job, LegacyTextWriter& out) {
    out.Text(job.JobNo.str(), 7);
    out.Text(job.JobName.str(), 20);
    out.Text(job.Date.str(), 9);
    // The initials need no width: they are last on the line, and the reader takes what is left, up
    // to 24 characters.
    out.Text(job.Initials.str());
    out.EndLine();
    for (const auto& line : job.Notes) {
        out.Text(line.str());
        out.EndLine();
    }
}

void ReadJobInfoText(TJobInfo& job, LegacyTextReader& in) {
    job.JobNo = in.ReadText(7);
    job.JobName = in.ReadText(20);
    job.Date = in.ReadText(9);
    job.Initials = in.ReadText(24);
    // Drops anything beyond the 24 characters, so the first note is read from its own line even
    // when the header line is longer or shorter than its fields.
    in.NextLine();
    for (auto& line : job.Notes) {
        line = in.ReadText(120);
        in.NextLine();
    }
}

std::string JobInfoTextProblem(const TJobInfo& job) {
    std::string problem = Cp1252TextProblem("the job number", job.JobNo.str());
    // Each check runs only while nothing was found, so the first problem in file order is the one
    // reported.
    if (problem.empty()) problem = Cp1252TextProblem("the job name", job.JobName.str());
    if (problem.empty()) problem = Cp1252TextProblem("the date", job.Date.str());
    if (problem.empty()) problem = Cp1252TextProblem("the initials", job.Initials.str());
    for (std::size_t i = 0; i < job.Notes.size() && problem.empty(); ++i)
        problem = Cp1252TextProblem("note " + FormatInt(static_cast<long long>(i) + 1),
                                    job.Notes[i].str());
    return problem;
}

// ---- Room record ----------------------------------------------------------------------

void WriteSoundAbsorptionText(const TSoundAbsorption& s, LegacyTextWriter& out) {
    // The order Text3, Text1, Text2 is the file's order; ReadSoundAbsorptionText relies on the
    // same one.
    out.Text(s.Text3);
    out.EndLine();
    out.Text(s.Text1);
    out.EndLine();
    out.Text(s.Text2);
    out.EndLine();
    out.Int(s.Kind);
    out.EndLine();
    out.Real(s.Area, 7, 1);
    out.EndLine();
    for (double c : s.Coefficients) {
        out.Blank();
        out.Real(c, 5, 2);
    }
    out.EndLine();
}

void ReadSoundAbsorptionText(TSoundAbsorption& s, LegacyTextReader& in) {
    // Texts no window shows, kept to be written again: no longer than a description.
    constexpr std::size_t kChars = 80;
    s.Text3 = CutToChars(in.ReadLine(), kChars);
    s.Text1 = CutToChars(in.ReadLine(), kChars);
    s.Text2 = CutToChars(in.ReadLine(), kChars);
    const int kind = in.ReadInt();
    // A kind outside 0..2 is skipped without an error and s.Kind keeps the value it had before the
    // call.
    if (kind >= 0 && kind <= 2) s.Kind = static_cast<std::uint8_t>(kind);
    in.NextLine();
    s.Area = in.ReadReal(1);
    in.NextLine();
    // The coefficients are tokens, so they may be spread over several lines; the NextLine after
    // them leaves the line of the last one.
    for (double& c : s.Coefficients) c = in.ReadReal(2);
    in.NextLine();
}

void WriteSimpleRoomText(const TSimpleRoom& room, LegacyTextWriter& out) {
    // The volume with three decimals and the times with one, each with as many more as the
    // value has (to fifteen digits, which drop a unit factor's binary noise), so that what
    // is read back is the value used: a time of 0.45 s written as 0.5 would move the level
    // by 0.46 dB, one of 0.04 s written as 0.0 would not be read back at all.
    out.Text(FormatShortest15(room.Volume, 3, '.'), 8);
    out.EndLine();
    for (double t : room.ReverberationTimes) {
        out.Text(FormatShortest15(t, 1, '.'), 6);
        // Text with a width adds no separating blank as Number does, so a time that fills its six
        // characters would otherwise run into the next.
        out.Blank();
    }
    out.EndLine();
    for (const auto& s : room.Surfaces) WriteSoundAbsorptionText(s, out);
}

void ReadSimpleRoomText(TSimpleRoom& room, LegacyTextReader& in) {
    // Three is the field's usual number of decimals, used only to split run-together values; a
    // volume written with more is read whole.
    room.Volume = in.ReadReal(3);
    in.NextLine();
    for (double& t : room.ReverberationTimes) t = in.ReadReal(1);
    in.NextLine();
    for (auto& s : room.Surfaces) ReadSoundAbsorptionText(s, in);
}

// ---- Floor-covering record ------------------------------------------------------------

void WriteFloorCoveringText(const TFloorCoverEntry& cover, LegacyTextWriter& out) {
    out.Text(cover.Description.str());
    out.EndLine();
    // An empty description ends the record after one line. ReadFloorCoveringText decides by the
    // same test, so the two must change together.
    if (cover.Description.empty()) return;
    out.Real(cover.Thickness, 9, 4);
    out.Blank();
    out.Real(cover.UnderLayThickness, 9, 4);
    out.Blank();
    out.EndLine();
    for (double v : cover.ImpactSoundReduction) out.Real(v, 5, 1);
    out.EndLine();
}

void ReadFloorCoveringText(TFloorCoverEntry& cover, LegacyTextReader& in) {
    const std::string description = in.ReadText(80);
    in.NextLine();
    cover.Description = description;
    if (description.empty()) {
        // The record passed in may hold an earlier covering; its values are cleared so that they
        // do not remain under an empty description.
        cover.Thickness = 0;
        cover.UnderLayThickness = 0;
        cover.ImpactSoundReduction.fill(0);
        return;
    }
    try {
        cover.Thickness = in.ReadReal(4);
        cover.UnderLayThickness = in.ReadReal(4);
        in.NextLine();
        for (double& v : cover.ImpactSoundReduction) v = in.ReadReal(1);
        in.NextLine();
    } catch (const LegacyTextError& e) {
        // The prefix has 32 characters and the description at most 80, so 112 holds both. The
        // reader's message with the line is added after the cut and is therefore kept. By now
        // cover already has the new description and perhaps some of the values.
        throw LegacyTextError(
            LegacyRecordMessage("Floor covering file incorrect - ", description, 112) + " (" +
            e.what() + ")");
    }
}

} // namespace sorvo
