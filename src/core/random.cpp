#include "core/random.h"

#include <QRandomGenerator>

#include <algorithm>
#include <climits>

namespace vormeli {

int RandomBetween(int low, int high) {
    constexpr qint64 kWidestRange = 0x8000;
    const qint64 range = qint64(high == 0 ? INT_MAX : high) - low + 1;
    return int(low + QRandomGenerator::global()->bounded(std::clamp<qint64>(range, 1, kWidestRange)));
}

QString RandomLetters(int count, int mode) {
    QString letters;
    for (int i = 0; i < count; ++i) {
        const bool upper = mode == 1 || (mode != 0 && i % 2 == 1);
        letters += QChar(upper ? RandomBetween('A', 'Z') : RandomBetween('a', 'z'));
    }
    return letters;
}

QString RandomDigits(int count, int mode) {
    QString digits;
    for (int i = 0; i < count; ++i) {
        digits +=
            QString::number(mode == 0 ? RandomBetween(0, 9) : RandomBetween(1, 5) * 2 - (mode == 1 ? 1 : 2));
    }
    return digits;
}

QString RandomTenDigits() {
    return RandomDigits(10, 0);
}

}  // namespace vormeli
