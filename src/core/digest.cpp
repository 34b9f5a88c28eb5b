/*
 * Wraps Qt's hashes in the forms that callers want: hex digits, raw bytes or 32-bit words.
 */
#include "core/digest.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace vormeli {

// digestLength is the most bytes the digest may have; a longer one gives an empty result, not a
// shortened one.
QByteArray HashData(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm, int digestLength) {
    const QByteArray digest = QCryptographicHash::hash(bytes, algorithm);
    return digest.size() > digestLength ? QByteArray() : digest.toHex().toUpper();
}

QByteArray Md5Hex(const QByteArray& bytes, bool upperCase, bool middle16) {
    // The short form is digits 9 to 24 of the 32.
    const QByteArray digits =
        HashData(bytes, QCryptographicHash::Md5, 16).mid(middle16 ? 8 : 0, middle16 ? 16 : 32);
    return upperCase ? digits : digits.toLower();
}

QByteArray HmacSha1(const QByteArray& message, const QByteArray& key) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1);
}

// Words are laid out high byte first on any machine, and Qt adds the SHA-1 padding: the word
// 0x61626300 with 24 bits hashes "abc". Bits beyond the last whole byte are dropped.
std::array<quint32, 5> Sha1Blocks(std::span<const quint32> words, int bitLength) {
    QByteArray message(qsizetype(words.size_bytes()), '\0');
    qToBigEndian<quint32>(words.data(), qsizetype(words.size()), message.data());
    const QByteArray bytes = QCryptographicHash::hash(message.left(bitLength / 8), QCryptographicHash::Sha1);
    std::array<quint32, 5> digest{};
    qFromBigEndian<quint32>(bytes.data(), digest.size(), digest.data());
    return digest;
}

}  // namespace vormeli
