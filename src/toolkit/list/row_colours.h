#pragma once

#include <QColor>
#include <QList>

#include <optional>

namespace vormeli {

struct RowColour {
    QColor text;
    QColor background;

    bool operator==(const RowColour&) const = default;
};

// Colours by position. They do not follow inserted or deleted rows until UpdateRowColourTable is told.
class RowColourTable {
public:
    void Set(int row, const RowColour& colour);
    std::optional<RowColour> At(int row) const { return records_.value(row); }
    // Inserts `count` empty records at `row`, or removes -`count` records from there on.
    void UpdateRowColourTable(int row, int count);
    void Clear() { records_.clear(); }

private:
    QList<std::optional<RowColour>> records_;
};

}  // namespace vormeli
