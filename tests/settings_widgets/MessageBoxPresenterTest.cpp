/*
 * Checks MessageBoxPresenter. Build turns a MessageDialogRequest into a QMessageBox and fills a
 * map from each made button to its TMsgDlgBtn kind. Show runs such a box modally and turns the
 * pressed button into a result code. Show blocks, so pressLater queues a zero-delay timer before
 * each call; once the box's event loop runs, the timer presses a button on the active modal box.
 * The last test installs the presenter for ShowMessageDlg and removes it again afterwards.
 */
#include "MessageBoxPresenter.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class MessageBoxPresenterTest : public ::testing::Test
{
protected:
    // English captions are needed because the tests find and compare buttons by their text, such
    // as "Yes" and "&Retry".
    void SetUp() override { GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH")); }
};

// Makes a request with a fixed caption and text, and one entry for each button in the order
// InOrder yields, each with the caption GetButtonCaption gives it.
MessageDialogRequest request(TMsgDlgType type, const TMsgDlgButtons& buttons)
{
    MessageDialogRequest r;
    r.Caption = QStringLiteral("Tarsivel");
    // The text holds HTML tags so the test can tell that they are shown as they stand rather than
    // rendered.
    r.Text = QStringLiteral("<b>Data</b> is unsaved. Save data?");
    r.Type = type;
    for (const TMsgDlgBtn button : buttons.InOrder())
        r.Buttons.append({button, GetButtonCaption(button)});
    return r;
}

TEST_F(MessageBoxPresenterTest, BuildsTheBoxWithOurCaptionsInOrder)
{
    // Build fills this map, so the default and escape buttons can be named by kind rather than by
    // pointer.
    QHash<QAbstractButton*, TMsgDlgBtn> kinds;
    const auto box = MessageBoxPresenter::Build(request(mtConfirmation, {mbCancel, mbYes, mbNo}), &kinds);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tarsivel"));
    EXPECT_EQ(box->text(), QStringLiteral("<b>Data</b> is unsaved. Save data?"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 3);
    QStringList captions;
    for (QAbstractButton* button : buttons)
        captions.append(button->text());
    // The set was written as Cancel, Yes, No, but the box must show Yes, No, Cancel.
    EXPECT_EQ(captions, QStringList({"Yes", "No", "Cancel"}));
    EXPECT_EQ(kinds.value(box->defaultButton()), mbYes);
    EXPECT_EQ(kinds.value(box->escapeButton()), mbCancel);
}

TEST_F(MessageBoxPresenterTest, IconOfEachKind)
{
    const std::pair<TMsgDlgType, QMessageBox::Icon> cases[] = {
        {mtWarning, QMessageBox::Warning}, {mtError, QMessageBox::Critical},
        {mtInformation, QMessageBox::Information}, {mtConfirmation, QMessageBox::Question},
        {mtCustom, QMessageBox::NoIcon},
    };
    for (const auto& [type, icon] : cases) {
        QHash<QAbstractButton*, TMsgDlgBtn> kinds;
        // Streaming the type names the failing case in the failure message.
        EXPECT_EQ(MessageBoxPresenter::Build(request(type, {mbOK}), &kinds)->icon(), icon) << type;
    }
}

// Presses the button with that caption on the modal box once it shows
// (an empty caption closes the box without a button).
void pressLater(const QString& caption)
{
    QTimer::singleShot(0, [caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion here only leaves the lambda, so the box stays open and Show keeps
        // waiting.
        ASSERT_NE(box, nullptr);
        if (caption.isEmpty()) {
            box->reject();
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << qPrintable(caption);
        // Rejecting after the failure lets Show return, so the test does not hang on an open box.
        box->reject();
    });
}

TEST_F(MessageBoxPresenterTest, ShowReturnsThePressedButton)
{
    pressLater(QStringLiteral("No"));
    EXPECT_EQ(MessageBoxPresenter::Show(request(mtConfirmation, {mbYes, mbNo, mbCancel})), mrNo);
    // The caption carries its mnemonic ampersand, so the match must include it.
    pressLater(QStringLiteral("&Retry"));
    EXPECT_EQ(MessageBoxPresenter::Show(request(mtWarning, {mbAbort, mbRetry})), mrRetry);
    pressLater(QString());
    // Closing without a button gives mrCancel, even though the box has no Cancel button.
    EXPECT_EQ(MessageBoxPresenter::Show(request(mtWarning, {mbAbort, mbRetry})), mrCancel);
}

TEST_F(MessageBoxPresenterTest, InstalledForTheDialogRoutines)
{
    MessageBoxPresenter::Install();
    pressLater(QStringLiteral("Yes to &All"));
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("Replace?"), mtConfirmation, {mbYes, mbYesToAll}, 0), mrYesToAll);
    // The presenter is removed so that later ShowMessageDlg calls in the run do not open real
    // boxes.
    SetMessageDialogPresenter(nullptr);
}

}
