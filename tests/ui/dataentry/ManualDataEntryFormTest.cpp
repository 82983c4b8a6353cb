// The manual data entry window on its own: texts, the three buttons and the
// close box.
#include "CatalogueGetters.h"
#include "SystemLocale.h"
#include "TfrmManualDataEntryForm.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The fixture shows the form and answers every message dialog with m_answer, keeping each
// question's text in m_questions. It also counts the close queries and grants or refuses them
// through m_allowClose.
class ManualDataEntryForm : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Each message dialog the form raises is answered here instead of on screen, and its text
        // is recorded.
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            m_questions.append(request.Text);
            return m_answer;
        });
        form = TfrmManualDataEntryForm::Create();
        // This stands in for the main window's say on closing: it checks that the sender is the
        // form itself and allows the close only while m_allowClose is set.
        form->OnCloseQuery = [this](QObject* sender, bool& canClose) {
            EXPECT_EQ(sender, form.get());
            ++m_closeQueries;
            canClose = m_allowClose;
        };
        form->show();
    }
    void TearDown() override
    {
        // The form is destroyed before UiTest::TearDown runs.
        form.reset();
        UiTest::TearDown();
    }

    void Click(const char* name) { Control<QPushButton>(*form, name)->click(); }

    std::unique_ptr<TfrmManualDataEntryForm> form;
    // Yes by default, so a cancel question, when asked, lets the window close.
    TModalResult m_answer = mrYes;
    bool m_allowClose = true;
    int m_closeQueries = 0;
    QStringList m_questions;
};

TEST_F(ManualDataEntryForm, IsASmallToolWindowOnTopWithItsTexts)
{
    EXPECT_EQ(form->size(), QSize(250, 134));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form->windowTitle().isEmpty());
    EXPECT_EQ(Control<QPushButton>(*form, "btnClearAllValues")->text(), QStringLiteral("Clear All Values"));
    EXPECT_EQ(Control<QPushButton>(*form, "btnComplete")->text(), QStringLiteral("Complete"));
    EXPECT_EQ(Control<QPushButton>(*form, "btnCancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Control<QPushButton>(*form, "btnClearAllValues")->width(), 130);
}

// After a language change the label has the new text, in upper case, and is
// centred again.
TEST_F(ManualDataEntryForm, LabelFollowsTheLanguageCentredAndInUpperCase)
{
    auto* label = Control<QLabel>(*form, "lblManualDataEntry");
    for (const char* locale : {"LOCALE_ENGLISH", "LOCALE_GERMAN", "LOCALE_GREEK"}) {
        SCOPED_TRACE(locale);
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(locale));
        form->SetupManualDataEntryTexts();
        EXPECT_EQ(label->text(), SystemLocale::current().toUpper(TxtManualDataEntry()));
        // Centred with integer halves: a 250-wide form and a 101-wide label give 125 - 50 = 75.
        EXPECT_EQ(label->x(), form->width() / 2 - label->width() / 2);
        EXPECT_EQ(Control<QPushButton>(*form, "btnComplete")->text(), TxtComplete());
        // Clear All Values shows its whole text, centred.
        auto* clear = Control<QPushButton>(*form, "btnClearAllValues");
        // The button is at least as wide as its size hint, capped at the form's width less 20. A
        // long translation may be narrower than its hint only when the form cannot hold it.
        EXPECT_GE(clear->width(), std::min(clear->sizeHint().width(), form->width() - 20));
        // With the English width of 130 on a 250-wide form, x is (250 - 130) / 2 = 60.
        EXPECT_EQ(clear->x(), (form->width() - clear->width()) / 2);
    }
    // Greek is the last language loaded, and its label is still all upper case.
    EXPECT_EQ(label->text(), label->text().toUpper());
    EXPECT_NE(Control<QPushButton>(*form, "btnComplete")->text(), QStringLiteral("Complete"));
}

TEST_F(ManualDataEntryForm, CompleteClosesWithTheCompletedResult)
{
    Click("btnComplete");
    EXPECT_TRUE(form->Completed());
    // Complete asks no question, but the close query still runs exactly once.
    EXPECT_EQ(m_closeQueries, 1);
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_FALSE(form->isVisible());
}

// The main window may refuse the close; the window then stays open.
TEST_F(ManualDataEntryForm, ARefusedCloseKeepsTheWindowOpen)
{
    m_allowClose = false;
    Click("btnComplete");
    EXPECT_EQ(m_closeQueries, 1);
    EXPECT_TRUE(form->isVisible());
}

// Cancel and the close box ask first; No keeps the window and asks the main
// window nothing, Yes closes it as cancelled.
TEST_F(ManualDataEntryForm, CancelAndTheCloseBoxAskFirst)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        form->show();
        // Completing first sets Completed(), so the later check proves that a cancel clears it
        // again; the form is then shown once more.
        Click("btnComplete");
        form->show();
        m_closeQueries = 0;
        m_questions.clear();
        m_answer = mrNo;
        // void() gives both branches of the conditional the same type, since close() returns bool
        // and Click returns nothing.
        closeBox ? void(form->close()) : Click("btnCancel");
        EXPECT_EQ(m_questions, QStringList{TxtTheDataEnteredWillNot()});
        EXPECT_TRUE(form->isVisible());
        // A No stops the close before the close query, so the main window is not asked.
        EXPECT_EQ(m_closeQueries, 0);

        m_answer = mrYes;
        closeBox ? void(form->close()) : Click("btnCancel");
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->Completed());
        EXPECT_EQ(m_closeQueries, 1);
    }
}

TEST_F(ManualDataEntryForm, ClearAllValuesTellsTheMainWindowWhenItListens)
{
    // The first click has no OnClearAllValues listener and must pass without effect.
    Click("btnClearAllValues");
    QObject* cleared = nullptr;
    form->OnClearAllValues = [&](QObject* sender) { cleared = sender; };
    Click("btnClearAllValues");
    EXPECT_EQ(cleared, form.get());
    EXPECT_TRUE(form->isVisible());
}

}
