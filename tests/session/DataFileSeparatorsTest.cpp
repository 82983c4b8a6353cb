// A data file written with a decimal point or a decimal comma, with or
// without the keys that record its separators, loaded under either regional
// format: its numbers are read one way everywhere, by the plate grid, the
// calculation, the raw data export and a save.
#include "BlockCounters.h"
#include "CalcCurveFixture.h"
#include "PlateEntry.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "TWideLineList.h"
#include "TextExports.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QLocale PointFormat()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QLocale CommaFormat()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QStringList LinesOf(const QString& path)
{
    TWideLineList lines;
    lines.LoadFromFile(path);
    return lines.Lines;
}

struct SeparatorCase
{
    const char* name;
    QLocale writer;
    // The file keeps its "DecimalSeperator" and "DateSeperator" lines.
    bool keys;
    QLocale reader;
};
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class DataFileSeparatorsTest : public SessionFixture, public ::testing::WithParamInterface<SeparatorCase>
{
protected:
    void SetUp() override
    {
        SetBlockLabelMode(1);
        SessionFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    QString PathOf(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // A new window's run under the regional format.
    void FreshSession(const QLocale& format)
    {
        SystemLocale::setOverride(format);
        session = std::make_unique<RunSession>();
        session->ClearResults(false, true);
    }

    // The fixture's plate pasted with run details, the default format laid
    // and the curve calculated.
    void CalculatedRun()
    {
        session->SetDetails({QDate(2026, 12, 5), QStringLiteral("R-17"), QStringLiteral("KB 4402"),
                             QStringLiteral("Anna")});
        PastePlate(*session, CalcCurveFixture::PlateText());
        ASSERT_TRUE(session->ChooseFormat());
        ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
        session->CalcCurve();
    }

    static void RemoveSeparatorKeys(const QString& path)
    {
        TWideLineList lines;
        lines.LoadFromFile(path);
        const qsizetype before = lines.Lines.size();
        lines.Lines.removeIf([](const QString& line) {
            return line.startsWith(QLatin1String("DecimalSeperator=")) || line.startsWith(QLatin1String("DateSeperator="));
        });
        ASSERT_EQ(lines.Lines.size(), before - 2);
        lines.Unicode = true;
        lines.SaveToFile(path);
    }

    QTemporaryDir folder;
};

TEST_P(DataFileSeparatorsTest, NumbersAreReadOneWayEverywhere)
{
    const SeparatorCase& c = GetParam();
    // The file as a program under the writer's format saved the run.
    FreshSession(c.writer);
    CalculatedRun();
    const QString file = PathOf("run.tdf");
    session->SaveDataFile(file);
    if (!c.keys)
        RemoveSeparatorKeys(file);

    // What the reader's format shows for the same plate calculated there.
    FreshSession(c.reader);
    CalculatedRun();
    const QList<QStringList> plate = CellsOf(session->PlateGrid());
    const QList<QStringList> standards = CellsOf(session->StandardsTable());
    const QList<QStringList> results = CellsOf(session->SubjectResults());
    const QStringList figures{session->SlopeText, session->InterceptText, session->CorrelationText, session->Verdict};
    const QString dataExport = BuildRawDataExportText(*session);
    const QString expectedSave = PathOf("expected.tdf");
    session->SaveDataFile(expectedSave);

    FreshSession(c.reader);
    session->LoadDataFile(file);
    EXPECT_EQ(CellsOf(session->PlateGrid()), plate);
    EXPECT_EQ(session->Details().RunDate, QDate(2026, 12, 5));
    session->CalcCurve();
    EXPECT_EQ(CellsOf(session->StandardsTable()), standards);
    EXPECT_EQ(CellsOf(session->SubjectResults()), results);
    EXPECT_EQ((QStringList{session->SlopeText, session->InterceptText, session->CorrelationText, session->Verdict}),
              figures);
    EXPECT_EQ(BuildRawDataExportText(*session), dataExport);

    // Saved again, the file records the separator its numbers are written with.
    const QString resaved = PathOf("resaved.tdf");
    session->SaveDataFile(resaved);
    const QStringList lines = LinesOf(resaved);
    EXPECT_TRUE(lines.contains(QStringLiteral("DecimalSeperator=") + c.reader.decimalPoint()));
    EXPECT_EQ(lines, LinesOf(expectedSave));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DataFileSeparatorsTest,
    ::testing::Values(SeparatorCase{"PointWithKeysUnderPoint", PointFormat(), true, PointFormat()},
                      SeparatorCase{"PointWithKeysUnderComma", PointFormat(), true, CommaFormat()},
                      SeparatorCase{"PointWithoutKeysUnderPoint", PointFormat(), false, PointFormat()},
                      SeparatorCase{"PointWithoutKeysUnderComma", PointFormat(), false, CommaFormat()},
                      SeparatorCase{"CommaWithKeysUnderPoint", CommaFormat(), true, PointFormat()},
                      SeparatorCase{"CommaWithKeysUnderComma", CommaFormat(), true, CommaFormat()},
                      SeparatorCase{"CommaWithoutKeysUnderPoint", CommaFormat(), false, PointFormat()},
                      SeparatorCase{"CommaWithoutKeysUnderComma", CommaFormat(), false, CommaFormat()}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.name); });

}
