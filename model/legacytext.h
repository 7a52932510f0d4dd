// The line-oriented text files of older releases: Windows-1252 bytes with CR LF line ends,
// read by the old text rules, and the records that several of those files share (the job
// header, the receiving room and the floor covering).
//
// Reading rules: a number is a token (blanks, tabs and line ends before it are skipped; it
// ends at the next blank, tab or line end), so numbers cross line ends; a text takes the
// characters of the current line from the current position, blanks included, up to the
// line end or its width; going to the next line skips the rest of the current one.
#pragma once

#include "entries.h"
#include "projectrecords.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvo {

// Windows-1252 bytes to UTF-8 and back; a character 1252 cannot hold becomes '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

// The first character of a UTF-8 text that Windows-1252 cannot hold, so that Utf8ToCp1252
// would write it as '?'; nothing when the files keep the whole text. A byte that is not part
// of valid UTF-8 is not kept either and is given as U+FFFD.
std::optional<char32_t> FirstCharNotKeptByCp1252(std::string_view text);
// A character as a message names it: in quotes and with its code ("'窗' (U+7A97)"), so that
// one that shows as a blank or a box is still told apart.
std::string CharacterLabel(char32_t c);
// What a save says of a text its file cannot keep ("element 2, description: 'Okno 窗' holds
// '窗' (U+7A97), which the file cannot keep"); empty when the file keeps it.
std::string Cp1252TextProblem(std::string_view field, std::string_view text);

// A text file that cannot be read as it stands; the message gives the line.
class LegacyTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LegacyTextReader {
public:
    // The raw bytes of the file; CR LF, LF and CR all end a line, a Ctrl-Z ends the text.
    explicit LegacyTextReader(std::string_view bytes);

    bool Eof() const;
    // At a line end or at the end of the file.
    bool Eoln() const;
    // Another value follows on the current line (something other than blanks).
    bool LineContinues() const;

    double ReadReal();
    // A real of a fixed-width field with `decimals` decimals. Older writers ran a value that
    // filled its field into the one before it ("12.5100.0"); when a token is no number as a
    // whole, the field's own digits are taken and the rest is left for the next read.
    double ReadReal(int decimals);
    int ReadInt();
    // Up to maxChars characters of the current line, as UTF-8.
    std::string ReadText(std::size_t maxChars);
    // The rest of the current line; then to the next line.
    std::string ReadLine();
    void NextLine();

    // 1-based line of the current position.
    int Line() const { return line_; }
    // Position, to go back to after a failed look-ahead.
    struct Mark {
        std::size_t pos;
        int line;
    };
    Mark Position() const { return {pos_, line_}; }
    void Restore(Mark m) {
        pos_ = m.pos;
        line_ = m.line;
    }
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::size_t TokenStart();
    std::string Token();
    std::string bytes_; // line ends made LF
    std::size_t pos_ = 0;
    int line_ = 1;
};

class LegacyTextWriter {
public:
    // A text as it stands (line ends inside it become blanks).
    void Text(std::string_view utf8);
    // A text right-aligned in `width` characters.
    void Text(std::string_view utf8, int width);
    // x:width (right-aligned); width 0 writes the bare number.
    void Int(long long value, int width = 0);
    // x:width:decimals.
    void Real(double value, int width, int decimals);
    void Blank() { bytes_ += ' '; }
    void EndLine();
    const std::string& Bytes() const { return bytes_; }

private:
    // A number that fills its field would run into the value before it: keep one blank.
    void Number(const std::string& text, int width);
    std::string bytes_;
    std::size_t lineStart_ = 0;
};

// The message of a record that cannot be read: prefix and text, cut to `total` characters.
std::string LegacyRecordMessage(std::string_view prefix, std::string_view text, std::size_t total);

// Job record: number, name and date right-aligned in 7, 20 and 9 characters and the
// initials on one line, then the ten note lines.
void WriteJobInfoText(const TJobInfo& job, LegacyTextWriter& out);
void ReadJobInfoText(TJobInfo& job, LegacyTextReader& in);
// The first field of the job record that the file cannot keep, as Cp1252TextProblem says it.
std::string JobInfoTextProblem(const TJobInfo& job);

// Room record: volume, 28 reverberation times, eight surfaces.
void WriteSoundAbsorptionText(const TSoundAbsorption& surface, LegacyTextWriter& out);
void ReadSoundAbsorptionText(TSoundAbsorption& surface, LegacyTextReader& in);
void WriteSimpleRoomText(const TSimpleRoom& room, LegacyTextWriter& out);
void ReadSimpleRoomText(TSimpleRoom& room, LegacyTextReader& in);

// Floor-covering record: description; when it is not empty, the two thicknesses and the 28
// impact sound reductions. A bad record fails with "Floor covering file incorrect - ...".
void WriteFloorCoveringText(const TFloorCoverEntry& cover, LegacyTextWriter& out);
void ReadFloorCoveringText(TFloorCoverEntry& cover, LegacyTextReader& in);

} // namespace sorvo
