/*
 * Implements the rectangle block drawn with the mouse: AddPoint fixes a start corner and then an
 * end corner, and the other queries walk the wells between them column by column. PointCount,
 * LoadValues and Intersects do nothing until both corners are set, while Contains needs only the
 * start. The corners live in Points and are read through Corner, which yields an unset well for a
 * shorter list, so the free-list subclass can reuse these methods.
 */
#include "KTCellBlockRect.h"

#include "BronticaError.h"
#include "TGridCells.h"

#include <algorithm>
#include <cmath>

// A rectangle always starts with two unset corners.
KTCellBlockRect::KTCellBlockRect() : KTCellBlockRect(2)
{
}

KTCellBlockRect::KTCellBlockRect(std::size_t corners) : Points(corners)
{
}

KTCellBlockElm KTCellBlockRect::Corner(int k) const
{
    // Reading through here rather than Points[k] keeps a short list from being indexed past its
    // end.
    return k < static_cast<int>(Points.size()) ? Points[k] : KTCellBlockElm();
}

int KTCellBlockRect::PointCount() const
{
    if (!HasStartAndEnd())
        return 0;
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    // Both ends are counted: start (2,1) and end (4,3) give 3 columns times 3 rows, 9 wells.
    return (end.Col - start.Col + 1) * (end.Row - start.Row + 1);
}

QRect KTCellBlockRect::GetBounds() const
{
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    // Ordering the corners by min and max puts the top-left point first, whatever order the
    // corners hold.
    return QRect(QPoint(std::min(start.Col, end.Col), std::min(start.Row, end.Row)),
                 QPoint(std::max(start.Col, end.Col), std::max(start.Row, end.Row)));
}

bool KTCellBlockRect::LoadValues(const TGridCells& grid)
{
    // The value count is set before the corner check, so a rectangle without both corners ends
    // with no values and reports True.
    SetValueCount(PointCount());
    bool allNumbers = true;
    if (!HasStartAndEnd())
        return allNumbers;
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    int k = 0;
    // Values are numbered column by column: start (2,1) and end (3,2) fill k 0 to 3 from (2,1),
    // (2,2), (3,1), (3,2).
    for (int col = start.Col; col <= end.Col; ++col) {
        for (int row = start.Row; row <= end.Row; ++row) {
            if (!SetValueFromText(k++, grid.Cell(col, row)))
                allNumbers = false;
        }
    }
    return allNumbers;
}

bool KTCellBlockRect::AddPoint(const KTCellBlockElm& well)
{
    // An unset well changes nothing and counts as accepted.
    if (well.Col == -1)
        return true;
    if (Points[0].IsUnset()) {
        Points[0].Col = well.Col;
        Points[0].Row = well.Row;
        return true;
    }
    const KTCellBlockElm& start = Points[0];
    // With start (3,2), the wells (5,2) and (3,4) become the end, while (5,1), (2,5) and (3,2)
    // itself are refused and the old end stays.
    const bool rightOfStart = well.Col > start.Col && well.Row >= start.Row;
    const bool belowStart = well.Col == start.Col && well.Row > start.Row;
    if (!rightOfStart && !belowStart)
        return false;
    Points[1].Col = well.Col;
    Points[1].Row = well.Row;
    return true;
}

bool KTCellBlockRect::RemovePoint(const KTCellBlockElm&)
{
    throw BronticaError(QStringLiteral("RemovePoint method not implemented for KTCellBlockRect."));
}

bool KTCellBlockRect::MovePoint(const KTCellBlockElm&, const KTCellBlockElm&)
{
    throw BronticaError(QStringLiteral("MovePoint method not implemented for KTCellBlockRect."));
}

bool KTCellBlockRect::Contains(const KTCellBlockElm& well) const
{
    if (!HasStart())
        return false;
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    return start.Col <= well.Col && well.Col <= end.Col && start.Row <= well.Row && well.Row <= end.Row;
}

bool KTCellBlockRect::IsLabelCell(const KTCellBlockElm& well) const
{
    // A rectangle without both corners has no label cell.
    if (PointCount() < 1)
        return false;
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    // The middle column, half to even: 2.5 gives 2, 3.5 gives 4.
    const int middle = static_cast<int>(std::nearbyint((start.Col + end.Col) / 2.0));
    // Only the start row is checked; it is the top row because AddPoint never puts the end above
    // the start.
    return well.Col == middle && well.Row == start.Row;
}

QString KTCellBlockRect::GetName() const
{
    return Name;
}

QString KTCellBlockRect::GetCellText(const KTCellBlockElm&) const
{
    return GetName();
}

bool KTCellBlockRect::Intersects(const KTCellBlockBase& other) const
{
    if (!HasStartAndEnd())
        return false;
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    // Each well of this rectangle is put to other.Contains, so the test works against any block
    // kind, and it stops at the first shared well.
    for (int col = start.Col; col <= end.Col; ++col) {
        for (int row = start.Row; row <= end.Row; ++row) {
            if (other.Contains(KTCellBlockElm(col, row)))
                return true;
        }
    }
    return false;
}

int KTCellBlockRect::IndexOfPoint(const KTCellBlockElm& well) const
{
    const KTCellBlockElm start = Corner(0);
    const KTCellBlockElm end = Corner(1);
    // For start (4,2) and end (4,6), the well (4,5) gives 3.
    if (!HasStartAndEnd() || start.Col != end.Col || !Contains(well))
        return -1;
    return well.Row - start.Row;
}
