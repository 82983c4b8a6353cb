#include "TLinearRegression.h"

#include <cmath>

namespace {
// numerator / denominator, with the platform's fault raised as an exception.
double divide(double numerator, double denominator)
{
    if (denominator == 0.0) {
        if (numerator == 0.0 || std::isnan(numerator))
            throw EMathError(QStringLiteral("Invalid floating point operation"));
        throw EMathError(QStringLiteral("Floating point division by zero"));
    }
    return numerator / denominator;
}
}

void TLinearRegression::Reset()
{
    m_count = 0;
    m_meanX = 0.0;
    m_meanY = 0.0;
    m_meanXX = 0.0;
    m_meanYY = 0.0;
    m_meanXY = 0.0;
}

int TLinearRegression::Add(double x, double y)
{
    ++m_count;
    const double n = m_count;
    // Share of the old mean, rounded to a double before it is used.
    const double kept = (n - 1.0) / n;
    // Running mean: m := m (n - 1) / n + v / n, in this order of the means.
    m_meanX = m_meanX * kept + x / n;
    m_meanY = m_meanY * kept + y / n;
    m_meanXX = m_meanXX * kept + (x * x) / n;
    m_meanYY = m_meanYY * kept + (y * y) / n;
    m_meanXY = m_meanXY * kept + (x * y) / n;
    return m_count;
}

double TLinearRegression::VarX() const
{
    // Population variance of X.
    return m_meanXX - m_meanX * m_meanX;
}

double TLinearRegression::VarY() const
{
    // Population variance of Y.
    return m_meanYY - m_meanY * m_meanY;
}

double TLinearRegression::CovXY() const
{
    // Population covariance of X and Y.
    return m_meanXY - m_meanX * m_meanY;
}

double TLinearRegression::Slope() const
{
    // Least-squares slope: CovXY / VarX.
    return divide(CovXY(), VarX());
}

double TLinearRegression::Intercept() const
{
    // Least-squares intercept: (mean Y mean XX - mean X mean XY) / VarX.
    return divide(m_meanY * m_meanXX - m_meanX * m_meanXY, VarX());
}

double TLinearRegression::Correlation() const
{
    const double varX = VarX();
    if (varX == 0.0)
        return 1.0;
    const double varY = VarY();
    if (varY == 0.0)
        return 1.0;
    // Pearson correlation from the population moments.
    return CovXY() / std::sqrt(varX * varY);
}
