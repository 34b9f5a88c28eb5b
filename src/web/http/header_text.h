#pragma once

#include <QByteArrayList>
#include <QString>

namespace vormeli {

// The two sides of the first ":", trimmed; empty when the line has none.
QString GetHeaderName(const QString& line);
QString GetHeaderValue(const QString& line);

// The lines of a header text that are not empty, ready to be sent.
QByteArrayList HeaderLines(const QString& headers);

struct MarkerSearch {
    // Counted from 1; 0 is the beginning or, going backward, the end.
    qsizetype startPosition = 0;
    bool backward = false;
    // From the first left marker to the last right one.
    bool outermost = false;
    bool ignoreCase = false;
};
// Empty when either marker is missing.
QString TextBetweenMarkers(const QString& subject, const QString& left, const QString& right,
                           const MarkerSearch& search = {});

}  // namespace vormeli
