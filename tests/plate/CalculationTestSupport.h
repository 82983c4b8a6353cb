#pragma once

// Plates for the calculation tests: an OD matrix written as a reader's text,
// the default layout laid on a data object and the wells read from the grid.

#include "PlateTestSupport.h"

#include "KTCellBlockRect.h"
#include "TBRBlockPanelList.h"
#include "TBronticaData.h"
#include "TBronticaOrrinPlusData.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TStdPanel.h"
#include "TTextGrid.h"

#include <QList>
#include <QPointF>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace PlateTest {

// A plate of OD texts, 8 rows by 12 columns (1-based in the setters).
class PlateTexts
{
public:
    PlateTexts()
    {
        for (auto& row : m_texts)
            row.fill(QStringLiteral("0.100"));
    }

    void Set(int col, int row, const QString& text) { m_texts[row - 1][col - 1] = text; }
    void Set(int col, int row, double od) { Set(col, row, QString::number(od, 'f', 3)); }

    // The standards of the default layout (columns 6 and 7 from row 1 down),
    // both replicates alike unless a second list is given.
    void SetStandards(const QList<double>& first, const QList<double>& second = {})
    {
        for (int i = 0; i < first.size(); ++i) {
            Set(6, i + 1, first[i]);
            Set(7, i + 1, second.isEmpty() ? first[i] : second[i]);
        }
    }
    // The same standards in each of the columns, from row 1 down.
    void SetStandardColumns(const QList<int>& columns, const QList<double>& ods)
    {
        for (const int col : columns) {
            for (int i = 0; i < ods.size(); ++i)
                Set(col, i + 1, ods[i]);
        }
    }

    // The four wells (Nil, TB1, TB2, Mitogen) of subject n (from 1) of the
    // default layout with four standards.
    void SetSubject(int n, const QStringList& wells)
    {
        const auto [col, firstRow] = SubjectPosition(n);
        for (int k = 0; k < wells.size(); ++k)
            Set(col, firstRow + k, wells[k]);
    }
    void SetSubject(int n, const QList<double>& ods)
    {
        QStringList wells;
        for (double od : ods)
            wells.append(QString::number(od, 'f', 3));
        SetSubject(n, wells);
    }

    // Column and first row of subject n: column by column, top half first,
    // the top halves of columns 6 and 7 left for the standards.
    static std::pair<int, int> SubjectPosition(int n)
    {
        int count = 0;
        for (int col = 1; col <= 12; ++col) {
            for (int half = 0; half < 2; ++half) {
                if ((col == 6 || col == 7) && half == 0)
                    continue;
                if (++count == n)
                    return {col, 4 * half + 1};
            }
        }
        return {0, 0};
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (const auto& row : m_texts)
            lines.append(QStringList(row.begin(), row.end()).join(QLatin1Char('\t')));
        return lines;
    }

private:
    std::array<std::array<QString, 12>, 8> m_texts;
};

// Standards whose OD equals their concentration (the 0 IU/mL standard at
// 0.050): the curve has slope 1 and intercept 0, so a subject's
// concentration is its OD.
inline PlateTexts IdentityPlate()
{
    PlateTexts plate;
    plate.SetStandards({4.0, 1.0, 0.25, 0.05});
    return plate;
}

// Parses the plate into the data object, lays the default layout, and reads
// every block's wells from the plate grid.
inline void LoadWithDefaultLayout(TBronticaData& data, const PlateTexts& plate)
{
    ASSERT_TRUE(data.ParseRawLines(plate.Lines()));
    QStringList columns;
    QStringList rows;
    data.LayOutBlocks(false, QString(), columns, rows);
    TTextGrid grid;
    data.CopyRawDataToGrid(grid);
    data.LoadAllBlockValues(grid);
}

// The result texts 0 to count - 1 of a subject block.
inline QStringList ResultTexts(const KTCellBlockBase& block, int count = 8)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(block.GetPointText(i));
    return texts;
}

// Checks subject n (from 1) of a default layout: fixed id n, name "ID n",
// the criteria type, not a standard, and its wells, one per tile, the first at
// first and each next one columnStep columns and rowStep rows on.
inline void ExpectLayoutSubject(const KTCellBlockBase& subject, int n, int criteriaType, int wells,
                                const TBRBlockPanelList& tiles, const KTCellBlockElm& first, int columnStep,
                                int rowStep)
{
    SCOPED_TRACE(n);
    EXPECT_EQ(subject.FixedID, n);
    EXPECT_EQ(subject.Name, QStringLiteral("ID ") + QString::number(n));
    EXPECT_EQ(subject.CriteriaType, criteriaType);
    EXPECT_FALSE(subject.IsStandard);
    ASSERT_EQ(subject.PointCount(), wells);
    for (int k = 0; k < wells; ++k) {
        const KTCellBlockElm& well = subject.GetPoints()[k];
        EXPECT_EQ(well.Col, first.Col + k * columnStep);
        EXPECT_EQ(well.Row, first.Row + k * rowStep);
        EXPECT_EQ(well.Panel(), tiles.GetPanel(k));
    }
}

// Checks standard block s (from 0) of a default layout: a standard named
// "Std " s + 1 of four wells down the column from row 1.
inline void ExpectLayoutStandard(const KTCellBlockBase& standard, int s, int column)
{
    SCOPED_TRACE(s);
    EXPECT_TRUE(standard.IsStandard);
    EXPECT_EQ(standard.Name, QStringLiteral("Std ") + QString::number(s + 1));
    ASSERT_EQ(standard.PointCount(), 4);
    EXPECT_EQ(standard.GetPoints()[0].Col, column);
    EXPECT_EQ(standard.GetPoints()[0].Row, 1);
    EXPECT_EQ(standard.GetPoints()[3].Row, 4);
}

// A chart series that records its points.
class RecordingSeries : public TPointSeries
{
public:
    void Clear() override { Points.clear(); }
    void AddXY(double x, double y, const QString&, TColor) override { Points.append(QPointF(x, y)); }
    QList<QPointF> Points;
};

// Fits the data object's curve (expecting it to pass) and returns the
// result texts of its first subject.
inline QStringList FitAndReadFirst(TBronticaData& data, int count)
{
    RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
    EXPECT_TRUE(data.FitStandardCurve(series, regression, table));
    const KTCellBlockBase* first = data.Samples().GetItem(0);
    return first ? ResultTexts(*first, count) : QStringList();
}

// An edition for every test; the standard tiles go back to four.
template <class Edition>
class EditionFixture : public PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        data = TBronticaData::Create<Edition>();
    }
    void TearDown() override
    {
        TStdPanel::SetBlockList(0);
        PlateFixture::TearDown();
    }

    // The edition's default layout on a grid of the given extents; its
    // column captions in Captions.
    TBlockLayout DefaultLayout(int colCount = 13, int rowCount = 9)
    {
        data->SetColCount(colCount);
        data->SetRowCount(rowCount);
        TBlockLayout laid;
        Captions.clear();
        data->BuildDefaultLayout(laid, Captions);
        return laid;
    }

    // Validates a rectangle block from start to end (flags set True first)
    // and checks the answer, the flags and the message shown.
    void ExpectBlockRule(const KTCellBlockElm& start, const KTCellBlockElm& end, bool subject, bool standard,
                         const QString& message)
    {
        KTCellBlockRect block;
        block.AddPoint(start);
        block.AddPoint(end);
        bool subjectAllowed = true;
        bool standardAllowed = true;
        EXPECT_EQ(data->ValidateBlockSelection(block, subjectAllowed, standardAllowed), message.isEmpty());
        EXPECT_EQ(subjectAllowed, subject);
        EXPECT_EQ(standardAllowed, standard);
        EXPECT_EQ(Messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    std::unique_ptr<Edition> data;
    QStringList Captions;
};

// A drawn block: its corners, the flags it gets and the message it shows
// (empty: accepted).
struct ShapeCase
{
    const char* name;
    KTCellBlockElm start;
    KTCellBlockElm end;
    bool subject;
    bool standard;
    QString message;
};
inline void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// A subject's well texts and the result texts they give.
struct TubeCase
{
    const char* name;
    QStringList wells;
    QStringList results;
};
inline void PrintTo(const TubeCase& c, std::ostream* os) { *os << c.name; }

// The name of a parameterised case.
template <class Info>
std::string CaseName(const Info& info)
{
    return std::string(info.param.name);
}

using FourTubeFixture = EditionFixture<TBronticaOrrinPlusData>;

} // namespace PlateTest
