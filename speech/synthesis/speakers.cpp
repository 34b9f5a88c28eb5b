/*
 * Translates the voice codes that callers send into an eSpeak NG language, variant and pitch. The
 * table is fixed at compile time, and FindSpeaker hands out copies of its entries. Speak later
 * joins language and variant into one voice name and sets the pitch separately, so "xiaoyan"
 * becomes "cmn-latn-pinyin+f2" at pitch 48. The language also steers SplitIntoPhrases, which
 * compares it with the constants in speakers.h; an entry must use those constants, not a spelling
 * of its own, to be treated as Mandarin, Cantonese or English.
 */
#include "synthesis/speakers.h"

#include <array>

namespace vormeli::speech {
namespace {

// eSpeak NG has no regional Mandarin, so those voices differ in timbre alone. A child is a raised pitch.
constexpr std::array kSpeakers{
    Speaker{"aisjiuxu", kMandarin, "m3", 50},    Speaker{"aisduoxu", kMandarin, "m2", 45},
    Speaker{"vils", kMandarin, "m1", 35},        Speaker{"aisduck", kMandarin, "m4", 75},
    Speaker{"aismengchun", kMandarin, "f2", 55}, Speaker{"aisjinger", kMandarin, "f3", 55},
    Speaker{"aisjying", kMandarin, "f4", 50},    Speaker{"aisxmeng", kMandarin, "f5", 55},
    Speaker{"aisxping", kMandarin, "f1", 50},    Speaker{"xiaoqi", kMandarin, "f4", 60},
    Speaker{"xiaoyan", kMandarin, "f2", 48},     Speaker{"yefang", kMandarin, "f3", 42},
    Speaker{"ziqi", kMandarin, "f5", 45},        Speaker{"donaldduck", kMandarin, "m5", 99},
    Speaker{"nannan", kMandarin, "f4", 85},      Speaker{"babyxu", kMandarin, "f2", 92},
    Speaker{"xiaoxin", kMandarin, "m2", 90},     Speaker{"xiaowanzi", kMandarin, "f3", 82},
    Speaker{"xiaoqian", kMandarin, "f1", 58},    Speaker{"xiaokun", kMandarin, "m6", 50},
    Speaker{"aisxqiang", kMandarin, "m7", 50},   Speaker{"aisxying", kMandarin, "f2", 40},
    Speaker{"aisxrong", kMandarin, "f3", 62},    Speaker{"xiaolin", kMandarin, "f5", 64},
    Speaker{"aisxlin", kMandarin, "f5", 64},     Speaker{"dalong", kCantonese, "m3", 45},
    Speaker{"xiaomei", kCantonese, "f2", 52},    Speaker{"aiscatherine", kEnglish, "f2", 50},
    Speaker{"vimary", kEnglish, "f4", 50},       Speaker{"henry", kEnglish, "m3", 48},
    Speaker{"aistom", kEnglish, "m2", 50},       Speaker{"aisjohn", kEnglish, "m1", 42},
    Speaker{"mariane", "fr", "f2", 50},          Speaker{"allabent", "ru", "f2", 50},
    Speaker{"gabriela", "es", "f2", 50},         Speaker{"abha", "hi", "f2", 50},
    Speaker{"xiaoyun", "vi", "f2", 50},
};

}  // namespace

// The match is exact and minds case, so "Henry" finds nothing. The copy's views point at the
// table's literals, not at `code`, and so outlive the caller's string.
std::optional<Speaker> FindSpeaker(std::string_view code) {
    for (const Speaker& speaker : kSpeakers) {
        if (speaker.code == code) {
            return speaker;
        }
    }
    return std::nullopt;
}

}  // namespace vormeli::speech
