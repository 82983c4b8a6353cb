#pragma once

#include "MainPage.h"
#include "TColor.h"

class QLabel;
class QPushButton;
class QRadioButton;
class RunSession;
class StringGrid;
struct CommandStates;

// The second page: the plate grid, the curve type radios (not shown in this
// edition) and the commands that bring data and a format onto the plate and
// calculate.
class RawDataPage : public MainPage
{
    Q_OBJECT

public:
    explicit RawDataPage(QWidget* parent = nullptr);

    // Shows the session's plate.
    void Bind(RunSession& session);
    // The first state: the curve type radios and Clear Results hidden.
    void InitialiseControls();
    void Localise() override;
    void ApplyCommandStates(const CommandStates& states);
    QWidget* BottomPanel() const override { return Panel3; }

    StringGrid* RawDataGrid() const { return rawDataGd; }
    // The checked curve radio: 0 for the 4-point curve, 1 for the 8-point
    // curve, -1 for none.
    int CheckedCurveType() const;
    // The radio of the curve type: 0 the 4-point curve, 1 the 8-point curve.
    QRadioButton* CurveRadio(int curveType) const { return curveType == 0 ? rb4PointCurve : rb8PointCurve; }

    // The plate grid's current cell after the last key release; -1 before any.
    int LastGridCol = -1;
    int LastGridRow = -1;
    // Colour of the text of plate wells.
    TColor DataTextColour = 0;

Q_SIGNALS:
    void ManualFormatClicked();
    void ViewNamesClicked();
    // The user clicked the command or the radio.
    void DefaultFormatClicked();
    void ClearResultsClicked();
    void CalcCurveClicked();
    void FourPointCurveClicked();
    void EightPointCurveClicked();

private:
    void BuildCommands();

    StringGrid* rawDataGd;
    QWidget* pnlStandardCurveSelection;
    QLabel* lblStandardCurve;
    QRadioButton* rb4PointCurve;
    QRadioButton* rb8PointCurve;
    QWidget* Panel3;
    QPushButton* pastePb;
    QPushButton* btnManualDataEntry;
    QPushButton* defFormatPb;
    QPushButton* prevFormatPb;
    QPushButton* btnManualFormat;
    QPushButton* btnLoadFormat;
    QPushButton* btnSaveFormat;
    QPushButton* viewTestCodesPb;
    QPushButton* clearResultsPb;
    QPushButton* calcCurvePb;
};
