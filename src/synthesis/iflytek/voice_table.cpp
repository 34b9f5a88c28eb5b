/*
 * Keeps the fixed table of iFlytek voices and looks them up by category or by display name. The
 * texts are views of string literals, so a copied Voice stays valid for the whole run.
 */
#include "synthesis/iflytek/voice_table.h"

#include <algorithm>
#include <array>

namespace vormeli {
namespace {

// The values are indexes into VoiceCategories, so both must keep the same order.
enum Category { kMale, kFemale, kChild, kDialect, kForeign };

// Within a category the row order is the order of VoiceNames, so a new voice belongs after the
// last of its category, or stored positions would shift. Names must be unique, since FindVoice
// takes the first match, and must keep their exact brackets: some rows use full-width ones.
constexpr std::array kVoices{
    Voice{kMale, u"许久", u"aisjiuxu"},
    Voice{kMale, u"许多", u"aisduoxu"},
    Voice{kMale, u"老孙", u"vils"},
    Voice{kMale, u"鸭先生", u"aisduck"},
    Voice{kFemale, u"小春", u"aismengchun"},
    Voice{kFemale, u"小婧", u"aisjinger"},
    Voice{kFemale, u"小筠", u"aisjying"},
    Voice{kFemale, u"小梦", u"aisxmeng"},
    Voice{kFemale, u"小萍", u"aisxping"},
    Voice{kFemale, u"小琪", u"xiaoqi"},
    Voice{kFemale, u"小燕", u"xiaoyan"},
    Voice{kFemale, u"叶芳", u"yefang"},
    Voice{kFemale, u"子琪", u"ziqi"},
    Voice{kChild, u"唐老鸭", u"donaldduck"},
    Voice{kChild, u"楠楠", u"nannan"},
    Voice{kChild, u"许小宝", u"babyxu"},
    Voice{kChild, u"小新", u"xiaoxin"},
    Voice{kChild, u"小丸子", u"xiaowanzi"},
    Voice{kDialect, u"晓倩(东北)", u"xiaoqian"},
    Voice{kDialect, u"小坤(河南)", u"xiaokun"},
    Voice{kDialect, u"小强(湖南)", u"aisxqiang"},
    Voice{kDialect, u"小英(陕西)", u"aisxying"},
    Voice{kDialect, u"小蓉(四川)", u"aisxrong"},
    Voice{kDialect, u"晓琳(台普)", u"xiaolin", u"aisxlin"},
    Voice{kDialect, u"大龙(粤语)", u"dalong"},
    Voice{kDialect, u"小梅(粤语)", u"xiaomei"},
    Voice{kForeign, u"凯瑟琳（美式英语）", u"aiscatherine"},
    Voice{kForeign, u"玛丽（美式英语）", u"vimary"},
    Voice{kForeign, u"亨利（美式英语）", u"henry"},
    Voice{kForeign, u"Tom(美式英语)", u"aistom"},
    Voice{kForeign, u"John(美式英语)", u"aisjohn"},
    Voice{kForeign, u"玛丽安(法语)", u"mariane"},
    Voice{kForeign, u"阿拉本(俄语)", u"allabent"},
    Voice{kForeign, u"加芙列拉(西班牙语)", u"gabriela"},
    Voice{kForeign, u"艾伯哈(印地语)", u"abha"},
    Voice{kForeign, u"小云(越南语)", u"xiaoyun"},
};

}  // namespace

// "晓琳(台普)" speaks as "xiaolin" in a job and as "aisxlin" in a test; a row without a test code uses
// `code` for both.
QString Voice::Code(VoiceUse use) const {
    return (use == VoiceUse::Test && !testCode.isEmpty() ? testCode : code).toString();
}

QString Voice::TestSentence() const {
    // All foreign voices get the English sentence, the French and Russian ones too.
    return category == kForeign ? "Hello, voice test" : "您好，Vormeli声音播放测试，播放完毕！";
}

std::span<const Voice> VoiceTable() {
    return kVoices;
}

QStringList VoiceCategories() {
    return {"男声", "女声", "童声", "方言", "外语"};
}

// A position in the result counts within the category, not in the whole table: "小春" is 0 among the
// female voices.
QStringList VoiceNames(int category) {
    QStringList names;
    for (const Voice& voice : kVoices) {
        if (voice.category == category) {
            names.append(voice.name.toString());
        }
    }
    return names;
}

std::optional<Voice> FindVoice(QStringView name) {
    const auto* voice =
        std::find_if(kVoices.begin(), kVoices.end(), [&](const Voice& row) { return row.name == name; });
    return voice == kVoices.end() ? std::nullopt : std::optional(*voice);
}

}  // namespace vormeli
