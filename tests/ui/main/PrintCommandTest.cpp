// The main window's Print: the print screen of the run shown, modal, with
// its subjects; freed when it closes.
#include "ExportTestSupport.h"
#include "ModalAnswers.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TScreenPrintFormCombinedOrrinPlus.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace ExportTest;

class PrintCommand : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Forces UK English for the whole test, before the form and run exist; TearDown clears it
        // only after the form is destroyed.
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        form = TfrmMainCombinedOrrinPlus::Create();
        CalculateRun(form->Session(), RegionalPlateText(PlateRows(false)));
        // Errors raised while building the run are dropped here, so the final check sees only what
        // Print produced.
        ClearErrors();
    }
    void TearDown() override
    {
        form.reset();
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
};

TEST_F(PrintCommand, OpensThePrintScreenOfTheRun)
{
    // QPointer nulls itself when the screen is deleted, which is what the check after the click
    // relies on.
    QPointer<TScreenPrintForm> shown;
    // Inspects the single modal screen, then closes it as rejected.
    ModalAnswers answers({[&](QDialog& dialog) {
        auto& screen = DialogAs<TScreenPrintFormCombinedOrrinPlus>(dialog);
        shown = &screen;
        EXPECT_EQ(screen.Session(), &form->Session());
        EXPECT_TRUE(screen.assayRb->isChecked());
        EXPECT_TRUE(screen.singleSubjRb->isEnabled());
        // The combo holds one item fewer than the subject result rows, e.g. five rows give four
        // items.
        EXPECT_EQ(screen.singleSubjCbox->count(), form->Session().SubjectResults().RowCount() - 1);
        EXPECT_EQ(screen.singleSubjCbox->itemText(0), form->Session().SubjectResults().Cell(0, 1));
        return int(QDialog::Rejected);
    }});
    QPushButton* print = Control<QPushButton>(*form, "printPb");
    // Refreshes enabled states after the run was calculated, before the button is checked.
    form->UpdateCommandStates();
    ASSERT_TRUE(print->isEnabled());
    print->click();
    EXPECT_EQ(answers.Shown(), std::vector<std::string>{"TScreenPrintFormCombinedOrrinPlus"});
    EXPECT_TRUE(shown.isNull());
    // No print screen remains registered as current once it has closed.
    EXPECT_EQ(TScreenPrintForm::Current(), nullptr);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|'));
}

}
