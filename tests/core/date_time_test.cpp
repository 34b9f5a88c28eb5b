#include "core/date_time.h"

#include "support/testing.h"

namespace vormeli::test {

TEST(DateTime, FollowsStandardAndFreePatterns) {
    const QDateTime time({2017, 12, 5}, {13, 7, 3});
    const std::vector<std::pair<const char*, const char*>> cases{
        {"G", "2017-12-05 13:07:03"},  {"g", "2017-12-5 13:07"},
        {"y", "2017年12月"},           {"m", "12月05日"},
        {"y/yy/yyy", "17/17/2017"},    {"MMM ddd dddd", "十二月 二 星期二"},
        {"h hh H m s", "1 01 13 7 3"}, {"zz'--'AP", "zz'--'AP"}};
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(FormatDateTime(time, pattern), text);
    }
    EXPECT_EQ(FormatDateTime(QDateTime({2005, 10, 2}, {0, 30}), "y MMM ddd h:mm"), "5 十月 日 0:30");
    EXPECT_EQ(PadNumber(2017, 2), "17");
    EXPECT_EQ(ToChineseNumeral(20'305), "二万零三百零五");
}

TEST(DateTime, SecondsCarryWhenTheyRoundUp) {
    const std::vector<std::pair<double, const char*>> cases{
        {-1, "00:00:00"},        {1e-7, "00:00:00"},        {0.5, "00:00:00.50"},     {3661.5, "01:01:01.50"},
        {59.996, "00:01:00.00"}, {3599.999, "01:00:00.00"}, {360'000, "100:00:00.00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatSeconds(seconds), text);
    }
}

TEST(DateTime, TimestampsCountWholeSeconds) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1'512'464'823'456);
    EXPECT_EQ(GetUnixTimestamp(time), "1512464823000");
    EXPECT_EQ(GetUnixTimestamp(time, true), "1512464823");
    EXPECT_EQ(GetUnixTimestamp(QDateTime::fromSecsSinceEpoch(42), true, true), "0000000042");
}

}  // namespace vormeli::test
