/*
 * Reads the input as an INI file in two encodings, sets two values, and reads the saved bytes
 * again to compare.
 */
#include "core/code_page.h"
#include "core/ini_document.h"
#include "fuzz/fuzzer.h"

namespace vormeli::test {

void Fuzz(const QByteArray& bytes) {
    for (const auto encoding : {IniDocument::Encoding::Gbk, IniDocument::Encoding::Utf8}) {
        IniDocument document(bytes, encoding);
        const QStringList keys = document.Keys("s");
        const QString other = document.Value("s", "other");
        Require(GbkLength(LeftGbkBytes(other, 9)) <= 9, "a value is cut to its limit");

        document.SetValue("s", "key", DecodeForeignText(bytes));
        document.SetValue("s", "new", "值");
        const IniDocument saved(document.Bytes(), encoding);
        Require(saved.Value("s", "new") == "值", "a value comes back");
        // Compared with the value as document reads it, not with the raw decoded text.
        Require(saved.Value("s", "key") == document.Value("s", "key"), "any value comes back");
        Require(saved.Value("s", "other") == other, "other values stay");
        // At most key and new are added; either may have been there already.
        Require(saved.Keys("s").size() <= keys.size() + 2, "a value cannot add keys");
    }
}

}  // namespace vormeli::test
