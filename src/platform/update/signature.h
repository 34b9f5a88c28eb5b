#pragma once

#include <QByteArrayView>

namespace vormeli {

constexpr qsizetype kPublicKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

// Ed25519, with the key and the signature as raw bytes.
[[nodiscard]] bool IsSignedBy(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature);

}  // namespace vormeli
