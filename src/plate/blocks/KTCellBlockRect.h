#pragma once

#include "KTCellBlockBase.h"

// A block drawn with the mouse: the rectangle from a start corner to an end
// corner, its wells read column by column. While the end corner is unset the
// block has no wells.
class KTCellBlockRect : public KTCellBlockBase
{
public:
    KTCellBlockRect();

    int PointCount() const override;
    QRect GetBounds() const override;
    bool LoadValues(const TGridCells& grid) override;
    // The first set well becomes the start corner; later wells become the end
    // corner when they lie right of the start (same row or below) or below it
    // in its column.
    bool AddPoint(const KTCellBlockElm& well) override;
    // Not possible on a rectangle: throws BronticaError.
    bool RemovePoint(const KTCellBlockElm& well) override;
    const std::vector<KTCellBlockElm>& GetPoints() const override { return Points; }
    // Not possible on a rectangle: throws BronticaError.
    bool MovePoint(const KTCellBlockElm& from, const KTCellBlockElm& to) override;
    bool Contains(const KTCellBlockElm& well) const override;
    // The top well of the middle column (a tie between two columns goes to
    // the even one).
    bool IsLabelCell(const KTCellBlockElm& well) const override;
    QString GetName() const override;
    QString GetCellText(const KTCellBlockElm& well) const override;
    bool Intersects(const KTCellBlockBase& other) const override;
    // The row offset of a well inside a one-column rectangle; -1 for a well
    // outside the block or a wider rectangle.
    int IndexOfPoint(const KTCellBlockElm& well) const override;

protected:
    // Starts with `corners` unset points (the two corners of a rectangle, or
    // none for a block that lists its wells).
    explicit KTCellBlockRect(std::size_t corners);
    // Corner k (0 start, 1 end); an unset well when the list is shorter.
    KTCellBlockElm Corner(int k) const;

    // The start and end corners; a list of any length in the free-list kind.
    std::vector<KTCellBlockElm> Points;
};
