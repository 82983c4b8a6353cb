#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brontica"));
    QApplication::setApplicationName(QStringLiteral("Tarsivel"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarsivel\u00AE-TB Orrin Dava"));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
