// The start-up benchmark's reference: a bare QApplication and QMainWindow,
// linked with the same Qt libraries as the program, that reports its first
// drawn frame the way the program's start-up probe does ("first-frame
// rss-kb=<resident memory>" on its standard output) and ends.

#include <QApplication>
#include <QChartView>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QPrintDialog>
#include <QTimer>

#include <cstdio>

namespace {
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

class FirstFrameWindow : public QMainWindow
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::printf("first-frame rss-kb=%ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QMainWindow::event(event);
    }

private:
    bool m_seen = false;
};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The chart and print libraries are loaded as the program loads them.
    if (!QChartView::staticMetaObject.className() || !QPrintDialog::staticMetaObject.className())
        return 1;
    FirstFrameWindow window;
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
