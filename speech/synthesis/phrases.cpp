#include "synthesis/phrases.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "synthesis/speakers.h"

namespace vormeli::speech {
namespace {

constexpr std::wstring_view kSentenceEnds = L"。！？；!?";
// The engine drops part of an overlong clause or word, so a long phrase ends at the next good place, and a
// longer one anywhere.
constexpr std::wstring_view kGoodPlaces = L"，、： \n";
constexpr size_t kLongPhrase = 40;
constexpr size_t kLongestPhrase = 60;

std::optional<std::wstring> Decode(std::string gbk) {
    iconv_t opened = iconv_open("WCHAR_T", "GB18030");
    if (reinterpret_cast<std::intptr_t>(opened) == -1) {
        return std::nullopt;
    }
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);
    std::wstring text(gbk.size(), L'\0');
    char* input = gbk.data();
    auto* output = reinterpret_cast<char*>(text.data());
    size_t inputLeft = gbk.size();
    size_t outputLeft = text.size() * sizeof(wchar_t);
    while (iconv(converter.get(), &input, &inputLeft, &output, &outputLeft) == size_t(-1)) {
        // GBK writes the euro sign as the single byte 0x80, which GB18030 left out.
        if (errno != EILSEQ || *input != '\x80' || outputLeft < sizeof(wchar_t)) {
            return std::nullopt;
        }
        constexpr wchar_t kEuro = L'\u20AC';
        std::memcpy(output, &kEuro, sizeof(wchar_t));
        output += sizeof(wchar_t);
        outputLeft -= sizeof(wchar_t);
        ++input;
        --inputLeft;
    }
    text.resize(text.size() - outputLeft / sizeof(wchar_t));
    return text;
}

// Empty for digits, blanks and punctuation, which go with their neighbours.
std::string_view LanguageOf(wchar_t character, std::string_view own) {
    if ((character >= 0x3400 && character <= 0x9FFF) || (character >= 0x20000 && character <= 0x3FFFF)) {
        return own == kCantonese ? kCantonese : kMandarin;
    }
    if ((character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z')) {
        return own == kMandarin ? kEnglish : own;
    }
    const bool otherLetter = character >= 0x370 && character < 0x2000;
    return otherLetter ? own : std::string_view();
}

bool IsFull(const std::wstring& phrase) {
    return phrase.size() >= kLongestPhrase ||
           (phrase.size() >= kLongPhrase && kGoodPlaces.find(phrase.back()) != std::wstring_view::npos);
}

}  // namespace

std::optional<std::deque<Phrase>> SplitIntoPhrases(std::string gbk, std::string_view language) {
    const std::optional<std::wstring> text = Decode(std::move(gbk));
    if (!text) {
        return std::nullopt;
    }
    std::deque<Phrase> phrases{{.language = language}};
    bool hasLetters = false;
    for (const wchar_t character : *text) {
        if (const std::string_view wanted = LanguageOf(character, language); !wanted.empty()) {
            if (hasLetters && wanted != phrases.back().language) {
                phrases.emplace_back();
            }
            phrases.back().language = wanted;
            hasLetters = true;
        }
        // Control characters would be commands to the engine.
        phrases.back().text += character < L' ' && character != L'\n' ? L' ' : character;
        // An alphabet has blanks between its words, and the engine cuts its clauses there unaided.
        const bool mayOverflow =
            !hasLetters || phrases.back().language == kMandarin || phrases.back().language == kCantonese;
        if ((hasLetters && kSentenceEnds.find(character) != std::wstring_view::npos) ||
            (mayOverflow && IsFull(phrases.back().text))) {
            phrases.push_back({.language = language});
            hasLetters = false;
        }
    }
    if (phrases.back().text.empty()) {
        phrases.pop_back();
    }
    return phrases;
}

}  // namespace vormeli::speech
