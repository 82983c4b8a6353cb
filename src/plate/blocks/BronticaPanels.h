#pragma once

#include "TBRBlockPanelList.h"

#include <memory>

// The tile lists of the program, each made on first use and kept until the
// program ends (the standards list is rebuilt when the curve type changes).

// The standards list: 4 tiles (curve type 0) until TStdPanel::SetBlockList
// replaces it.
TBRBlockPanelList* GetStdPanelList();
// Used by TStdPanel::SetBlockList (curve type already checked).
void ReplaceStdPanelList(int curveType);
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
