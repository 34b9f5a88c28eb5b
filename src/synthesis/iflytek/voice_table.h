#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace vormeli {

enum class VoiceUse { Job, Test };

struct Voice {
    // An index into VoiceCategories.
    int category;
    QStringView name;
    QStringView code;
    // Empty where the voice test uses `code` too.
    QStringView testCode;

    QString Code(VoiceUse use) const;
    QString TestSentence() const;
};

std::span<const Voice> VoiceTable();
// The settings store positions in these two lists, so their order is fixed.
QStringList VoiceCategories();
// Empty when there is no such category.
QStringList VoiceNames(int category);
// By its exact display name.
std::optional<Voice> FindVoice(QStringView name);

}  // namespace vormeli
