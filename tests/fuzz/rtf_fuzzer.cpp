/*
 * Reads the input as RTF, saves it, opens the saved bytes and saves again, and compares the
 * letters seen on both openings.
 */
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

#include "fuzz/fuzzer.h"
#include "workspace/richtext/content_inserter.h"
#include "workspace/rtf/rtf_reader.h"
#include "workspace/rtf/rtf_writer.h"

namespace vormeli::test {
namespace {

// Reads, inserts, lays out and writes, as the editor does.
QByteArray OpenAndSave(const QByteArray& rtf, QString& letters) {
    QTextDocument document;
    PictureStorage pictures;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // Input that gives no content counts as an empty document.
    InsertContent(cursor, ReadRtf(rtf).value_or(RichContent()), pictures);
    cursor.endEditBlock();
    document.setTextWidth(600);
    // Asking for the size forces the layout, which is otherwise put off.
    document.size();
    letters = document.toRawText().removeIf([](QChar c) { return !c.isLetter(); });
    return WriteRtf(document);
}

}  // namespace

void Fuzz(const QByteArray& bytes) {
    static int count = 3;
    static std::array<const char*, 4> arguments{"fuzzer", "-platform", "offscreen"};
    // QGuiApplication keeps references to count and the argument array, so both must live as long
    // as it does. The fourth, null element ends the list.
    static const auto* const kApplication = new QGuiApplication(count, const_cast<char**>(arguments.data()));
    Q_UNUSED(kApplication);

    QString opened;
    QString reopened;
    OpenAndSave(OpenAndSave(bytes, opened), reopened);
    Require(reopened == opened, "saving loses no letter");
}

}  // namespace vormeli::test
