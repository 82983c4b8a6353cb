#pragma once

#include "KTCellBlockRect.h"

// A block made of a free list of wells in insertion order, each tied to a
// tube-kind tile (the blocks of default layouts, the format toolbar and
// files).
class KTCellBlockRectCombined : public KTCellBlockRect
{
public:
    KTCellBlockRectCombined();

    int PointCount() const override;
    bool LoadValues(const TGridCells& grid) override;
    // Appends the well; always True.
    bool AddPoint(const KTCellBlockElm& well) override;
    bool RemovePoint(const KTCellBlockElm& well) override;
    bool MovePoint(const KTCellBlockElm& from, const KTCellBlockElm& to) override;
    bool AddPointEx(const KTCellBlockElm& well, const TBaseSelectBlockPanel& panel) override;
    bool Contains(const KTCellBlockElm& well) const override;
    bool IsLabelCell(const KTCellBlockElm& well) const override;
    // Standard: the caption of the well's tile; subject: FixedID followed by it.
    QString GetCellText(const KTCellBlockElm& well) const override;
    bool Intersects(const KTCellBlockBase& other) const override;
    int IndexOfPoint(const KTCellBlockElm& well) const override;
    // Standard: the colour of the well's tile; subject: the block's colour.
    TColor GetDisplayColour(const KTCellBlockElm& well) override;
    int IndexOfPanelId(int id) const override;

private:
    // The tile of the block's well at the well's place; null when none.
    TBaseSelectBlockPanel* PanelAt(const KTCellBlockElm& well) const;
};
