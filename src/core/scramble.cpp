#include "core/scramble.h"

#include "core/code_page.h"
#include "core/digest.h"
#include "core/encoding.h"

namespace vormeli {

QString UnscrambleText(const QString& stored, const QString& key) {
    const QByteArray suffix = Md5Hex(EncodeGbk(key), true).mid(2, 9);
    const QByteArray digits = stored.toLatin1();
    if (!digits.endsWith(suffix)) {
        return {};
    }
    QByteArray bytes = HexToBytes(digits.chopped(suffix.size()));
    for (char& byte : bytes) {
        byte ^= kScrambleMask;
    }
    return DecodeGbk(bytes.constData());
}

}  // namespace vormeli
