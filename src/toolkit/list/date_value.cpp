#include "toolkit/list/date_value.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace vormeli {

double DateValue(const QString& text) {
    static const QRegularExpression kForm(
        R"(^\s*(\d{3,4})\D(\d\d?)\D(\d\d?)(?:\D+(\d\d?)(?:\D(\d\d?)(?:\D(\d\d?))?)?)?\D*$)");
    const QRegularExpressionMatch match = kForm.match(text);
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid()) {
        return kEarliestDate;
    }
    const auto days = double(QDate(1899, 12, 30).daysTo(date));
    const double fraction = time.msecsSinceStartOfDay() / 86'400'000.0;
    return days < 0 ? days - fraction : days + fraction;
}

double LinearDateValue(double value) {
    const double day = std::trunc(value);
    return value >= 0 ? value : day - (value - day);
}

int CompareDates(double first, double second) {
    const auto linear = [](double value) {
        return LinearDateValue(std::clamp(value, kEarliestDate, kLatestDate));
    };
    return int(linear(first) > linear(second)) - int(linear(first) < linear(second));
}

}  // namespace vormeli
