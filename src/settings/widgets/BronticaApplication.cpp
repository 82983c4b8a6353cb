#include "BronticaApplication.h"

#include "ExceptionGuard.h"
#include "MessageBoxPresenter.h"

BronticaApplication::BronticaApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    MessageBoxPresenter::Install();
}

bool BronticaApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    GuardExceptions([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
