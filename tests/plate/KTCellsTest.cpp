/*
 * Tests KTCells, a list of cell blocks that either owns its blocks or refers to blocks owned by
 * another KTCells. The helpers build one-column blocks and add them while keeping a raw pointer
 * for later checks. The cases cover id numbering after removals, point lookup, intersection and
 * point removal. They also cover how a referring list loses blocks when the owner frees them, when
 * the owner is destroyed or when a block is deleted directly, and which ownership mistakes throw
 * EInternalError.
 */
#include "KTCells.h"

#include "BronticaError.h"
#include "KTCellBlockRect.h"
#include "KTCellBlockRectCombined.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A one-column block of the given rows.
std::unique_ptr<KTCellBlockRectCombined> column(int col, int firstRow, int lastRow)
{
    // Rows run inclusively, so column(2, 1, 4) gives the four wells (2,1) to (2,4).
    auto block = std::make_unique<KTCellBlockRectCombined>();
    for (int row = firstRow; row <= lastRow; ++row)
        block->AddPoint({col, row});
    return block;
}

KTCellBlockBase* add(KTCells& cells, std::unique_ptr<KTCellBlockBase> block)
{
    // The pointer is taken before the move, because the unique_ptr is empty once Add has it.
    KTCellBlockBase* raw = block.get();
    cells.Add(std::move(block));
    return raw;
}

TEST(KTCellsTest, IdsCountRemovedBlocksUntilCleared)
{
    KTCells cells;
    add(cells, column(1, 1, 4));
    KTCellBlockBase* second = add(cells, column(2, 1, 4));
    add(cells, column(3, 1, 4));
    EXPECT_TRUE(cells.Remove(second));
    EXPECT_EQ(cells.RemovedCount(), 1);
    // A new block's id here is its index plus the removals so far: the fourth block lands at index
    // 2 after one removal and gets 3.
    EXPECT_EQ(add(cells, column(4, 1, 4))->Id, 3); // index 2 + one removal
    EXPECT_EQ(cells.GetItem(1)->Id, 2);            // the third block moved down

    // Clearing also resets the removal count, so numbering starts again at 0.
    cells.Clear(true);
    EXPECT_EQ(cells.Count(), 0);
    EXPECT_EQ(cells.RemovedCount(), 0);
    EXPECT_EQ(add(cells, column(1, 1, 4))->Id, 0);
}

TEST(KTCellsTest, RemovingABlockOfAnotherCollectionChangesNothing)
{
    KTCells cells;
    KTCells other;
    add(cells, column(1, 1, 4));
    KTCellBlockBase* foreign = add(other, column(2, 1, 4));
    EXPECT_FALSE(cells.Remove(foreign));
    EXPECT_EQ(cells.RemovedCount(), 0);
    EXPECT_EQ(other.Count(), 1);
    // Out-of-range indexes, negative ones included, give nullptr rather than throwing.
    EXPECT_EQ(cells.GetItem(-1), nullptr);
    EXPECT_EQ(cells.GetItem(1), nullptr);
}

TEST(KTCellsTest, FindsIntersectsAndRemovesWells)
{
    KTCells cells;
    KTCellBlockBase* rectBlock = nullptr;
    {
        // A rectangle block given two corner points covers the wells between them, so (1,3) is
        // found in it below.
        auto block = std::make_unique<KTCellBlockRect>();
        block->AddPoint({1, 1});
        block->AddPoint({1, 4});
        rectBlock = add(cells, std::move(block));
    }
    KTCellBlockBase* free = add(cells, column(2, 1, 4));
    EXPECT_EQ(cells.FindBlockAt({1, 3}), rectBlock);
    EXPECT_EQ(cells.FindBlockAt({2, 4}), free);
    EXPECT_EQ(cells.FindBlockAt({3, 1}), nullptr);
    // This block shares only the well (2,4) with the free column.
    EXPECT_TRUE(cells.AnyIntersects(*column(2, 4, 5)));
    EXPECT_FALSE(cells.AnyIntersects(*column(3, 1, 8)));

    // The rectangle cannot lose a well, and a well of another column is not
    // taken for one of its rows.
    EXPECT_TRUE(cells.RemovePointFromAny({2, 2}));
    // The well came from the free column, which keeps 3 of its 4 wells.
    EXPECT_EQ(free->PointCount(), 3);
    // No block holds (2,2) any more, so the second call reports false.
    EXPECT_FALSE(cells.RemovePointFromAny({2, 2}));
}

TEST(KTCellsTest, ReferringCollectionsNeverFreeAndForgetFreedBlocks)
{
    KTCells owner;
    // Building from another KTCells makes a referring list that owns none of its blocks.
    KTCells edition(owner);
    EXPECT_TRUE(owner.OwnsBlocks());
    EXPECT_FALSE(edition.OwnsBlocks());
    KTCellBlockBase* a = add(owner, column(1, 1, 4));
    KTCellBlockBase* b = add(owner, column(2, 1, 4));
    KTCellBlockBase* c = add(owner, column(3, 1, 4));
    edition.Add(c);
    edition.Add(a);
    edition.Add(b);
    EXPECT_EQ(c->Id, 2); // the owner's id stays
    ASSERT_EQ(edition.Count(), 3);

    edition.Clear(true); // empties without freeing
    EXPECT_EQ(owner.Count(), 3);
    edition.Add(a);
    edition.Add(b);
    EXPECT_TRUE(edition.Remove(a)); // drops the reference only
    EXPECT_EQ(owner.Count(), 3);

    EXPECT_TRUE(owner.Remove(b)); // freed: the edition forgets it at once
    EXPECT_EQ(edition.Count(), 0);
    edition.Add(c);
    // Clearing the owner frees c, which also takes it out of the referring list.
    owner.Clear(true);
    EXPECT_EQ(edition.Count(), 0);
}

TEST(KTCellsTest, ABlockDeletedDirectlyLeavesNoListHoldingIt)
{
    KTCells owner;
    KTCells edition(owner);
    KTCellBlockBase* block = add(owner, column(1, 1, 4));
    edition.Add(block);
    // The counts afterwards show that a deleted block is unlinked from the owning list and the
    // referring list alike.
    delete block;
    EXPECT_EQ(owner.Count(), 0);
    EXPECT_EQ(edition.Count(), 0);
}

TEST(KTCellsTest, CollectionsMayEndInAnyOrder)
{
    auto owner = std::make_unique<KTCells>();
    auto edition = std::make_unique<KTCells>(*owner);
    edition->Add(add(*owner, column(1, 1, 4)));
    // Destroying the owner empties the referring list and leaves it refusing any later Add.
    owner.reset();
    EXPECT_EQ(edition->Count(), 0);
    EXPECT_THROW(edition->Add(column(2, 1, 4).get()), EInternalError);
    edition.reset();

    KTCells first;
    {
        // The referring list ends first here, and its owner's block stays in place.
        KTCells second(first);
        second.Add(add(first, column(1, 1, 4)));
    }
    EXPECT_EQ(first.Count(), 1);
}

TEST(KTCellsTest, OwnershipMistakesAreRefusedWithoutHarm)
{
    KTCells owner;
    KTCells otherOwner;
    KTCells edition(owner);
    KTCellBlockBase* block = add(owner, column(1, 1, 4));
    // A block has one owner.
    EXPECT_THROW(otherOwner.Add(block), EInternalError);
    EXPECT_THROW(owner.Add(block), EInternalError);
    // A referring list takes only its owner's blocks, once, and owns none.
    auto stray = column(2, 1, 4);
    EXPECT_THROW(edition.Add(stray.get()), EInternalError);
    // A referring list refuses a handed-over block, since it would have to own it.
    EXPECT_THROW(edition.Add(column(3, 1, 4)), EInternalError);
    edition.Add(block);
    EXPECT_THROW(edition.Add(block), EInternalError);
    // A list in use cannot change its kind; a list cannot refer to a referring one.
    EXPECT_THROW(owner.ReferTo(otherOwner), EInternalError);
    KTCells third;
    EXPECT_THROW(third.ReferTo(edition), EInternalError);
    // Every refused call left all three lists as they were.
    EXPECT_EQ(owner.Count(), 1);
    EXPECT_EQ(otherOwner.Count(), 0);
    EXPECT_EQ(edition.Count(), 1);
}

} // namespace
