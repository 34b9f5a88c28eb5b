#pragma once

#include <QString>

namespace vormeli {

// What the program asks of the user's desktop. Tests put a recording one in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a file or a folder with its own program. False when it does not exist or nothing opens it.
    virtual bool Open(const QString& path) = 0;
    // Opens an address in the browser. An empty one opens nothing.
    virtual bool OpenLink(const QString& address) = 0;
    // Shows the file, selected, in the file manager. False when it does not exist.
    virtual bool RevealInExplorer(const QString& path, bool editName = false) = 0;
    // Opens the desktop's sound settings on the recording devices, when it has any.
    virtual bool OpenSoundSettings() = 0;
    // Shuts the computer down.
    virtual bool ShutDownWindows() = 0;
};

}  // namespace vormeli
