#pragma once

#include "BronticaError.h"

// A floating-point fault that the caller gets as an exception: "Floating
// point division by zero" or "Invalid floating point operation" (0 / 0).
class EMathError : public BronticaError
{
public:
    using BronticaError::BronticaError;
};

// Least-squares straight line Y = Intercept + Slope X through points added one
// by one. Only running means are kept, so memory is constant and the fit can
// be read after any number of points. Variances are population moments.
class TLinearRegression
{
public:
    TLinearRegression() { Reset(); }

    void Reset();
    // Adds one point; returns the new number of points.
    int Add(double x, double y);

    int Count() const { return m_count; }
    double MeanX() const { return m_meanX; }
    double MeanY() const { return m_meanY; }
    double MeanXX() const { return m_meanXX; }
    double MeanYY() const { return m_meanYY; }
    double MeanXY() const { return m_meanXY; }

    double VarX() const;
    double VarY() const;
    double CovXY() const;
    // Both divide by VarX and throw EMathError when it is exactly 0 (no
    // points, or every X equal).
    double Slope() const;
    double Intercept() const;
    // CovXY / sqrt(VarX VarY); exactly 1.0 when VarX or VarY is exactly 0.
    double Correlation() const;

private:
    int m_count = 0;
    double m_meanX = 0.0;
    double m_meanY = 0.0;
    double m_meanXX = 0.0;
    double m_meanYY = 0.0;
    double m_meanXY = 0.0;
};
