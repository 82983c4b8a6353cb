// Drawing the plate format by hand, without a window: placing blocks with
// the toolbar's choices, moving a well, renaming, deleting, and the undo
// paths (Cancel, Clear All, Clear Format).
#include "BlockCounters.h"
#include "BlockWells.h"
#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CalcCurveFixture.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "FormatEditing.h"
#include "FormatToolbarLink.h"
#include "KTCellBlockBase.h"
#include "KTCellBlockRectCombined.h"
#include "SessionTestSupport.h"
#include "TStdPanel.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using BlockPlacement::Orientation;

namespace {

// The toolbar's choices as a test sets them; its tile choice follows the
// toolbar's rules (the first tile a block does not hold yet).
class FakeToolbar : public FormatToolbarLink
{
public:
    bool Standards = true;
    BlockPlacement::Orientation Way = BlockPlacement::Orientation::Vertical;
    bool AssigningFlag = false;
    // The chosen tile's position in the current list; -1 for none.
    int Chosen = 0;
    QString SubjectID = QStringLiteral("ID 1");

    bool IsStandardsMode() const override { return Standards; }
    bool IsSamplesMode() const override { return !Standards; }
    BlockPlacement::Orientation Orientation() const override { return Way; }
    bool CanPlaceBlock(QString* message) const override { return CanPlace(message); }
    bool CanPlaceSampleBlock(QString* message) const override { return CanPlace(message); }
    TBRBlockPanelList* GetCurrentPanelList() const override
    {
        return Standards ? GetStdPanelList() : GetFourTubePanelList();
    }
    int GetStandardTileCount() const override { return GetStdPanelList()->Count(); }
    int GetSampleTileCount() const override { return GetFourTubePanelList()->Count(); }
    TBaseSelectBlockPanel* SelectedTile() const override
    {
        return Chosen < 0 ? nullptr : GetCurrentPanelList()->GetPanel(Chosen);
    }
    bool Assigning() const override { return AssigningFlag; }
    void SetAssigning(bool assigning) override
    {
        Way = BlockPlacement::Orientation::Random;
        AssigningFlag = assigning;
    }
    bool SelectNextAvailablePanel(const KTCellBlockBase* block) override
    {
        const TBRBlockPanelList& list = *GetCurrentPanelList();
        for (int i = 0; i < list.Count(); ++i) {
            if (!block || block->IndexOfPanelId(list.GetPanel(i)->Index()) < 0) {
                Chosen = i;
                return true;
            }
        }
        return false;
    }
    void RestartRandomChoice() override { Chosen = 0; }
    QString GetSubjectIDText() const override { return SubjectID; }
    void SetSubjectIDText(const QString& text) override { SubjectID = text; }
    void ResetToolbar() override {}

private:
    bool CanPlace(QString* message) const
    {
        if (Way != BlockPlacement::Orientation::Random || SelectedTile())
            return true;
        *message = QStringLiteral("no tile");
        return false;
    }
};

class FormatEditingTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // Blocks show their labels, as in the main window.
        SetBlockLabelMode(1);
        Format().SetToolbar(&toolbar);
    }
    void TearDown() override
    {
        SessionFixture::TearDown();
        SetBlockLabelMode(0);
    }

    FormatEditing& Format() { return session->Format(); }
    KTCells& Standards() { return session->Data().Standards(); }
    KTCells& Samples() { return session->Data().Samples(); }

    // A click on the well with the toolbar open; the refusal, if any.
    QString Click(int col, int row) { return Format().PlaceBlock(KTCellBlockElm(col, row)); }
    void PlaceStandard(int col, int row)
    {
        toolbar.Standards = true;
        toolbar.Way = Orientation::Vertical;
        ASSERT_EQ(Click(col, row), QString());
    }
    void PlaceSubject(int col, int row)
    {
        toolbar.Standards = false;
        toolbar.Way = Orientation::Vertical;
        ASSERT_EQ(Click(col, row), QString());
    }
    // A random subject block from its wells, one tile after the other.
    void PlaceRandomSubject(const Wells& wells)
    {
        toolbar.Standards = false;
        toolbar.Way = Orientation::Random;
        toolbar.Chosen = 0;
        for (const auto& [col, row] : wells)
            ASSERT_EQ(Click(col, row), QString());
    }
    KTCellBlockBase* At(int col, int row) { return session->Data().FindBlockAt(KTCellBlockElm(col, row)); }

    FakeToolbar toolbar;
};

TEST_F(FormatEditingTest, OnePieceBlocksAreNamedCountedAndReadTheirWells)
{
    PastePlate(*session, CalcCurveFixture::PlateText());
    PlaceStandard(6, 1);
    PlaceSubject(1, 1);
    PlaceSubject(1, 5);

    ASSERT_EQ(Standards().Count(), 1);
    ASSERT_EQ(Samples().Count(), 2);
    EXPECT_EQ(WellsOf(*Standards().GetItem(0)), (Wells{{6, 1}, {6, 2}, {6, 3}, {6, 4}}));
    EXPECT_EQ(Standards().GetItem(0)->Name, QStringLiteral("Std 1"));
    EXPECT_TRUE(Standards().GetItem(0)->IsStandard);
    const KTCellBlockBase* second = Samples().GetItem(1);
    EXPECT_EQ(second->Name, QStringLiteral("ID 2"));
    EXPECT_EQ(second->FixedID, 2);
    EXPECT_EQ(second->CriteriaType, 2);
    EXPECT_DOUBLE_EQ(second->GetValue(0), 0.090);
    // The toolbar offers the next subject's name.
    EXPECT_EQ(toolbar.SubjectID, QStringLiteral("ID 3"));
    EXPECT_EQ(Format().StandardsAdded(), 1);
    EXPECT_EQ(Format().SamplesAdded(), 2);

    // A well of a block is taken; nothing changes.
    EXPECT_EQ(Click(6, 3), TxtOnlyOneStandardSampleBlock());
    EXPECT_EQ(Standards().Count() + Samples().Count(), 3);
}

TEST_F(FormatEditingTest, RandomBlockIsRefusedWithoutRoomAndOtherwiseFilledWellByWell)
{
    // A plate with three free wells refuses a four-tube block at once.
    auto filler = std::make_unique<KTCellBlockRectCombined>();
    for (int col = 1; col <= 12; ++col) {
        for (int row = 1; row <= 8; ++row) {
            if (!(col == 12 && row >= 6))
                filler->AddPoint(KTCellBlockElm(col, row));
        }
    }
    Samples().Add(std::move(filler));

    const int blocks = Samples().Count();
    toolbar.Standards = false;
    toolbar.Way = Orientation::Random;
    toolbar.Chosen = 0;
    EXPECT_EQ(Click(12, 6), TxtInsufficientDataCellsAvailableTo());
    EXPECT_EQ(Samples().Count(), blocks);
    EXPECT_FALSE(Format().IsAssigning());
    EXPECT_FALSE(session->AssigningRandomBlock);

    // On a plate with room, the block grows one tile per click.
    Samples().Clear(true);
    Standards().Clear(true);
    ResetBlockCounters();
    toolbar.SubjectID = NextSampleName();
    const Wells wells{{3, 2}, {9, 8}, {1, 1}, {5, 5}};
    for (std::size_t i = 0; i < wells.size(); ++i) {
        ASSERT_EQ(Click(wells[i].first, wells[i].second), QString());
        const bool last = i + 1 == wells.size();
        EXPECT_EQ(Format().IsAssigning(), !last) << i;
        EXPECT_EQ(session->AssigningRandomBlock, !last) << i;
        EXPECT_EQ(session->CanCalculate(), false);
    }
    ASSERT_EQ(Samples().Count(), 1);
    const KTCellBlockBase& block = *Samples().GetItem(0);
    EXPECT_EQ(WellsOf(block), wells);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(block.GetPoints()[std::size_t(i)].PanelId, GetFourTubePanelList()->GetPanel(i)->Index());
    EXPECT_EQ(block.Name, QStringLiteral("ID 1"));
    EXPECT_EQ(block.Values.size(), 4u);
    // The next block is the next subject, with the next colour.
    EXPECT_EQ(SampleCounter(), 2);
    EXPECT_EQ(toolbar.Chosen, 0);
    EXPECT_EQ(Format().SamplesAdded(), 1);
}

TEST_F(FormatEditingTest, CancellingARandomBlockRemovesItAndOnlyIt)
{
    PlaceSubject(1, 1);
    PlaceRandomSubject({{4, 4}, {4, 6}});
    ASSERT_TRUE(Format().IsAssigning());
    ASSERT_EQ(Samples().Count(), 2);
    Format().CancelRandomBlock();
    EXPECT_FALSE(Format().IsAssigning());
    EXPECT_FALSE(session->AssigningRandomBlock);
    ASSERT_EQ(Samples().Count(), 1);
    EXPECT_EQ(WellsOf(*Samples().GetItem(0)), (Wells{{1, 1}, {1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(toolbar.Chosen, 0);

    toolbar.Standards = false;
    toolbar.AssigningFlag = false;
    // Neither mode: a fault of the program, nothing removed.
    class NoMode : public FakeToolbar
    {
    public:
        bool IsStandardsMode() const override { return false; }
        bool IsSamplesMode() const override { return false; }
    } noMode;
    Format().SetToolbar(&noMode);
    EXPECT_THROW(Format().CancelRandomBlock(), EInternalError);
    EXPECT_EQ(Samples().Count(), 1);
}

// Cancel takes away the blocks of the toolbar's session by identity: a
// block placed before it stays even when an older one was deleted
// meanwhile, and a random block counts as the session's.
TEST_F(FormatEditingTest, SessionCancelRemovesExactlyTheSessionsBlocks)
{
    PlaceStandard(6, 1);
    PlaceSubject(1, 1);
    PlaceSubject(2, 1);
    KTCellBlockBase* olderSubject = At(1, 1);
    const KTCellBlockBase* keptStandard = At(6, 1);
    const KTCellBlockBase* keptSubject = At(2, 1);

    Format().StartToolbarSession();
    PlaceStandard(7, 1);
    PlaceRandomSubject({{9, 1}, {9, 3}, {10, 8}, {11, 2}});
    PlaceSubject(3, 1);
    ASSERT_TRUE(Format().DeleteBlock(olderSubject));
    PlaceSubject(4, 1);
    // A session block deleted meanwhile is forgotten too.
    PlaceSubject(5, 1);
    ASSERT_TRUE(Format().DeleteBlock(At(5, 1)));
    EXPECT_EQ(Format().StandardsAdded(), 1);
    EXPECT_EQ(Format().SamplesAdded(), 3);

    Format().RemoveStandardsAdded();
    Format().RemoveSamplesAdded();
    ASSERT_EQ(Standards().Count(), 1);
    ASSERT_EQ(Samples().Count(), 1);
    EXPECT_EQ(Standards().GetItem(0), keptStandard);
    EXPECT_EQ(Samples().GetItem(0), keptSubject);
    EXPECT_EQ(Format().StandardsAdded() + Format().SamplesAdded(), 0);
}

// Deleting the block a random placement is still filling discards the
// placement: the next click starts a new block and reaches nothing freed.
TEST_F(FormatEditingTest, DeletingTheRandomBlockBeingFilledEndsItsPlacement)
{
    PlaceSubject(1, 1);
    PlaceRandomSubject({{4, 4}, {4, 6}});
    ASSERT_TRUE(Format().DeleteBlock(At(4, 4)));
    EXPECT_FALSE(Format().IsAssigning());
    EXPECT_EQ(Format().AssigningBlock(), nullptr);
    EXPECT_EQ(Samples().Count(), 1);
    EXPECT_EQ(Format().SamplesAdded(), 1);

    // Deleting another block while one is being filled discards the
    // filling one as well.
    PlaceRandomSubject({{8, 8}});
    ASSERT_TRUE(Format().DeleteBlock(At(1, 1)));
    EXPECT_EQ(Samples().Count(), 0);
    EXPECT_FALSE(Format().IsAssigning());

    // A new random block starts cleanly.
    PlaceRandomSubject({{2, 2}, {2, 3}});
    ASSERT_EQ(Samples().Count(), 1);
    EXPECT_EQ(WellsOf(*Samples().GetItem(0)), (Wells{{2, 2}, {2, 3}}));
    EXPECT_FALSE(Format().DeleteBlock(nullptr));
}

// A random block half placed goes when the run is loaded, cleared or given
// another format, as the toolbar's Cancel takes it: the toolbar is no longer
// assigning and Calc Curve may follow the plate again.
TEST_F(FormatEditingTest, LoadingOrClearingTheRunEndsAHalfPlacedRandomBlock)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dataFile = folder.filePath(QStringLiteral("run.tdf"));
    const QString formatFile = folder.filePath(QStringLiteral("run.tff"));
    session->SetDetails({QDate(2026, 12, 5), QStringLiteral("R17"), QStringLiteral("KB1"), QStringLiteral("AN")});
    PastePlate(*session, CalcCurveFixture::PlateText());
    ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
    session->SaveDataFile(dataFile);
    session->SaveFormat(formatFile);

    const struct
    {
        const char* Name;
        std::function<void()> Way;
    } ways[] = {
        {"Load File", [&] { session->LoadDataFile(dataFile); }},
        {"Load Format", [&] { ASSERT_TRUE(session->LoadFormat(formatFile)); }},
        {"New Test", [&] { session->ClearResults(true, true); }},
        {"Default Format", [&] { ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        session->ClearResults(true, true);
        PastePlate(*session, CalcCurveFixture::PlateText());
        toolbar.Standards = true;
        toolbar.Way = Orientation::Random;
        toolbar.Chosen = 1;
        ASSERT_EQ(Click(4, 4), QString());
        ASSERT_TRUE(Format().IsAssigning());

        way.Way();

        EXPECT_FALSE(toolbar.AssigningFlag);
        EXPECT_FALSE(session->AssigningRandomBlock);
        EXPECT_EQ(Format().AssigningBlock(), nullptr);
        EXPECT_EQ(toolbar.Chosen, 0);
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(FormatEditingTest, AWellMovesOnlyToAFreeWellAndItsValueFollows)
{
    PastePlate(*session, CalcCurveFixture::PlateText());
    PlaceSubject(1, 1);
    PlaceSubject(2, 1);
    KTCellBlockBase* block = At(1, 1);
    // Onto a free well: the well moves and the block reads the value there.
    EXPECT_EQ(Format().MoveWell(KTCellBlockElm(1, 2), KTCellBlockElm(8, 5)), QString());
    EXPECT_EQ(WellsOf(*block), (Wells{{1, 1}, {8, 5}, {1, 3}, {1, 4}}));
    EXPECT_DOUBLE_EQ(block->GetValue(1), 0.070);
    EXPECT_EQ(At(1, 2), nullptr);

    // Onto a well of another block or of its own: refused, nothing changes.
    for (const auto& [col, row] : Wells{{2, 3}, {1, 3}}) {
        EXPECT_EQ(Format().MoveWell(KTCellBlockElm(1, 1), KTCellBlockElm(col, row)),
                  TxtOnlyOneStandardSampleBlock());
        EXPECT_EQ(WellsOf(*block), (Wells{{1, 1}, {8, 5}, {1, 3}, {1, 4}}));
    }
    // Dragging starts only on a block's well.
    EXPECT_FALSE(Format().StartDrag(KTCellBlockElm(12, 8)));
    EXPECT_FALSE(Format().Dragging);
    EXPECT_TRUE(Format().StartDrag(KTCellBlockElm(2, 2)));
    EXPECT_TRUE(Format().Dragging);
}

TEST_F(FormatEditingTest, RenameTrimsTheNameAndRefusesAnEmptyOne)
{
    PlaceSubject(1, 1);
    KTCellBlockBase& block = *At(1, 1);
    const struct
    {
        QString Typed;
        bool Taken;
        QString Name;
    } cases[] = {
        {QStringLiteral("  Smith 4\t"), true, QStringLiteral("Smith 4")},
        {QStringLiteral(" \t\x01 "), false, QStringLiteral("Smith 4")},
        {QString(), false, QStringLiteral("Smith 4")},
        {QStringLiteral("\x02Jones"), true, QStringLiteral("Jones")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format().RenameBlock(block, c.Typed), c.Taken) << c.Typed.toStdString();
        EXPECT_EQ(block.Name, c.Name);
        EXPECT_FALSE(block.IsStandard);
    }
}

// A subject block takes its name from the toolbar's Subject ID: a name the
// name dialog would not take either is refused with the message, and no
// block is placed; the same rule holds for a rename.
TEST_F(FormatEditingTest, SubjectNamesHoldToTheNameRuleWhereverTheyAreGiven)
{
    const QString fifteen = QStringLiteral("ABCDEFGHIJKLMNO");
    const struct
    {
        QString Name;
        bool Taken;
    } cases[] = {
        {fifteen, true},
        {QStringLiteral("Smith"), true},
        {QString(), false},
        {QStringLiteral("   "), false},
        {fifteen + QLatin1Char('P'), false},
        {QString(40, QLatin1Char('x')), false},
    };
    for (const Orientation way : {Orientation::Vertical, Orientation::Random}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name.toStdString());
            toolbar.Standards = false;
            toolbar.Way = way;
            toolbar.Chosen = 0;
            toolbar.AssigningFlag = false;
            toolbar.SubjectID = c.Name;
            const QString refusal = Click(3, 3);
            EXPECT_EQ(refusal, c.Taken ? QString() : TxtASubjectIDMustHave());
            ASSERT_EQ(Samples().Count(), c.Taken ? 1 : 0);
            if (c.Taken) {
                EXPECT_EQ(Samples().GetItem(0)->Name, c.Name);
            }
            EXPECT_EQ(Format().IsAssigning(), c.Taken && way == Orientation::Random);
            Format().ClearSampleBlocks();
        }
    }

    PlaceSubject(1, 1);
    KTCellBlockBase& block = *At(1, 1);
    for (const auto& c : cases) {
        const QString before = block.Name;
        EXPECT_EQ(Format().RenameBlock(block, c.Name), c.Taken) << c.Name.toStdString();
        EXPECT_EQ(block.Name, c.Taken ? c.Name : before);
    }
}

TEST_F(FormatEditingTest, ClearingFollowsTheModeAndCalcCurveFollowsThePlate)
{
    PastePlate(*session, CalcCurveFixture::PlateText());
    PlaceStandard(6, 1);
    PlaceStandard(7, 1);
    PlaceSubject(1, 1);
    PlaceSubject(1, 5);
    Format().UpdateCalculateAllowed();
    EXPECT_TRUE(session->CalculateAllowed);

    Format().ClearSampleBlocks();
    EXPECT_EQ(Samples().Count(), 0);
    EXPECT_EQ(Standards().Count(), 2);
    EXPECT_EQ(SampleCounter(), 1);
    EXPECT_EQ(toolbar.SubjectID, QStringLiteral("ID 1"));
    EXPECT_EQ(Format().SamplesAdded(), 0);
    Format().UpdateCalculateAllowed();
    EXPECT_FALSE(session->CalculateAllowed);

    PlaceSubject(1, 1);
    Format().ClearStandardBlocks();
    EXPECT_EQ(Standards().Count(), 0);
    EXPECT_EQ(Samples().Count(), 1);
    EXPECT_EQ(Format().StandardsAdded(), 0);
    Format().UpdateCalculateAllowed();
    EXPECT_FALSE(session->CalculateAllowed);

    PlaceStandard(6, 1);
    Format().ClearFormat();
    EXPECT_EQ(Standards().Count() + Samples().Count(), 0);
    EXPECT_FALSE(session->CalculateAllowed);
    EXPECT_TRUE(session->DefaultFormatAllowed);
}

// A format drawn by clicks calculates as the default layout does for the
// same wells.
TEST_F(FormatEditingTest, DrawnFormatGivesTheDefaultLayoutsResults)
{
    PlaceStandard(6, 1);
    PlaceStandard(7, 1);
    toolbar.SubjectID = NextSampleName();
    PlaceSubject(1, 1);
    PlaceSubject(1, 5);
    PlaceSubject(2, 1);
    PastePlate(*session, CalcCurveFixture::PlateText());
    Format().UpdateCalculateAllowed();
    ASSERT_TRUE(session->CalculateAllowed);
    session->CalcCurve();
    const TTextGrid drawn = session->SubjectResults();
    const TTextGrid drawnStandards = session->StandardsTable();

    auto laid = std::make_unique<RunSession>();
    laid->ClearResults(false, true);
    PastePlate(*laid, CalcCurveFixture::PlateText());
    ASSERT_TRUE(laid->LoadFormatFile(laid->DefaultFormatPath, false, false));
    laid->CalcCurve();
    const TTextGrid& expected = laid->SubjectResults();

    EXPECT_EQ(session->Verdict, laid->Verdict);
    EXPECT_EQ(session->SlopeText, laid->SlopeText);
    for (int col = 0; col < drawnStandards.ColCount(); ++col)
        for (int row = 0; row < drawnStandards.RowCount(); ++row)
            EXPECT_EQ(drawnStandards.Cell(col, row), laid->StandardsTable().Cell(col, row)) << col << "," << row;
    // The three subjects' rows (and the headings) are those of the first
    // three subjects of the default layout.
    ASSERT_GE(drawn.RowCount(), 4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < drawn.ColCount(); ++col)
            EXPECT_EQ(drawn.Cell(col, row), expected.Cell(col, row)) << col << "," << row;
    EXPECT_FALSE(drawn.Cell(1, 1).isEmpty());
}
}
