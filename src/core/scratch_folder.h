#pragma once

#include <QString>
#include <QTemporaryDir>

#include "core/files.h"

namespace vormeli {

// The names of all scratch folders, as a file mask.
constexpr const char* kScratchFolderMask = ".work-??????";

// A private folder for the intermediate files of one job, gone with the object. Ask `isValid` first.
class ScratchFolder : public QTemporaryDir {
public:
    explicit ScratchFolder(const QString& parent) : QTemporaryDir(PatternIn(parent)) {}

private:
    static QString PatternIn(const QString& parent) {
        CreateFolder(parent);
        return parent + "/.work-XXXXXX";
    }
};

}  // namespace vormeli
