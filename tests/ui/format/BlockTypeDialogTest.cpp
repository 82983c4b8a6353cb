/*
 * Tests the block type dialog by running ExecuteBlockType on a block while an Answer queued for
 * TBlockTypeForm drives the modal form. Each test then checks the returned type constant, the
 * block's name and IsStandard flag, and the standard and sample counters, which start at 1. The
 * cases cover switching between types, a dialog where both types are disabled, Cancel and the
 * close box, a mode offering sample or no sample chosen by the number of wells, and the dialog
 * opening with OK under the pointer.
 */
#include "FormatTestSupport.h"
#include "KTCellBlockRect.h"
#include "KTCellBlockRectCombined.h"
#include "TBlockTypeForm.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class BlockType : public FormatTest
{
protected:
    // A subject block of one column of two wells, named by a file.
    static std::unique_ptr<KTCellBlockRectCombined> TwoWellBlock()
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->AddPoint({2, 1});
        block->AddPoint({2, 2});
        // A known starting name lets the Cancel tests show that the name is left unchanged.
        block->SetName(QStringLiteral("Before"), false);
        return block;
    }
};

// Switching the type once fills the next name of the chosen kind; every
// later switch empties the ID.
TEST_F(BlockType, SwitchingTheTypeFillsThenEmptiesTheId)
{
    struct Case
    {
        bool PreferStandard;
        QString StartId;
        // The list has three entries, so each case switches the type three times.
        QStringList IdsAfterSwitches; // after each switch to the other type
    };
    // With a standard preferred, the form opens on "Std 1", and the first switch to test data
    // fills "ID 1"; the opposite case mirrors this; every later switch leaves the ID empty.
    const Case cases[] = {
        {true, QStringLiteral("Std 1"), {QStringLiteral("ID 1"), QString(), QString()}},
        {false, QStringLiteral("ID 1"), {QStringLiteral("Std 1"), QString(), QString()}},
    };
    for (const Case& c : cases) {
        QStringList seen;
        QString start;
        // The lambda captures by reference, so the test can check what it saw after
        // ExecuteBlockType returns.
        Answer<TBlockTypeForm>([&](TBlockTypeForm& form) {
            start = form.idEd->text();
            EXPECT_EQ(form.FirstChoice(), 0);
            // Start from the other type, so every click switches it.
            QRadioButton* next = form.stdRb->isChecked() ? form.testDataRb : form.stdRb;
            for (int i = 0; i < c.IdsAfterSwitches.size(); ++i) {
                next->click();
                seen.append(form.idEd->text());
                EXPECT_TRUE(form.idEd->isEnabled());
                next = next == form.stdRb ? form.testDataRb : form.stdRb;
            }
            // Cancelling means the names seen while switching are never applied, and the result is
            // 0.
            form.cancelPb->click();
            return form.result();
        });
        KTCellBlockRectCombined block;
        EXPECT_EQ(ExecuteBlockType(block, c.PreferStandard, true, true, true), 0);
        EXPECT_EQ(start, c.StartId);
        EXPECT_EQ(seen, c.IdsAfterSwitches) << c.PreferStandard;
    }
}

TEST_F(BlockType, BothTypesDisabledAndNothingPreferredKeepsTestData)
{
    Answer<TBlockTypeForm>([](TBlockTypeForm& form) {
        EXPECT_FALSE(form.stdRb->isEnabled());
        EXPECT_FALSE(form.testDataRb->isEnabled());
        EXPECT_TRUE(form.testDataRb->isChecked());
        EXPECT_FALSE(form.sampleRb->isVisible());
        form.okPb->click();
        return form.result();
    });
    auto block = TwoWellBlock();
    // With both radios disabled and no standard preferred, OK keeps the checked test data type.
    EXPECT_EQ(ExecuteBlockType(*block, false, true, false, false), TBlockTypeForm::TestData);
    EXPECT_EQ(block->Name, QStringLiteral("Id Of Subject"));
    EXPECT_FALSE(block->IsStandard);
    // Naming a test data block moves the sample counter from 1 to 2 and leaves the standard
    // counter alone.
    EXPECT_EQ(SampleCounter(), 2);
    EXPECT_EQ(StandardCounter(), 1);
}

TEST_F(BlockType, OkNamesTheBlockAndAdvancesItsCounter)
{
    Answer<TBlockTypeForm>([](TBlockTypeForm& form) {
        form.okPb->click();
        return form.result();
    });
    auto block = TwoWellBlock();
    // The block move mode: a standard preferred, neither type offered.
    EXPECT_EQ(ExecuteBlockType(*block, true, true, false, true), TBlockTypeForm::Standard);
    EXPECT_EQ(block->Name, QStringLiteral("Std 1"));
    EXPECT_TRUE(block->IsStandard);
    // The standard counter moves from 1 to 2; the sample counter stays at 1.
    EXPECT_EQ(StandardCounter(), 2);
    EXPECT_EQ(SampleCounter(), 1);
}

TEST_F(BlockType, CancelAndTheCloseBoxChangeNothing)
{
    for (bool closeBox : {false, true}) {
        Answer<TBlockTypeForm>([closeBox](TBlockTypeForm& form) {
            form.testDataRb->click();
            // Calling close() on the form stands for the close box.
            if (closeBox)
                form.close();
            else
                form.cancelPb->click();
            return form.result();
        });
        auto block = TwoWellBlock();
        // The radio click before leaving leaves no trace: the name stays "Before" and both
        // counters stay at 1.
        EXPECT_EQ(ExecuteBlockType(*block, true, true, true, true), TBlockTypeForm::Cancelled) << closeBox;
        EXPECT_EQ(block->Name, QStringLiteral("Before"));
        EXPECT_EQ(StandardCounter(), 1);
        EXPECT_EQ(SampleCounter(), 1);
    }
}

TEST_F(BlockType, CalculatorModeOffersSampleOrNoSample)
{
    struct Case
    {
        bool SingleWell;
        bool PreferStandard;
        const char* Click; // radio clicked before OK, or null
        int Result;
        bool StandardEnabled;
    };
    // A single well gives Sample with the standard radio disabled even when a standard is
    // preferred; with two wells the preference picks Standard or Sample; clicking noSampleRb gives
    // NoSample and disables the ID edit.
    const Case cases[] = {
        {true, true, nullptr, TBlockTypeForm::Sample, false},
        {false, true, nullptr, TBlockTypeForm::Standard, true},
        {false, false, nullptr, TBlockTypeForm::Sample, true},
        {false, false, "noSampleRb", TBlockTypeForm::NoSample, true},
    };
    for (const Case& c : cases) {
        bool standardEnabled = false;
        bool idEnabled = true;
        Answer<TBlockTypeForm>([&](TBlockTypeForm& form) {
            EXPECT_FALSE(form.testDataRb->isEnabled());
            standardEnabled = form.stdRb->isEnabled();
            if (c.Click)
                form.findChild<QRadioButton*>(QString::fromLatin1(c.Click))->click();
            idEnabled = form.idEd->isEnabled();
            form.okPb->click();
            return form.result();
        });
        KTCellBlockRect block;
        block.AddPoint({3, 1});
        // The second well sits in the same column at row 4, so the block has two wells.
        if (!c.SingleWell)
            block.AddPoint({3, 4});
        EXPECT_EQ(ExecuteBlockType(block, c.PreferStandard, false, true, true), c.Result) << c.SingleWell;
        EXPECT_EQ(standardEnabled, c.StandardEnabled);
        if (c.Click) {
            EXPECT_FALSE(idEnabled);
        }
    }
}

TEST_F(BlockType, OpensWithOkUnderThePointer)
{
    // The cursor is placed at a fixed point, and the form is expected to open so that the centre
    // of OK lies on it.
    QCursor::setPos(300, 250);
    QPoint okCentre;
    Answer<TBlockTypeForm>([&](TBlockTypeForm& form) {
        // The centre of OK is mapped into the form and offset by the form's position, giving a
        // point to compare with QCursor::pos().
        okCentre = form.pos() + form.okPb->mapTo(&form, form.okPb->rect().center());
        return int(QDialog::Rejected);
    });
    auto block = TwoWellBlock();
    ExecuteBlockType(*block, true, true, true, true);
    EXPECT_EQ(okCentre, QCursor::pos());
}

}
