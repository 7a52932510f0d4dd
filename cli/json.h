// A one-line JSON object for the harness's output. Numbers go through the program's number
// text module with '.' as the separator; values that JSON cannot hold (inf, NaN) are refused.
#pragma once

#include <string>
#include <string_view>

namespace sorvo::cli {

class JsonObject {
public:
    JsonObject& AddInt(std::string_view key, long long value);
    // Fifteen significant digits: every digit the number module shows is exact.
    JsonObject& AddNumber(std::string_view key, double value);
    JsonObject& AddBool(std::string_view key, bool value);
    JsonObject& AddString(std::string_view key, std::string_view value);
    // {"key":value,...} without a line end.
    std::string Text() const { return "{" + members_ + "}"; }

private:
    void AddMember(std::string_view key, const std::string& valueText);
    std::string members_;
};

// A JSON string literal with its quotes.
std::string JsonString(std::string_view text);

} // namespace sorvo::cli
