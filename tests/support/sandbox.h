#pragma once

#include <QTemporaryDir>

namespace vormeli::test {

// Cuts the process and its children off from the user's display, home folder, sound card and buses, so that
// no test can be heard or shut the machine down. Tests that need a sound server or a bus start their own.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir home_;
};

}  // namespace vormeli::test
