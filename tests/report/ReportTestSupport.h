#pragma once

// A run as the report finds it after Calc Curve: a plate in the four-tube
// default format, fitted by the real data set, and the session's grids,
// figures, verdict and pictures filled as the calculation leaves them.

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "KTCellBlockBase.h"
#include "MemoryRegistryStore.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaPrintingInfo.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TReportPrinter.h"
#include "TTranslationFrm.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

namespace ReportTest {

// The eight languages of the program, each with the regional format of its
// country, as a report is made in them.
struct ReportLanguage
{
    const char* catalogue;
    QLocale locale;
};

inline const std::array<ReportLanguage, 8>& EightLanguages()
{
    static const std::array<ReportLanguage, 8> languages = {{
        {"LOCALE_ENGLISH", QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {"LOCALE_GERMAN", QLocale(QLocale::German, QLocale::Germany)},
        {"LOCALE_FRENCH", QLocale(QLocale::French, QLocale::France)},
        {"LOCALE_SPANISH", QLocale(QLocale::Spanish, QLocale::Spain)},
        {"LOCALE_ITALIAN", QLocale(QLocale::Italian, QLocale::Italy)},
        {"LOCALE_GREEK", QLocale(QLocale::Greek, QLocale::Greece)},
        {"LOCALE_PORTUGUESE", QLocale(QLocale::Portuguese, QLocale::Portugal)},
        {"LOCALE_POLISH", QLocale(QLocale::Polish, QLocale::Poland)},
    }};
    return languages;
}


// OD texts of a plate, 8 rows by 12 columns (1-based in the setters); every
// well 0.100 until set.
class Plate
{
public:
    Plate()
    {
        for (auto& row : m_texts)
            row.fill(QStringLiteral("0.100"));
    }

    void Set(int col, int row, const QString& text) { m_texts[size_t(row - 1)][size_t(col - 1)] = text; }

    // The standards of the default layout, columns 6 and 7 from row 1 down.
    void SetStandards(const QStringList& ods)
    {
        for (int i = 0; i < ods.size(); ++i) {
            Set(6, i + 1, ods.at(i));
            Set(7, i + 1, ods.at(i));
        }
    }

    // The four wells (Nil, TB1, TB2, Mitogen) of subject n (from 1) of the
    // default layout: column by column, top half first, the top halves of
    // columns 6 and 7 left for the standards.
    void SetSubject(int n, const QStringList& wells)
    {
        int count = 0;
        for (int col = 1; col <= 12; ++col) {
            for (int half = 0; half < 2; ++half) {
                if ((col == 6 || col == 7) && half == 0)
                    continue;
                if (++count != n)
                    continue;
                for (int k = 0; k < wells.size(); ++k)
                    Set(col, 4 * half + 1 + k, wells.at(k));
                return;
            }
        }
    }

    QString Text() const
    {
        QStringList lines;
        for (const auto& row : m_texts)
            lines.append(QStringList(row.begin(), row.end()).join(QLatin1Char('\t')));
        return lines.join(QLatin1Char('\n'));
    }

private:
    std::array<std::array<QString, 12>, 8> m_texts;
};

// Standards whose OD equals their concentration (the 0 IU/mL standard at
// 0.050): slope 1 and intercept 0, so a subject's concentration is its OD.
// Subject 1 has a TB1 well that is not a number ("#"), subject 2 a TB1 of 12
// IU/mL ("> 10", "¶") and a weak Mitogen response (a starred positive).
inline Plate MarkedPlate()
{
    Plate plate;
    plate.SetStandards({QStringLiteral("4.000"), QStringLiteral("1.000"), QStringLiteral("0.250"),
                        QStringLiteral("0.050")});
    plate.SetSubject(1, {QStringLiteral("0.100"), QStringLiteral("x"), QStringLiteral("0.200"),
                         QStringLiteral("2.000")});
    plate.SetSubject(2, {QStringLiteral("0.100"), QStringLiteral("12.000"), QStringLiteral("0.100"),
                         QStringLiteral("0.300")});
    return plate;
}

class RecordingSeries : public TPointSeries
{
public:
    void Clear() override { Count = 0; }
    void AddXY(double, double, const QString&, TColor) override { ++Count; }
    int Count = 0;
};

// Pages asked for by the report.
class CountingPrinter : public TReportPrinter
{
public:
    void NewPage() override { ++Pages; }
    int Pages = 0;
};

// Lays the default format on the plate, fits it with the data set and fills
// the session as Calc Curve leaves it: the standards table, the results grid
// with its marks, the regression figures, the verdict in its style, the
// plate-washing note, and the chart and plate pictures.
inline void Calculate(RunSession& session, const Plate& plate)
{
    TBronticaCombinedData& data = session.Data();
    // The standard concentrations grid as the window lays it.
    session.ResetGrids(false, false);
    ASSERT_TRUE(data.LoadFromClipboardText(plate.Text()));
    QStringList columnCaptions;
    QStringList rowCaptions;
    data.LayOutBlocks(false, QString(), columnCaptions, rowCaptions);
    TTextGrid& grid = session.PlateGrid();
    data.CopyRawDataToGrid(grid);
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetCell(0, r, data.InputColumnHeader(r - 1));
    for (int c = 1; c < grid.ColCount(); ++c)
        grid.SetCell(c, 0, QString::number(c));
    data.LoadAllBlockValues(grid);

    // The standards table with its headings, then the fit's texts.
    TTextGrid& standards = session.StandardsTable();
    standards.SetRowCount(data.StdCount() + 1);
    standards.SetCell(0, 0, TxtStd());
    for (int i = 0; i < data.StdCount(); ++i)
        standards.SetCell(0, i + 1, data.StandardLabel(i));
    const QStringList conc = {QStringLiteral("4.00"), QStringLiteral("1.00"), QStringLiteral("0.25"),
                              QStringLiteral("0.00")};
    standards.SetCell(1, 0, TxtConc());
    for (int i = 0; i < conc.size(); ++i)
        standards.SetCell(1, i + 1, conc.at(i));
    standards.SetCell(2, 0, TxtMean());
    standards.SetCell(3, 0, TxtPctCV());
    standards.SetCell(4, 0, TxtQCResult());
    TStringGridData table(4);
    for (int r = 0; r < standards.RowCount(); ++r) {
        table[0].append(standards.Cell(0, r));
        for (int c = 1; c < 4; ++c)
            table[c].append(standards.Cell(c + 1, r));
    }
    RecordingSeries series;
    TLinearRegression regression;
    const bool valid = data.FitStandardCurve(series, regression, table);
    for (int r = 0; r < standards.RowCount(); ++r) {
        standards.SetCell(0, r, table[0].value(r));
        for (int c = 1; c < 4; ++c)
            standards.SetCell(c + 1, r, table[c].value(r));
    }

    // The results grid: headings, then each subject's name and texts with
    // the "#" and "¶" marks.
    TBronticaData& shown = *data.GetCurrentCriteria();
    int columns = 0;
    int rows = 0;
    shown.ResultGridSize(columns, rows);
    TTextGrid& results = session.SubjectResults();
    results.SetColCount(columns + 1);
    results.SetRowCount(std::max(rows, 2));
    results.SetCell(0, 0, TxtSubjectID());
    for (int k = 0; k < columns; ++k)
        results.SetCell(k + 1, 0, shown.ResultColumnHeader(k));
    for (int i = 0; i < shown.Samples().Count(); ++i) {
        const KTCellBlockBase& block = *shown.Samples().GetItem(i);
        results.SetCell(0, i + 1, block.GetName());
        for (int k = 0; k < columns; ++k) {
            QString text = block.GetPointText(k);
            if (k < 4 && block.GetValueStatus(k) == WellStatus::NotANumber)
                text += QStringLiteral("#");
            else if (text == shown.OverRangeText())
                text += QStringLiteral("\u00B6");
            results.SetCell(k + 1, i + 1, text);
        }
    }

    session.Slope = regression.Slope();
    session.Intercept = regression.Intercept();
    session.Correlation = regression.Correlation();
    session.RunValid = valid ? 1 : 0;
    session.Verdict = valid ? TxtValidELISATestRun() : TxtWarningQCCriteriaNotMet();
    session.VerdictPassed = valid;
    // The zero standard's mean OD above 0.150 shows the plate-washing note.
    const double zeroMean = SystemLocale::current().toDouble(standards.Cell(2, data.StdCount()));
    session.WashCriteriaNote = zeroMean > 0.15 ? TxtNoteTheMeanODValue() : QString();
    session.ResultsShown = true;

    // Pictures of the plate grid and the chart as the window captures them.
    QImage chart(500, 380, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QImage platePicture(650, 342, QImage::Format_RGB32);
    platePicture.fill(QColor(0xDD, 0xE8, 0xF8));
    {
        QPainter painter(&chart);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(40, 340, 460, 40);
        painter.setPen(Qt::black);
        painter.drawRect(40, 40, 420, 300);
        QPainter platePainter(&platePicture);
        for (int c = 0; c <= 13; ++c)
            platePainter.drawLine(c * 50, 0, c * 50, 342);
        for (int r = 0; r <= 9; ++r)
            platePainter.drawLine(0, r * 38, 650, r * 38);
    }
    GetConfigManager()->ChartBMP = chart;
    GetConfigManager()->PlateBMP = platePicture;
}

// The fixture's run details: run date, run number, kit batch, operator.
inline RunDetails FixtureRunDetails()
{
    return {QDate(2026, 12, 1), QStringLiteral("R17"), QStringLiteral("KB4471"), QStringLiteral("A. Novak")};
}

// MarkedPlate with two more subjects: 3 with a tube not sampled ("N/S"),
// 4 with high ODs in every tube.
inline Plate FourSubjectPlate()
{
    Plate plate = MarkedPlate();
    plate.SetSubject(3, {QStringLiteral("0.100"), QStringLiteral("N/S"), QStringLiteral("0.200"),
                         QStringLiteral("1.000")});
    plate.SetSubject(4, {QStringLiteral("3.000"), QStringLiteral("3.500"), QStringLiteral("3.200"),
                         QStringLiteral("3.300")});
    return plate;
}

// A new run with the fixture's details and fresh block counters, as after a
// change of language, calculated on the plate.
inline std::unique_ptr<RunSession> CalculatedRun(const Plate& plate)
{
    ResetBlockCounters();
    auto session = std::make_unique<RunSession>();
    session->SetDetails(FixtureRunDetails());
    Calculate(*session, plate);
    return session;
}

// The run as one that failed quality control: the warning for a verdict and
// the plate-washing note over the results.
inline void MarkRunFailed(RunSession& session)
{
    session.RunValid = 0;
    session.VerdictPassed = false;
    session.Verdict = TxtWarningQCCriteriaNotMet();
    session.WashCriteriaNote = TxtNoteTheMeanODValue();
}

// English, a point locale, the four-tube window's settings, block labels
// shown, fresh block counters and printing state, captured error messages,
// and a session of its own for every test.
class ReportFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetConfigManager(
            std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
        GetConfigManager()->CriteriaFixed = 1;
        GetConfigManager()->FixedCriteriaType = 2;
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ResetBlockCounters();
        SetSampleNamePrefix(QString());
        SetBlockLabelMode(1);
        *GetPrintingInfo() = TBronticaPrintingInfo();
        SetErrorPresenter([this](const QString& text) { Messages.append(text); });
        session = std::make_unique<RunSession>();
        session->SetDetails(FixtureRunDetails());
    }
    void TearDown() override
    {
        session.reset();
        *GetPrintingInfo() = TBronticaPrintingInfo();
        SetBlockLabelMode(0);
        SetErrorPresenter(nullptr);
        SystemLocale::clearOverride();
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    }

    std::unique_ptr<RunSession> session;
    QStringList Messages;
};

}
