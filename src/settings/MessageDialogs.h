#pragma once

#include <QList>
#include <QString>

#include <bitset>
#include <functional>
#include <initializer_list>

// Kinds of message dialog, in this order.
enum TMsgDlgType : int { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog, in this order.
enum TMsgDlgBtn : int { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// The button that closed a dialog; mrNone when none did.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// A set of dialog buttons, e.g. TMsgDlgButtons{mbYes, mbNo}.
class TMsgDlgButtons
{
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons);

    bool Contains(TMsgDlgBtn button) const;
    void Add(TMsgDlgBtn button);
    // The buttons of the set in button order.
    QList<TMsgDlgBtn> InOrder() const;

private:
    std::bitset<mbHelp + 1> m_bits;
};

// The modal result of a button.
TModalResult ModalResultOf(TMsgDlgBtn button);

// Captions of the dialog kinds and the buttons, fetched each time so that a
// language change shows in the next dialog. Yes, No, OK, Cancel and the
// confirmation caption follow the language (English while the catalogue has
// no text for them, as before one is loaded); the others stay English. Any
// other value raises EInternalError.
QString GetMessageCaption(TMsgDlgType type);
QString GetButtonCaption(TMsgDlgBtn button);

QString DlgTxtYes();
QString DlgTxtNo();
QString DlgTxtOK();
QString DlgTxtCancel();
QString DlgTxtConfirm();
QString DlgTxtPrinterNotPrinting();

// A question or notice with the dialog kind's caption. While the automation
// runs nothing may wait for a user: it raises the text as a BronticaError.
TModalResult ShowMessageDlg(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons, int helpContext);

// The same with the caller's caption (the kind's caption when empty). Raises
// the text while the automation runs.
TModalResult MessageDlgWithCaption(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                   const QString& caption);

// What a message dialog shows: built here, put on the screen by the presenter.
struct MessageDialogRequest
{
    struct Button
    {
        TMsgDlgBtn Kind;
        QString Caption;
    };

    QString Caption;   // the window title
    QString Text;
    TMsgDlgType Type = mtCustom;
    QList<Button> Buttons;   // in button order
    int HelpContext = 0;
};

// Shows a dialog modally and returns the button pressed. The widget library
// installs one that uses a message box; tests install their own to answer
// without a screen. With none installed the text goes to stderr and the
// result is mrNone.
using MessageDialogPresenter = std::function<TModalResult(const MessageDialogRequest&)>;
void SetMessageDialogPresenter(MessageDialogPresenter presenter);
