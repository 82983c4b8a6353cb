// Shared main() of every test executable: pins what the tests depend on
// (platform, locale, time zone, home and config folders) before Qt starts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>
#include <ctime>

#ifdef BRONTICA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {
void pinEnvironment(const QTemporaryDir& home)
{
    // gtest_discover_tests and plain runs do not pass the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qputenv("TZ", "UTC");
    tzset();
    // Settings, documents and caches go to a throw-away home.
    const QByteArray path = home.path().toUtf8();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");
}
}

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    pinEnvironment(home);
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName(QStringLiteral("Brontica"));
    TestApplication::setApplicationName(QStringLiteral("Tarsivel"));
    return RUN_ALL_TESTS();
}
