#pragma once

#include <QString>

namespace vormeli {

enum class SpecialFolder {
    Documents = 1,
    Favourites,
    Desktop,
    Fonts,
    Menus,
    MenuPrograms,
    Autostart,
    ApplicationData,
    OperatingSystem,
    SystemLibraries,
    Temporary,
    Cache,
};

// With a closing "/"; empty for a folder that this system does not have.
QString GetSpecialFolder(SpecialFolder folder = SpecialFolder::Desktop);

struct VersionDetails {
    bool edition = false;
    bool bitness = false;
    bool servicePack = false;
    bool build = false;
};

// The name of the operating system, such as "Debian GNU/Linux 12 (bookworm)". The two numbers are the
// kernel's; its name stands for the edition, the distribution's release for the service pack.
QString GetWindowsVersionText(int* majorVersion = nullptr, int* minorVersion = nullptr,
                              VersionDetails details = {});

}  // namespace vormeli
