/*
 * Builds message dialog requests and hands them to one process-wide presenter callback, which
 * shows them and returns the pressed button's modal result. ShowMessageDlg and
 * MessageDlgWithCaption first check whether the automation is active and, if so, raise the text
 * instead of showing anything. Otherwise present collects the caption, the buttons in enum order
 * with captions fetched at call time, and the help context. TMsgDlgButtons keeps the chosen
 * buttons as bits indexed by the button enum. Until SetMessageDialogPresenter installs a
 * presenter, the text goes to stderr and the result is mrNone.
 */
#include "MessageDialogs.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ProgramStrings.h"
#include "TBronticaConfigManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <utility>

namespace {

// A function-local static, so it is built on first use and shared by every caller. It holds an
// empty std::function until SetMessageDialogPresenter replaces it.
MessageDialogPresenter& presenter()
{
    static MessageDialogPresenter instance;
    return instance;
}

bool automationActive()
{
    return GetConfigManager()->AutomationActive != 0;
}

QString applicationTitle()
{
    // The display name exists only on a QGuiApplication. A console QCoreApplication, such as one
    // used in tests, falls back to the plain application name.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::applicationDisplayName();
    return QCoreApplication::applicationName();
}

// The caption of the dialog kind; the program's title for a custom dialog.
QString defaultCaption(TMsgDlgType type)
{
    // GetMessageCaption gives an empty caption for mtCustom, so the program's title is used for
    // that kind instead.
    return type == mtCustom ? applicationTitle() : GetMessageCaption(type);
}

TModalResult present(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons, const QString& caption,
                     int helpContext)
{
    MessageDialogRequest request;
    request.Caption = caption;
    request.Text = text;
    request.Type = type;
    request.HelpContext = helpContext;
    // InOrder yields the buttons in enum order, not in the order the caller listed them. The
    // caption is looked up now, so the current language applies.
    for (const TMsgDlgBtn button : buttons.InOrder())
        request.Buttons.append({button, GetButtonCaption(button)});
    // An empty std::function converts to false, which is how a missing presenter is detected.
    if (!presenter()) {
        QTextStream(stderr) << caption << ": " << text << Qt::endl;
        return mrNone;
    }
    return presenter()(request);
}

}

// Add drops duplicates and out-of-range values, so {mbNo, mbYes, mbNo} holds two buttons.
TMsgDlgButtons::TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
{
    for (const TMsgDlgBtn button : buttons)
        Add(button);
}

bool TMsgDlgButtons::Contains(TMsgDlgBtn button) const
{
    // The range check comes first, so an int cast to TMsgDlgBtn outside mbYes..mbHelp returns
    // false instead of reaching bitset::test, which would throw std::out_of_range.
    return button >= mbYes && button <= mbHelp && m_bits.test(size_t(button));
}

void TMsgDlgButtons::Add(TMsgDlgBtn button)
{
    // Values outside the enum are ignored, not stored.
    if (button >= mbYes && button <= mbHelp)
        m_bits.set(size_t(button));
}

QList<TMsgDlgBtn> TMsgDlgButtons::InOrder() const
{
    QList<TMsgDlgBtn> list;
    // Walks every bit index, so the result order follows the enum: {mbNo, mbYes} gives [mbYes,
    // mbNo].
    for (int b = mbYes; b <= mbHelp; ++b) {
        if (m_bits.test(size_t(b)))
            list.append(TMsgDlgBtn(b));
    }
    return list;
}

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: break;   // Help closes nothing
    }
    return mrNone;
}

QString GetMessageCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return LoadProgramString(ProgramString::WarningCaption);
    case mtError: return LoadProgramString(ProgramString::ErrorCaption);
    case mtInformation: return LoadProgramString(ProgramString::InformationCaption);
    case mtConfirmation: return DlgTxtConfirm();
    case mtCustom: return QString();
    }
    // Reached only for a value outside the enum, since every listed kind returns.
    throw EInternalError(QStringLiteral("Unexpected MsgType in GetMessageCaption."));
}

QString GetButtonCaption(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return DlgTxtYes();
    case mbNo: return DlgTxtNo();
    case mbOK: return DlgTxtOK();
    case mbCancel: return DlgTxtCancel();
    case mbAbort: return LoadProgramString(ProgramString::AbortButton);
    case mbRetry: return LoadProgramString(ProgramString::RetryButton);
    case mbIgnore: return LoadProgramString(ProgramString::IgnoreButton);
    case mbAll: return LoadProgramString(ProgramString::AllButton);
    case mbNoToAll: return LoadProgramString(ProgramString::NoToAllButton);
    case mbYesToAll: return LoadProgramString(ProgramString::YesToAllButton);
    case mbHelp: return LoadProgramString(ProgramString::HelpButton);
    }
    throw EInternalError(QStringLiteral("Unexpected MsgDlgBtn in GetButtonCaption."));
}

namespace {
// Before a catalogue is loaded (a message at start-up) its texts are empty:
// a button without a caption cannot be told from another.
QString orEnglish(const QString& text, const char* english)
{
    return text.isEmpty() ? QLatin1String(english) : text;
}
}

QString DlgTxtYes() { return orEnglish(TxtYes(), "Yes"); }
QString DlgTxtNo() { return orEnglish(TxtNo(), "No"); }
QString DlgTxtOK() { return orEnglish(TxtOK(), "OK"); }
QString DlgTxtCancel() { return orEnglish(TxtCancel(), "Cancel"); }
QString DlgTxtConfirm() { return orEnglish(TxtConfirm(), "Confirm"); }
QString DlgTxtPrinterNotPrinting() { return TxtPrinterIsNotCurrentlyPrinting(); }

TModalResult ShowMessageDlg(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons, int helpContext)
{
    // The check comes before anything is built, so no caption or button text is loaded while the
    // automation runs.
    if (automationActive())
        throw BronticaError(text);
    return present(text, type, buttons, defaultCaption(type), helpContext);
}

TModalResult MessageDlgWithCaption(const QString& text, TMsgDlgType type, const TMsgDlgButtons& buttons,
                                   const QString& caption)
{
    if (automationActive())
        throw BronticaError(text);
    // An empty caption falls back to the kind's caption. Help contexts are not passed on this
    // path.
    return present(text, type, buttons, caption.isEmpty() ? defaultCaption(type) : caption, 0);
}

void SetMessageDialogPresenter(MessageDialogPresenter p)
{
    // The new presenter replaces the old one. Passing an empty function returns to the stderr
    // output.
    presenter() = std::move(p);
}
