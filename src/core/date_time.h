#pragma once

#include <QDateTime>
#include <QString>

namespace vormeli {

// The pattern is one of the standard letters (G, D, d, T, t, f, F, g, M, Y) or holds runs of y, M, d, H, h,
// m, s.
QString FormatDateTime(const QDateTime& time, const QString& pattern);
// Exactly `width` digits: padded with zeros, or cut to the last ones.
QString PadNumber(qint64 number, int width);
QString ToChineseNumeral(int number);
// "01:01:01.50"; "00:00:00" for no time at all.
QString FormatSeconds(double seconds);
// Seconds since 1970, followed by three digits of milliseconds unless `secondsOnly` is set.
QString GetUnixTimestamp(const QDateTime& time = QDateTime::currentDateTime(), bool secondsOnly = false,
                         bool padTo10 = false);

}  // namespace vormeli
