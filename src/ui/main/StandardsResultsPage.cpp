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
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScatterSeries>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

using namespace ControlFactory;

namespace {
// The QC result column of the standards table.
constexpr int kQcResultColumn = 4;
constexpr int kQcResultWidth = 76;
constexpr TColor kGreen = 0x008000;
constexpr TColor kRed = 0x0000FF;
// Left and right of the verdict's texts in their group.
constexpr int kVerdictMargin = 8;
// The chart's least size.
constexpr int kChartMinWidth = 360;
constexpr int kChartMinHeight = 300;
}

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
    m_chartColumn = new QVBoxLayout;
    m_chartColumn->addWidget(lblChartTitle);
    // The chart's place: as small as the chart may be, growing as it would.
    m_chartSlot = new QSpacerItem(kChartMinWidth, kChartMinHeight, QSizePolicy::MinimumExpanding,
                                  QSizePolicy::MinimumExpanding);
    m_chartColumn->addItem(m_chartSlot);
    m_chartColumn->setStretch(1, 1);

    auto* content = new QHBoxLayout;
    content->addWidget(Panel4);
    content->addSpacing(10);
    content->addLayout(m_chartColumn, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
}

ChartView* StandardsResultsPage::Chart()
{
    if (!Chart1)
        MakeChart();
    return Chart1;
}

// The chart in the place kept for it: its own title blank, the fitted line
// drawn over it.
void StandardsResultsPage::MakeChart()
{
    Chart1 = Named(new ChartView(this), "Chart1");
    Chart1->series()->setObjectName(QStringLiteral("Series1"));
    Chart1->setMinimumSize(kChartMinWidth, kChartMinHeight);
    Chart1->chart()->setTitle(QStringLiteral("    "));
    Chart1->setOnAfterDraw([this](QPainter& painter) { Chart1AfterDraw(painter); });
    const int slot = m_chartColumn->indexOf(m_chartSlot);
    m_chartColumn->removeItem(m_chartSlot);
    delete m_chartSlot;
    m_chartSlot = nullptr;
    m_chartColumn->insertWidget(slot, Chart1, 1);
    // On a page already shown the layout would show the chart only at the
    // next turn of the event loop.
    if (isVisible()) {
        Chart1->show();
        m_chartColumn->activate();
    }
}

void StandardsResultsPage::setVisible(bool visible)
{
    if (visible && !Chart1)
        MakeChart();
    MainPage::setVisible(visible);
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

// The verdict of quality control, below the plate washing note. The labels
// are placed by LayOutVerdict.
QWidget* StandardsResultsPage::BuildVerdict()
{
    calcResultsGb = Named(new QGroupBox(Panel4), "calcResultsGb");
    calcResultsGb->setFixedHeight(kVerdictGroupHeight);
    lblInvestigateWashCriteria = Named(new QLabel(calcResultsGb), "lblInvestigateWashCriteria");
    lblInvestigateWashCriteria->setWordWrap(true);
    lblInvestigateWashCriteria->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qaResultsLa = Named(new QLabel(calcResultsGb), "qaResultsLa");
    qaResultsLa->setWordWrap(true);
    qaResultsLa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    calcResultsGb->installEventFilter(this);
    return calcResultsGb;
}

// The note at the top of the group, the verdict below it. The group is 110
// pixels high with the note and 58 without, the note 52 and the verdict 58,
// unless their texts need more in the language and font shown: no word of
// the verdict is ever cut off.
void StandardsResultsPage::LayOutVerdict()
{
    const QRect area = calcResultsGb->contentsRect().adjusted(kVerdictMargin, 0, -kVerdictMargin, 0);
    const bool note = !lblInvestigateWashCriteria->isHidden();
    int top = area.top();
    if (note) {
        const int height = std::max(kWashNoteHeight, lblInvestigateWashCriteria->heightForWidth(area.width()));
        lblInvestigateWashCriteria->setGeometry(area.left(), top, area.width(), height);
        top += height;
    }
    const int verdictText = std::max(0, qaResultsLa->heightForWidth(area.width()));
    qaResultsLa->setGeometry(area.left(), top, area.width(), std::max(kVerdictHeight, verdictText));
    const int needed = top + verdictText + calcResultsGb->height() - area.bottom();
    calcResultsGb->setFixedHeight(std::max(note ? kVerdictGroupHeightWithNote : kVerdictGroupHeight, needed));
}

bool StandardsResultsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calcResultsGb && event->type() == QEvent::Resize)
        LayOutVerdict();
    return MainPage::eventFilter(watched, event);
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
    concGd->setColWidth(kQcResultColumn, kQcResultWidth);
    ShowRegression();
    ShowVerdict();
    ShowCurve();
}

void StandardsResultsPage::ShowRegression()
{
    slopeEd->setText(m_session->SlopeText);
    interceptEd->setText(m_session->InterceptText);
    corrCoefEd->setText(m_session->CorrelationText);
    regressResultLa->setText(m_session->RegressionResult);
    SetTextColour(regressResultLa, m_session->RegressionPassed ? kGreen : kRed);
}

// The valid run's text regular and green, the warning bold and red; the
// plate washing note above it when due.
void StandardsResultsPage::ShowVerdict()
{
    qaResultsLa->setText(m_session->Verdict);
    if (!m_session->Verdict.isEmpty()) {
        QFont font = qaResultsLa->font();
        font.setBold(!m_session->VerdictPassed);
        qaResultsLa->setFont(font);
        SetTextColour(qaResultsLa, m_session->VerdictPassed ? kGreen : kRed);
    }
    lblInvestigateWashCriteria->setText(m_session->WashCriteriaNote);
    lblInvestigateWashCriteria->setVisible(m_session->PlateWashingNoteShown);
    LayOutVerdict();
}

void StandardsResultsPage::ShowCurve()
{
    // A chart not made yet has no points to take away.
    if (!Chart1 && m_session->Curve().Points().isEmpty())
        return;
    Chart()->clear();
    // The points take the series' colour.
    for (const CurvePoints::Point& point : m_session->Curve().Points())
        Chart1->addXY(point.X, point.Y);
    Chart1->viewport()->update();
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
    SetupChartTitle();
}

void StandardsResultsPage::SetupChartTitle()
{
    SetControlText(lblChartTitle, TxtCalculatedPlots());
    SetTextColour(lblChartTitle, 0xFF0000);
}

// ---- The fitted line ----

void StandardsResultsPage::Chart1AfterDraw(QPainter& painter)
{
    QLine line;
    if (!FittedLine(line))
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(line);
}

bool StandardsResultsPage::FittedLine(QLine& line) const
{
    if (!m_session || !m_session->CurveConverts || !Chart1)
        return false;
    const QList<double> xs = Chart1->xValues();
    if (xs.isEmpty() || Chart1->yValues().isEmpty())
        return false;
    const double slope = m_session->Slope;
    const double intercept = m_session->Intercept;
    // Each end: the series' first or last X and the line's value there.
    QPoint ends[2];
    const double x[2] = {xs.first(), xs.last()};
    for (int i = 0; i < 2; ++i) {
        ends[i] = QPoint(Chart1->xValueToPixel(x[i]), Chart1->yValueToPixel(slope * x[i] + intercept));
        ClipToPlot(ends[i]);
    }
    line = QLine(ends[0], ends[1]);
    return true;
}

void StandardsResultsPage::ClipToPlot(QPoint& point) const
{
    const double slope = m_session->Slope;
    if (slope == 0.0)
        return;
    const QRect plot = Chart1->plotRect();
    const int top = plot.top();
    const int bottom = plot.bottom() - Chart1->verticalOffset3D();
    if (point.y() > bottom)
        point.setY(bottom);
    else if (point.y() < top)
        point.setY(top);
    else
        return;
    // The line's X at the value of the new height: (v - intercept) / slope.
    const double value = Chart1->yPixelToValue(point.y());
    point.setX(Chart1->xValueToPixel((value - m_session->Intercept) / slope));
}
