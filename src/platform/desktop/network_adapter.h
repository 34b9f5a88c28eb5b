#pragma once

#include <QString>

namespace vormeli {

// The address of the first network adapter, as "00-1A-2B-3C-4D-5E"; empty when there is none.
QString FirstAdapterAddress();

}  // namespace vormeli
