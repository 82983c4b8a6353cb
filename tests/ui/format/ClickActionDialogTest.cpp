/*
 * Checks the block click-action dialogs by answering them through the fixture's Answer hook, which
 * receives each dialog instead of showing it modally. Each test registers an answer first, then
 * calls ExecuteBlockClickActionCombined or ExecuteBlockClickAction and compares what that returns,
 * or what the answer read from the form. The label mode set by SetBlockLabelMode before the call
 * decides what the combined dialog enables and shows as its caption.
 */
#include "CatalogueGetters.h"
#include "FormatTestSupport.h"
#include "KTCellBlockRectCombined.h"
#include "TBlockClickActionCombinedFrm.h"

#include <QCursor>
#include <QPushButton>

namespace {

class ClickAction : public FormatTest
{
protected:
    // Builds a one-well block at (4, 2); standard picks both the name, "Std 2" or "ID 7", and the
    // flag passed with it to SetName, so the dialog sees a standard or a subject block.
    static std::unique_ptr<KTCellBlockRectCombined> Block(bool standard)
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->AddPoint({4, 2});
        block->SetName(standard ? QStringLiteral("Std 2") : QStringLiteral("ID 7"), standard);
        return block;
    }
};

TEST_F(ClickAction, CombinedDialogGivesTheTagOfTheButton)
{
    struct Case
    {
        const char* Button; // null: the close box
        int Action;
    };
    // Expected codes: Delete Block gives 1 and Clear Format 2, while Cancel and the close box both
    // give 0, so only the two action buttons give a non-zero result.
    const Case cases[] = {{"deleteBlockPb", 1}, {"btnClearFormat", 2}, {"cancelPb", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        Answer<TBlockClickActionCombinedFrm>([&](TBlockClickActionCombinedFrm& form) {
            if (c.Button)
                form.findChild<QPushButton*>(QString::fromLatin1(c.Button))->click();
            else
                form.close();
            // The clicked button's handler has set the dialog's result by now, and returning it is
            // what the modal run hands back to the Execute function.
            return form.result();
        });
        // A fresh subject block (standard false) is made each round; the streamed text names the
        // failing case.
        EXPECT_EQ(ExecuteBlockClickActionCombined(nullptr, *Block(false)), c.Action)
            << (c.Button ? c.Button : "close box");
    }
}

TEST_F(ClickAction, PlainDialogDeletesOnlyWithItsButton)
{
    struct Case
    {
        const char* Button;
        TModalResult Result;
    };
    // Here the result is a TModalResult: only Delete Block gives mrOk, while Cancel and the close
    // box both give mrCancel.
    const Case cases[] = {{"deleteBlockPb", mrOk}, {"cancelPb", mrCancel}, {nullptr, mrCancel}};
    for (const Case& c : cases) {
        Answer<TBlockClickActionFrm>([&](TBlockClickActionFrm& form) {
            // The plain dialog has no Clear Format button, so findChild returns null for it.
            EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("btnClearFormat")), nullptr);
            if (c.Button)
                form.findChild<QPushButton*>(QString::fromLatin1(c.Button))->click();
            else
                form.close();
            return form.result();
        });
        EXPECT_EQ(ExecuteBlockClickAction(nullptr, *Block(true)), c.Result);
    }
}

// Delete Block is offered for standards, and for subjects only while the
// plate shows block labels; the caption is the block's name in label mode 1.
TEST_F(ClickAction, LabelModeDecidesDeleteAndCaption)
{
    struct Case
    {
        int LabelMode;
        bool Standard;
        bool DeleteEnabled;
        QString Caption;
    };
    // Label mode 0 with a subject block disables Delete Block and keeps the generic caption; mode
    // 1 titles the dialog with the block's name, "ID 7" from Block(false).
    const Case cases[] = {
        {0, false, false, QStringLiteral("Delete Block")},
        {0, true, true, QStringLiteral("Delete Block")},
        {1, false, true, QStringLiteral("ID 7")},
    };
    for (const Case& c : cases) {
        SetBlockLabelMode(c.LabelMode);
        bool deleteEnabled = false;
        QString caption;
        QStringList captions;
        Answer<TBlockClickActionCombinedFrm>([&](TBlockClickActionCombinedFrm& form) {
            deleteEnabled = form.deleteBlockPb->isEnabled();
            caption = form.windowTitle();
            captions = {form.deleteBlockPb->text(), form.btnClearFormat->text(), form.cancelPb->text()};
            // The answer only records what is shown, then rejects as Cancel would.
            return int(QDialog::Rejected);
        });
        ExecuteBlockClickActionCombined(nullptr, *Block(c.Standard));
        EXPECT_EQ(deleteEnabled, c.DeleteEnabled) << c.LabelMode << c.Standard;
        EXPECT_EQ(caption, c.Caption);
        // The button texts are the same in every case; only the enabling and the caption vary.
        EXPECT_EQ(captions, QStringList({QStringLiteral("&Delete Block"), QStringLiteral("Clear Format"),
                                         QStringLiteral("Cancel")}));
    }
}

TEST_F(ClickAction, OpensWithDeleteBlockUnderThePointer)
{
    // Puts the pointer at a known screen point so the dialog's placement can be checked against
    // it.
    QCursor::setPos(350, 200);
    QPoint centre;
    Answer<TBlockClickActionCombinedFrm>([&](TBlockClickActionCombinedFrm& form) {
        // The centre of Delete Block in screen terms: the dialog's top-left plus the button's
        // centre mapped into the dialog.
        centre = form.pos() + form.deleteBlockPb->mapTo(&form, form.deleteBlockPb->rect().center());
        EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
        return int(QDialog::Rejected);
    });
    ExecuteBlockClickActionCombined(nullptr, *Block(false));
    // The dialog opens moved so that this centre lands exactly on the pointer.
    EXPECT_EQ(centre, QCursor::pos());
}

}
