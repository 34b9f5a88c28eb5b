#pragma once

#include <QHash>
#include <QStringList>

namespace vormeli {

// Texts by key, in the order in which the keys were first added. Letter case counts.
class ScriptDictionary {
public:
    void SetItem(const QString& key, const QString& value);
    // A missing key is added with an empty value.
    QString GetItem(const QString& key);
    QStringList GetKeys() const { return keys_; }
    QStringList GetItems() const;
    int GetCount() const { return int(keys_.size()); }
    void Remove(const QString& key);
    void RemoveAll();

private:
    QStringList keys_;
    QHash<QString, QString> items_;
};

}  // namespace vormeli
