// A plate coming in without a window: pasted or dropped text, typed values,
// and the tests of the plate grid's wells.
#include "SessionTestSupport.h"
#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "BronticaPanels.h"
#include "ErrorReporter.h"
#include "KTCellBlockBase.h"
#include "MemoryRegistryStore.h"
#include "PlateEntry.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TTextGrid.h"
#include "TTranslationFrm.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Everything a refused plate must leave as it was.
struct PlateState
{
    int GridCols = 0;
    int GridRows = 0;
    QStringList Grid;
    QStringList Raw;
    int DataCols = 0;
    int DataRows = 0;
    bool Ok = false;
    std::vector<double> Values;

    bool operator==(const PlateState& other) const
    {
        return GridCols == other.GridCols && GridRows == other.GridRows && Grid == other.Grid && Raw == other.Raw
               && DataCols == other.DataCols && DataRows == other.DataRows && Ok == other.Ok
               && Values == other.Values;
    }
};

PlateState StateOf(RunSession& session)
{
    PlateState state;
    TTextGrid& grid = session.PlateGrid();
    state.GridCols = grid.ColCount();
    state.GridRows = grid.RowCount();
    for (int col = 0; col < grid.ColCount(); ++col) {
        for (int row = 0; row < grid.RowCount(); ++row)
            state.Grid.append(grid.Cell(col, row));
    }
    TBronticaCombinedData& data = session.Data();
    for (int c = 0; c < TBronticaData::kRawColumns; ++c) {
        for (int r = 0; r < TBronticaData::kRawRows; ++r)
            state.Raw.append(data.RawData(c, r));
    }
    state.DataCols = data.ColCount();
    state.DataRows = data.RowCount();
    state.Ok = data.OK();
    for (const KTCells* blocks : {&data.Standards(), &data.Samples()}) {
        for (const KTCellBlockBase* block : *blocks) {
            for (const TWellValue& value : block->Values)
                state.Values.push_back(value.Value);
        }
    }
    return state;
}

class PlateEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpSessionTestEnvironment();
        SetErrorPresenter([this](const QString& text) { m_shown.append(text); });
        FreshSession();
    }
    void TearDown() override
    {
        session.reset();
        SetErrorPresenter({});
        SystemLocale::clearOverride();
    }

    void FreshSession()
    {
        ResetBlockCounters();
        session = std::make_unique<RunSession>();
        session->ResetRawDataGrid();
    }

    // The four-tube default layout over the whole plate (12 columns).
    void LayDefaultFormat()
    {
        session->Data().SetColCount(13);
        session->Data().SetRowCount(9);
        QStringList columns;
        QStringList rows;
        session->Data().LayOutBlocks(false, QString(), columns, rows);
        ASSERT_EQ(session->Data().MaxUsedCol(), 12);
    }

    // Types the text into every well of columns 1 to lastCol.
    void Type(int lastCol, const QString& text = QStringLiteral("0.5"))
    {
        for (int col = 1; col <= lastCol; ++col) {
            for (int row = 1; row <= 8; ++row)
                session->PlateGrid().SetCell(col, row, text);
        }
    }

    QString Refusal(const std::function<void()>& command)
    {
        try {
            command();
        } catch (const EPlateDataRefused& refused) {
            return refused.message();
        }
        return QString();
    }

    std::unique_ptr<RunSession> session;
    // What the error reporter showed: the commands report through their
    // exception only.
    QStringList m_shown;
};

// ---- A plate text ----

TEST_F(PlateEntryTest, PlateTextFillsTheGridAndTheFormatsBlocks)
{
    LayDefaultFormat();
    QSignalSpy plate(session.get(), &RunSession::PlateChanged);

    LoadPlateText(*session, ReaderPlateText());

    TTextGrid& grid = session->PlateGrid();
    EXPECT_EQ(grid.ColCount(), 13);
    EXPECT_EQ(grid.RowCount(), 9);
    // Half up to 3 decimals; the headings stay.
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("1.235"));
    EXPECT_EQ(grid.Cell(12, 8), QStringLiteral("0.208"));
    EXPECT_EQ(grid.Cell(12, 0), QStringLiteral("12"));
    EXPECT_EQ(grid.Cell(0, 1), session->Data().InputColumnHeader(0));
    const KTCellBlockBase* first = session->Data().FindBlockAt(KTCellBlockElm(1, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->GetValue(first->IndexOfPoint(KTCellBlockElm(1, 1))), 1.235);
    const CommandStates states = session->Commands();
    EXPECT_FALSE(states.Paste);
    EXPECT_FALSE(states.ManualDataEntry);
    EXPECT_TRUE(states.Calculate);
    EXPECT_GE(plate.count(), 1);
    EXPECT_TRUE(m_shown.isEmpty());
}

// The plate is tried on a data set of its own first; the standard tiles
// stay those of the run's curve type, whether the plate is taken or not.
TEST_F(PlateEntryTest, APlateTriedLeavesTheStandardTilesOfTheRunsCurve)
{
    session->SetCurveType(1);
    for (const QString& text : {QStringLiteral("1\t2\n"), ReaderPlateText()}) {
        try {
            LoadPlateText(*session, text);
        } catch (const EPlateDataRefused&) {
        }
        EXPECT_EQ(GetStdPanelList()->CurveType, 1);
        EXPECT_EQ(GetStdPanelList()->Count(), 8);
    }
    session->SetCurveType(0);
}

// A refused text leaves the grid, the data set and the blocks' values as
// they were, with or without a run loaded, and gives one reason.
TEST_F(PlateEntryTest, RefusedPlateTextsChangeNothingAndSayWhy)
{
    QStringList nineLines = ReaderPlateText().split(QStringLiteral("\r\n"));
    nineLines.insert(8, QStringLiteral("0.1"));
    const struct
    {
        const char* Name;
        QString Text;
        QString Reason;
    } cases[] = {
        {"seven lines", ReaderPlateText(7), TxtBadArraySize()},
        {"nine lines", nineLines.join(QStringLiteral("\r\n")), TxtBadArraySize()},
        {"fourteen values on a line", ReaderPlateText(8, 14), TxtBadArraySize()},
        {"thirteen values on the first line", ReaderPlateText(8, 13), TxtBadArraySize()},
        {"a negative value", ReaderPlateText(8, 12, QStringLiteral("-0.012")), TxtDataContainsNegativeODValues()},
        {"text that is no plate", QStringLiteral("Patient list\r\nWard 4, bed 12\r\n"), TxtInvalidDataOnClipboardData()},
        {"no text", QString(), TxtInvalidDataOnClipboardData()},
    };
    for (const bool runLoaded : {false, true}) {
        if (runLoaded) {
            LayDefaultFormat();
            LoadPlateText(*session, ReaderPlateText(8, 12, QStringLiteral("0.777")));
        }
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(test.Name) + (runLoaded ? ", run loaded" : ", empty plate"));
            session->ManualDataEntryAllowed = false;
            const PlateState before = StateOf(*session);

            EXPECT_EQ(Refusal([&] { LoadPlateText(*session, test.Text); }), test.Reason);

            EXPECT_TRUE(StateOf(*session) == before);
            EXPECT_TRUE(m_shown.isEmpty()) << m_shown.join(QLatin1Char('|')).toStdString();
            // Nothing came: the plate may be typed instead.
            EXPECT_TRUE(session->Commands().ManualDataEntry);
        }
    }
}

TEST_F(PlateEntryTest, AFormatBeyondThePlatesColumnsIsRefused)
{
    LayDefaultFormat();
    const PlateState before = StateOf(*session);
    EXPECT_EQ(Refusal([&] { LoadPlateText(*session, ReaderPlateText(8, 11)); }), TxtTheFormatSelectedContainsMore());
    EXPECT_TRUE(StateOf(*session) == before);
    EXPECT_TRUE(session->Commands().Paste);
}

// ---- Tests of the wells ----

TEST_F(PlateEntryTest, WellTestsFollowTheTextsOfTheGrid)
{
    TTextGrid grid(13, 9);
    grid.SetCell(3, 0, QStringLiteral("3"));
    grid.SetCell(0, 4, QStringLiteral("D"));
    EXPECT_EQ(LastDataCol(grid), -1);
    EXPECT_FALSE(GridHasData(grid));
    // An empty grid of 13 columns may take the default layout before data.
    EXPECT_TRUE(HasEnoughData(grid, 6));
    EXPECT_FALSE(HasEnoughData(TTextGrid(5, 9), 6));

    grid.SetCell(1, 8, QStringLiteral("0.1"));
    grid.SetCell(2, 1, QStringLiteral("  "));
    grid.SetCell(5, 3, QStringLiteral("N/S"));
    EXPECT_EQ(LastDataCol(grid), 5);
    EXPECT_TRUE(GridHasData(grid));
    EXPECT_EQ(CountColumnsWithData(grid, 1, 12), 2);
    EXPECT_EQ(CountColumnsWithData(grid, 2, 4), 0);
    // Data that stop before the layout's columns.
    EXPECT_FALSE(HasEnoughData(grid, 6));
    for (int col = 1; col <= 6; ++col)
        grid.SetCell(col, 2, QStringLiteral("0.2"));
    EXPECT_TRUE(HasEnoughData(grid, 6));
}

TEST_F(PlateEntryTest, RoundCellValueRoundsNumbersHalfUpAndKeepsOtherTexts)
{
    const struct
    {
        QString Typed;
        QString Kept;
    } cases[] = {
        {QStringLiteral("1.2345"), QStringLiteral("1.235")},
        {QStringLiteral("0.1245"), QStringLiteral("0.125")},
        {QStringLiteral(" 2 "), QStringLiteral("2.000")},
        {QStringLiteral("-0.0005"), QStringLiteral("-0.001")},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("1,5"), QStringLiteral("1,5")},
        {QStringLiteral("1.5E-3"), QStringLiteral("0.002")},
        {QString(), QString()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Typed.toStdString());
        TTextGrid grid(13, 9);
        grid.SetCell(4, 5, test.Typed);
        RoundCellValues(grid);
        EXPECT_EQ(grid.Cell(4, 5), test.Kept);
    }
}

// ---- Typed values ----

TEST_F(PlateEntryTest, CompleteTakesTheTypedValuesAsAPlate)
{
    BeginManualEntry(*session);
    EXPECT_TRUE(session->ManualEntryActive);
    EXPECT_FALSE(session->Commands().Paste);
    EXPECT_FALSE(session->Commands().ManualFormat);
    EXPECT_FALSE(session->Commands().DefaultFormat);
    Type(7);
    session->PlateGrid().SetCell(2, 3, QString());
    session->PlateGrid().SetCell(3, 3, QStringLiteral("abc"));

    CompleteManualEntry(*session);

    EXPECT_FALSE(session->ManualEntryActive);
    EXPECT_EQ(session->Data().RawData(0, 0), QStringLiteral("0.500"));
    EXPECT_EQ(session->PlateGrid().Cell(1, 1), QStringLiteral("0.500"));
    // A blank well within the data is not sampled; other text stays.
    EXPECT_EQ(session->PlateGrid().Cell(2, 3), TxtNS());
    EXPECT_EQ(session->PlateGrid().Cell(3, 3), QStringLiteral("abc"));
    EXPECT_EQ(session->PlateGrid().ColCount(), 8);
    EXPECT_TRUE(session->Commands().DefaultFormat);
    EXPECT_FALSE(session->Commands().Paste);
}

// A refused Complete leaves typing on with the typed values, the data set
// as it was.
TEST_F(PlateEntryTest, CompleteRefusesWhatCannotBeAPlate)
{
    const struct
    {
        const char* Name;
        int Columns;
        QString Value;
        bool Format;
        QString Reason;
    } cases[] = {
        {"format wider than the typed data", 3, QStringLiteral("0.5"), true, TxtTheFormatSelectedContainsMore()},
        {"negative value", 12, QStringLiteral("-0.2"), false, TxtDataContainsNegativeODValues()},
        // A comma typed under a decimal point is a slip, not a value.
        {"value separator in a well", 12, QStringLiteral("0,5"), false, TxtIllegalCharacter()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        FreshSession();
        if (test.Format)
            LayDefaultFormat();
        BeginManualEntry(*session);
        Type(test.Columns);
        session->PlateGrid().SetCell(1, 1, test.Value);
        const PlateState before = StateOf(*session);

        EXPECT_EQ(Refusal([&] { CompleteManualEntry(*session); }), test.Reason);

        EXPECT_TRUE(session->ManualEntryActive);
        EXPECT_TRUE(StateOf(*session) == before);
    }
}

// A well whose text held a comma before typing began (a run loaded from a
// file written under a decimal comma keeps it as written) does not block
// the typing: the data set takes each well whole. A comma typed now is
// still refused.
TEST_F(PlateEntryTest, CompleteKeepsACommaTextFromBeforeTyping)
{
    Type(12);
    session->PlateGrid().SetCell(3, 3, QStringLiteral("1,234,5"));
    BeginManualEntry(*session);
    session->PlateGrid().SetCell(1, 1, QStringLiteral("0.7"));

    EXPECT_EQ(Refusal([&] { CompleteManualEntry(*session); }), QString());

    EXPECT_FALSE(session->ManualEntryActive);
    EXPECT_EQ(session->PlateGrid().Cell(1, 1), QStringLiteral("0.700"));
    EXPECT_EQ(session->PlateGrid().Cell(3, 3), QStringLiteral("1,234,5"));
    EXPECT_EQ(session->Data().RawData(2, 2), QStringLiteral("1,234,5"));

    BeginManualEntry(*session);
    session->PlateGrid().SetCell(2, 2, QStringLiteral("0,5"));
    EXPECT_EQ(Refusal([&] { CompleteManualEntry(*session); }), TxtIllegalCharacter());
    EXPECT_TRUE(session->ManualEntryActive);
}

// A tab in a well from before typing is refused all the same, unlike a comma:
// it would end the well in the lines the data set reads, and the text after
// it would fall into the next well.
TEST_F(PlateEntryTest, CompleteRefusesATabTextFromBeforeTyping)
{
    Type(12);
    session->PlateGrid().SetCell(3, 3, QStringLiteral("1\t2"));
    BeginManualEntry(*session);
    session->PlateGrid().SetCell(1, 1, QStringLiteral("0.7"));
    const PlateState before = StateOf(*session);

    EXPECT_EQ(Refusal([&] { CompleteManualEntry(*session); }), TxtIllegalCharacter());

    EXPECT_TRUE(session->ManualEntryActive);
    EXPECT_TRUE(StateOf(*session) == before);
}

TEST_F(PlateEntryTest, CancelBringsBackThePlateAsBeforeTyping)
{
    LayDefaultFormat();
    LoadPlateText(*session, ReaderPlateText());
    const PlateState before = StateOf(*session);
    BeginManualEntry(*session);
    Type(12, QStringLiteral("0.9"));
    // Starting again while typing keeps the first copy.
    BeginManualEntry(*session);

    CancelManualEntry(*session);

    EXPECT_FALSE(session->ManualEntryActive);
    EXPECT_TRUE(StateOf(*session) == before);
    EXPECT_TRUE(session->Commands().Paste);
}

TEST_F(PlateEntryTest, ClearingAllValuesEmptiesTheWellsAndKeepsTheHeadings)
{
    LoadPlateText(*session, ReaderPlateText(8, 6));
    session->PlateNotes().SetCell(2, 2, QStringLiteral("0.3"));
    BeginManualEntry(*session);

    session->ResetRawDataGrid();

    TTextGrid& grid = session->PlateGrid();
    EXPECT_EQ(grid.ColCount(), 13);
    EXPECT_EQ(LastDataCol(grid), -1);
    EXPECT_TRUE(session->PlateNotes().Cell(2, 2).isEmpty());
    for (int col = 1; col <= 12; ++col)
        EXPECT_EQ(grid.Cell(col, 0), QString::number(col));
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(grid.Cell(0, row), session->Data().InputColumnHeader(row - 1));
}

}
