/*
 * Owns the program's tile lists in function-local statics: one standards list, replaced whenever
 * the curve type changes, and one lazily built list per criteria type. Watchers register callbacks
 * under a key and are all called after each replacement of the standards list. FindPanel routes a
 * list kind to the matching list, the standards kind going to the standards list.
 */
#include "BronticaPanels.h"

#include "BronticaError.h"
#include "KTCellBlockElm.h"
#include "StdDisplayTables.h"
#include "TBaseSamplePanel.h"
#include "TStdPanel.h"

#include <array>
#include <map>

namespace {
// Highest criteria type; the per-type array has one slot more so index 14 fits.
constexpr int kMaxCriteriaType = 14;

std::unique_ptr<TBRBlockPanelList>& stdList()
{
    static std::unique_ptr<TBRBlockPanelList> list;
    return list;
}

std::map<int, std::function<void()>>& stdListWatchers()
{
    static std::map<int, std::function<void()>> watchers;
    return watchers;
}

std::unique_ptr<TBRBlockPanelList> buildSampleList(int criteriaType)
{
    auto list = std::make_unique<TBRBlockPanelList>(criteriaType);
    for (const TStdDisplayRec& row : SampleDisplayTable(criteriaType))
        list->Add(TBaseSelectBlockPanel::Create<TBaseSamplePanel>(row.Index, criteriaType));
    return list;
}

// Rejects the standards list kind and anything outside 0 to kMaxCriteriaType, so no sample list is
// ever built for them.
bool hasSampleList(int criteriaType)
{
    return criteriaType >= 0 && criteriaType <= kMaxCriteriaType && criteriaType != KTCellBlockElm::kStandardList;
}
}

std::unique_ptr<TBRBlockPanelList> MakeStdPanelList(int curveType)
{
    auto list = std::make_unique<TBRBlockPanelList>(KTCellBlockElm::kStandardList, curveType);
    const int count = static_cast<int>(TStdPanel::TableForCurveType(curveType).size());
    for (int index = 1; index <= count; ++index)
        list->Add(TBaseSelectBlockPanel::Create<TStdPanel>(index, curveType));
    return list;
}

TBRBlockPanelList* GetStdPanelList()
{
    // Without an earlier replacement, the first call builds a curve type 0 list.
    if (!stdList())
        stdList() = MakeStdPanelList(0);
    return stdList().get();
}

void ReplaceStdPanelList(int curveType)
{
    // Assigning destroys the old list and its tiles before any watcher runs, so watchers only see
    // the new tiles.
    stdList() = MakeStdPanelList(curveType);
    // A copy: a watcher may end its watch while it is told.
    const auto watchers = stdListWatchers();
    for (const auto& watcher : watchers)
        watcher.second();
}

int WatchStdPanelList(std::function<void()> replaced)
{
    // Keys start at 1 and are never reused, so an ended watch's key cannot remove a newer watch.
    static int lastKey = 0;
    stdListWatchers().emplace(++lastKey, std::move(replaced));
    return lastKey;
}

void UnwatchStdPanelList(int key)
{
    stdListWatchers().erase(key);
}

int StdPanelListWatchCount()
{
    return static_cast<int>(stdListWatchers().size());
}

TBRBlockPanelList* GetTwoTubePanelList()
{
    return GetListForCriteriaType(0);
}

TBRBlockPanelList* GetThreeTubePanelList()
{
    return GetListForCriteriaType(1);
}

TBRBlockPanelList* GetFourTubePanelList()
{
    return GetListForCriteriaType(2);
}

TBRBlockPanelList* GetListForCriteriaType(int criteriaType)
{
    static std::array<std::unique_ptr<TBRBlockPanelList>, kMaxCriteriaType + 1> lists;
    if (!hasSampleList(criteriaType))
        throw BronticaError(QStringLiteral("TBRBlockPanelList.GetListForCriteriaType: Invalid Criteria type."));
    auto& list = lists[criteriaType];
    // Built on the first request for a type and kept; later calls return the same pointer.
    if (!list)
        list = buildSampleList(criteriaType);
    return list.get();
}

TBaseSelectBlockPanel* FindPanel(int listKind, int id)
{
    if (listKind == KTCellBlockElm::kStandardList)
        return GetStdPanelList()->FindBlockByID(id);
    if (!hasSampleList(listKind))
        return nullptr;
    return GetListForCriteriaType(listKind)->FindBlockByID(id);
}
