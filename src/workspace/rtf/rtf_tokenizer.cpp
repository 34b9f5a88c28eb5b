#include "workspace/rtf/rtf_tokenizer.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace vormeli {

namespace {

using Kind = RtfToken::Kind;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

RtfToken RtfTokenizer::Next() {
    while (!rest_.empty() && IsLineBreak(rest_[0])) {
        Take(1);
    }
    if (rest_.empty()) {
        return {};
    }
    if (const size_t length = rest_.find_first_of("\\{}\r\n"); length > 0) {
        return {Kind::Text, Take(length)};
    }
    const char first = Take(1)[0];
    if (first == '\\') {
        return ReadControl();
    }
    return {first == '{' ? Kind::Open : Kind::Close};
}

void RtfTokenizer::SkipGroup() {
    for (qsizetype depth = 1; depth > 0 && !rest_.empty();) {
        const Kind kind = Next().kind;
        depth += int(kind == Kind::Open) - int(kind == Kind::Close);
    }
}

std::string_view RtfTokenizer::Take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

RtfToken RtfTokenizer::ReadControl() {
    if (rest_.empty()) {
        return {};
    }
    if (IsLetter(rest_[0])) {
        const std::string_view name = Take(std::ranges::find_if_not(rest_, IsLetter) - rest_.begin());
        const std::optional<int> number = ReadNumber();
        Take(rest_.starts_with(' ') ? 1 : 0);
        if (name == "bin") {
            return {Kind::Binary, Take(std::max(number.value_or(0), 0))};
        }
        return {Kind::Word, name, number};
    }
    const std::string_view symbol = Take(1);
    if (symbol == "'") {
        const std::string_view digits = rest_.substr(0, 2);
        unsigned byte = 0;
        Take(std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin());
        return {Kind::Byte, {}, int(byte)};
    }
    if (symbol == "\\" || symbol == "{" || symbol == "}") {
        return {Kind::Byte, {}, symbol[0]};
    }
    return {Kind::Word, IsLineBreak(symbol[0]) ? "par" : symbol};
}

std::optional<int> RtfTokenizer::ReadNumber() {
    // A number out of range leaves this value in place.
    int number = std::numeric_limits<int>::max();
    const char* end = std::from_chars(rest_.begin(), rest_.end(), number).ptr;
    return Take(end - rest_.begin()).empty() ? std::nullopt : std::optional(number);
}

}  // namespace vormeli
