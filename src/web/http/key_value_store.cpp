#include "web/http/key_value_store.h"

#include "core/files.h"

namespace vormeli {

namespace {

constexpr const char* kLineEnd = "\r\n";

QString Composite(const QString& section, const QString& key) {
    return section + kLineEnd + key;
}

}  // namespace

KeyValueStore::~KeyValueStore() {
    // The entries stay, because a copy that shares them would otherwise save an empty file over this one.
    if (!path_.isEmpty()) {
        SaveFile(path_);
    }
}

QStringList KeyValueStore::ListSections() const {
    QStringList sections;
    for (const QString& composite : entries_->GetKeys()) {
        sections << composite.section(kLineEnd, 0, 0);
    }
    sections.removeDuplicates();
    return sections;
}

QStringList KeyValueStore::ListKeys(const QString& section) const {
    return section.isEmpty() ? QStringList() : KeysOf(section);
}

QStringList KeyValueStore::KeysOf(const QString& section) const {
    const QString prefix = Composite(section, {});
    QStringList keys;
    for (const QString& composite : entries_->GetKeys()) {
        if (composite.startsWith(prefix)) {
            keys << composite.mid(prefix.size());
        }
    }
    return keys;
}

QString KeyValueStore::GetValue(const QString& section, const QString& key) const {
    // Asking the dictionary for a missing key would add it.
    const QString composite = Composite(section, key);
    const bool known = !section.isEmpty() && !key.isEmpty() && entries_->GetKeys().contains(composite);
    return known ? entries_->GetItem(composite) : QString();
}

bool KeyValueStore::SetValue(const QString& section, const QString& key, const QString& value) {
    if (section.isEmpty() || key.isEmpty()) {
        return false;
    }
    entries_->SetItem(Composite(section, key), value);
    return true;
}

bool KeyValueStore::DeleteKey(const QString& section, const std::optional<QString>& key) {
    if (section.isEmpty()) {
        return false;
    }
    for (const QString& doomed : key ? QStringList{*key} : ListKeys(section)) {
        entries_->Remove(Composite(section, doomed));
    }
    return true;
}

bool KeyValueStore::LoadFile(const QString& path) {
    // A store bound to a file that did not exist yet holds entries of that file too, and they must not pass
    // into the next one.
    if (!path_.isEmpty()) {
        SaveFile(path_);
        Clear();
    }
    path_ = path;
    const std::optional<QString> text = ReadTextFile(path);
    if (!text) {
        return false;
    }
    QString section;
    for (const QString& line : text->split(kLineEnd)) {
        if (line.startsWith('[')) {
            section = line.contains(']') ? line.mid(1, line.lastIndexOf(']') - 1) : QString();
        } else if (line.contains('=')) {
            entries_->SetItem(Composite(section, line.section('=', 0, 0)), line.section('=', 1));
        }
    }
    return true;
}

bool KeyValueStore::SaveFile(const QString& path) const {
    // The entries that a file had before its first section line go back there, so that they load again.
    QStringList sections = ListSections();
    if (sections.removeOne(QString())) {
        sections.prepend(QString());
    }
    QString text;
    for (const QString& section : sections) {
        if (!section.isEmpty()) {
            text += '[' + section + ']' + kLineEnd;
        }
        for (const QString& key : KeysOf(section)) {
            text += key + '=' + entries_->GetItem(Composite(section, key)) + kLineEnd;
        }
    }
    return WriteTextFile(path, text);
}

}  // namespace vormeli
