#include "BronticaApplication.h"

#include "ExceptionGuard.h"
#include "MessageBoxPresenter.h"
#include "SystemLocale.h"

#include <QEvent>

BronticaApplication::BronticaApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    MessageBoxPresenter::Install();
}

bool BronticaApplication::notify(QObject* receiver, QEvent* event)
{
    // Caught here rather than through GuardExceptions: this runs for every
    // event, and a std::function holding the call would be built each time.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

bool BronticaApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        SystemLocale::refresh();
    return QApplication::event(event);
}
