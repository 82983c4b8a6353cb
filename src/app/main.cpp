#include "BronticaApplication.h"

#include <QMainWindow>

int main(int argc, char* argv[])
{
    BronticaApplication app(argc, argv);
    BronticaApplication::setOrganizationName(QStringLiteral("Brontica"));
    BronticaApplication::setApplicationName(QStringLiteral("Tarsivel"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarsivel\u00AE-TB Orrin Dava"));
    window.resize(1024, 720);
    window.show();
    return BronticaApplication::exec();
}
