#pragma once

#include "MainPage.h"

class ChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class RunSession;
class StringGrid;

// The third page: the standards table, the curve's figures, the verdict of
// quality control and the chart of the standard curve.
class StandardsResultsPage : public MainPage
{
public:
    explicit StandardsResultsPage(QWidget* parent = nullptr);

    // Shows the session's standards table and verdict.
    void Bind(RunSession& session);
    // The first state: the plate washing line bold, blue and hidden.
    void InitialiseControls();
    void Localise() override;
    // The chart's title in the label above it, in blue; the chart's own
    // title blank.
    void SetupChartTitle();
    void ShowResults();

    StringGrid* StandardsGrid() const { return concGd; }
    ChartView* Chart() const { return Chart1; }

private:
    QWidget* BuildCurveDetails();
    QWidget* BuildVerdict();

    RunSession* m_session = nullptr;

    QWidget* Panel4;
    StringGrid* concGd;
    QGroupBox* curveDetailsGb;
    QLabel* slopeLa;
    QLabel* interceptLa;
    QLabel* corrCoeffLa;
    QLabel* regressResultLa;
    QLineEdit* interceptEd;
    QLineEdit* slopeEd;
    QLineEdit* corrCoefEd;
    QGroupBox* calcResultsGb;
    QLabel* qaResultsLa;
    QLabel* lblInvestigateWashCriteria;
    QLabel* lblChartTitle;
    ChartView* Chart1;
};
