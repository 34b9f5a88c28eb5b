#pragma once

#include <QByteArrayView>

#include <optional>
#include <string_view>

namespace vormeli {

struct RtfToken {
    enum class Kind { End, Open, Close, Word, Text, Byte, Binary };

    Kind kind = Kind::End;
    // Word: its name, or the one character of a control symbol. Text and Binary: the bytes.
    std::string_view text;
    // Word: its number, if any. Byte: the escaped byte.
    std::optional<int> number;
};

// Cuts RTF into tokens. Every token but the last consumes input.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView bytes) : rest_(bytes.data(), bytes.size()) {}

    RtfToken Next();
    // Consumes the rest of the open group, its closing brace included.
    void SkipGroup();

private:
    std::string_view Take(size_t count);
    RtfToken ReadControl();
    std::optional<int> ReadNumber();

    std::string_view rest_;
};

}  // namespace vormeli
