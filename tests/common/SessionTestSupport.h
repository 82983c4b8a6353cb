#pragma once

// Puts a plate into a run as a paste leaves it at the data-set level.

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "MemoryRegistryStore.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TStdPanel.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// What a session test starts from: settings on an in-memory store with the
// four-tube criteria fixed (as the main window fixes them), English texts
// and the UK regional format. SystemLocale::clearOverride() undoes the last.
inline void SetUpSessionTestEnvironment()
{
    SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
    GetConfigManager()->CriteriaFixed = 1;
    GetConfigManager()->FixedCriteriaType = 2;
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// A fresh run session in the session test environment for every test, with
// the errors it shows collected in Errors.
class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpSessionTestEnvironment();
        SetErrorPresenter([this](const QString& text) { Errors.append(text); });
        session = std::make_unique<RunSession>();
        session->ClearResults(false, true);
    }
    void TearDown() override
    {
        session.reset();
        SetErrorPresenter({});
        TStdPanel::SetBlockList(0);
        SystemLocale::clearOverride();
    }

    std::unique_ptr<RunSession> session;
    QStringList Errors;
};

// The reader's text becomes the data set's raw matrix and the plate grid's
// wells, the blocks of a format already laid read their wells, and the
// commands follow the data's arrival.
inline void PastePlate(RunSession& session, const QString& text)
{
    ASSERT_TRUE(session.Data().LoadFromClipboardText(text));
    session.Data().CopyRawDataToGrid(session.PlateGrid());
    session.Data().LoadAllBlockValues(session.PlateGrid());
    session.EnableDataActions();
    session.NotifyPlateChanged();
}

// Every cell of the grid, row by row (headings included).
inline QList<QStringList> CellsOf(const TTextGrid& grid)
{
    QList<QStringList> cells;
    for (int row = 0; row < grid.RowCount(); ++row) {
        QStringList line;
        for (int col = 0; col < grid.ColCount(); ++col)
            line.append(grid.Cell(col, row));
        cells.append(line);
    }
    return cells;
}

// A value typed into a well and the message Complete refuses it with (empty
// when Complete takes it).
struct TypedValueCase
{
    const char* Name;
    QString Value;
    QString Reason;
};

// The values Complete refuses when typed into a well.
inline std::vector<TypedValueCase> RefusedTypedValues()
{
    return {{"negative value", QStringLiteral("-0.5"), TxtDataContainsNegativeODValues()},
            {"value separator in a well", QStringLiteral("0,5"), TxtIllegalCharacter()}};
}

// A plate of 8 lines of 12 values, every well holding the same text.
inline QString UniformPlateText(const QString& well)
{
    QStringList lines;
    for (int row = 0; row < 8; ++row)
        lines.append(QStringList(12, well).join(QLatin1Char('\t')));
    return lines.join(QLatin1Char('\n'));
}

// A plate reader's text: rows lines of cols values, TAB-separated, CR LF
// after every line. The value of column c, row r (from 1) is
// 0.(100 + 12r + c), the first one firstValue.
inline QString ReaderPlateText(int rows = 8, int cols = 12, const QString& firstValue = QStringLiteral("1.2345"))
{
    QStringList lines;
    for (int row = 1; row <= rows; ++row) {
        QStringList values;
        for (int col = 1; col <= cols; ++col)
            values.append(row == 1 && col == 1 ? firstValue : QStringLiteral("0.%1").arg(100 + 12 * row + col));
        lines.append(values.join(QLatin1Char('\t')));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
