#include "StartupProbe.h"

#include "ModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
// The resident memory of this process in kB, from /proc (0 where there is none).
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

// Waits for the window's first paint; the report follows once the paint
// (and the flush of the frame that ends it) is over.
class FirstFrameFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::printf("first-frame rss-kb=%ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
}

bool StartupProbe::Requested()
{
    return qEnvironmentVariable("TARSIVEL_STARTUP_PROBE") == QLatin1String("1");
}

void StartupProbe::AnswerDialogs()
{
    SetModalRunner([](QDialog& dialog) {
        if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))) {
            ok->click();
            return dialog.result();
        }
        return dialog.exec();
    });
}

void StartupProbe::EndAfterFirstFrame(QWidget& window)
{
    window.installEventFilter(new FirstFrameFilter(&window));
}
