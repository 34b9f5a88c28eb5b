#include "workspace/rtf/rtf_writer.h"

#include <QFontInfo>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

#include "core/code_page.h"
#include "workspace/rtf/pictures.h"
#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

// Between the margins of an A4 page.
constexpr int kTextWidthTwips = 8306;
constexpr int kListLevels = 9;
constexpr int kListStepTwips = 360;
constexpr qsizetype kPictureBytesPerLine = 64;

QByteArray Word(const char* name, qsizetype number) {
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

QByteArray LengthWord(const char* name, qreal pixels) {
    const int twips = qRound(pixels * kTwipsPerPixel);
    return twips == 0 ? QByteArray() : Word(name, twips);
}

// The place of a value in a table of the header, which takes it in when it is new.
template <typename Value>
qsizetype IndexIn(QList<Value>& table, const Value& value) {
    const qsizetype index = table.indexOf(value);
    return index >= 0 ? index : (table += value).size() - 1;
}

QByteArray EscapeCharacter(QChar c) {
    if (c == u'\\' || c == u'{' || c == u'}') {
        return QByteArray("\\") + c.toLatin1();
    }
    if (c == u'\t' || c == QChar::LineSeparator) {
        return c == u'\t' ? "\\tab " : "\\line ";
    }
    if (c.unicode() < 0x7F) {
        return c.unicode() < u' ' ? QByteArray() : QByteArray(1, c.toLatin1());
    }
    // Code pages disagree about the private-use area.
    const bool portable = !c.isSurrogate() && c.category() != QChar::Other_PrivateUse;
    if (const QByteArray gbk = portable ? EncodeGbk(QStringView(&c, 1)) : QByteArray(); gbk.size() == 2) {
        return "\\'" + gbk.first(1).toHex() + "\\'" + gbk.last(1).toHex();
    }
    return Word("u", qint16(c.unicode())) + '?';
}

const NumberingStyle& StyleOf(const QTextList& list) {
    const auto found = std::ranges::find(kNumberingStyles, list.format().style(), &NumberingStyle::style);
    return found == kNumberingStyles.end() ? kNumberingStyles[0] : *found;
}

int LevelOf(const QTextList& list) {
    return std::clamp(list.format().indent() - 1, 0, kListLevels - 1);
}

QByteArray ListDefinition(const QTextList& list, qsizetype id) {
    const NumberingStyle& style = StyleOf(list);
    QByteArray out = "{\\list" + Word("listtemplateid", id);
    for (int level = 0; level < kListLevels; ++level) {
        out += "{\\listlevel" + Word("levelnfc", style.rtfNumberFormat) +
               "\\leveljc0\\levelfollow0\\levelstartat1";
        out += style.style == QTextListFormat::ListDisc
                   ? QByteArray(R"({\leveltext\'01\u8226 ?;}{\levelnumbers;}})")
                   : R"({\leveltext\'02\'0)" + QByteArray::number(level) + R"(.;}{\levelnumbers\'01;}})";
    }
    return out + Word("listid", id) + "}\r\n";
}

QByteArray RowDefinition(const QTextTable& table) {
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    QByteArray out = "\\trowd\\trgaph60";
    int edge = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextLength width = widths.value(column);
        edge += width.type() == QTextLength::VariableLength
                    ? kTextWidthTwips / table.columns()
                    : qRound(width.value(qreal(kTextWidthTwips) / kTwipsPerPixel) * kTwipsPerPixel);
        for (const char side : {'t', 'l', 'b', 'r'}) {
            out += QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw10";
        }
        out += Word("cellx", edge);
    }
    return out + "\r\n";
}

class RtfWriter {
public:
    explicit RtfWriter(const QTextDocument& document)
        : document_(document), fonts_{document.defaultFont().family()} {}

    QByteArray Write() {
        WriteFrame(*document_.rootFrame());
        return Header() + body_ + "}\r\n";
    }

private:
    QByteArray Header() {
        QByteArray out = R"({\rtf1\ansi\ansicpg936\deff0\deflang1033\deflangfe2052\uc1{\fonttbl)";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out +=
                '{' + Word("f", i) + "\\fnil\\fcharset134 " + Escape(QString(fonts_[i]).remove(';')) + ";}";
        }
        out += "}\r\n{\\colortbl;";
        for (const QRgb color : colors_) {
            out += Word("red", qRed(color)) + Word("green", qGreen(color)) + Word("blue", qBlue(color)) + ';';
        }
        out += "}\r\n";
        if (!lists_.isEmpty()) {
            QByteArray overrides;
            out += "{\\*\\listtable";
            for (qsizetype id = 1; id <= lists_.size(); ++id) {
                out += ListDefinition(*lists_[id - 1], id);
                overrides +=
                    "{\\listoverride" + Word("listid", id) + "\\listoverridecount0" + Word("ls", id) + '}';
            }
            out += "}{\\*\\listoverridetable" + overrides + "}\r\n";
        }
        return out + "\\paperw11906\\paperh16838\\margl1800\\margr1800\\margt1440\\margb1440\r\n";
    }

    void WriteFrame(const QTextFrame& frame) {
        for (QTextFrame::iterator it = frame.begin(); !it.atEnd(); ++it) {
            if (const auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
                WriteTable(*table);
            } else if (it.currentFrame()) {
                WriteFrame(*it.currentFrame());
            } else if (!IsFillerBeforeTable(it)) {
                WriteParagraph(it.currentBlock(), false);
                body_ += "\\par\r\n";
            }
        }
    }

    // A Qt document cannot begin with a table.
    static bool IsFillerBeforeTable(QTextFrame::iterator it) {
        const QTextBlock block = it.currentBlock();
        return block.position() == 0 && block.length() == 1 && (++it).currentFrame();
    }

    void WriteTable(const QTextTable& table) {
        const QByteArray definition = RowDefinition(table);
        for (int row = 0; row < table.rows(); ++row) {
            body_ += definition;
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (cell.row() == row && cell.column() == column) {
                    WriteCell(cell);
                } else {
                    body_ += "\\pard\\intbl";
                }
                body_ += "\\cell\r\n";
            }
            body_ += "\\row\r\n";
        }
    }

    void WriteCell(const QTextTableCell& cell) {
        const QTextBlock last = document_.findBlock(cell.lastPosition());
        for (QTextBlock block = document_.findBlock(cell.firstPosition()); block != last;
             block = block.next()) {
            WriteParagraph(block, true);
            body_ += "\\par\r\n";
        }
        WriteParagraph(last, true);
    }

    void WriteParagraph(const QTextBlock& block, bool inTable) {
        body_ += inTable ? "\\pard\\plain\\intbl" : "\\pard\\plain";
        body_ += ParagraphWords(block);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            body_ += '{' + CharacterWords(fragment.charFormatIndex(), fragment.charFormat()) + ' ';
            if (fragment.charFormat().isImageFormat()) {
                body_ += PictureGroup(fragment.charFormat().toImageFormat()).repeated(fragment.length());
            } else {
                body_ += Escape(fragment.text());
            }
            body_ += '}';
        }
        if (block.length() == 1) {
            body_ += CharacterWords(block.charFormatIndex(), block.charFormat());
        }
    }

    QByteArray ParagraphWords(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        const Qt::Alignment alignment = format.alignment();
        QByteArray out = alignment & Qt::AlignHCenter   ? "\\qc"
                         : alignment & Qt::AlignRight   ? "\\qr"
                         : alignment & Qt::AlignJustify ? "\\qj"
                                                        : "";
        out += LengthWord("ri", format.rightMargin()) + LengthWord("sb", format.topMargin()) +
               LengthWord("sa", format.bottomMargin());
        const QTextList* list = block.textList();
        if (!list) {
            return out + LengthWord("li", format.leftMargin() + format.indent() * document_.indentWidth()) +
                   LengthWord("fi", format.textIndent());
        }
        const int offset = format.hasProperty(kNumberingTwipsProperty)
                               ? format.intProperty(kNumberingTwipsProperty)
                               : kListStepTwips;
        const bool bullet = StyleOf(*list).style == QTextListFormat::ListDisc;
        return out + Word("ls", IndexIn(lists_, list) + 1) + Word("ilvl", LevelOf(*list)) +
               Word("fi", -offset) + Word("li", offset + LevelOf(*list) * kListStepTwips) + "{\\listtext " +
               Escape(bullet ? "•" : list->itemText(block)) + "\\tab}";
    }

    QByteArray CharacterWords(int index, const QTextCharFormat& format) {
        QByteArray& out = characterWords_[index];
        if (out.isEmpty()) {
            out = FontWords(format.font().resolve(document_.defaultFont())) + EffectWords(format);
        }
        return out;
    }

    QByteArray FontWords(const QFont& font) {
        const qsizetype number = IndexIn(fonts_, font.family());
        const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
        // Word processors keep a second font for Chinese text.
        return "\\dbch" + Word("af", number) + "\\loch" + Word("f", number) + Word("fs", qRound(points * 2)) +
               (font.bold() ? "\\b" : "") + (font.italic() ? "\\i" : "") + (font.underline() ? "\\ul" : "") +
               (font.strikeOut() ? "\\strike" : "");
    }

    QByteArray EffectWords(const QTextCharFormat& format) {
        QByteArray out = format.boolProperty(kProtectedProperty) ? "\\protect" : "";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
            out += "\\super";
        } else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) {
            out += "\\sub";
        }
        if (const int twips = BaselineTwips(document_, format); twips != 0) {
            out += Word(twips > 0 ? "up" : "dn", qRound(qreal(qAbs(twips)) / kTwipsPerHalfPoint));
        }
        if (format.foreground().style() != Qt::NoBrush) {
            out += Word("cf", IndexIn(colors_, format.foreground().color().rgb()) + 1);
        }
        if (format.background().style() != Qt::NoBrush && format.background().color().alpha() > 0) {
            // Some programs know only the highlight; others round it to sixteen colours but shade exactly.
            const qsizetype color = IndexIn(colors_, format.background().color().rgb()) + 1;
            out += Word("highlight", color) + Word("chcbpat", color);
        }
        return out;
    }

    QByteArray PictureGroup(const QTextImageFormat& format) const {
        const std::optional<RichPicture> picture = StoredPicture(document_, format);
        if (!picture) {
            return {};
        }
        const QSize pixels = PictureFromFileBytes(picture->encoded).value_or(*picture).size.toSize();
        QByteArray out = picture->encoded.startsWith("\x89PNG") ? "{\\pict\\pngblip" : "{\\pict\\jpegblip";
        out += Word("picw", pixels.width()) + Word("pich", pixels.height()) +
               LengthWord("picwgoal", picture->size.width()) +
               LengthWord("pichgoal", picture->size.height()) + ' ';
        for (qsizetype at = 0; at < picture->encoded.size(); at += kPictureBytesPerLine) {
            out += "\r\n" + picture->encoded.mid(at, kPictureBytesPerLine).toHex();
        }
        return out + '}';
    }

    QByteArray Escape(const QString& text) {
        QByteArray out;
        for (const QChar c : text) {
            QByteArray& escape = escapes_[c];
            if (escape.isEmpty()) {
                escape = EscapeCharacter(c);
            }
            out += escape;
        }
        return out;
    }

    const QTextDocument& document_;
    QByteArray body_;
    QList<QString> fonts_;
    QList<QRgb> colors_;
    QList<const QTextList*> lists_;
    QHash<int, QByteArray> characterWords_;
    QHash<QChar, QByteArray> escapes_;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) {
    return RtfWriter(document).Write();
}

}  // namespace vormeli
