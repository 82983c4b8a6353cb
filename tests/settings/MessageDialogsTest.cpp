/*
 * Tests the message dialogs and error reporting: captions for each dialog kind and button in the
 * loaded language, the fallback to English, how a dialog's caption is chosen, silent automation
 * mode and the exception guard. The fixture installs a dialog presenter that records each request
 * and answers with m_answer, so a test can inspect what would have been shown without opening a
 * window. Presenters, the log sink and AutomationActive are settings shared by the whole process,
 * so TearDown clears all of them. German tests create a CatalogueOverride before LoadLocale, so
 * that the locale reads the overridden entries.
 */
#include "BronticaError.h"
#include "CatalogueTestSupport.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "MessageDialogs.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The OK and title texts end in "-de", so a catalogue text cannot be mistaken for the English
// fallback.
const QStringList kGerman = {"48=OK-de", "69=Abbrechen", "104=Best\u00E4tigen", "106=Ja", "107=Nein",
                             "131=Tarsivel-de"};

// Answers every dialog with a chosen button and keeps what it was asked.
class MessageDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts in English, so a German locale loaded by an earlier test does not
        // carry over.
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        // With no error presenter, ShowError reaches the dialog presenter; the German error-box
        // test relies on this.
        SetErrorPresenter(nullptr);
        // The lambda captures this, so TearDown must remove it before the fixture is destroyed.
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            m_requests.append(request);
            return m_answer;
        });
    }

    void TearDown() override
    {
        // Silent-mode tests set this flag on the shared configuration manager.
        GetConfigManager()->AutomationActive = 0;
        SetMessageDialogPresenter(nullptr);
        SetAutomationLogSink(nullptr);
        SetErrorPresenter(nullptr);
    }

    static QStringList captionsOf(const MessageDialogRequest& request)
    {
        QStringList captions;
        for (const auto& button : request.Buttons)
            captions.append(button.Caption);
        return captions;
    }

    QList<MessageDialogRequest> m_requests;
    // Tests that need another answer, such as mrRetry, set this before showing the dialog.
    TModalResult m_answer = mrOk;
};

TEST_F(MessageDialogs, CaptionsInEnglish)
{
    // mtCustom has no caption of its own; CaptionOfTheDialog shows that the dialog then takes the
    // application's title.
    const std::pair<TMsgDlgType, QString> types[] = {
        {mtWarning, "Warning"}, {mtError, "Error"}, {mtInformation, "Information"},
        {mtConfirmation, "Confirm"}, {mtCustom, ""},
    };
    for (const auto& [type, caption] : types)
        EXPECT_EQ(GetMessageCaption(type), caption) << type;
    // The "&" marks an accelerator key and is expected to appear verbatim in the caption.
    const std::pair<TMsgDlgBtn, QString> buttons[] = {
        {mbYes, "Yes"}, {mbNo, "No"}, {mbOK, "OK"}, {mbCancel, "Cancel"}, {mbAbort, "&Abort"},
        {mbRetry, "&Retry"}, {mbIgnore, "&Ignore"}, {mbAll, "&All"}, {mbNoToAll, "N&o to All"},
        {mbYesToAll, "Yes to &All"}, {mbHelp, "&Help"},
    };
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(GetButtonCaption(button), caption) << button;
}

// A message before any catalogue is loaded (a broken settings file at
// start-up): its buttons still have captions.
TEST_F(MessageDialogs, ButtonsFallBackToEnglishWithoutACatalogue)
{
    // A catalogue holding a single unrelated entry, so every button and caption lookup must fall
    // back to English.
    CatalogueOverride empty(QStringLiteral("LOCALE_GERMAN"), {QStringLiteral("1=Datei")});
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    // An error box gets only an OK button.
    ShowError(QStringLiteral("Failed to open registry."));
    ShowMessageDlg(QStringLiteral("?"), mtConfirmation, {mbYes, mbNo, mbOK, mbCancel}, 0);
    ASSERT_EQ(m_requests.size(), 2);
    EXPECT_EQ(captionsOf(m_requests.at(0)), QStringList{"OK"});
    EXPECT_EQ(captionsOf(m_requests.at(1)), QStringList({"Yes", "No", "OK", "Cancel"}));
    EXPECT_EQ(m_requests.at(1).Caption, QStringLiteral("Confirm"));
}

TEST_F(MessageDialogs, UnknownKindsRaise)
{
    try {
        // A kind that GetMessageCaption does not handle raises EInternalError with the routine's
        // name in its text.
        GetMessageCaption(TMsgDlgType(5));
        // Reached only when no exception was thrown.
        ADD_FAILURE() << "no exception";
    } catch (const EInternalError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unexpected MsgType in GetMessageCaption."));
    }
    try {
        GetButtonCaption(TMsgDlgBtn(11));
        ADD_FAILURE() << "no exception";
    } catch (const EInternalError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unexpected MsgDlgBtn in GetButtonCaption."));
    }
}

TEST_F(MessageDialogs, ErrorBoxInGermanHasGermanOkAndCaption)
{
    CatalogueOverride german(QStringLiteral("LOCALE_GERMAN"), kGerman);
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    ShowError(QStringLiteral("Datei fehlt."));
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests.at(0).Caption, QStringLiteral("Tarsivel-de"));
    EXPECT_EQ(m_requests.at(0).Text, QStringLiteral("Datei fehlt."));
    // The error box is shown as mtCustom, so its caption is the application's title from the
    // catalogue.
    EXPECT_EQ(m_requests.at(0).Type, mtCustom);
    ASSERT_EQ(m_requests.at(0).Buttons.size(), 1);
    EXPECT_EQ(m_requests.at(0).Buttons.at(0).Kind, mbOK);
    EXPECT_EQ(m_requests.at(0).Buttons.at(0).Caption, QStringLiteral("OK-de"));
    EXPECT_EQ(GetMessageCaption(mtConfirmation), QStringLiteral(u"Best\u00E4tigen"));
    // Only texts that the catalogue provides change; the warning caption stays English.
    EXPECT_EQ(GetMessageCaption(mtWarning), QStringLiteral("Warning"));
}

TEST_F(MessageDialogs, WarningWithAbortAndRetryStaysEnglish)
{
    CatalogueOverride german(QStringLiteral("LOCALE_GERMAN"), kGerman);
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    m_answer = mrRetry;
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("Drucker?"), mtWarning, {mbRetry, mbAbort}, 0), mrRetry);
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests.at(0).Caption, QStringLiteral("Warning"));
    // Buttons come out in a fixed order, not the order passed: {mbRetry, mbAbort} gives Abort
    // first.
    EXPECT_EQ(captionsOf(m_requests.at(0)), QStringList({"&Abort", "&Retry"}));   // button order
}

TEST_F(MessageDialogs, CaptionOfTheDialog)
{
    ShowMessageDlg(QStringLiteral("a"), mtConfirmation, {mbYes, mbNo, mbCancel}, 0);
    ShowMessageDlg(QStringLiteral("b"), mtCustom, {mbOK}, 0);
    MessageDlgWithCaption(QStringLiteral("c"), mtError, {mbOK}, QStringLiteral("Own caption"));
    // An empty caption falls back to the kind's own caption, and for mtCustom to the application's
    // title.
    MessageDlgWithCaption(QStringLiteral("d"), mtError, {mbOK}, QString());
    MessageDlgWithCaption(QStringLiteral("e"), mtCustom, {mbOK}, QString());
    ASSERT_EQ(m_requests.size(), 5);
    EXPECT_EQ(m_requests.at(0).Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(captionsOf(m_requests.at(0)), QStringList({"Yes", "No", "Cancel"}));
    EXPECT_EQ(m_requests.at(1).Caption, QStringLiteral("Tarsivel"));   // the application's title
    EXPECT_EQ(m_requests.at(2).Caption, QStringLiteral("Own caption"));
    EXPECT_EQ(m_requests.at(3).Caption, QStringLiteral("Error"));
    EXPECT_EQ(m_requests.at(4).Caption, QStringLiteral("Tarsivel"));
}

TEST_F(MessageDialogs, WithoutPresenterNothingIsAnswered)
{
    SetMessageDialogPresenter(nullptr);
    // With no presenter, nothing is shown and the result is mrNone.
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("Save?"), mtConfirmation, {mbYes, mbNo}, 0), mrNone);
}

TEST_F(MessageDialogs, SilentModeLogsErrorsAndRaisesQuestions)
{
    QStringList logged;
    SetAutomationLogSink([&](const QString& text) { logged.append(text); });
    // In automation mode, errors go to the log sink, and every dialog that asks something throws
    // BronticaError carrying its text.
    GetConfigManager()->AutomationActive = 1;

    ShowError(QStringLiteral("Printer is not currently printing"));
    EXPECT_EQ(logged, QStringList{"Printer is not currently printing"});
    EXPECT_TRUE(m_requests.isEmpty());

    const QString question = QStringLiteral("Data is unsaved. Save data?");
    try {
        ShowMessageDlg(question, mtConfirmation, {mbYes, mbNo}, 0);
        ADD_FAILURE() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), question);
    }
    try {
        // A dialog that offers only OK still raises.
        MessageDlgWithCaption(question, mtCustom, {mbOK}, QStringLiteral("Tarsivel"));
        ADD_FAILURE() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), question);
    }
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(MessageDialogs, SilentModeWithoutLogStillReturns)
{
    GetConfigManager()->AutomationActive = 1;
    // With no log sink, ShowError simply returns, and no dialog is shown.
    ShowError(QStringLiteral("No log yet."));
    EXPECT_TRUE(m_requests.isEmpty());
}

TEST_F(MessageDialogs, GuardReportsEscapingExceptions)
{
    QStringList shown;
    SetErrorPresenter([&](const QString& text) { shown.append(text); });
    // GuardExceptions returns true only when the callable finishes without throwing; each
    // exception it catches is handed to the error presenter as text.
    EXPECT_TRUE(GuardExceptions([] {}));
    EXPECT_FALSE(GuardExceptions([] { throw EConvertError(QStringLiteral(u"'x\u00E9' is not a valid number")); }));
    EXPECT_FALSE(GuardExceptions([] { throw std::runtime_error("plain failure"); }));
    // An exception that is not derived from std::exception is reported as "Unknown exception.".
    EXPECT_FALSE(GuardExceptions([] { throw 42; }));
    EXPECT_EQ(shown, QStringList({QStringLiteral(u"'x\u00E9' is not a valid number"), "plain failure",
                                  "Unknown exception."}));

    // A report that fails itself does not let the exception go on either.
    SetErrorPresenter([](const QString&) { throw std::runtime_error("no screen"); });
    // Even when the presenter itself throws, the guard returns false instead of letting either
    // exception escape.
    EXPECT_FALSE(GuardExceptions([] { throw BronticaError(QStringLiteral("first")); }));
}

}
