#include "FuzzSupport.h"

#include "ErrorReporter.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace FuzzSupport {

void StartApplication()
{
    static QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder for the home");
    PinTestEnvironment(home);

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

QString FastTemporaryFolder()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

}
