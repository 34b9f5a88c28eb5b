#pragma once

#include <QProcess>
#include <QRegularExpression>

#include "support/private_bus.h"
#include "support/testing.h"

namespace vormeli::test {

// Listens as a dock does.
class Dock {
public:
    explicit Dock(const PrivateBus& bus) {
        monitor_.start("dbus-monitor", {"--address", bus.Address(),
                                        "interface=com.canonical.Unity.LauncherEntry,member=Update"});
        EXPECT_TRUE(WaitUntil([&] { return Heard().contains("NameLost"); }));
    }
    ~Dock() {
        monitor_.kill();
        monitor_.waitForFinished();
    }

    // "progress visible urgent" for each update.
    QStringList Updates() {
        const QRegularExpression update(
            R"("application://Vormeli.desktop".*?"progress" variant double (\S+).*?)"
            R"("progress-visible" variant boolean (\w+).*?"urgent" variant boolean (\w+) \))");
        QStringList updates;
        for (const QRegularExpressionMatch& match : update.globalMatch(Heard().simplified())) {
            updates << match.capturedTexts().mid(1).join(' ');
        }
        return updates;
    }

private:
    QString Heard() { return heard_ += monitor_.readAll(); }

    QProcess monitor_;
    QString heard_;
};

}  // namespace vormeli::test
