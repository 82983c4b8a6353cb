// Every text Calc Curve shows, digit for digit, against texts recorded from
// the program: the subjects' results, the standards table and the fitted
// line's figures, for each assay edition, both curve types and two regional
// formats. A change of speed must leave every one of them as it was.
//
// To record the texts anew (only after a deliberate change of a result), run
// this test with BRONTICA_WRITE_GOLDEN=1 and review the file's difference.
#include "CalcCurveFixture.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TStdPanel.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const char* const kGoldenFile = BRONTICA_TEST_DATA_DIR "/session/data/calc_golden.txt";

// The fixture's standards (plate columns 6 and 7) with subject ODs spread
// from 0.004 to 3.9 over the rest of the plate, a few texts and a negative
// value among them.
QString SpreadPlateText()
{
    QStringList lines = CalcCurveFixture::PlateText().split(QLatin1Char('\n'));
    for (int r = 0; r < lines.size(); ++r) {
        QStringList values = lines.at(r).split(QLatin1Char('\t'));
        for (int c = 0; c < values.size(); ++c) {
            const int k = r * 12 + c;
            if (c == 5 || c == 6)
                continue;
            if (k == 17)
                values[c] = QStringLiteral("OVER");
            else if (k == 40)
                values[c] = QStringLiteral("-0.0125");
            else if (k == 63)
                values[c] = QStringLiteral("N/S");
            else if (k == 86)
                values[c] = QStringLiteral(" 1.25E-1 ");
            else
                values[c] = QString::number(0.004 + std::fmod(0.3719 * k * k, 3.9), 'f', 4);
        }
        lines[r] = values.join(QLatin1Char('\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void AppendGrid(QStringList& out, const QString& title, const TTextGrid& grid)
{
    out.append(QStringLiteral("[") + title + QStringLiteral("]"));
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells.append(grid.Cell(c, r));
        out.append(cells.join(QLatin1Char('|')));
    }
}

QStringList AllTexts()
{
    const struct
    {
        const char* Name;
        QLocale Locale;
    } regions[] = {{"en_GB", QLocale(QLocale::English, QLocale::UnitedKingdom)},
                   {"de_DE", QLocale(QLocale::German, QLocale::Germany)}};
    const struct
    {
        const char* Name;
        QString Text;
    } plates[] = {{"fixture", CalcCurveFixture::PlateText()}, {"spread", SpreadPlateText()}};
    QStringList out;
    for (const auto& region : regions) {
        for (const auto& plate : plates) {
            for (int criteriaType = 0; criteriaType <= 2; ++criteriaType) {
                for (int curveType = 0; curveType <= 1; ++curveType) {
                    out.append(QStringLiteral("== %1 %2 edition %3 curve %4")
                                   .arg(QLatin1String(region.Name), QLatin1String(plate.Name))
                                   .arg(criteriaType)
                                   .arg(curveType));
                    // The environment pins the UK format; the region replaces it.
                    SetUpSessionTestEnvironment();
                    SystemLocale::setOverride(region.Locale);
                    GetConfigManager()->FixedCriteriaType = criteriaType;
                    RunSession session;
                    session.ClearResults(false, true);
                    PastePlate(session, plate.Text);
                    if (!session.ChooseFormat() || !session.LoadFormatFile(session.DefaultFormatPath, false, false)) {
                        out.append(QStringLiteral("no format"));
                        continue;
                    }
                    session.SetCurveType(curveType);
                    session.CalcCurve();
                    out.append(QStringLiteral("slope ") + session.SlopeText + QStringLiteral(" intercept ")
                               + session.InterceptText + QStringLiteral(" r ") + session.CorrelationText
                               + QStringLiteral(" verdict ") + session.Verdict);
                    AppendGrid(out, QStringLiteral("plate"), session.PlateGrid());
                    AppendGrid(out, QStringLiteral("standards"), session.StandardsTable());
                    AppendGrid(out, QStringLiteral("subjects"), session.SubjectResults());
                    TStdPanel::SetBlockList(0);
                }
            }
        }
    }
    SystemLocale::clearOverride();
    return out;
}

TEST(CalculationGoldenTest, EveryTextOfEveryEditionCurveAndRegionStaysAsRecorded)
{
    const QStringList texts = AllTexts();
    QFile file(QString::fromUtf8(kGoldenFile));
    if (qEnvironmentVariableIsSet("BRONTICA_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(texts.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kGoldenFile;
    const QStringList recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(texts.size(), recorded.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        ASSERT_EQ(texts.at(i), recorded.at(i)) << "line " << i + 1;
}

} // namespace
