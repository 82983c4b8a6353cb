#pragma once

#include <QApplication>

// The program's application object. No exception may leave an event
// handler or a slot: any that reaches the event loop is reported through
// ShowError with its message, and the event counts as not handled. It also
// puts the message dialogs on the screen as message boxes, and has the
// regional settings read again when the system changes them.
class BronticaApplication : public QApplication
{
    Q_OBJECT

public:
    BronticaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // A change of the system's regional settings is read again.
    bool event(QEvent* event) override;
};
