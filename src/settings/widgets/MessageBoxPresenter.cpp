/*
 * Turns a MessageDialogRequest into a QMessageBox and maps the pressed button back to a modal
 * result. Build fills a hash from each added button to its kind, which Show consults after exec;
 * Install registers Show with SetMessageDialogPresenter.
 */
#include "MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    // mtCustom and any value outside the switch get no icon.
    return QMessageBox::NoIcon;
}

// The first kind of the list that the box has.
QAbstractButton* firstOf(const QHash<QAbstractButton*, TMsgDlgBtn>& buttons, std::initializer_list<TMsgDlgBtn> kinds)
{
    // The outer loop over kinds sets the priority: with OK and Yes both present, OK is chosen.
    for (const TMsgDlgBtn kind : kinds) {
        for (auto it = buttons.constBegin(); it != buttons.constEnd(); ++it) {
            if (it.value() == kind)
                return it.key();
        }
    }
    return nullptr;
}

}

std::unique_ptr<QMessageBox> MessageBoxPresenter::Build(const MessageDialogRequest& request,
                                                        QHash<QAbstractButton*, TMsgDlgBtn>* buttons)
{
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(request.Caption);
    box->setTextFormat(Qt::PlainText);
    box->setText(request.Text);
    box->setIcon(iconOf(request.Type));
    buttons->clear();
    // One role for all keeps the buttons in the order given.
    for (const MessageDialogRequest::Button& button : request.Buttons)
        buttons->insert(box->addButton(button.Caption, QMessageBox::ActionRole), button.Kind);
    // Enter presses the first of OK, Yes or Retry, and Escape the first of Cancel, No or OK, so a
    // box with only OK closes on Escape with OK.
    if (QAbstractButton* preferred = firstOf(*buttons, {mbOK, mbYes, mbRetry}))
        box->setDefaultButton(qobject_cast<QPushButton*>(preferred));
    if (QAbstractButton* escape = firstOf(*buttons, {mbCancel, mbNo, mbOK}))
        box->setEscapeButton(escape);
    return box;
}

TModalResult MessageBoxPresenter::Show(const MessageDialogRequest& request)
{
    QHash<QAbstractButton*, TMsgDlgBtn> buttons;
    const std::unique_ptr<QMessageBox> box = Build(request, &buttons);
    box->exec();
    const auto pressed = buttons.constFind(box->clickedButton());
    // A box without an escape button can be closed without a click, which leaves clickedButton
    // null.
    if (pressed == buttons.constEnd())
        return mrCancel;
    return ModalResultOf(pressed.value());
}

void MessageBoxPresenter::Install()
{
    SetMessageDialogPresenter(&MessageBoxPresenter::Show);
}
