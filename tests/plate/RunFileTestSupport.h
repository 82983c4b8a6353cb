#pragma once

// Plates and helpers shared by the run file tests.

#include "BronticaPanels.h"
#include "KTCellBlockRectCombined.h"
#include "PlateTestSupport.h"
#include "TStdPanel.h"
#include "TTextGrid.h"
#include "TWideLineList.h"

#include <QFile>
#include <QTemporaryDir>

namespace RunFileTest {

// The test edition, its standard tiles following its curve type as the
// editions' do.
class FileTestData : public PlateTest::TestPlateData
{
public:
    void SetEightStandards(bool eight) override
    {
        TestPlateData::SetEightStandards(eight);
        TStdPanel::SetBlockList(eight ? 1 : 0);
    }
};

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString Fixture(const char* name)
{
    return QStringLiteral(BRONTICA_TEST_DATA_DIR "/plate/data/") + QLatin1String(name);
}

inline void WriteLines(const QString& path, const QStringList& lines)
{
    TWideLineList list;
    list.Unicode = true;
    list.Lines = lines;
    list.SaveToFile(path);
}

// Reads the block's values from the data set's raw data, as the window does.
inline void LoadValuesFromRawData(TBronticaData& data)
{
    TTextGrid grid;
    data.CopyRawDataToGrid(grid);
    data.LoadAllBlockValues(grid);
}

// A subject block of the given criteria type; wells (col, row) take the
// tiles 1, 2, ... in order.
inline KTCellBlockBase* AddSubject(TBronticaData& data, const QString& name, int criteriaType, int fixedId,
                                   const std::vector<std::pair<int, int>>& wells)
{
    auto block = std::make_unique<KTCellBlockRectCombined>();
    block->CriteriaType = static_cast<std::uint8_t>(criteriaType);
    block->SetName(name, false);
    block->SetFixedID(fixedId);
    const TBRBlockPanelList* tiles = GetListForCriteriaType(criteriaType);
    for (std::size_t i = 0; i < wells.size(); ++i)
        block->AddPointEx({wells[i].first, wells[i].second}, *tiles->GetPanel(static_cast<int>(i)));
    KTCellBlockBase* raw = block.get();
    data.Samples().Add(std::move(block));
    return raw;
}

// A standard block down one column from row 1, one well per standard tile.
inline KTCellBlockBase* AddStandard(TBronticaData& data, const QString& name, int col)
{
    auto block = std::make_unique<KTCellBlockRectCombined>();
    block->CriteriaType = KTCellBlockElm::kStandardList;
    block->SetName(name, true);
    const TBRBlockPanelList* tiles = GetStdPanelList();
    for (int i = 0; i < tiles->Count(); ++i)
        block->AddPointEx({col, i + 1}, *tiles->GetPanel(i));
    KTCellBlockBase* raw = block.get();
    data.Standards().Add(std::move(block));
    return raw;
}

// The plate of the small fixture files: two plate columns; the standard
// down column 1 (its third well not a number), a four-tube subject down
// column 2 (its second well not sampled) and eight wells in no block, one of
// them empty.
inline void BuildSmallPlate(TBronticaData& data)
{
    const QStringList lines{QStringLiteral("1.5\t0.2"),   QStringLiteral("0.75\tN/S"), QStringLiteral("x\t0.04"),
                            QStringLiteral("0.05\t0.9"),  QStringLiteral("0.1\tabc"),  QStringLiteral("0.123\t"),
                            QStringLiteral("2\t1.2345"),  QStringLiteral("0.001\t0")};
    ASSERT_TRUE(data.ParseRawLines(lines));
    data.SetRawData(1, 5, QString());
    AddSubject(data, QStringLiteral("ID 1"), 2, 1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}});
    AddStandard(data, QStringLiteral("Std 1"), 1);
    data.SetCriteriaType(2); // a load leaves the last subject's
    LoadValuesFromRawData(data);
}

// The raw data matrix, a line per row.
inline QString RawTexts(const TBronticaData& data)
{
    QString text;
    for (int r = 0; r < TBronticaData::kRawRows; ++r) {
        for (int c = 0; c < TBronticaData::kRawColumns; ++c)
            text += data.RawData(c, r) + QLatin1Char('|');
        text += QLatin1Char('\n');
    }
    return text;
}

// Everything a load may change in a data set, as text.
inline QString Describe(const TBronticaData& data)
{
    QString text = QStringLiteral("curve %1 criteria %2 extents %3x%4\n")
                       .arg(data.CurveType())
                       .arg(data.CriteriaType())
                       .arg(data.ColCount())
                       .arg(data.RowCount());
    for (const KTCells* cells : {&data.Standards(), &data.Samples()}) {
        for (const KTCellBlockBase* block : *cells) {
            // A standard's criteria type is not kept in files.
            text += QStringLiteral("%1 std %2 crit %3 fixed %4 id %5:")
                        .arg(block->Name)
                        .arg(block->IsStandard)
                        .arg(block->IsStandard ? QStringLiteral("-") : QString::number(block->CriteriaType))
                        .arg(block->FixedID)
                        .arg(block->Id);
            for (const KTCellBlockElm& well : block->GetPoints())
                text += QStringLiteral(" (%1,%2,%3)").arg(well.Col).arg(well.Row).arg(well.PanelId);
            for (const TWellValue& value : block->Values)
                text += QStringLiteral(" %1/%2").arg(value.Value, 0, 'g', 17).arg(value.Status);
            text += QLatin1Char('\n');
        }
    }
    return text + RawTexts(data);
}

} // namespace RunFileTest
