/*
 * Builds a JSON object as text, one member at a time. Each typed Add method turns its value into
 * JSON text and hands it to AddMember, which puts in the commas and colons and escapes the key;
 * the braces come only when the text is asked for. Members keep the order of the calls, and keys
 * are not compared, so a caller must give each key once.
 */
#include "json.h"

#include "numeric.h"
#include "numtext.h"

#include <cmath>

namespace sorvo::cli {

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "\"";
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up is negative and would pass the test for
        // control characters below; as unsigned it is copied through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            s += "\\\"";
            break;
        case '\\':
            s += "\\\\";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\t':
            s += "\\t";
            break;
        default:
            if (c < 0x20) {
                s += "\\u00";
                s += kHex[c >> 4];
                s += kHex[c & 0xF];
            } else {
                s += ch;
            }
        }
    }
    s += '"';
    return s;
}

void JsonObject::AddMember(std::string_view key, const std::string& valueText) {
    if (!members_.empty()) members_ += ',';
    members_ += JsonString(key);
    members_ += ':';
    members_ += valueText;
}

JsonObject& JsonObject::AddInt(std::string_view key, long long value) {
    AddMember(key, FormatInt(value));
    return *this;
}

JsonObject& JsonObject::AddNumber(std::string_view key, double value) {
    AddMember(key, FormatGeneral(CheckFinite(value), 15, '.'));
    return *this;
}

JsonObject& JsonObject::AddBool(std::string_view key, bool value) {
    AddMember(key, value ? "true" : "false");
    return *this;
}

JsonObject& JsonObject::AddString(std::string_view key, std::string_view value) {
    AddMember(key, JsonString(value));
    return *this;
}

} // namespace sorvo::cli
