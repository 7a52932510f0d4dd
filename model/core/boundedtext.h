// A text field with a maximum length in characters. Assigning a longer text keeps its first
// characters; the cut is made on UTF-8 character boundaries, never inside a character.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace sorvo {

// The first maxChars characters of a UTF-8 text.
std::string CutToChars(std::string_view text, std::size_t maxChars);
// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view text);

// A value as a message quotes it: the text itself, or when it is longer than `maxChars`
// characters its first ones, "…" and its length ("0.125125125… (10000124 characters)"), so
// that one oversized value never makes an oversized message.
inline constexpr std::size_t kQuotedChars = 40;
std::string ShortValue(std::string_view text, std::size_t maxChars = kQuotedChars);

template <std::size_t N> class BoundedText {
public:
    static constexpr std::size_t MaxChars = N;
    BoundedText() = default;
    BoundedText(std::string_view s) : text_(CutToChars(s, N)) {}
    BoundedText(const char* s) : text_(CutToChars(s, N)) {}
    BoundedText(const std::string& s) : text_(CutToChars(s, N)) {}
    BoundedText& operator=(std::string_view s) {
        text_ = CutToChars(s, N);
        return *this;
    }
    BoundedText& operator=(const std::string& s) { return *this = std::string_view(s); }
    BoundedText& operator=(const char* s) { return *this = std::string_view(s); }
    template <std::size_t M> BoundedText& operator=(const BoundedText<M>& o) {
        return *this = std::string_view(o.str());
    }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }
    bool empty() const { return text_.empty(); }
    const char* c_str() const { return text_.c_str(); }

    friend bool operator==(const BoundedText& a, const BoundedText& b) = default;
    friend bool operator==(const BoundedText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const BoundedText& a, const char* b) { return a.text_ == b; }
    friend bool operator==(const BoundedText& a, const std::string& b) { return a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const BoundedText& t) {
        return os << t.text_;
    }

private:
    std::string text_;
};

} // namespace sorvo
