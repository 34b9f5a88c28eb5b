#include "core/list_file.h"

#include <QRandomGenerator>

#include "support/testing.h"

namespace vormeli::test {

using ListViewContentFile::Decode;
using ListViewContentFile::Encode;

TEST(ListFile, HasOneRecordForEachCell) {
    const QByteArray bytes = QByteArray::fromHex(
        "00 02000000 ffffffff 01000000 04030201 61 00 00"
        "01 ffffffff ffffffff 00000000 00000000 00 00"
        "01 ffffffff ffffffff 00000000 00000000 d6d0 00 00");
    const ListRow row{{"a", "", "中"}, 2, kNoImage, 1, 0x01020304, {kNoImage, kNoImage}};

    EXPECT_EQ(Encode({row}, 3), bytes);
    EXPECT_EQ(Decode(bytes, 3), QList{row});
    EXPECT_EQ(Encode({}, 3), "");
}

TEST(ListFile, KeepsAnyTextAndOnlyTheColumnsOfTheList) {
    const QByteArray bytes = Encode({{{"회의", QString::fromLatin1("a\0b\r\n", 5), "c"}}, {{"short"}}}, 3);
    const QByteArray strayCell = bytes.right(19);

    const QList<ListRow> rows = Decode(strayCell + bytes, 2);

    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].texts, (QStringList{"회의", "ab\r\n"}));
    EXPECT_EQ(rows[1].texts, (QStringList{"short", ""}));
}

TEST(ListFile, ADamagedFileGivesWhatIsSound) {
    constexpr int kRecord = 21;
    const QByteArray bytes = Encode({{{"一", "二"}}, {{"三", "四"}}}, 2);
    for (int size = 0; size <= bytes.size(); ++size) {
        QString cells;
        for (const ListRow& row : Decode(bytes.left(size), 2)) {
            cells += row.texts.join("");
        }
        EXPECT_EQ(cells, QString("一二三四").left(size / kRecord)) << size;
    }

    QRandomGenerator random(1);
    QByteArray noise(20'000, '\0');
    for (char& byte : noise) {
        byte = char(random.bounded(4) == 0 ? 0 : random.bounded(256));
    }
    EXPECT_THAT(Decode(noise, 2),
                testing::Each(testing::Field(&ListRow::texts, testing::SizeIs(testing::Le(2)))));
}

}  // namespace vormeli::test
