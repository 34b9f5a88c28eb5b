#pragma once

#include <QString>

namespace vormeli {

// A date value counts days since 1899-12-30. Its fraction is the time of day, and counts forward also when
// the day is negative.
constexpr double kEarliestDate = -657'434;
constexpr double kLatestDate = 2'958'465;

// Reads year, month, day and an optional time, whatever stands between the numbers. A text that is no date
// gives kEarliestDate.
double DateValue(const QString& text);
// A value that grows steadily with time.
double LinearDateValue(double value);
// 1 when the first is later, -1 when it is earlier, else 0.
int CompareDates(double first, double second);

}  // namespace vormeli
