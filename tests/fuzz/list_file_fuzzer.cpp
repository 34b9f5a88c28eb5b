/*
 * Decodes the input into rows of one and of five columns, encodes them and decodes them again to
 * compare.
 */
#include "core/list_file.h"
#include "fuzz/fuzzer.h"

namespace vormeli::test {

void Fuzz(const QByteArray& bytes) {
    for (const int columns : {1, 5}) {
        const QList<ListRow> rows = ListViewContentFile::Decode(bytes, columns);
        const QList<ListRow> saved =
            ListViewContentFile::Decode(ListViewContentFile::Encode(rows, columns), columns);
        Require(saved.size() == rows.size(), "every row comes back");
        for (qsizetype row = 0; row < rows.size(); ++row) {
            // A row may come back with more texts than it had, so only the first ones are
            // compared.
            Require(saved[row].texts.first(rows[row].texts.size()) == rows[row].texts,
                    "every text comes back");
        }
    }
}

}  // namespace vormeli::test
