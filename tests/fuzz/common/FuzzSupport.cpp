#include "FuzzSupport.h"

#include "ErrorReporter.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <ctime>

namespace FuzzSupport {

void StartApplication()
{
    static QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder for the home");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qputenv("TZ", "UTC");
    tzset();
    const QByteArray path = home.path().toUtf8();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path + "/runtime");

    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: nothing is torn down while the fuzzer exits.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    QGuiApplication::setOrganizationName(QStringLiteral("Brontica"));
    QGuiApplication::setApplicationName(QStringLiteral("Tarsivel"));
    // A message box per damaged input would stop the run.
    SetErrorPresenter([](const QString&) {});
}

}
