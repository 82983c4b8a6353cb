/*
 * Implements a block whose wells are kept one by one in Points, in the order they were added, each
 * carrying the tile it stands for. IndexOfPoint is the single lookup that Contains, RemovePoint,
 * MovePoint and PanelAt rely on. A well's text and colour come from its tile through PanelAt.
 */
#include "KTCellBlockRectCombined.h"

#include "TBaseSelectBlockPanel.h"
#include "TGridCells.h"

// Passing 0 leaves Points empty, so the base class's two corners are never used.
KTCellBlockRectCombined::KTCellBlockRectCombined() : KTCellBlockRect(0)
{
    // Room for a subject's tubes or a standard's replicates without regrowing.
    Points.reserve(4);
}

int KTCellBlockRectCombined::PointCount() const
{
    return static_cast<int>(Points.size());
}

bool KTCellBlockRectCombined::LoadValues(const TGridCells& grid)
{
    SetValueCount(PointCount());
    bool allNumbers = true;
    for (int k = 0; k < PointCount(); ++k) {
        // Value k belongs to the k-th added well, so values follow insertion order rather than
        // plate order.
        if (!SetValueFromText(k, grid.Cell(Points[k].Col, Points[k].Row)))
            allNumbers = false;
    }
    return allNumbers;
}

bool KTCellBlockRectCombined::AddPoint(const KTCellBlockElm& well)
{
    // Only the place is copied. A duplicate well is appended again, and IndexOfPoint then finds
    // only the first copy.
    Points.emplace_back(well.Col, well.Row);
    return true;
}

bool KTCellBlockRectCombined::RemovePoint(const KTCellBlockElm& well)
{
    const int i = IndexOfPoint(well);
    if (i < 0)
        return false;
    // Later wells shift down one place, so their indices, and those of their values, change.
    Points.erase(Points.begin() + i);
    return true;
}

bool KTCellBlockRectCombined::MovePoint(const KTCellBlockElm& from, const KTCellBlockElm& to)
{
    const int i = IndexOfPoint(from);
    if (i < 0)
        return false;
    Points[i].Col = to.Col;
    Points[i].Row = to.Row;
    return true;
}

bool KTCellBlockRectCombined::AddPointEx(const KTCellBlockElm& well, const TBaseSelectBlockPanel& panel)
{
    AddPoint(well);
    // The tile is tied to the well that AddPoint has just appended.
    Points.back().SetPanel(panel);
    return true;
}

bool KTCellBlockRectCombined::Contains(const KTCellBlockElm& well) const
{
    return IndexOfPoint(well) >= 0;
}

bool KTCellBlockRectCombined::IsLabelCell(const KTCellBlockElm& well) const
{
    // Every well of the block is a label cell.
    return PointCount() > 0 && Contains(well);
}

QString KTCellBlockRectCombined::GetCellText(const KTCellBlockElm& well) const
{
    const TBaseSelectBlockPanel* panel = PanelAt(well);
    const QString caption = panel ? panel->Caption() : QString();
    if (IsStandard)
        return caption;
    // A subject with FixedID 3 and a tile captioned "N" shows "3N"; without a tile only the number
    // remains.
    return QString::number(FixedID) + caption;
}

bool KTCellBlockRectCombined::Intersects(const KTCellBlockBase& other) const
{
    for (const KTCellBlockElm& point : Points) {
        if (other.Contains(point))
            return true;
    }
    return false;
}

int KTCellBlockRectCombined::IndexOfPoint(const KTCellBlockElm& well) const
{
    for (int i = 0; i < PointCount(); ++i) {
        if (Points[i].SameWell(well))
            return i;
    }
    return -1;
}

TColor KTCellBlockRectCombined::GetDisplayColour(const KTCellBlockElm& well)
{
    if (IsStandard) {
        if (const TBaseSelectBlockPanel* panel = PanelAt(well))
            return panel->Colour();
    }
    return GetColour();
}

int KTCellBlockRectCombined::IndexOfPanelId(int id) const
{
    for (int i = 0; i < PointCount(); ++i) {
        // Wells never tied to a tile are skipped, so their PanelId of 0 never matches.
        if (Points[i].PanelList != KTCellBlockElm::kNoList && Points[i].PanelId == id)
            return i;
    }
    return -1;
}

TBaseSelectBlockPanel* KTCellBlockRectCombined::PanelAt(const KTCellBlockElm& well) const
{
    const int i = IndexOfPoint(well);
    return i < 0 ? nullptr : Points[i].Panel();
}
