/*
 * Keeps blocks in order for an owning collection and for the collections that refer to it, and
 * keeps the two sides in step. The owner records its referrers and each referrer records its
 * source. Every path that frees or loses an owned block goes through DropEverywhere, so each
 * referrer drops the block too. Removals are counted so that new blocks get ids that earlier ones
 * have not used, until Clear resets the count. A referring collection must be set up with ReferTo
 * before it holds anything.
 */
#include "KTCells.h"

#include "BronticaError.h"

#include <algorithm>

KTCells::KTCells(KTCells& owner)
{
    // ReferTo throws when owner does not own its blocks, so such a collection is never built.
    ReferTo(owner);
}

KTCells::~KTCells()
{
    if (m_referring) {
        // A referrer only leaves its source's list; the blocks belong to the source and are not
        // touched.
        Detach();
        return;
    }
    Clear(true);
    // Clear has already emptied the referrers' lists, so clearing their source leaves them with no
    // dangling pointer.
    for (KTCells* referrer : m_referrers)
        referrer->m_source = nullptr;
}

void KTCells::ReferTo(KTCells& owner)
{
    if (&owner == this || !owner.OwnsBlocks())
        throw EInternalError(QStringLiteral("KTCells.ReferTo(): The source collection does not own its blocks."));
    if (!m_items.empty() || !m_referrers.empty())
        throw EInternalError(QStringLiteral("KTCells.ReferTo(): The collection is in use."));
    // A collection that referred to another source before leaves that source first.
    Detach();
    m_referring = true;
    m_source = &owner;
    owner.m_referrers.push_back(this);
}

void KTCells::Add(std::unique_ptr<KTCellBlockBase> block)
{
    if (!block)
        throw EInternalError(QStringLiteral("KTCells.Add(): No block."));
    if (m_referring)
        throw EInternalError(QStringLiteral("KTCells.Add(): A referring collection cannot own a block."));
    // The raw overload runs every check first, and ownership is released only after it succeeds,
    // so a throw still frees the block through the unique_ptr.
    Add(block.get());
    block.release();
}

void KTCells::Add(KTCellBlockBase* block)
{
    if (!block)
        throw EInternalError(QStringLiteral("KTCells.Add(): No block."));
    if (m_referring) {
        if (!m_source || block->m_owner != m_source)
            throw EInternalError(QStringLiteral("KTCells.Add(): The block is not held by the source collection."));
        if (Holds(block))
            throw EInternalError(QStringLiteral("KTCells.Add(): The block is already in the collection."));
        m_items.push_back(block);
        return;
    }
    if (block->m_owner)
        throw EInternalError(QStringLiteral("KTCells.Add(): The block already belongs to a collection."));
    block->m_owner = this;
    // Count is taken before the push: with 3 blocks held and 2 removed, the new block gets Id 5.
    block->Id = Count() + m_removedCount;
    m_items.push_back(block);
}

bool KTCells::Remove(KTCellBlockBase* block)
{
    const auto it = std::find(m_items.begin(), m_items.end(), block);
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    // A referring collection counts its removals too, though it never frees.
    ++m_removedCount;
    if (!m_referring)
        FreeOwned(block);
    return true;
}

void KTCells::Clear(bool freeBlocks)
{
    std::vector<KTCellBlockBase*> items;
    items.swap(m_items);
    // With the count reset, ids start again from 0.
    m_removedCount = 0;
    if (!m_referring) {
        for (KTCellBlockBase* block : items) {
            DropEverywhere(block);
            // Each owned block is dropped from every referrer and loses its owner before any
            // deletion.
            block->m_owner = nullptr;
            if (freeBlocks)
                delete block;
        }
    }
    // The emptied list keeps its room for the next layout of the plate.
    items.clear();
    // The storage is handed back only if nothing was added while the blocks were being freed.
    if (m_items.empty())
        m_items.swap(items);
}

KTCellBlockBase* KTCells::GetItem(int i) const
{
    if (i < 0 || i >= Count())
        return nullptr;
    return m_items[i];
}

bool KTCells::Holds(const KTCellBlockBase* block) const
{
    return std::find(m_items.begin(), m_items.end(), block) != m_items.end();
}

KTCellBlockBase* KTCells::FindBlockAt(const KTCellBlockElm& well) const
{
    for (KTCellBlockBase* block : m_items) {
        if (block->Contains(well))
            return block;
    }
    return nullptr;
}

bool KTCells::AnyIntersects(const KTCellBlockBase& block) const
{
    for (const KTCellBlockBase* item : m_items) {
        if (item->Intersects(block))
            return true;
    }
    return false;
}

bool KTCells::RemovePointFromAny(const KTCellBlockElm& well)
{
    for (KTCellBlockBase* block : m_items) {
        // Only a block that reports an index for the well is asked to remove it.
        if (block->IndexOfPoint(well) >= 0 && block->RemovePoint(well))
            return true;
    }
    return false;
}

void KTCells::Forget(KTCellBlockBase* block)
{
    const auto it = std::find(m_items.begin(), m_items.end(), block);
    if (it != m_items.end())
        m_items.erase(it);
    // The block is dropped from the referrers even when it was not in this list.
    DropEverywhere(block);
    block->m_owner = nullptr;
}

void KTCells::DropEverywhere(KTCellBlockBase* block)
{
    for (KTCells* referrer : m_referrers)
        referrer->DropReference(block);
}

bool KTCells::DropReference(KTCellBlockBase* block)
{
    const auto it = std::find(m_items.begin(), m_items.end(), block);
    if (it == m_items.end())
        return false;
    m_items.erase(it);
    return true;
}

void KTCells::Detach()
{
    if (m_source) {
        auto& referrers = m_source->m_referrers;
        // Erase-remove takes out every entry for this collection.
        referrers.erase(std::remove(referrers.begin(), referrers.end(), this), referrers.end());
    }
    m_source = nullptr;
}

void KTCells::FreeOwned(KTCellBlockBase* block)
{
    DropEverywhere(block);
    // The owner is cleared before the delete, so the block is not held by this collection while it
    // is deleted.
    block->m_owner = nullptr;
    delete block;
}
