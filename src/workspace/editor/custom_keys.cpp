#include "workspace/editor/custom_keys.h"

#include <utility>

#include "core/text.h"

namespace vormeli {

namespace {

struct KeySetting {
    const char* name;
    int builtIn;
};

// In the order of PlayerKey.
constexpr std::array kSettings{
    KeySetting{"播放自定义键代码", kKeyBackquote},
    KeySetting{"快进自定义键代码", kKeyRight},
    KeySetting{"后退自定义键代码", kKeyLeft},
};
constexpr int kLastKeyCode = 254;

}  // namespace

CustomKeys::CustomKeys(UserIni ini) : ini_(std::move(ini)) {
    for (size_t i = 0; i < codes_.size(); ++i) {
        codes_[i] = IntegerValue(StoredText(PlayerKey(i)));
    }
}

Hotkey CustomKeys::Of(PlayerKey key) const {
    const int code = codes_[size_t(key)];
    return {code > 0 && code <= kLastKeyCode ? code : kSettings[size_t(key)].builtIn, kAlt};
}

QString CustomKeys::StoredText(PlayerKey key) const {
    return ini_.Read(kSettings[size_t(key)].name);
}

void CustomKeys::StoreCustomKeyCode(PlayerKey key, int code) {
    codes_[size_t(key)] = code;
    ini_.Write(kSettings[size_t(key)].name, QString::number(code));
}

bool CustomKeys::ResetCustomKeys() {
    IniValues values;
    for (size_t i = 0; i < codes_.size(); ++i) {
        codes_[i] = 0;
        values.emplaceBack(kSettings[i].name, "0");
    }
    return ini_.Unreported().Write(values);
}

}  // namespace vormeli
