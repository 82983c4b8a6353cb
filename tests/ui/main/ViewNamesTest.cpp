// View Names in the live main window: the prefix is judged against the
// subjects Default Format would number, not only those on the plate.

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "KTCellBlockRectCombined.h"
#include "KTCells.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TChangeNamesForm.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

class ViewNames : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ResetBlockCounters();
        SetSampleNamePrefix(QString());
        form = TfrmMainCombinedOrrinPlus::Create();
    }
    void TearDown() override
    {
        form.reset();
        UiTest::TearDown();
    }

    // Three subjects drawn by hand, named by the counter.
    void AddThreeSubjects()
    {
        RunSession& session = form->Session();
        for (int id = 1; id <= 3; ++id) {
            auto block = std::make_unique<KTCellBlockRectCombined>();
            block->SetFixedID(SampleCounter());
            block->AddPoint({id, 1});
            block->SetName(NextSampleName(), false);
            IncSampleCounter();
            session.Data().Samples().Add(std::move(block));
        }
        SetBlockLabelMode(1);
        session.NotifyStateChanged();
    }

    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
};

// Three subjects make names up to "ABCDEFGHIJKLM 3", but Default Format
// numbers its subjects up to 22: the 13-character prefix is refused at OK
// with the message, and the prefix and names stay.
TEST_F(ViewNames, PrefixTooLongForDefaultFormatIsRefused)
{
    AddThreeSubjects();
    bool refusedAtOk = false;
    SetModalRunner([&](QDialog& dialog) {
        auto& names = dynamic_cast<TChangeNamesForm&>(dialog);
        names.prefixEd->setText(QStringLiteral("ABCDEFGHIJKLM"));
        names.okPb->click();
        refusedAtOk = names.result() != QDialog::Accepted;
        names.cancelPb->click();
        return names.result();
    });
    form->findChild<QPushButton*>(QStringLiteral("viewTestCodesPb"))->click();
    EXPECT_TRUE(refusedAtOk);
    EXPECT_EQ(Errors(), QStringList({TxtTheIDPrefixIsTooLong().arg(QStringLiteral("ABCDEFGHIJKLM 10"))}));
    EXPECT_EQ(GetSampleNamePrefix(), TxtID());
    EXPECT_EQ(form->Session().Data().Samples().GetItem(2)->GetName(), TxtID() + QStringLiteral(" 3"));

    // Twelve characters make names of 15 at most: taken.
    ClearErrors();
    SetModalRunner([](QDialog& dialog) {
        auto& names = dynamic_cast<TChangeNamesForm&>(dialog);
        names.prefixEd->setText(QStringLiteral("ABCDEFGHIJKL"));
        names.okPb->click();
        return names.result();
    });
    form->findChild<QPushButton*>(QStringLiteral("viewTestCodesPb"))->click();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(GetSampleNamePrefix(), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(form->Session().Data().Samples().GetItem(2)->GetName(), QStringLiteral("ABCDEFGHIJKL 3"));
}

}
