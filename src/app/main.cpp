/*
 * Builds the application, sets its organization and application names, then returns
 * TProgramStartup::Run's result as the exit code.
 */
#include "BronticaApplication.h"
#include "TProgramStartup.h"

int main(int argc, char* argv[])
{
    BronticaApplication app(argc, argv);
    BronticaApplication::setOrganizationName(QStringLiteral("Brontica"));
    BronticaApplication::setApplicationName(QStringLiteral("Tarsivel"));
    TProgramStartup startup;
    return startup.Run();
}
