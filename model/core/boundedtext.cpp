/*
 * Cuts, counts and abbreviates UTF-8 text by code point, taking each byte that is not a
 * continuation byte as the start of a character.
 */
#include "boundedtext.h"

#include "numtext.h"

namespace sorvo {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::string CutToChars(std::string_view text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut waits for the lead byte of the character after the last kept one, so that
            // one keeps all its continuation bytes.
            if (chars == maxChars) return std::string(text.substr(0, i));
            ++chars;
        }
    }
    return std::string(text);
}

std::size_t CharCount(std::string_view text) {
    std::size_t chars = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++chars;
    return chars;
}

std::string ShortValue(std::string_view text, std::size_t maxChars) {
    const std::size_t chars = CharCount(text);
    if (chars <= maxChars) return std::string(text);
    return CutToChars(text, maxChars) + "\u2026 (" + FormatInt(static_cast<long long>(chars)) +
           " characters)";
}

} // namespace sorvo
