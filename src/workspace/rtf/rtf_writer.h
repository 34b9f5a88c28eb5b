#pragma once

#include <QByteArray>

class QTextDocument;

namespace vormeli {

// The document as 7-bit RTF: GBK bytes under code page 936, and Unicode escapes for what GBK lacks.
QByteArray WriteRtf(const QTextDocument& document);

}  // namespace vormeli
