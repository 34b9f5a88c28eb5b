#include "core/text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/code_page.h"

namespace vormeli {

namespace {

QString WithSingleWidth(QString text) {
    for (QChar& character : text) {
        if (character == u'\u3000') {
            character = u' ';
        } else if (character >= u'！' && character <= u'～') {
            character = QChar(character.unicode() - u'！' + u'!');
        }
    }
    return text;
}

double LeadingNumber(const QString& text, const QRegularExpression& form) {
    return form.match(WithSingleWidth(text)).captured(1).toDouble();
}

}  // namespace

QString ExpandQuoteMarker(QString text) {
    return text.replace("#引号", "\"");
}

QString GetTextBetween(const QString& text, const QString& startMarker, const QString& endMarker,
                       qsizetype startPosition, bool ignoreCase) {
    const QString opening = ExpandQuoteMarker(startMarker);
    const QString closing = ExpandQuoteMarker(endMarker);
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype from = startPosition > 1 ? LeftGbkBytes(text, startPosition - 1).size() : 0;
    if (from >= text.size()) {
        return {};
    }
    const qsizetype start = opening.isEmpty() ? 0 : text.indexOf(opening, from, sensitivity);
    if (start < 0) {
        return {};
    }
    const qsizetype value = start + opening.size();
    const qsizetype end = text.indexOf(closing, value, sensitivity);
    return end < 0 ? QString() : text.mid(value, end - value);
}

QStringList SplitCharactersAndLineBreaks(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); i += characters.last().size()) {
        const bool pair = text[i].isHighSurrogate() || QStringView(text).sliced(i).startsWith(u"\r\n");
        characters << text.mid(i, pair ? 2 : 1);
    }
    return characters;
}

QString JoinCharacters(const QStringList& characters, qsizetype first, qsizetype last) {
    first = std::max<qsizetype>(first, 1);
    return first > last ? QString() : characters.mid(first - 1, last - first + 1).join(QString());
}

QStringList SplitText(const QString& text, const QString& separator) {
    QStringList pieces = text.split(separator);
    if (pieces.last().isEmpty()) {
        pieces.removeLast();
    }
    return pieces;
}

int IntegerValue(const QString& text) {
    static const QRegularExpression kInteger(R"(^\s*([-+]?[0-9]+))");
    return int(std::clamp<double>(LeadingNumber(text, kInteger), INT_MIN, INT_MAX));
}

double NumberValue(const QString& text) {
    static const QRegularExpression kNumber(R"(^\s*([-+]?(?:[0-9]+(?:\.[0-9]+)?|\.[0-9]+)))");
    return LeadingNumber(text, kNumber);
}

QString DecimalText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return QString::number(std::round(value * scale) / scale + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString WithCrLf(const QString& text) {
    return WithLf(text).replace('\n', "\r\n");
}

QString WithLf(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

}  // namespace vormeli
