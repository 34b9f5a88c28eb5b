#include "core/script_dictionary.h"

namespace vormeli {

void ScriptDictionary::SetItem(const QString& key, const QString& value) {
    if (!items_.contains(key)) {
        keys_ << key;
    }
    items_[key] = value;
}

QString ScriptDictionary::GetItem(const QString& key) {
    const QString value = items_.value(key);
    SetItem(key, value);
    return value;
}

QStringList ScriptDictionary::GetItems() const {
    QStringList values;
    for (const QString& key : keys_) {
        values << items_[key];
    }
    return values;
}

void ScriptDictionary::Remove(const QString& key) {
    keys_.removeOne(key);
    items_.remove(key);
}

void ScriptDictionary::RemoveAll() {
    keys_.clear();
    items_.clear();
}

}  // namespace vormeli
