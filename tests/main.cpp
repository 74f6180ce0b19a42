/*
 * Runs the tests, preparing the environment before QApplication exists and Qt's settings after it.
 */
#include "support/session.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    velmora::test::setUpEnvironment();
    const QApplication application(argc, argv);
    velmora::setUpQt();
    return RUN_ALL_TESTS();
}
