/*
 * Builds each fixed tile table once, on its first request, as a function-local static, and hands
 * out references that stay valid for the whole run. Two helpers number the entries from 1 in list
 * order: one gives every caption the same colour, the other names a run of greys "S1", "S2" and so
 * on. The sample tables sit in one hash keyed by criteria type. SampleDisplayTable looks a type up
 * there and raises an internal error for any key the hash lacks.
 */
#include "StdDisplayTables.h"

#include "BronticaError.h"

#include <QHash>
#include <QStringList>

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kDavaBlue = 0xA66E50;

// Position gives the index: captions {"N", "A"} give {1, "N", colour} and {2, "A", colour}.
QList<TStdDisplayRec> rows(const QStringList& captions, TColor colour)
{
    QList<TStdDisplayRec> table;
    for (int i = 0; i < captions.size(); ++i)
        table.append({i + 1, captions.at(i), colour});
    return table;
}

// Index and caption both follow position: the third grey becomes Index 3 with Caption "S3".
QList<TStdDisplayRec> standards(const QList<TColor>& greys)
{
    QList<TStdDisplayRec> table;
    for (int i = 0; i < greys.size(); ++i)
        table.append({i + 1, QStringLiteral("S") + QString::number(i + 1), greys.at(i)});
    return table;
}

const QHash<int, QList<TStdDisplayRec>>& sampleTables()
{
    // Key 8 is absent, so SampleDisplayTable(8) raises like any other missing key.
    static const QHash<int, QList<TStdDisplayRec>> tables = {
        {0, rows({QStringLiteral("N"), QStringLiteral("A")}, kBlue)},
        {1, rows({QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("M")}, kBlue)},
        {2, rows({QStringLiteral("N"), QStringLiteral("TB1"), QStringLiteral("TB2"), QStringLiteral("M")}, kDavaBlue)},
        {3, rows({QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("M")}, kBlue)},
        {4, rows({QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("DC"),
                  QStringLiteral("DM")}, kBlue)},
        {5, rows({QStringLiteral("N"), QStringLiteral("DC"), QStringLiteral("DM")}, kBlue)},
        {6, rows({QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("M"), QStringLiteral("DC")}, kBlue)},
        {7, rows({QStringLiteral("N"), QStringLiteral("DC"), QStringLiteral("M")}, kBlue)},
        {9, rows({QStringLiteral(" ")}, kBlue)},
        {10, rows({QStringLiteral(" 1/10")}, kBlue)},
        {11, rows({QStringLiteral(" 1/100")}, kBlue)},
        {12, rows({QStringLiteral(" 1/10"), QStringLiteral(" 1/100")}, kBlue)},
        {13, rows({QStringLiteral(" "), QStringLiteral(" 1/10")}, kBlue)},
        {14, rows({QStringLiteral(" "), QStringLiteral(" 1/10"), QStringLiteral(" 1/100")}, kBlue)},
    };
    return tables;
}

}

const QList<TStdDisplayRec>& StdDisplayTable4()
{
    // Four greys, dark to light; the eight-grey table below puts one shade between each pair and
    // adds a lighter one at the end.
    static const QList<TStdDisplayRec> table = standards({0x8C8C8C, 0xAAAAAA, 0xC8C8C8, 0xE6E6E6});
    return table;
}

const QList<TStdDisplayRec>& StdDisplayTable8()
{
    static const QList<TStdDisplayRec> table =
        standards({0x8C8C8C, 0x9B9B9B, 0xAAAAAA, 0xB9B9B9, 0xC8C8C8, 0xD7D7D7, 0xE6E6E6, 0xF5F5F5});
    return table;
}

const QList<TStdDisplayRec>& SampleDisplayTable(int criteriaType)
{
    // One lookup serves both the check and the result; the iterator stays valid because the static
    // hash never changes.
    const auto found = sampleTables().constFind(criteriaType);
    if (found == sampleTables().constEnd())
        throw EInternalError(QStringLiteral("SampleDisplayTable(): Invalid criteria type ")
                             + QString::number(criteriaType));
    return found.value();
}
