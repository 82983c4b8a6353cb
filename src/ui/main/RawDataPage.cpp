#include "RawDataPage.h"

#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "CommandStates.h"
#include "ControlFactory.h"
#include "RunSession.h"
#include "StringGrid.h"
#include "TTranslationFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ControlFactory;

namespace {
// Plate grid cells.
constexpr int kPlateCellWidth = 50;
constexpr int kPlateCellHeight = 38;

// The button caption that has no catalogue text.
QString clearResultsCaption()
{
    return QStringLiteral("C&lear Results");
}
}

RawDataPage::RawDataPage(QWidget* parent) : MainPage(parent)
{
    setObjectName(QStringLiteral("rawDataSheet"));

    rawDataGd = MakeGrid(this, "rawDataGd", 13, 9);
    rawDataGd->setDefaultColWidth(kPlateCellWidth);
    rawDataGd->setDefaultRowHeight(kPlateCellHeight);
    FitGrid(rawDataGd);

    pnlStandardCurveSelection = Named(new QWidget(this), "pnlStandardCurveSelection");
    lblStandardCurve = Named(new QLabel(pnlStandardCurveSelection), "lblStandardCurve");
    rb4PointCurve = Named(new QRadioButton(pnlStandardCurveSelection), "rb4PointCurve");
    rb8PointCurve = Named(new QRadioButton(pnlStandardCurveSelection), "rb8PointCurve");
    auto* curveRow = new QHBoxLayout(pnlStandardCurveSelection);
    curveRow->setContentsMargins(0, 0, 0, 0);
    curveRow->addWidget(lblStandardCurve);
    curveRow->addWidget(rb4PointCurve);
    curveRow->addWidget(rb8PointCurve);
    curveRow->addStretch(1);
    // The 4-point curve until a curve type is chosen.
    rb4PointCurve->setChecked(true);
    connect(rb4PointCurve, &QRadioButton::clicked, this, &RawDataPage::FourPointCurveClicked);
    connect(rb8PointCurve, &QRadioButton::clicked, this, &RawDataPage::EightPointCurveClicked);

    BuildCommands();

    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch(1);
    gridRow->addWidget(rawDataGd);
    gridRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addLayout(gridRow);
    layout->addWidget(pnlStandardCurveSelection);
    layout->addStretch(2);
    layout->addWidget(Panel3);
}

// Data in, the plate format, then the calculation.
void RawDataPage::BuildCommands()
{
    Panel3 = Named(new QWidget(this), "Panel3");
    pastePb = MakeButton(Panel3, "pastePb");
    btnManualDataEntry = MakeButton(Panel3, "btnManualDataEntry");
    defFormatPb = MakeButton(Panel3, "defFormatPb");
    prevFormatPb = MakeButton(Panel3, "prevFormatPb");
    btnManualFormat = MakeButton(Panel3, "btnManualFormat");
    btnLoadFormat = MakeButton(Panel3, "btnLoadFormat");
    btnSaveFormat = MakeButton(Panel3, "btnSaveFormat");
    viewTestCodesPb = MakeButton(Panel3, "viewTestCodesPb");
    clearResultsPb = MakeButton(Panel3, "clearResultsPb");
    calcCurvePb = MakeButton(Panel3, "calcCurvePb");
    calcCurvePb->setMinimumHeight(2 * kButtonHeight + 6);
    QFont bold = calcCurvePb->font();
    bold.setBold(true);
    calcCurvePb->setFont(bold);

    auto* commands = new QGridLayout(Panel3);
    commands->setContentsMargins(0, 6, 0, 0);
    commands->setHorizontalSpacing(8);
    commands->setVerticalSpacing(6);
    commands->addWidget(pastePb, 0, 0);
    commands->addWidget(btnManualDataEntry, 1, 0);
    commands->setColumnMinimumWidth(1, 10);
    commands->addWidget(defFormatPb, 0, 2);
    commands->addWidget(prevFormatPb, 0, 3);
    commands->addWidget(btnManualFormat, 0, 4);
    commands->addWidget(btnLoadFormat, 1, 2);
    commands->addWidget(btnSaveFormat, 1, 3);
    commands->addWidget(viewTestCodesPb, 1, 4);
    commands->setColumnMinimumWidth(5, 10);
    commands->addWidget(clearResultsPb, 0, 6);
    commands->addWidget(calcCurvePb, 0, 7, 2, 1);
    for (int column : {0, 2, 3, 4, 6, 7})
        commands->setColumnStretch(column, 1);

    connect(btnManualFormat, &QPushButton::clicked, this, &RawDataPage::ManualFormatClicked);
    connect(viewTestCodesPb, &QPushButton::clicked, this, &RawDataPage::ViewNamesClicked);
    connect(defFormatPb, &QPushButton::clicked, this, &RawDataPage::DefaultFormatClicked);
    connect(clearResultsPb, &QPushButton::clicked, this, &RawDataPage::ClearResultsClicked);
    connect(calcCurvePb, &QPushButton::clicked, this, &RawDataPage::CalcCurveClicked);
}

int RawDataPage::CheckedCurveType() const
{
    if (rb4PointCurve->isChecked())
        return 0;
    return rb8PointCurve->isChecked() ? 1 : -1;
}

void RawDataPage::Bind(RunSession& session)
{
    rawDataGd->setCells(&session.PlateGrid());
    connect(&session, &RunSession::PlateChanged, rawDataGd, &StringGrid::cellsChanged);
}

void RawDataPage::InitialiseControls()
{
    pnlStandardCurveSelection->hide();
    clearResultsPb->hide();
    LastGridCol = -1;
    LastGridRow = -1;
}

void RawDataPage::Localise()
{
    ApplyCaptions({
        {pastePb, TxtPasteRawData},
        {defFormatPb, TxtDefaultFormat},
        {prevFormatPb, TxtPreviousFormat},
        {viewTestCodesPb, TxtViewNames},
        {calcCurvePb, TxtCalculate},
        {clearResultsPb, clearResultsCaption},
        {btnManualFormat, TxtManualFormat},
        {btnManualDataEntry, TxtManualDataEntry},
        {btnLoadFormat, TxtLoadFormat},
        {btnSaveFormat, TxtSaveFormat},
    });
    rawDataGd->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
}

void RawDataPage::ApplyCommandStates(const CommandStates& states)
{
    pastePb->setEnabled(states.Paste);
    defFormatPb->setEnabled(states.DefaultFormat);
    prevFormatPb->setEnabled(states.PreviousFormat);
    calcCurvePb->setEnabled(states.Calculate);
    clearResultsPb->setEnabled(states.ClearResults);
    viewTestCodesPb->setEnabled(states.ViewNames);
    rb4PointCurve->setEnabled(states.FourPointCurve);
    rb8PointCurve->setEnabled(states.EightPointCurve);
}
