/*
 * Supplies the tile display tables: fixed rows of 1-based index, caption and colour for the
 * standards of a curve type and for the tube kinds of a criteria type. Each table is a
 * function-local static built on first call, so the references handed out stay valid for the
 * program's life. An unknown type yields one shared empty list.
 */
#include "PanelDisplayTables.h"

#include <QHash>

namespace {
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kDavaBlue = 0xA66E50;

// Numbers the captions from 1 in list order and gives every row the same colour; {"N", "A"} gives
// rows 1 "N" and 2 "A".
QList<TPanelDisplayRow> rows(const QStringList& captions, TColor colour)
{
    QList<TPanelDisplayRow> table;
    for (int i = 0; i < captions.size(); ++i)
        table.append({i + 1, captions.at(i), colour});
    return table;
}

// Lets unknown types get a reference that outlives the call instead of a temporary.
const QList<TPanelDisplayRow>& empty()
{
    static const QList<TPanelDisplayRow> none;
    return none;
}
}

const QList<TPanelDisplayRow>& StandardTileTable(int curveType)
{
    static const QList<TPanelDisplayRow> four = {
        {1, QStringLiteral("S1"), 0x8C8C8C},
        {2, QStringLiteral("S2"), 0xAAAAAA},
        {3, QStringLiteral("S3"), 0xC8C8C8},
        {4, QStringLiteral("S4"), 0xE6E6E6},
    };
    static const QList<TPanelDisplayRow> eight = {
        {1, QStringLiteral("S1"), 0x8C8C8C}, {2, QStringLiteral("S2"), 0x9B9B9B},
        {3, QStringLiteral("S3"), 0xAAAAAA}, {4, QStringLiteral("S4"), 0xB9B9B9},
        {5, QStringLiteral("S5"), 0xC8C8C8}, {6, QStringLiteral("S6"), 0xD7D7D7},
        {7, QStringLiteral("S7"), 0xE6E6E6}, {8, QStringLiteral("S8"), 0xF5F5F5},
    };
    if (curveType == 0)
        return four;
    if (curveType == 1)
        return eight;
    return empty();
}

const QList<TPanelDisplayRow>& SampleTileTable(int criteriaType)
{
    const QString n = QStringLiteral("N");
    const QString c = QStringLiteral("C");
    const QString m = QStringLiteral("M");
    const QString dc = QStringLiteral("DC");
    const QString dm = QStringLiteral("DM");
    const QString undiluted = QStringLiteral(" ");
    const QString tenth = QStringLiteral(" 1/10");
    const QString hundredth = QStringLiteral(" 1/100");
    // Built once from the first call's local strings; criteria type 8 has no entry, so it falls to
    // the empty table like any other missing key.
    static const QHash<int, QList<TPanelDisplayRow>> tables = {
        {0, rows({n, QStringLiteral("A")}, kBlue)},
        {1, rows({n, QStringLiteral("A"), m}, kBlue)},
        {2, rows({n, QStringLiteral("TB1"), QStringLiteral("TB2"), m}, kDavaBlue)},
        {3, rows({n, c, m}, kBlue)},
        {4, rows({n, c, m, dc, dm}, kBlue)},
        {5, rows({n, dc, dm}, kBlue)},
        {6, rows({n, c, m, dc}, kBlue)},
        {7, rows({n, dc, m}, kBlue)},
        {9, rows({undiluted}, kBlue)},
        {10, rows({tenth}, kBlue)},
        {11, rows({hundredth}, kBlue)},
        {12, rows({tenth, hundredth}, kBlue)},
        {13, rows({undiluted, tenth}, kBlue)},
        {14, rows({undiluted, tenth, hundredth}, kBlue)},
    };
    const auto it = tables.constFind(criteriaType);
    return it == tables.constEnd() ? empty() : *it;
}
