/*
 * Runs the tests inside a sandbox that is set up before GoogleMock and Qt start.
 */
#include <gmock/gmock.h>

#include <QApplication>

#include "support/sandbox.h"

int main(int argc, char** argv) {
    const vormeli::test::Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
