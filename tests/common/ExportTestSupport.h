#pragma once

// A calculated run for the export tests: a small plate pasted, laid out in
// the default format and calculated, with the session's grids, figures and
// run details as Calc Curve leaves them; and the texts both exports must
// give for it, written out by hand. The plate and its English results export
// are files in tests/session/data, which the run of the real program on an
// X server pastes and compares too.
//
// The plate has 7 columns, so the default format lays 12 subjects and two
// standard blocks (columns 6 and 7, rows 1 to 4). The standards' ODs are
// 2, 1 and 0.5 for 4, 1 and 0.25 IU/mL: the curve is ln OD = 0.5 ln conc,
// so a well's concentration is its OD squared.
//   ID 1: Nil not a number (counted as OD 4: 16 IU/mL, beyond the range)
//   ID 2: a positive with a weak Mitogen response (starred)
//   ID 3: TB1 and Mitogen beyond the range
//   ID 4: a negative; ID 5 to ID 12 alike negatives

#include "BlockCounters.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "KTCellBlockBase.h"
#include "MemoryRegistryStore.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace ExportTest {

// The bytes of a file the test expects to exist.
inline QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");

// The run details typed for every export test.
inline RunDetails TestRunDetails()
{
    return {QDate(2026, 3, 5), QStringLiteral("R17"), QStringLiteral("KB4471"), QStringLiteral("AN")};
}

// The files of the plate and of its English results export, shared with the
// run of the real program under an X server (scripts/xvfb_stage.sh).
inline QString ExportFixture(const char* name)
{
    return QStringLiteral(BRONTICA_TEST_DATA_DIR "/session/data/") + QLatin1String(name);
}

// The plate, row by row, with "." as decimal separator.
inline QStringList PlateRows(bool failingZeroStandard)
{
    QStringList rows = QString::fromUtf8(ReadAll(ExportFixture("export_plate.txt")))
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The second replicate of the 0 IU/mL standard 0.100 from the first:
    // that standard fails and the run is not valid.
    if (failingZeroStandard)
        rows[3] = QStringLiteral("1.000\t3.300\t1.000\t1.000\t1.000\t0.050\t0.150");
    return rows;
}

// The same plate as the regional number format writes it.
inline QString RegionalPlateText(QStringList rows)
{
    for (QString& row : rows)
        row.replace(QLatin1Char('.'), SystemLocale::decimalSeparator());
    return rows.join(QLatin1Char('\n'));
}

// A full 12 by 8 plate: the standards of the curve (8 or 4) down columns 6
// and 7, every other well 0.300 (a Mitogen well 1.000).
inline QString FullPlateText(bool eightStandards)
{
    const QStringList standards = eightStandards
                                      ? QStringList{"2.828", "2.000", "1.414", "1.000", "0.707", "0.500", "0.354", "0.050"}
                                      : QStringList{"2.000", "1.000", "0.500", "0.050"};
    QStringList rows;
    for (int row = 0; row < 8; ++row) {
        QStringList values;
        for (int col = 1; col <= 12; ++col) {
            const bool standard = (col == 6 || col == 7) && row < standards.size();
            values.append(standard ? standards.at(row) : row % 4 == 3 ? QStringLiteral("1.000") : QStringLiteral("0.300"));
        }
        rows.append(values.join(kTab));
    }
    return RegionalPlateText(rows);
}

// A chart series that keeps nothing: the exports do not read the curve.
class NoSeries : public TPointSeries
{
public:
    void Clear() override {}
    void AddXY(double, double, const QString&, TColor) override {}
};

// The standards table as Calc Curve lays it before the fit: the labels, the
// "Conc" column with the 4-point concentrations, the headings.
inline void SetupStandardsTable(RunSession& session)
{
    TTextGrid& table = session.StandardsTable();
    TBronticaCombinedData& data = session.Data();
    table.SetColCount(5);
    table.SetRowCount(data.StdCount() + 1);
    table.SetCell(0, 0, TxtStd());
    for (int i = 0; i < data.StdCount(); ++i)
        table.SetCell(0, i + 1, data.StandardLabel(i));
    table.SetCell(1, 0, TxtConc());
    const double concentrations[] = {4.0, 1.0, 0.25, 0.0};
    for (int i = 0; i < 4; ++i)
        table.SetCell(1, i + 1, SystemLocale::current().toString(concentrations[i], 'f', 2));
    table.SetCell(2, 0, TxtMean());
    table.SetCell(3, 0, TxtPctCV());
    table.SetCell(4, 0, TxtQCResult());
}

// The fit: its table of texts is the standards table's label column and its
// last three columns, written back after the fit.
inline bool FitIntoStandardsTable(RunSession& session, TLinearRegression& regression)
{
    TTextGrid& table = session.StandardsTable();
    const int columns[] = {0, table.ColCount() - 3, table.ColCount() - 2, table.ColCount() - 1};
    TStringGridData texts;
    for (const int col : columns) {
        QStringList column;
        for (int row = 0; row < table.RowCount(); ++row)
            column.append(table.Cell(col, row));
        texts.append(column);
    }
    NoSeries series;
    const bool valid = session.Data().FitStandardCurve(series, regression, texts);
    for (int i = 0; i < 4; ++i) {
        for (int row = 0; row < table.RowCount() && row < texts.at(i).size(); ++row)
            table.SetCell(columns[i], row, texts.at(i).at(row));
    }
    return valid;
}

// The results grid as Calc Curve fills it: the subject names, the result
// texts with "#" after a tube whose OD was not a number and "¶" after a
// result beyond the range.
inline void FillResultsGrid(RunSession& session)
{
    TBronticaCombinedData& data = session.Data();
    TBronticaData& edition = *data.GetCurrentCriteria();
    const int labelColumns = GetBlockLabelMode();
    int columns = 0;
    int rows = 0;
    data.ResultGridSize(columns, rows);
    TTextGrid& grid = session.SubjectResults();
    grid.SetColCount(columns + labelColumns);
    grid.SetRowCount(std::max(rows, 2));
    if (labelColumns > 0)
        grid.SetCell(0, 0, TxtSubjectID());
    for (int k = 0; k < columns; ++k)
        grid.SetCell(labelColumns + k, 0, data.ResultColumnHeader(k));
    int row = 1;
    for (const KTCellBlockBase* block : edition.Samples()) {
        if (labelColumns > 0)
            grid.SetCell(0, row, block->GetName());
        for (int k = 0; k < columns; ++k) {
            QString cell = block->GetPointText(k);
            if (k < 4 && block->GetValueStatus(k) == WellStatus::NotANumber)
                cell += QLatin1Char('#');
            else if (cell == edition.OverRangeText())
                cell += QChar(0x00B6);
            grid.SetCell(labelColumns + k, row, cell);
        }
        ++row;
    }
}

// Paste, the default format and Calc Curve, as they leave the session.
inline void CalculateRun(RunSession& session, const QString& plateText, bool eightStandards = false)
{
    session.Data().SetEightStandards(eightStandards);
    session.ClearResults(true, true);
    session.SetDetails(TestRunDetails());
    TBronticaCombinedData& data = session.Data();
    ASSERT_TRUE(data.LoadFromClipboardText(plateText));
    QStringList columnCaptions;
    QStringList rowCaptions;
    data.LayOutBlocks(false, QString(), columnCaptions, rowCaptions);
    data.CopyRawDataToGrid(session.PlateGrid());
    data.LoadAllBlockValues(session.PlateGrid());

    SetupStandardsTable(session);
    TLinearRegression regression;
    session.RunValid = FitIntoStandardsTable(session, regression) ? 1 : 0;
    FillResultsGrid(session);
    session.Slope = regression.Slope();
    session.Intercept = regression.Intercept();
    session.Correlation = regression.Correlation();
    // The plate before the results: results come after the last change.
    session.NotifyPlateChanged();
    session.DataSaved = 0;
    session.ResultsShown = true;
    session.ResultsOutdated = false;
    session.NotifyStateChanged();
    Q_EMIT session.ResultsChanged();
}

// Settings of the four-tube window, the language and the regional format.
class ExportSettings
{
public:
    ExportSettings(const QString& localeName, const QLocale& regional)
    {
        SetConfigManager(
            std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
        GetConfigManager()->CriteriaFixed = 1;
        GetConfigManager()->FixedCriteriaType = 2;
        GetTranslationFrm()->LoadLocale(localeName);
        SystemLocale::setOverride(regional);
        SetBlockLabelMode(1);
    }
    ~ExportSettings()
    {
        ReplaceStdPanelList(0);
        SystemLocale::clearOverride();
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SetSampleNamePrefix(QString());
    }
    ExportSettings(const ExportSettings&) = delete;
    ExportSettings& operator=(const ExportSettings&) = delete;
};

// ---- The texts written out by hand ----

// One line: the fields joined by TAB, then CR LF.
inline QString Line(const QStringList& fields)
{
    return fields.join(kTab) + kLineEnd;
}

inline QStringList Repeat(const QString& field, int count)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields.append(field);
    return fields;
}

inline const QString& EnglishResultsText()
{
    static const QString text = QString::fromUtf8(ReadAll(ExportFixture("export_results_en.txt")));
    return text;
}

inline const QString& EnglishRawDataText()
{
    static const QString text = []() -> QString {
        const QStringList run = {"R17", "05/Mar/2026", "Yes"};
        const QStringList noPlateColumns = Repeat(QString(), 5);
        return QStringLiteral("Version: 2.71\r\n"
                              "Operator: AN\r\n"
                              "Kit Batch Number: KB4471\r\n") +
               Line(QStringList{"Run Number", "Run Date", "Valid Test", "Raw Data (OD)"} + Repeat(QString(), 12) +
                    QStringList{"Std", "Raw Data (OD)", QString(), "Mean", "% CV", "QC Result",
                                "Correlation Coefficient"}) +
               Line(run + QStringList{"x", "0.300", "0.300", "0.300", "0.300", "2.000", "2.000"} + noPlateColumns +
                    QStringList{QString(), "S1", "2", "2", "2.000", "0.0", "PASS", "1.00"}) +
               Line(run + QStringList{"0.300", "3.500", "0.300", "0.300", "0.300", "1.000", "1.000"} + noPlateColumns +
                    QStringList{QString(), "S2", "1", "1", "1.000", "0.0", "PASS"}) +
               Line(run + QStringList{"0.300", "0.300", "0.300", "0.300", "0.300", "0.500", "0.500"} + noPlateColumns +
                    QStringList{QString(), "S3", "0.5", "0.5", "0.500", "N/A", "PASS"}) +
               Line(run + QStringList{"1.000", "3.300", "1.000", "1.000", "1.000", "0.050", "0.050"} + noPlateColumns +
                    QStringList{QString(), "S4", "0.05", "0.05", "0.050", "N/A", "PASS"}) +
               // No standard on these rows: the label, the standards and the
               // statistics are empty fields.
               Line(run + Repeat("0.300", 7) + noPlateColumns + Repeat(QString(), 7)) +
               Line(run + QStringList{"1.000", "0.400", "0.300", "0.300", "0.300", "0.300", "0.300"} + noPlateColumns +
                    Repeat(QString(), 7)) +
               Line(run + Repeat("0.300", 7) + noPlateColumns + Repeat(QString(), 7)) +
               Line(run + QStringList{"0.500", "1.500", "1.000", "1.000", "1.000", "1.000", "1.000"} + noPlateColumns +
                    Repeat(QString(), 7));
    }();
    return text;
}

// German texts, comma decimals, "." between the date's parts; the second
// replicate of the 0 IU/mL standard fails, so the run is not valid.
inline const QString& GermanResultsText()
{
    static const QString text = QStringLiteral(
        "Version: 2.71\r\n"
        "Bediener: AN\r\n"
        "Kit-Chargennummer: KB4471\r\n"
        "Probanden-ID\tLaufnummer\tLaufdatum\tGültiger Test\tNil\tTB1\tTB2\tMitogen\tTB1-Nil\tTB2-Nil\tMitogen-Nil\tErgebnis\r\n"
        "ID 1\tR17\t05.März.2026\tNein\t> 10#\t0,09\t0,09\t1,00\t-15,91\t-15,91\t-15,00\tUNBESTIMMT\r\n"
        "ID 2\tR17\t05.März.2026\tNein\t0,09\t1,00\t0,09\t0,25\t0,91\t0,00\t0,16\tPOSITIV*\r\n"
        "ID 3\tR17\t05.März.2026\tNein\t0,09\t> 10¶\t0,09\t> 10¶\t> 10¶\t0,00\t> 10¶\tPOSITIV\r\n"
        "ID 4\tR17\t05.März.2026\tNein\t0,09\t0,16\t0,09\t2,25\t0,07\t0,00\t2,16\tNEGATIV\r\n"
        "ID 5\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 6\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 7\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 8\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 9\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 10\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 11\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "ID 12\tR17\t05.März.2026\tNein\t0,09\t0,09\t0,09\t1,00\t0,00\t0,00\t0,91\tNEGATIV\r\n"
        "\r\n"
        "* WARNUNG: Dieses Ergebnis könnte fehlerhaft sein. Bitte stellen Sie sicher, dass die TB- und "
        "Mitogen-Röhrchen korrekt befüllt wurden, bevor Sie die Ergebnisse freigeben.\r\n"
        "#  Nicht numerischer OD-Wert eingegeben. Für die Berechnung wurde ein OD-Wert von 4,000 angesetzt\r\n"
        "¶ OD-Wert ergibt IU/mL außerhalb des linearen Bereichs des ELISA\r\n");
    return text;
}

inline const QString& GermanRawDataText()
{
    static const QString text = []() -> QString {
        const QStringList run = {"R17", QStringLiteral("05.März.2026"), "Nein"};
        const QStringList noPlateColumns = Repeat(QString(), 5);
        return QStringLiteral("Version: 2.71\r\n"
                              "Bediener: AN\r\n"
                              "Kit-Chargennummer: KB4471\r\n") +
               Line(QStringList{"Laufnummer", "Laufdatum", QStringLiteral("Gültiger Test"), "Rohdaten (OD)"} +
                    Repeat(QString(), 12) +
                    QStringList{"Std", "Rohdaten (OD)", QString(), "Mittelwert", "% VK", "QK-Ergebnis",
                                "Korrelationskoeffizient"}) +
               Line(run + QStringList{"x", "0,300", "0,300", "0,300", "0,300", "2,000", "2,000"} + noPlateColumns +
                    QStringList{QString(), "S1", "2", "2", "2,000", "0,0", QStringLiteral("GÜLTIG"), "1,00"}) +
               Line(run + QStringList{"0,300", "3,500", "0,300", "0,300", "0,300", "1,000", "1,000"} + noPlateColumns +
                    QStringList{QString(), "S2", "1", "1", "1,000", "0,0", QStringLiteral("GÜLTIG")}) +
               Line(run + QStringList{"0,300", "0,300", "0,300", "0,300", "0,300", "0,500", "0,500"} + noPlateColumns +
                    QStringList{QString(), "S3", "0,5", "0,5", "0,500", "n. z.", QStringLiteral("GÜLTIG")}) +
               Line(run + QStringList{"1,000", "3,300", "1,000", "1,000", "1,000", "0,050", "0,150"} + noPlateColumns +
                    QStringList{QString(), "S4", "0,05", "0,15", "0,100", "n. z.", QStringLiteral("UNGÜLTIG")}) +
               Line(run + Repeat("0,300", 7) + noPlateColumns + Repeat(QString(), 7)) +
               Line(run + QStringList{"1,000", "0,400", "0,300", "0,300", "0,300", "0,300", "0,300"} + noPlateColumns +
                    Repeat(QString(), 7)) +
               Line(run + Repeat("0,300", 7) + noPlateColumns + Repeat(QString(), 7)) +
               Line(run + QStringList{"0,500", "1,500", "1,000", "1,000", "1,000", "1,000", "1,000"} + noPlateColumns +
                    Repeat(QString(), 7));
    }();
    return text;
}

// The bytes of an export file holding the text: FF FE, then the text in
// UTF-16 little-endian.
inline QByteArray ExportFileBytes(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

}
