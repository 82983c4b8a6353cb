#pragma once

#include "MainPage.h"

#include <QLine>

class ChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QSpacerItem;
class QVBoxLayout;
class RunSession;
class StringGrid;

// The third page: the standards table, the curve's figures, the verdict of
// quality control and the chart of the standard curve with its fitted line.
//
// The chart is made when first needed (the page first shown, a curve to
// show, or Chart() called), not with the page: the program's first page
// does not show it. Until then its place in the layout is kept free at the
// chart's minimum size.
class StandardsResultsPage : public MainPage
{
public:
    // Heights of the verdict's group and its labels: the group grows for the
    // plate washing note above the verdict (and for texts that need more).
    static constexpr int kVerdictGroupHeight = 58;
    static constexpr int kVerdictGroupHeightWithNote = 110;
    static constexpr int kVerdictHeight = 58;
    static constexpr int kWashNoteHeight = 52;

    explicit StandardsResultsPage(QWidget* parent = nullptr);

    // Shows the session's standards table, figures, verdict and curve.
    void Bind(RunSession& session);
    // The first state: the plate washing line bold, blue and hidden.
    void InitialiseControls();
    // Makes the chart before the page first appears, so that it is laid out
    // with the page.
    void setVisible(bool visible) override;
    void Localise() override;
    // The chart's title in the label above it, in blue (the chart's own
    // title is blank).
    void SetupChartTitle();
    void ShowResults();

    // Draws the fitted line over the chart once it has drawn itself.
    void Chart1AfterDraw(QPainter& painter);
    // The fitted line in chart pixels, from the first to the last point of
    // the series, each end brought back inside the plot area along the line;
    // false when there is none to draw (no points, or a curve that cannot
    // convert ODs).
    bool FittedLine(QLine& line) const;

    StringGrid* StandardsGrid() const { return concGd; }
    // The chart, made on the first call.
    ChartView* Chart();
    bool IsChartMade() const { return Chart1 != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildCurveDetails();
    QWidget* BuildVerdict();
    void LayOutVerdict();
    void ShowRegression();
    void ShowVerdict();
    void ShowCurve();
    void MakeChart();
    // Moves an end of the line onto the plot area's top or bottom edge,
    // keeping the line's slope, when it lies beyond it.
    void ClipToPlot(QPoint& point) const;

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
    QVBoxLayout* m_chartColumn;
    // Holds the chart's place until the chart is made.
    QSpacerItem* m_chartSlot;
    ChartView* Chart1 = nullptr;
};
