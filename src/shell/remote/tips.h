#pragma once

#include <QStringList>

namespace vormeli {

// The file panel's rotating tips. The maker's contact line, when there is one, is the last.
QStringList Tips(const QString& contact);

}  // namespace vormeli
