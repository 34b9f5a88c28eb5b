/*
 * Converts whole-number fields to and from little-endian bytes, at any alignment.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace vormeli {

// 0 when the field is not wholly there.
template <typename Field>
Field ReadLittleEndian(const QByteArray& bytes, qsizetype offset) {
    const bool inside = offset + qsizetype{sizeof(Field)} <= bytes.size();
    return inside ? qFromLittleEndian<Field>(bytes.constData() + offset) : 0;
}

template <typename Field>
QByteArray LittleEndian(qint64 value) {
    QByteArray bytes(sizeof(Field), '\0');
    // The value is first cut to the field's width: 65537 as a quint16 gives the bytes 1 and 0.
    qToLittleEndian(static_cast<Field>(value), bytes.data());
    return bytes;
}

}  // namespace vormeli
