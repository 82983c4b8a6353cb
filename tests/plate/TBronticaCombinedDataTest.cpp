// The edition factory and the combined data set: which editions exist, what
// goes to which edition, who owns the blocks, and the whole road from a
// pasted plate to the subjects' results.

#include "CalculationTestSupport.h"

#include "KTCellBlockRectCombined.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaDataFactory.h"
#include "TBronticaOrrinPlusData.h"
#include "TLinearRegression.h"
#include "TStdPanel.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using PlateTest::PlateFixture;
using PlateTest::PlateTexts;

namespace {

// ---- Factory ----------------------------------------------------------------------

TEST(DataFactoryTest, FourTubeEditionForCriteriaTypeTwo)
{
    const std::unique_ptr<TBronticaData> data = TBronticaDataFactory::GetInstance(2);
    ASSERT_NE(dynamic_cast<TBronticaOrrinPlusData*>(data.get()), nullptr);
    EXPECT_EQ(data->CriteriaType(), 2);
    EXPECT_TRUE(TBronticaDataFactory::CanCreate(2));
}

TEST(DataFactoryTest, OtherTypesAreRefused)
{
    for (const int type : {-1, 3, 5, 8, 9, 14, 256}) {
        EXPECT_FALSE(TBronticaDataFactory::CanCreate(type));
        try {
            TBronticaDataFactory::GetInstance(type);
            ADD_FAILURE() << "no exception for " << type;
        } catch (const EInternalError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("TBronticaDataFactory.GetInstance(): Invalid criteria type ") + QString::number(type));
        }
    }
}

// ---- Combined data set --------------------------------------------------------------

class CombinedTest : public PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        data = TBronticaData::Create<TBronticaCombinedData>();
        fourTube = dynamic_cast<TBronticaOrrinPlusData*>(data->GetCriteria(2));
        ASSERT_NE(fourTube, nullptr);
    }
    void TearDown() override
    {
        GetConfigManager()->CriteriaFixed = 0;
        GetConfigManager()->FixedCriteriaType = 8;
        TStdPanel::SetBlockList(0);
        PlateFixture::TearDown();
    }

    KTCellBlockBase* addSubject(int criteriaType, int col)
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->CriteriaType = static_cast<std::uint8_t>(criteriaType);
        block->AddPoint({col, 1});
        KTCellBlockBase* raw = block.get();
        data->Samples().Add(std::move(block));
        return raw;
    }
    KTCellBlockBase* addStandard(int col)
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->SetName(QStringLiteral("Std"), true);
        block->AddPoint({col, 1});
        KTCellBlockBase* raw = block.get();
        data->Standards().Add(std::move(block));
        return raw;
    }

    bool fit()
    {
        table = TStringGridData{{"", "S1", "S2", "S3", "S4"}, {"Mean", "x", "x", "x", "x"}, {"% CV"}, {"QC"}};
        return data->FitStandardCurve(series, regression, table);
    }

    std::unique_ptr<TBronticaCombinedData> data;
    TBronticaOrrinPlusData* fourTube = nullptr;
    PlateTest::RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
};

TEST_F(CombinedTest, HoldsTheEditionsThatExistInOrder)
{
    int previous = -1;
    for (int i = 0; i < data->Editions().Count(); ++i) {
        const int type = data->Editions().GetItem(i)->CriteriaType();
        EXPECT_GT(type, previous);
        EXPECT_TRUE(TBronticaDataFactory::CanCreate(type));
        previous = type;
    }
    int made = 0;
    for (const int type : TBronticaCombinedData::kEditionTypes) {
        if (TBronticaDataFactory::CanCreate(type)) {
            EXPECT_EQ(data->GetCriteria(type)->CriteriaType(), type);
            ++made;
        } else {
            EXPECT_THROW(data->GetCriteria(type), EInternalError);
        }
    }
    EXPECT_EQ(data->Editions().Count(), made);
    EXPECT_EQ(data->CriteriaType(), 2);
    EXPECT_EQ(data->GetCurrentCriteria(), fourTube);
    EXPECT_EQ(data->MinimumColumns(), 7);
    EXPECT_EQ(data->LabelDrawFormat(), 0);
    EXPECT_EQ(data->ValueDrawFormat(), 4);
    EXPECT_FALSE(data->DefaultEightStandards());
}

TEST_F(CombinedTest, AnEditionNotHeldIsAnError)
{
    try {
        data->GetCriteria(5);
        FAIL() << "no exception";
    } catch (const EInternalError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("GetCriteria(): Could not find criteria type: 5"));
    }
    EXPECT_THROW(data->HasSamples(5), EInternalError);
    data->SetCriteriaType(9);
    EXPECT_THROW(data->ReportTitle(), EInternalError);
}

TEST_F(CombinedTest, OperationsGoToTheCurrentEdition)
{
    EXPECT_EQ(data->ReportTitle(), fourTube->ReportTitle());
    EXPECT_EQ(data->StandardLabel(1), QStringLiteral("S2"));
    EXPECT_EQ(data->ResultColumnHeader(4), QStringLiteral("TB1-Nil"));
    EXPECT_EQ(data->ReportLeftMargin(), 30);
    EXPECT_TRUE(data->IsResultColumn(4));
    EXPECT_EQ(&data->GetStandardConcentrations(), &fourTube->GetStandardConcentrations());
    int columns = 0;
    int rows = 0;
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(columns, 8);
    // The plate grid's row headings are the three-tube edition's letters.
    EXPECT_EQ(data->InputColumnHeader(0), QStringLiteral("A"));
    EXPECT_EQ(data->InputColumnHeader(7), QStringLiteral("H"));

    data->SetColCount(11);
    data->SetRowCount(9);
    EXPECT_EQ(fourTube->ColCount(), 11);
    EXPECT_EQ(fourTube->RowCount(), 9);
    TBlockLayout layout;
    QStringList captions;
    QStringList rowCaptions;
    data->ApplyLayout(false, QString(), layout, captions, rowCaptions);
    EXPECT_EQ(layout.Subjects.size(), 18u);
}

TEST_F(CombinedTest, CurveTypeAndResetReachEveryEdition)
{
    data->SetEightStandards(true);
    EXPECT_EQ(data->StdCount(), 8);
    EXPECT_EQ(data->CurveType(), 1);
    for (int i = 0; i < data->Editions().Count(); ++i)
        EXPECT_EQ(data->Editions().GetItem(i)->StdCount(), 8);
    data->GetStandardConcentrations()[0] = 9.0f;
    data->ResetData(true);
    EXPECT_EQ(data->GetStandardConcentrations()[0], 9.0f);
    data->ResetData(false);
    EXPECT_EQ(data->GetStandardConcentrations()[0], 8.0f);
}

TEST_F(CombinedTest, AnyBlockIsAcceptedAtThisLevel)
{
    KTCellBlockRect block;
    block.AddPoint({3, 2});
    block.AddPoint({5, 3});
    bool subject = false;
    bool standard = false;
    EXPECT_TRUE(data->ValidateBlockSelection(block, subject, standard));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(CombinedTest, RawDataIsLoadedIntoEveryEdition)
{
    QMimeData mime;
    PlateTexts plate;
    plate.Set(3, 2, QStringLiteral("-0.004"));
    mime.setText(plate.Lines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(data->LoadFromClipboardData(&mime));
    for (int i = 0; i < data->Editions().Count(); ++i) {
        const TBronticaData* edition = data->Editions().GetItem(i);
        EXPECT_EQ(edition->RawData(2, 1), QStringLiteral("-0.004"));
        EXPECT_EQ(edition->RawData(11, 7), QStringLiteral("0.100"));
        EXPECT_EQ(edition->ColCount(), 13);
        EXPECT_EQ(edition->RowCount(), 9);
        EXPECT_TRUE(edition->OK());
    }
    EXPECT_TRUE(data->HasNegativeRawValue());

    data->ClearRawData();
    EXPECT_EQ(fourTube->RawData(2, 1), QString());
    EXPECT_EQ(data->RawData(2, 1), QString());

    // A refused text stops at the combined set: one message, no edition loads.
    mime.setText(QStringLiteral("1\t2"));
    EXPECT_FALSE(data->LoadFromClipboardData(&mime));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Bad array size.")});

    TStringGridData grid;
    for (const QString& line : plate.Lines()) {
        QStringList cells = line.split(QLatin1Char('\t'));
        for (int c = 0; c + 1 < cells.size(); ++c)
            cells[c] += QLatin1Char('\t');
        grid.append(cells);
    }
    EXPECT_TRUE(data->LoadFromStringGridData(grid));
    EXPECT_EQ(fourTube->RawData(2, 1), QStringLiteral("-0.004"));
}

TEST_F(CombinedTest, EachEditionGetsAllStandardsAndItsOwnSubjects)
{
    KTCellBlockBase* std1 = addStandard(6);
    KTCellBlockBase* std2 = addStandard(7);
    addSubject(0, 1);
    KTCellBlockBase* four = addSubject(2, 2);
    addSubject(1, 3);
    data->DistributeBlocksByCriteria();
    for (int i = 0; i < data->Editions().Count(); ++i) {
        TBronticaData* edition = data->Editions().GetItem(i);
        EXPECT_EQ(edition->Standards().GetItem(0), std1);
        EXPECT_EQ(edition->Standards().GetItem(1), std2);
        ASSERT_EQ(edition->Samples().Count(), 1);
        EXPECT_EQ(edition->Samples().GetItem(0)->CriteriaType, edition->CriteriaType());
        EXPECT_TRUE(data->HasSamples(edition->CriteriaType()));
    }
    EXPECT_EQ(fourTube->Samples().GetItem(0), four);
    // Ids stay those of the combined set's lists.
    EXPECT_EQ(four->Id, 1);
    data->DistributeBlocksByCriteria();
    EXPECT_EQ(fourTube->Standards().Count(), 2);
    EXPECT_TRUE(data->ReadyToCalculate());
}

TEST_F(CombinedTest, TheCombinedSetOwnsEveryBlock)
{
    addStandard(6);
    addStandard(7);
    KTCellBlockBase* subject = addSubject(2, 1);
    addSubject(2, 2);
    data->DistributeBlocksByCriteria();
    EXPECT_FALSE(fourTube->Samples().OwnsBlocks());
    EXPECT_EQ(subject->OwningCollection(), &data->Samples());

    // Removing a block from the combined set frees it once; the edition forgets it.
    EXPECT_TRUE(data->Samples().Remove(subject));
    EXPECT_EQ(fourTube->Samples().Count(), 1);
    data->ClearSamples();
    EXPECT_TRUE(fourTube->Samples().IsEmpty());
    EXPECT_TRUE(data->Samples().IsEmpty());
    EXPECT_EQ(data->Standards().Count(), 2);

    // An edition's clearing frees nothing of the combined set's.
    data->DistributeBlocksByCriteria();
    fourTube->FreeAllBlocks();
    EXPECT_EQ(data->Standards().Count(), 2);
    data->DistributeBlocksByCriteria();
    data->FreeAllBlocks();
    EXPECT_TRUE(fourTube->Standards().IsEmpty());
    EXPECT_TRUE(data->Standards().IsEmpty());

    // Blocks still referred to when the set goes are freed once (the
    // sanitizer build checks it).
    addStandard(6);
    addSubject(2, 1);
    data->DistributeBlocksByCriteria();
    data.reset();
}

TEST_F(CombinedTest, TheWholeRoadOfAFourTubePlate)
{
    GetConfigManager()->CriteriaFixed = 1;
    GetConfigManager()->FixedCriteriaType = 2;
    PlateTexts plate = PlateTest::IdentityPlate();
    plate.SetSubject(1, {0.5, 0.9, 0.6, 5.0});
    plate.SetSubject(22, {2.0, 2.4, 2.1, 2.3});
    QMimeData mime;
    mime.setText(plate.Lines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(data->LoadFromClipboardData(&mime));
    TBlockLayout layout;
    QStringList captions;
    QStringList rowCaptions;
    data->ApplyLayout(false, QString(), layout, captions, rowCaptions);
    for (auto& block : layout.Standards)
        data->Standards().Add(std::move(block));
    for (auto& block : layout.Subjects)
        data->Samples().Add(std::move(block));
    TTextGrid grid;
    data->CopyRawDataToGrid(grid);
    data->LoadAllBlockValues(grid);
    ASSERT_TRUE(data->CanFitCurve());

    // Points left in the regression by an earlier fit do not count.
    regression.Add(5.0, -5.0);
    series.Points.append(QPointF(1, 1));
    EXPECT_TRUE(fit());
    EXPECT_EQ(regression.Count(), 3);
    EXPECT_EQ(series.Points.size(), 3);
    EXPECT_EQ(table[0], (QStringList{"", "S1", "S2", "S3", "S4"}));
    EXPECT_EQ(table[1], (QStringList{"Mean", "4.000", "1.000", "0.250", "0.050"}));
    EXPECT_EQ(table[3][4], QStringLiteral("PASS"));
    EXPECT_EQ(data->CriteriaType(), 2);

    ASSERT_EQ(fourTube->Samples().Count(), 22);
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(0)),
              (QStringList{"0.50", "0.90", "0.60", "5.00", "0.40", "0.10", "4.50", "POSITIVE"}));
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(21)),
              (QStringList{"2.00", "2.40", "2.10", "2.30", "0.40", "0.10", "0.30", "INDETERMINATE"}));
    int columns = 0;
    int rows = 0;
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(rows, 23);
}

TEST_F(CombinedTest, EveryEditionFitsWhenNoCriteriaTypeIsFixed)
{
    PlateTexts plate = PlateTest::IdentityPlate();
    plate.SetStandards({4.0, 4.0, 4.0, 4.0}); // saturated: the last edition's verdict
    PlateTest::LoadWithDefaultLayout(*data, plate);
    EXPECT_FALSE(fit());
    EXPECT_EQ(PlateTest::ResultTexts(*fourTube->Samples().GetItem(0)), QStringList(8, QStringLiteral("N/A")));

    data->FreeAllBlocks();
    PlateTest::LoadWithDefaultLayout(*data, PlateTest::IdentityPlate());
    EXPECT_TRUE(fit());
    EXPECT_EQ(regression.Count(), 3);
}

} // namespace
