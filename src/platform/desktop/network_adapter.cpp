#include "platform/desktop/network_adapter.h"

#include <QNetworkInterface>

namespace vormeli {

QString FirstAdapterAddress() {
    constexpr qsizetype kSixBytesAsText = 17;
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        QString address = adapter.hardwareAddress();
        if (!adapter.flags().testFlag(QNetworkInterface::IsLoopBack) && address.size() == kSixBytesAsText) {
            return address.replace(':', '-');
        }
    }
    return {};
}

}  // namespace vormeli
