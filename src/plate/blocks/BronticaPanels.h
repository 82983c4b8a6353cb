#pragma once

#include "TBRBlockPanelList.h"

#include <functional>
#include <memory>

// The tile lists of the program, each made on first use and kept until the
// program ends (the standards list is rebuilt when the curve type changes).

// The standards list: 4 tiles (curve type 0) until TStdPanel::SetBlockList
// replaces it.
TBRBlockPanelList* GetStdPanelList();
// Used by TStdPanel::SetBlockList (curve type already checked). Every
// watcher is told once the new list is in place.
void ReplaceStdPanelList(int curveType);
// Watches the standards list: replaced runs after each replacement, when
// the tiles of the old list are gone, so that a window showing the
// standard tiles lays out the new ones. Returns the key that ends the watch.
int WatchStdPanelList(std::function<void()> replaced);
void UnwatchStdPanelList(int key);
// How many watch the standards list now (a window that is gone watches no
// more).
int StdPanelListWatchCount();
// A standards list of its own for a curve type (0 or 1), apart from the
// program's list.
std::unique_ptr<TBRBlockPanelList> MakeStdPanelList(int curveType);

TBRBlockPanelList* GetTwoTubePanelList();
TBRBlockPanelList* GetThreeTubePanelList();
TBRBlockPanelList* GetFourTubePanelList();
// The list of a criteria type 0 to 7 or 9 to 14. Throws BronticaError
// "TBRBlockPanelList.GetListForCriteriaType: Invalid Criteria type." for 8,
// above 14 or below 0; the standards are reached through GetStdPanelList.
TBRBlockPanelList* GetListForCriteriaType(int criteriaType);

// The tile with Index id in the current list of a kind (8: the standards);
// null when there is none.
TBaseSelectBlockPanel* FindPanel(int listKind, int id);
