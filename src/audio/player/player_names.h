#pragma once

#include <QStringView>

#include <chrono>

namespace vormeli {

// What tells one page's player panel from the others.
struct PlayerNames {
    QStringView canvasFrame, canvas, positionBar, seekBar, volumeBar, spectrumTimer, positionTimer;
    std::chrono::milliseconds positionPeriod{500};
};

// clang-format off
constexpr PlayerNames kFilePlayer{
    u"画板2", u"画板1", u"进度条", u"进度条4", u"音量条", u"时钟11", u"时钟22", std::chrono::seconds(1)};
constexpr PlayerNames kSegmentPlayer{u"画板4", u"画板3", u"进度条5", u"进度条6", u"音量条1", u"时钟111", u"时钟222"};
constexpr PlayerNames kProofPlayer{u"画板8", u"画板7", u"进度条10", u"进度条11", u"音量条3", u"时钟3", u"时钟4"};
constexpr PlayerNames kClipPlayer{u"画板6", u"画板5", u"进度条7", u"进度条8", u"音量条2", u"时钟333", u"时钟444"};
// clang-format on

}  // namespace vormeli
