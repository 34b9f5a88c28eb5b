#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace vormeli {

struct DroppedFile {
    // The number of files in the drop, and this one's place in it from 1.
    int count = 0;
    int index = 0;
    QString path;
    // What follows the last "." anywhere in the path.
    QString extension;
};

// Lets a control take dropped files, and hands them one by one to the routine chosen for it.
class FileDropTarget {
public:
    using Routine = std::function<void(const DroppedFile&)>;

    // False when the control is registered already; its first routine stays.
    static bool Register(QWidget* control, Routine routine);
    static bool Unregister(QWidget* control);
};

}  // namespace vormeli
