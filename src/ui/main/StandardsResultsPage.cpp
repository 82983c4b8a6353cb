#include "StandardsResultsPage.h"

#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "ChartView.h"
#include "ControlFactory.h"
#include "ControlTranslation.h"
#include "PanelColour.h"
#include "RunSession.h"
#include "StringGrid.h"
#include "TTranslationFrm.h"

#include <QChart>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScatterSeries>
#include <QVBoxLayout>

using namespace ControlFactory;

StandardsResultsPage::StandardsResultsPage(QWidget* parent) : MainPage(parent)
{
    setObjectName(QStringLiteral("resultsSheet"));

    Panel4 = Named(new QWidget(this), "Panel4");
    concGd = MakeGrid(Panel4, "concGd", 5, 5);
    FitGrid(concGd);
    auto* left = new QVBoxLayout(Panel4);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(concGd);
    left->addSpacing(10);
    left->addWidget(BuildCurveDetails());
    left->addSpacing(6);
    left->addWidget(BuildVerdict());
    left->addStretch(1);
    Panel4->setFixedWidth(400);

    lblChartTitle = Named(new QLabel(this), "lblChartTitle");
    lblChartTitle->setAlignment(Qt::AlignCenter);
    QFont title = lblChartTitle->font();
    title.setPointSizeF(title.pointSizeF() * 1.2);
    title.setBold(true);
    lblChartTitle->setFont(title);
    Chart1 = Named(new ChartView(this), "Chart1");
    Chart1->series()->setObjectName(QStringLiteral("Series1"));
    Chart1->setMinimumSize(360, 300);
    auto* right = new QVBoxLayout;
    right->addWidget(lblChartTitle);
    right->addWidget(Chart1, 1);

    auto* content = new QHBoxLayout;
    content->addWidget(Panel4);
    content->addSpacing(10);
    content->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
}

// Intercept, slope and correlation, read only, and the regression's word.
QWidget* StandardsResultsPage::BuildCurveDetails()
{
    curveDetailsGb = Named(new QGroupBox(Panel4), "curveDetailsGb");
    interceptLa = Named(new QLabel(curveDetailsGb), "interceptLa");
    slopeLa = Named(new QLabel(curveDetailsGb), "slopeLa");
    corrCoeffLa = Named(new QLabel(curveDetailsGb), "corrCoeffLa");
    interceptEd = Named(new QLineEdit(curveDetailsGb), "interceptEd");
    slopeEd = Named(new QLineEdit(curveDetailsGb), "slopeEd");
    corrCoefEd = Named(new QLineEdit(curveDetailsGb), "corrCoefEd");
    regressResultLa = Named(new QLabel(curveDetailsGb), "regressResultLa");
    QFont bold = regressResultLa->font();
    bold.setBold(true);
    regressResultLa->setFont(bold);
    auto* figures = new QGridLayout(curveDetailsGb);
    const QList<QPair<QLabel*, QLineEdit*>> rows = {
        {interceptLa, interceptEd}, {slopeLa, slopeEd}, {corrCoeffLa, corrCoefEd}};
    for (int i = 0; i < rows.size(); ++i) {
        rows.at(i).second->setReadOnly(true);
        rows.at(i).second->setMaximumWidth(110);
        rows.at(i).first->setBuddy(rows.at(i).second);
        figures->addWidget(rows.at(i).first, i, 0);
        figures->addWidget(rows.at(i).second, i, 1);
    }
    figures->addWidget(regressResultLa, 2, 2);
    figures->setColumnStretch(2, 1);
    return curveDetailsGb;
}

// The verdict of quality control, below the plate washing line.
QWidget* StandardsResultsPage::BuildVerdict()
{
    calcResultsGb = Named(new QGroupBox(Panel4), "calcResultsGb");
    qaResultsLa = Named(new QLabel(calcResultsGb), "qaResultsLa");
    qaResultsLa->setWordWrap(true);
    QFont bold = qaResultsLa->font();
    bold.setBold(true);
    qaResultsLa->setFont(bold);
    lblInvestigateWashCriteria = Named(new QLabel(calcResultsGb), "lblInvestigateWashCriteria");
    lblInvestigateWashCriteria->setWordWrap(true);
    auto* verdict = new QVBoxLayout(calcResultsGb);
    verdict->addWidget(lblInvestigateWashCriteria);
    verdict->addWidget(qaResultsLa);
    verdict->addStretch(1);
    return calcResultsGb;
}

void StandardsResultsPage::Bind(RunSession& session)
{
    m_session = &session;
    concGd->setCells(&session.StandardsTable());
    connect(&session, &RunSession::ResultsChanged, this, [this] { ShowResults(); });
}

void StandardsResultsPage::InitialiseControls()
{
    QFont bold = lblInvestigateWashCriteria->font();
    bold.setBold(true);
    lblInvestigateWashCriteria->setFont(bold);
    SetTextColour(lblInvestigateWashCriteria, 0xFF0000);
    lblInvestigateWashCriteria->hide();
}

void StandardsResultsPage::ShowResults()
{
    concGd->cellsChanged();
    qaResultsLa->setText(m_session->Verdict);
    lblInvestigateWashCriteria->setText(m_session->WashCriteriaNote);
}

void StandardsResultsPage::Localise()
{
    ApplyCaptions({
        {curveDetailsGb, TxtCurveDetails},
        {interceptLa, TxtIntercept},
        {slopeLa, TxtSlope},
        {corrCoeffLa, TxtCorrelationCoefficient},
        {calcResultsGb, TxtELISAResults},
    });
    qaResultsLa->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
}

void StandardsResultsPage::SetupChartTitle()
{
    SetControlText(lblChartTitle, TxtCalculatedPlots());
    SetTextColour(lblChartTitle, 0xFF0000);
    Chart1->chart()->setTitle(QStringLiteral("    "));
}
