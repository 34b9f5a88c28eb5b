#include "platform/desktop/system_info.h"

#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QVersionNumber>

namespace vormeli {

namespace {

QString PathOf(SpecialFolder folder) {
    const auto standard = QStandardPaths::writableLocation;
    switch (folder) {
        case SpecialFolder::Documents:
            return standard(QStandardPaths::DocumentsLocation);
        case SpecialFolder::Desktop:
            return standard(QStandardPaths::DesktopLocation);
        case SpecialFolder::Fonts:
            return standard(QStandardPaths::FontsLocation);
        case SpecialFolder::Menus:
            return standard(QStandardPaths::GenericConfigLocation) + "/menus";
        case SpecialFolder::MenuPrograms:
            return standard(QStandardPaths::ApplicationsLocation);
        case SpecialFolder::Autostart:
            return standard(QStandardPaths::GenericConfigLocation) + "/autostart";
        case SpecialFolder::ApplicationData:
            return standard(QStandardPaths::GenericConfigLocation);
        case SpecialFolder::OperatingSystem:
            return "/usr";
        case SpecialFolder::SystemLibraries:
            return "/usr/lib";
        case SpecialFolder::Temporary:
            return standard(QStandardPaths::TempLocation);
        case SpecialFolder::Cache:
            return standard(QStandardPaths::GenericCacheLocation);
        default:
            return {};
    }
}

}  // namespace

QString GetSpecialFolder(SpecialFolder folder) {
    const QString path = PathOf(folder);
    return path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

QString GetWindowsVersionText(int* majorVersion, int* minorVersion, VersionDetails details) {
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    if (kernel.isNull()) {
        return {};
    }
    if (majorVersion) {
        *majorVersion = kernel.majorVersion();
    }
    if (minorVersion) {
        *minorVersion = kernel.minorVersion();
    }
    QString text = QSysInfo::prettyProductName();
    if (details.edition) {
        text += ' ' + QSysInfo::kernelType();
    }
    if (details.bitness) {
        text += QSysInfo::currentCpuArchitecture().contains("64") ? " x64" : " x86";
    }
    QStringList remarks;
    if (details.servicePack && QSysInfo::productVersion() != "unknown") {
        remarks << QSysInfo::productVersion();
    }
    if (details.build) {
        remarks << "Build:" + QSysInfo::kernelVersion();
    }
    return remarks.isEmpty() ? text : text + " (" + remarks.join(',') + ')';
}

}  // namespace vormeli
