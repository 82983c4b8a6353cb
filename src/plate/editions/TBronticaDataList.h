#pragma once

#include "TBronticaData.h"

#include <memory>
#include <vector>

// A list of data objects that owns them (the editions of the combined data
// set), in the order they were added.
class TBronticaDataList
{
public:
    void Add(std::unique_ptr<TBronticaData> data) { m_items.push_back(std::move(data)); }
    int Count() const { return static_cast<int>(m_items.size()); }
    // Item i; null outside 0..Count-1.
    TBronticaData* GetItem(int i) const
    {
        return i >= 0 && i < Count() ? m_items[static_cast<std::size_t>(i)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<TBronticaData>> m_items;
};
