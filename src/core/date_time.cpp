/*
 * Turns times, durations and numbers into text, partly in Chinese. FormatDateTime first expands a
 * standard letter into a full pattern, then cuts the pattern into runs of equal characters and
 * lets FormatRun render each from the time. Month names borrow the numerals that ToChineseNumeral
 * builds for general use.
 */
#include "core/date_time.h"

#include <array>
#include <cmath>
#include <utility>

namespace vormeli {

namespace {

// Applies only when the letter is the whole pattern: "d" alone gives a full date, while in "M-d"
// it is the day.
constexpr std::array<std::pair<QStringView, QStringView>, 12> kStandardPatterns{{
    {u"G", u"yyyy-MM-dd HH:mm:ss"},
    {u"D", u"yyyy年MM月dd日"},
    {u"d", u"yyyy-MM-dd"},
    {u"T", u"HH:mm:ss"},
    {u"t", u"HH:mm"},
    {u"f", u"yyyy年MM月dd日 HH:mm"},
    {u"F", u"yyyy年MM月dd日 HH:mm:ss"},
    {u"g", u"yyyy-M-d HH:mm"},
    {u"M", u"MM月dd日"},
    {u"m", u"MM月dd日"},
    {u"Y", u"yyyy年MM月"},
    {u"y", u"yyyy年MM月"},
}};

QString FormatRun(const QDateTime& time, QChar letter, qsizetype length) {
    const auto number = [length](int value) {
        return length == 1 ? QString::number(value) : PadNumber(value, 2);
    };
    const QDate date = time.date();
    const int hour = time.time().hour();
    switch (letter.unicode()) {
        case 'y':
            // For 2005, "y" gives 5, "yy" gives 05 and three or more give 2005.
            return length < 3 ? number(date.year() % 100) : PadNumber(date.year(), 4);
        case 'M':
            return length < 3 ? number(date.month()) : ToChineseNumeral(date.month()) + "月";
        case 'd':
            if (length < 3) {
                return number(date.day());
            }
            // Qt counts Monday as 1 and Sunday as 7; the remainder brings Sunday to index 0. "ddd"
            // gives 日, "dddd" 星期日.
            return QString(length > 3 ? "星期" : "") + QStringView(u"日一二三四五六")[date.dayOfWeek() % 7];
        case 'H':
            return number(hour);
        case 'h':
            return number(hour > 12 ? hour - 12 : hour);
        case 'm':
            return number(time.time().minute());
        case 's':
            return number(time.time().second());
        default:
            // Separators and other characters come out as they went in, repeats included.
            return {length, letter};
    }
}

// Splits at the largest unit that fits and spells both parts the same way. 零 marks a skipped
// place: 1050 leaves 50, less than a tenth of 1000, so it reads 一千零五十, while 1500 reads 一千五百. The
// number must not be negative, since the last step uses it as an index.
QString SpellOut(qint64 number) {
    constexpr std::array<std::pair<int, char16_t>, 5> kUnits{
        {{100'000'000, u'亿'}, {10'000, u'万'}, {1000, u'千'}, {100, u'百'}, {10, u'十'}}};
    for (const auto& [size, unit] : kUnits) {
        if (number >= size) {
            const QString head = SpellOut(number / size) + QChar(unit);
            const qint64 rest = number % size;
            return rest == 0 ? head : head + (rest < size / 10 ? "零" : "") + SpellOut(rest);
        }
    }
    return QStringView(u"零一二三四五六七八九")[number];
}

}  // namespace

QString FormatDateTime(const QDateTime& time, const QString& pattern) {
    QStringView rest = pattern;
    for (const auto& [letter, expansion] : kStandardPatterns) {
        if (pattern == letter) {
            rest = expansion;
        }
    }
    QString text;
    while (!rest.isEmpty()) {
        qsizetype length = 1;
        while (length < rest.size() && rest[length] == rest[0]) {
            ++length;
        }
        text += FormatRun(time, rest[0], length);
        rest = rest.sliced(length);
    }
    return text;
}

QString PadNumber(qint64 number, int width) {
    return QString::number(number).rightJustified(width, '0').right(width);
}

QString ToChineseNumeral(int number) {
    // Widened first, because the smallest int has no positive counterpart. Only a leading 一十 is
    // shortened: 12 is 十二, but 110 stays 一百一十.
    const QString numeral = SpellOut(std::abs(qint64(number)));
    return (number < 0 ? "负" : "") + (numeral.startsWith("一十") ? numeral.mid(1) : numeral);
}

QString FormatSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 1e-7) {
        return "00:00:00";
    }
    // Rounded before it is split, so that 59.996 carries into the minutes.
    const qint64 hundredths = std::llround(seconds * 100);
    // 3661.5 seconds are 366150 hundredths and give 01:01:01.50. Hours are not wrapped at 24 and
    // may take more than two digits.
    return QString::asprintf("%02lld:%02lld:%02lld.%02lld", hundredths / 360'000, hundredths / 6000 % 60,
                             hundredths / 100 % 60, hundredths % 100);
}

QString GetUnixTimestamp(const QDateTime& time, bool secondsOnly, bool padTo10) {
    // The milliseconds are a fixed "000", not those of the time.
    const QString stamp =
        QString::number(time.toSecsSinceEpoch()).rightJustified(padTo10 ? 10 : 0, '0') + "000";
    return secondsOnly ? stamp.left(10) : stamp;
}

}  // namespace vormeli
