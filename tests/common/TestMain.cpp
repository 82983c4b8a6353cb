// Shared main() of every test executable: pins what the tests depend on
// (platform, locale, time zone, home and config folders) before Qt starts.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#ifdef BRONTICA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    PinTestEnvironment(home);
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Brontica"));
    TestApplication::setApplicationName(QStringLiteral("Tarsivel"));
    return RUN_ALL_TESTS();
}
