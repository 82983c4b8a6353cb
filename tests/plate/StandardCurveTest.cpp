// The standard curve and its quality control: curve points, the check of each
// standard, when a fitted line can convert ODs, and the fit of whole plates.

#include "CalculationTestSupport.h"

#include "KTCellBlockRectCombined.h"
#include "TBronticaOrrinPlusData.h"
#include "TLinearRegression.h"
#include "TStdPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

using PlateTest::PlateFixture;
using PlateTest::PlateTexts;
using PlateTest::RecordingSeries;

namespace {

// The four-tube fixture, with a helper to add standard blocks and one to rerun the curve fit from
// empty outputs.
class CurveTest : public PlateTest::FourTubeFixture
{
protected:
    // A standard block holding one OD per standard.
    void addStandard(const QList<double>& ods)
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->SetValueCount(ods.size());
        for (int i = 0; i < ods.size(); ++i) {
            // Each block takes its own plate column, counting up from 6 by the standards already
            // added, with one row per OD from row 1.
            block->AddPoint({6 + data->Standards().Count(), i + 1});
            // Values go in as text, as a plate reading would, so the shortest form written by
            // QString::number is what gets parsed.
            block->SetValueFromText(i, QString::number(ods[i]));
        }
        data->Standards().Add(std::move(block));
    }

    bool fit()
    {
        // Outputs are cleared first, so a second fit within one test does not build on the first
        // one's points.
        table.clear();
        series.Clear();
        regression.Reset();
        return data->FitStandardCurve(series, regression, table);
    }

    RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
};

// ---- Curve points -------------------------------------------------------------

TEST_F(CurveTest, CurvePointsAreLogarithmsOfPositiveValues)
{
    // 7 marks outputs not yet written; the rejected cases below do not look at them.
    double x = 7.0;
    double y = 7.0;
    // Standard 1 is 1 IU/mL, so x = ln 1 = 0 and y = ln 0.5.
    ASSERT_TRUE(data->CurvePoint(1, 0.5, x, y)); // 1 IU/mL
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, std::log(0.5));
    ASSERT_TRUE(data->CurvePoint(0, 2.0, x, y));
    EXPECT_EQ(x, std::log(4.0));
    // A concentration of 0, a mean OD of 0 or below, and an index past the four standards all give
    // no point.
    EXPECT_FALSE(data->CurvePoint(3, 0.5, x, y));  // 0 IU/mL
    EXPECT_FALSE(data->CurvePoint(0, 0.0, x, y));  // mean OD 0
    EXPECT_FALSE(data->CurvePoint(0, -0.1, x, y)); // mean OD below 0
    EXPECT_FALSE(data->CurvePoint(4, 0.5, x, y));  // no such standard
}

// ---- The check of one standard ---------------------------------------------

struct QcCase
{
    const char* name;
    bool eightStandards;
    int blockIndex;
    int i;
    double replicate; // well i of standard block 0
    double mean;
    double sd;
    bool ok;
};
void PrintTo(const QcCase& c, std::ostream* os) { *os << c.name; }

class StandardQcTest : public CurveTest, public ::testing::WithParamInterface<QcCase>
{
};

TEST_P(StandardQcTest, ChecksInOrder)
{
    const QcCase c = GetParam();
    data->SetEightStandards(c.eightStandards);
    // Both blocks hold 1.0 in every well, except well i of block 0, which holds the case's
    // replicate.
    QList<double> ods(data->StdCount(), 1.0);
    ods[c.i] = c.replicate;
    addStandard(ods);
    addStandard(QList<double>(data->StdCount(), 1.0));
    EXPECT_EQ(data->StandardQcOk(c.blockIndex, c.i, data->Standards(), c.mean, c.sd), c.ok);
}

// The cases fix the edges: standard 1 needs a mean of 0.600, a CV of 0.15 passes, and a replicate
// 0.040 from its mean passes while 0.042 fails.
INSTANTIATE_TEST_SUITE_P(
    Standards, StandardQcTest,
    ::testing::Values(
        QcCase{"StandardOneAtThreshold", false, -1, 0, 0.6, 0.600, 0.0, true},
        QcCase{"StandardOneBelowThreshold", false, -1, 0, 0.598, 0.598, 0.0, false},
        QcCase{"CvOfFifteenPercentPassesThisStep", false, -1, 1, 1.0, 1.0, 0.15, true},
        QcCase{"CvAboveFifteenPercent", false, -1, 1, 1.0, 1.0, 0.151, false},
        QcCase{"StandardOneCv", false, -1, 0, 1.0, 1.0, 0.2, false},
        QcCase{"ThirdStandardHasNoCvCheck", false, -1, 2, 1.0, 1.0, 0.5, true},
        QcCase{"ReplicateWithinDistance", false, 0, 2, 0.300, 0.340, 0.0, true},
        QcCase{"ReplicateBeyondDistance", false, 0, 2, 0.300, 0.342, 0.0, false},
        QcCase{"LowestReplicateBeyondDistance", false, 0, 3, 0.050, 0.095, 0.0, false},
        QcCase{"LowStandardHasNoCvCheck", false, 0, 2, 0.34, 0.34, 0.5, true},
        QcCase{"CurveStandardWithZeroMean", false, 0, 2, 0.0, 0.0, 0.0, false},
        QcCase{"ZeroStandardReadingZero", false, 0, 3, 0.0, 0.0, 0.0, true},
        QcCase{"NegativeMean", false, -1, 1, -0.5, -0.5, 0.01, false},
        QcCase{"EightLowestReplicateBeyond", true, 0, 7, 0.050, 0.095, 0.0, false},
        QcCase{"EightSeventhReplicateBeyond", true, 0, 6, 0.100, 0.141, 0.0, false},
        QcCase{"EightSeventhReplicateWithin", true, 1, 6, 0.100, 0.960, 0.0, true},
        QcCase{"EightThirdIsNotLow", true, 0, 2, 0.5, 2.0, 0.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveTest, CvMustStayBelowFifteenPercent)
{
    // A CV of exactly 15 is already not acceptable.
    EXPECT_FALSE(data->CVAcceptable(1, 15.0));
    EXPECT_TRUE(data->CVAcceptable(1, 14.99));
    // IsLowStandard marks the last two standards of four or of eight.
    EXPECT_TRUE(data->IsLowStandard(2, 4));
    EXPECT_FALSE(data->IsLowStandard(1, 4));
    EXPECT_TRUE(data->IsLowStandard(6, 8));
    EXPECT_FALSE(data->IsLowStandard(5, 8));
}

// ---- The line and its conversion -----------------------------------------------

TLinearRegression regressionOf(const QList<QPointF>& points)
{
    // Builds a regression from the points in order, for lines checked apart from any plate.
    TLinearRegression r;
    for (const QPointF& p : points)
        r.Add(p.x(), p.y());
    return r;
}

TEST(CurveLineTest, IdentityLineConvertsExactly)
{
    // Points on y = x at ln 4, ln 1 and ln 0.25 must give slope 1 and intercept 0 exactly.
    const TLinearRegression r =
        regressionOf({{std::log(4.0), std::log(4.0)}, {0.0, 0.0}, {std::log(0.25), std::log(0.25)}});
    const auto line = TTBBronticaLnLnRegData::CurveLine(r);
    ASSERT_TRUE(line.Converts);
    EXPECT_EQ(line.Slope, 1.0);
    EXPECT_EQ(line.Intercept, 0.0);
    // An OD of 0 or below converts to 0.
    EXPECT_EQ(TTBBronticaLnLnRegData::Concentration(0.0, line), 0.0);
    EXPECT_EQ(TTBBronticaLnLnRegData::Concentration(-1.0, line), 0.0);
    EXPECT_NEAR(TTBBronticaLnLnRegData::Concentration(1.46, line), 1.46, 1e-15);
}

TEST(CurveLineTest, LinesThatCannotConvert)
{
    // No points at all, or a single point, give a line that cannot convert.
    EXPECT_FALSE(TTBBronticaLnLnRegData::CurveLine(TLinearRegression()).Converts);
    EXPECT_FALSE(TTBBronticaLnLnRegData::CurveLine(regressionOf({{0.0, 0.5}})).Converts);
    // Falling ODs.
    EXPECT_FALSE(TTBBronticaLnLnRegData::CurveLine(regressionOf({{1.0, 0.0}, {0.0, 1.0}})).Converts);
    // Equal ln ODs leave only rounding noise in the means, sometimes above 0.
    for (int thousandths = 1; thousandths <= 4000; ++thousandths) {
        // ODs from 0.001 to 4.000 in steps of 0.001, each placed at every positive concentration
        // of both curves, so each fit sees a flat line.
        const double od = thousandths / 1000.0;
        for (const TStdConcData& concentrations : {TTBBronticaDataBasePrivate::FourStandardConcentrations(),
                                                   TTBBronticaDataBasePrivate::EightStandardConcentrations()}) {
            TLinearRegression r;
            for (const float c : concentrations) {
                // The zero standard is left out, because ln 0 has no value.
                if (c > 0.0f)
                    r.Add(std::log(double(c)), std::log(od));
            }
            EXPECT_FALSE(TTBBronticaLnLnRegData::CurveLine(r).Converts) << od << " " << concentrations.size();
        }
    }
}

// ---- Whole plates ----------------------------------------------------------------

TEST_F(CurveTest, IdentityPlateFitsAndConvertsEveryWell)
{
    // The standards of IdentityPlate lie on y = x, so each subject OD comes back as itself.
    PlateTexts plate = PlateTest::IdentityPlate();
    plate.SetSubject(1, {0.5, 0.9, 0.6, 5.0});
    PlateTest::LoadWithDefaultLayout(*data, plate);
    EXPECT_TRUE(fit());

    // Rows 1 to 3 of the table give, per standard from entry 1, a three-decimal figure, the CV
    // (N/A for the two low standards), and PASS or FAIL.
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table[1], (QStringList{QString(), QStringLiteral("4.000"), QStringLiteral("1.000"),
                                     QStringLiteral("0.250"), QStringLiteral("0.050")}));
    EXPECT_EQ(table[2], (QStringList{QString(), QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("N/A"),
                                     QStringLiteral("N/A")}));
    EXPECT_EQ(table[3], (QStringList{QString(), QStringLiteral("PASS"), QStringLiteral("PASS"),
                                     QStringLiteral("PASS"), QStringLiteral("PASS")}));
    // Three curve points, because the zero standard gives none.
    EXPECT_EQ(series.Points.size(), 3);
    EXPECT_EQ(regression.Slope(), 1.0);
    EXPECT_EQ(regression.Intercept(), 0.0);
    // After the four ODs come each tube less the first (0.9 - 0.5 = 0.40, 0.6 - 0.5 = 0.10, 5.0 -
    // 0.5 = 4.50) and the interpretation.
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(0)),
              (QStringList{"0.50", "0.90", "0.60", "5.00", "0.40", "0.10", "4.50", "POSITIVE"}));
    // Every other subject holds 0.100 in each well.
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(21)),
              (QStringList{"0.10", "0.10", "0.10", "0.10", "0.00", "0.00", "0.00", "INDETERMINATE"}));
}

struct UnconvertibleCase
{
    const char* name;
    QList<double> first;
    QList<double> second;
};
void PrintTo(const UnconvertibleCase& c, std::ostream* os) { *os << c.name; }

class UnconvertibleCurveTest : public CurveTest, public ::testing::WithParamInterface<UnconvertibleCase>
{
};

TEST_P(UnconvertibleCurveTest, RunFailsAndNoSubjectGetsANumber)
{
    PlateTexts plate;
    plate.SetStandards(GetParam().first, GetParam().second);
    plate.SetSubject(1, {0.5, 0.9, 0.6, 5.0});
    PlateTest::LoadWithDefaultLayout(*data, plate);
    EXPECT_FALSE(fit());
    // With no usable line, all eight result texts of every subject must read N/A.
    for (const KTCellBlockBase* subject : data->Samples())
        EXPECT_EQ(PlateTest::ResultTexts(*subject), QStringList(8, QStringLiteral("N/A")));
    // No table cell may show a NaN or an infinity spelled out by formatting.
    for (const QStringList& column : table) {
        for (const QString& text : column) {
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
        }
    }
}

// Each plate gives a line that cannot convert: flat ODs, a single usable point, or ODs that fall
// as the concentration rises.
INSTANTIATE_TEST_SUITE_P(
    Plates, UnconvertibleCurveTest,
    ::testing::Values(
        // A saturated plate: every standard at the reader's limit.
        UnconvertibleCase{"Saturated", {4.0, 4.0, 4.0, 4.0}, {}},
        UnconvertibleCase{"SaturatedNearLimit", {3.5, 3.5, 3.5, 3.5}, {}},
        // Standards 2 and 3 read as zero: Standard 1 is the only point.
        UnconvertibleCase{"OnePoint", {4.0, 0.0, 0.0, 0.05}, {}},
        // ODs falling with the concentration.
        UnconvertibleCase{"FallingCurve", {0.25, 1.0, 4.0, 0.05}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveTest, FailedQualityControlStillConvertsTheSubjects)
{
    // Standard 2 read as 0.8 and 1.2: a CV of 28 %; the line is the identity.
    PlateTexts plate;
    plate.SetStandards({4.0, 0.8, 0.25, 0.05}, {4.0, 1.2, 0.25, 0.05});
    plate.SetSubject(1, {0.5, 0.9, 0.6, 5.0});
    PlateTest::LoadWithDefaultLayout(*data, plate);
    // QC fails, so the fit reports failure, yet the subjects below still convert on the identity
    // line.
    EXPECT_FALSE(fit());
    // The sample SD of 0.8 and 1.2 is sqrt(0.08 / 1) ≈ 0.283 on a mean of 1.0, shown as 28.3.
    EXPECT_EQ(table[2][2], QStringLiteral("28.3"));
    EXPECT_EQ(table[3][2], QStringLiteral("FAIL"));
    EXPECT_EQ(table[3][1], QStringLiteral("PASS"));
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(0)),
              (QStringList{"0.50", "0.90", "0.60", "5.00", "0.40", "0.10", "4.50", "POSITIVE"}));
}

TEST_F(CurveTest, StandardOneNeedsAMeanOf0600)
{
    for (const double s1 : {0.600, 0.598}) {
        PlateTexts plate;
        plate.SetStandards({s1, 0.15, 0.04, 0.01});
        // Blocks are freed before each load, so the second plate does not add to the first.
        data->FreeAllBlocks();
        PlateTest::LoadWithDefaultLayout(*data, plate);
        fit();
        // Only the verdict matters here, so the fit's return value is not checked.
        EXPECT_EQ(table[3][1], s1 > 0.599 ? QStringLiteral("PASS") : QStringLiteral("FAIL")) << s1;
    }
}

TEST_F(CurveTest, LowStandardReplicatesOfTheEightPointCurve)
{
    data->SetEightStandards(true);
    const QList<double> ods{8, 4, 2, 1, 0.5, 0.25, 0.125, 0.05};
    for (const double far : {0.130, 0.134}) {
        PlateTexts plate;
        QList<double> second = ods;
        second[7] = far; // standard 8: 0.040 and 0.042 from the mean
        plate.SetStandards(ods, second);
        data->FreeAllBlocks();
        PlateTest::LoadWithDefaultLayout(*data, plate);
        const bool ok = fit();
        SCOPED_TRACE(far);
        // The eighth standard's verdict is entry 8, and its CV reads N/A because it is a low
        // standard.
        EXPECT_EQ(table[3][8], far < 0.132 ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
        EXPECT_EQ(table[2][8], QStringLiteral("N/A"));
        // A failed low-standard replicate makes the whole fit fail.
        EXPECT_EQ(ok, far < 0.132);
        // Seven points, because the eighth standard is at 0 IU/mL.
        EXPECT_EQ(series.Points.size(), 7);
    }
}

TEST_F(CurveTest, ANearlyFlatCurveGivesNoEndlessNumbers)
{
    // A slope of about 0.0005: the highest ODs lie far beyond the curve.
    PlateTexts plate;
    plate.SetStandards({0.703, 0.702, 0.701, 0.05});
    plate.SetSubject(1, {0.010, 4.0, 0.702, 4.0});
    PlateTest::LoadWithDefaultLayout(*data, plate);
    // The standards pass, yet the slope is near zero, so ODs far from the curve would run away
    // when converted.
    fit(); // the standards themselves pass
    const QStringList results = PlateTest::ResultTexts(*data->Samples().GetItem(0));
    // 0.010 converts to 0.00, while the readings of 4.0 and the values derived from them give ERR
    // or N/A.
    EXPECT_EQ(results[0], QStringLiteral("0.00"));
    EXPECT_EQ(results[1], QStringLiteral("ERR"));
    EXPECT_EQ(results[3], QStringLiteral("ERR"));
    EXPECT_EQ(results[4], QStringLiteral("ERR"));
    EXPECT_EQ(results[6], QStringLiteral("N/A"));
    EXPECT_EQ(results[7], QStringLiteral("N/A"));
    // Every result must hold some text, and none may be a spelled-out infinity or NaN.
    for (const QString& text : results) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    }
}

} // namespace
