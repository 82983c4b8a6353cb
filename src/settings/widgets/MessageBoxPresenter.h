#pragma once

#include "MessageDialogs.h"

#include <QHash>

#include <memory>

class QAbstractButton;
class QMessageBox;

// Puts the program's message dialogs on the screen as message boxes with our
// own button captions, in button order.
class MessageBoxPresenter
{
public:
    // A message box for the request; buttons maps each of its buttons to its kind.
    static std::unique_ptr<QMessageBox> Build(const MessageDialogRequest& request,
                                              QHash<QAbstractButton*, TMsgDlgBtn>* buttons);

    // Shows the request modally and returns the button pressed (mrCancel when
    // the box was closed without one).
    static TModalResult Show(const MessageDialogRequest& request);

    // Makes Show the presenter of the message dialogs.
    static void Install();
};
