#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "core/script_dictionary.h"

namespace vormeli {

// Texts by section and key, in the order in which they were first set. A copy shares the entries.
class KeyValueStore {
public:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    // A store that was bound to a file writes itself back.
    ~KeyValueStore();

    QStringList ListSections() const;
    QStringList ListKeys(const QString& section) const;
    QString GetValue(const QString& section, const QString& key) const;
    // False when the section or the key is empty.
    bool SetValue(const QString& section, const QString& key, const QString& value);
    // Without a key, the whole section. False when the section is empty.
    bool DeleteKey(const QString& section, const std::optional<QString>& key = std::nullopt);
    void Clear() { entries_->RemoveAll(); }

    // Binds the store to the file, even to one that does not exist yet.
    bool LoadFile(const QString& path);
    bool SaveFile(const QString& path) const;

private:
    // Also those of the section without a name, which only a file can give.
    QStringList KeysOf(const QString& section) const;

    QString path_;
    std::shared_ptr<ScriptDictionary> entries_ = std::make_shared<ScriptDictionary>();
};

}  // namespace vormeli
