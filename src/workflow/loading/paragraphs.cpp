#include "workflow/loading/paragraphs.h"

namespace vormeli {

QString BlankBetween(const QString& before, const QString& after) {
    const auto isWritten = [](QChar character) { return !character.isNull() && !character.isSpace(); };
    return !before.isEmpty() && !after.isEmpty() && isWritten(before.back()) && isWritten(after.front()) ? " "
                                                                                                         : "";
}

}  // namespace vormeli
