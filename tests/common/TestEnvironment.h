#pragma once

// What the tests and fuzz targets depend on, pinned before Qt starts:
// platform, locale, time zone, a throw-away home with its config, data,
// cache and runtime folders, and no way to the computer's printers.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <ctime>

inline void PinTestEnvironment(const QTemporaryDir& home)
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
    // The print system's client (libcups, and the toolkit through it) asks
    // a server at a socket in the home that nothing serves: no printer of
    // the computer is seen or sent a job. A test that prints brings its own.
    qputenv("CUPS_SERVER", path + "/no-print-server");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}
