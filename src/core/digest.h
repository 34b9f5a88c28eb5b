#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include <array>
#include <span>

namespace vormeli {

// The digest as upper-case hexadecimal digits; empty when it is longer than `digestLength` bytes.
QByteArray HashData(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm, int digestLength);
QByteArray Md5Hex(const QByteArray& bytes, bool upperCase = false, bool middle16 = false);

QByteArray HmacSha1(const QByteArray& message, const QByteArray& key);
// SHA-1 of the first `bitLength` / 8 bytes of a message packed into big-endian words.
std::array<quint32, 5> Sha1Blocks(std::span<const quint32> words, int bitLength);

}  // namespace vormeli
