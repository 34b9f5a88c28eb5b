#include "web/translation/translate_languages.h"

#include <array>

namespace vormeli {

namespace {

struct Language {
    const char* name;
    const char* code;
};

constexpr std::array<Language, 27> kTranslateLanguageCodes{{
    {"中文", "zh"},    {"英语", "en"},        {"粤语", "yue"},       {"文言文", "wyw"},
    {"日语", "jp"},    {"韩语", "kor"},       {"法语", "fra"},       {"西班牙语", "spa"},
    {"泰语", "th"},    {"阿拉伯语", "ara"},   {"俄语", "ru"},        {"葡萄牙语", "pt"},
    {"德语", "de"},    {"意大利语", "it"},    {"希腊语", "el"},      {"荷兰语", "nl"},
    {"波兰语", "pl"},  {"保加利亚语", "bul"}, {"爱沙尼亚语", "est"}, {"丹麦语", "dan"},
    {"芬兰语", "fin"}, {"捷克语", "cs"},      {"罗马尼亚语", "rom"}, {"斯洛文尼亚语", "slo"},
    {"瑞典语", "swe"}, {"匈牙利语", "hu"},    {"繁体中文", "cht"},
}};

}  // namespace

QStringList TranslateLanguageNames() {
    QStringList names;
    for (const Language& language : kTranslateLanguageCodes) {
        names << language.name;
    }
    return names;
}

QString TranslateLanguageCode(const QString& name) {
    const qsizetype row = TranslateLanguageNames().indexOf(name);
    return row < 0 ? QString() : kTranslateLanguageCodes[row].code;
}

QString TranslationSeparator(QChar before, const QString& next, const QString& language) {
    const QString code = TranslateLanguageCode(language);
    const bool apart = !code.isEmpty() && !QStringList{"zh", "yue", "wyw", "jp", "th", "cht"}.contains(code);
    const bool touching = !before.isNull() && !before.isSpace() && !next.isEmpty() && !next.front().isSpace();
    return apart && touching ? " " : "";
}

}  // namespace vormeli
