/*
 * Checks TLinearRegression, a running least-squares fit of y on x, against fixed point sets and
 * degenerate inputs. A parameterized suite feeds each FitCase's points through Add, which must
 * return the running count, and then compares Slope, Intercept and Correlation within 1e-12.
 * Separate tests cover a flat line, an empty fit and equal x values. One test copies the
 * running-mean update rule and must match it bit for bit. The last checks that Reset clears all
 * state, so that counting starts again from one.
 */
#include "TLinearRegression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// One named point set with its expected fit; the name also becomes the test's instance name.
struct FitCase
{
    const char* name;
    std::vector<std::pair<double, double>> points;
    double slope;
    double intercept;
    double correlation;
};
// gtest finds this overload by argument lookup, so a failing case prints its name rather than the
// raw bytes of the point vector.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class RegressionFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(RegressionFitTest, LeastSquaresLine)
{
    const FitCase c = GetParam();
    TLinearRegression regression;
    int n = 0;
    for (const auto& [x, y] : c.points)
        EXPECT_EQ(regression.Add(x, y), ++n);
    EXPECT_NEAR(regression.Slope(), c.slope, 1e-12);
    EXPECT_NEAR(regression.Intercept(), c.intercept, 1e-12);
    EXPECT_NEAR(regression.Correlation(), c.correlation, 1e-12);
}

// The lambda names each instance after FitCase::name. In LnLn, ln 2 = ln 4 + ln 0.5 and likewise
// for the other two points, so every point lies on y = x + ln 0.5 and the correlation is 1.
INSTANTIATE_TEST_SUITE_P(
    PointSets, RegressionFitTest,
    ::testing::Values(FitCase{"ThroughTheOrigin", {{0, 0}, {1, 2}, {2, 4}}, 2.0, 0.0, 1.0},
                      FitCase{"Falling", {{0, 3}, {1, 2}, {2, 1}}, -1.0, 3.0, -1.0},
                      // y = 1 + x with residuals of 0.5: slope 1, intercept 1, r = sqrt(5 / 6)
                      FitCase{"Scattered", {{0, 1.5}, {1, 1.5}, {2, 2.5}, {3, 4.5}}, 1.0, 1.0,
                              0.9128709291752769},
                      // A standard curve: ln OD against ln concentration.
                      FitCase{"LnLn",
                              {{std::log(4.0), std::log(2.0)}, {std::log(1.0), std::log(0.5)},
                               {std::log(0.25), std::log(0.125)}},
                              1.0, std::log(0.5), 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// All y values are equal, so VarY is 0. The correlation is then reported as exactly 1 rather than
// a 0/0 result, with slope 0 and the constant y as the intercept.
TEST(RegressionTest, FlatLineHasCorrelationExactlyOne)
{
    TLinearRegression regression;
    regression.Add(0, 1);
    regression.Add(1, 1);
    EXPECT_EQ(regression.VarY(), 0.0);
    EXPECT_EQ(regression.Correlation(), 1.0);
    EXPECT_EQ(regression.Slope(), 0.0);
    EXPECT_EQ(regression.Intercept(), 1.0);
}

// With no points every mean is 0, so the slope denominator mxx - mx * mx is 0. Slope and Intercept
// throw EMathError, while Correlation still returns 1.
TEST(RegressionTest, WithoutPointsCorrelationIsOneAndSlopeFails)
{
    TLinearRegression regression;
    EXPECT_EQ(regression.Count(), 0);
    EXPECT_EQ(regression.Correlation(), 1.0);
    EXPECT_THROW(regression.Slope(), EMathError);
    EXPECT_THROW(regression.Intercept(), EMathError);
}

// Both points have x = 2, so VarX is 0. Slope must throw EMathError with this exact message, and
// Correlation must still return 1.
TEST(RegressionTest, EqualXGivesAFloatingPointError)
{
    TLinearRegression regression;
    regression.Add(2, 1);
    regression.Add(2, 3);
    EXPECT_EQ(regression.VarX(), 0.0);
    EXPECT_EQ(regression.Correlation(), 1.0);
    try {
        regression.Slope();
        FAIL() << "no exception";
    } catch (const EMathError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid floating point operation"));
    }
}

// The comparisons use EXPECT_EQ rather than EXPECT_NEAR, so the replica must repeat the class's
// floating-point steps in the same order.
TEST(RegressionTest, RunningMeansFollowTheUpdateRule)
{
    // Each mean: m := m (n - 1) / n + v / n, (n - 1) / n rounded first.
    const std::vector<std::pair<double, double>> points = {{0.1, 0.7}, {0.3, 0.2}, {1.7, 2.9}};
    TLinearRegression regression;
    double mx = 0, my = 0, mxx = 0, myy = 0, mxy = 0;
    int n = 0;
    for (const auto& [x, y] : points) {
        regression.Add(x, y);
        ++n;
        // One factor is computed per point and shared by all five means, as the rule above
        // requires.
        const double kept = (n - 1.0) / n;
        mx = mx * kept + x / n;
        my = my * kept + y / n;
        mxx = mxx * kept + x * x / n;
        myy = myy * kept + y * y / n;
        mxy = mxy * kept + x * y / n;
    }
    EXPECT_EQ(regression.MeanX(), mx);
    EXPECT_EQ(regression.MeanY(), my);
    EXPECT_EQ(regression.MeanXX(), mxx);
    EXPECT_EQ(regression.MeanYY(), myy);
    EXPECT_EQ(regression.MeanXY(), mxy);
    // Slope is (E[xy] - E[x]E[y]) / (E[xx] - E[x]^2) and the intercept uses the same denominator,
    // both built from the running means.
    EXPECT_EQ(regression.Slope(), (mxy - mx * my) / (mxx - mx * mx));
    EXPECT_EQ(regression.Intercept(), (my * mxx - mx * mxy) / (mxx - mx * mx));
}

// After Reset the count and means are zero. Two new points, (0,0) and (1,2), give slope 2, and the
// next Add returns 3, so no trace of (5,7) or (6,1) remains.
TEST(RegressionTest, ResetStartsAnew)
{
    TLinearRegression regression;
    regression.Add(5, 7);
    regression.Add(6, 1);
    regression.Reset();
    EXPECT_EQ(regression.Count(), 0);
    EXPECT_EQ(regression.MeanXY(), 0.0);
    regression.Add(0, 0);
    regression.Add(1, 2);
    EXPECT_DOUBLE_EQ(regression.Slope(), 2.0);
    EXPECT_EQ(regression.Add(2, 4), 3);
}

} // namespace
