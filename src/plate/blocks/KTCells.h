#pragma once

#include "KTCellBlockBase.h"

#include <memory>
#include <vector>

// The ordered list of blocks of one kind (standards or subjects).
//
// A collection either owns its blocks or only refers to blocks that another,
// owning collection holds (the combined data set owns every block of the
// plate; each edition's lists refer to them). A block has at most one owner
// and is freed only by it; when an owned block is freed (or deleted
// directly), every collection that refers to it forgets it at once, so no list
// ever holds a freed block.
class KTCells
{
public:
    // An owning collection.
    KTCells() = default;
    // A collection that refers to the blocks of owner.
    explicit KTCells(KTCells& owner);
    virtual ~KTCells();
    KTCells(const KTCells&) = delete;
    KTCells& operator=(const KTCells&) = delete;

    bool OwnsBlocks() const { return !m_referring; }
    // Turns an empty collection into one that refers to the blocks of owner
    // (which must own its blocks). Throws EInternalError when this collection
    // holds blocks or owner does not own.
    void ReferTo(KTCells& owner);

    // Appends a block and sets its Id to its index plus RemovedCount. An
    // owning collection takes ownership (the block must have no owner yet); a
    // referring one only refers to it and keeps the block's Id as its owner
    // set it (the block must belong to the owner). Throws EInternalError
    // otherwise, leaving the block untouched.
    void Add(std::unique_ptr<KTCellBlockBase> block);
    void Add(KTCellBlockBase* block);

    // Takes the block out (freeing it when owned), closes the gap and counts
    // the removal; False when the block is not in the collection.
    bool Remove(KTCellBlockBase* block);
    // Empties the collection and sets RemovedCount to 0; owned blocks are
    // freed when freeBlocks is set (a referring collection never frees).
    void Clear(bool freeBlocks);

    // The block at i; null outside 0..Count-1.
    KTCellBlockBase* GetItem(int i) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    int RemovedCount() const { return m_removedCount; }
    bool Holds(const KTCellBlockBase* block) const;

    // The first block that contains the well; null when none.
    KTCellBlockBase* FindBlockAt(const KTCellBlockElm& well) const;
    // True when some block of the collection intersects block.
    bool AnyIntersects(const KTCellBlockBase& block) const;
    // Removes the well from the first block that holds it (in collection
    // order); True when one did.
    virtual bool RemovePointFromAny(const KTCellBlockElm& well);

    std::vector<KTCellBlockBase*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<KTCellBlockBase*>::const_iterator end() const { return m_items.end(); }

private:
    friend class KTCellBlockBase;

    // Called by a block that is being deleted while this collection owns it.
    void Forget(KTCellBlockBase* block);
    // Drops the block from this collection and every referring one.
    void DropEverywhere(KTCellBlockBase* block);
    bool DropReference(KTCellBlockBase* block);
    void Detach();
    void FreeOwned(KTCellBlockBase* block);

    std::vector<KTCellBlockBase*> m_items;
    int m_removedCount = 0;
    // Referring collection: the owning one (null once that one is gone).
    KTCells* m_source = nullptr;
    bool m_referring = false;
    // Owning collection: the collections that refer to its blocks.
    std::vector<KTCells*> m_referrers;
};
