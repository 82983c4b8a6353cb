// Calc Curve in the real window: a plate put in as a paste leaves it,
// Default Format and Calculate clicked, and what the pages show checked
// against figures worked out apart from the program (CalcCurveFixture.h).
#include "BronticaError.h"
#include "CalcCurveFixture.h"
#include "CatalogueGetters.h"
#include "ChartView.h"
#include "ErrorReporter.h"
#include "FakeReportDevice.h"
#include "PageControl.h"
#include "RawDataPage.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "SplitCaptionLines.h"
#include "StandardsResultsPage.h"
#include "SubjectResultsPage.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TReportComposer.h"
#include "TStdPanel.h"
#include "TTranslationFrm.h"
#include "TextExports.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "TfrmManulFormatToolbar.h"
#include "UiTestSupport.h"
#include "WindowCapture.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

class CalcCurve : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        form = TfrmMainCombinedOrrinPlus::Create();
    }
    void TearDown() override
    {
        form.reset();
        TStdPanel::SetBlockList(0);
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    // The plate pasted, then Default Format and Calculate clicked.
    void Calculate(const QString& plate = CalcCurveFixture::PlateText())
    {
        PastePlate(form->Session(), plate);
        Control<QPushButton>(*form, "defFormatPb")->click();
        ASSERT_TRUE(Control<QPushButton>(*form, "calcCurvePb")->isEnabled());
        Control<QPushButton>(*form, "calcCurvePb")->click();
    }

    StringGrid& Grid(const char* name) { return *Control<StringGrid>(*form, name); }
    QString Text(const char* name) { return Control<QLineEdit>(*form, name)->text(); }
    QLabel& Label(const char* name) { return *Control<QLabel>(*form, name); }
    static QColor TextColour(const QWidget& widget) { return widget.palette().color(QPalette::WindowText); }

    // The standards table, its figures and verdict as the curve has them.
    void ExpectCurve(const CalcCurveFixture::Curve& curve)
    {
        StringGrid& table = Grid("concGd");
        EXPECT_EQ(table.cell(0, 0), QStringLiteral("Std"));
        EXPECT_EQ(table.cell(1, 0), QStringLiteral("Conc"));
        EXPECT_EQ(table.cell(2, 0), QStringLiteral("Mean"));
        EXPECT_EQ(table.cell(3, 0), QStringLiteral("% CV"));
        EXPECT_EQ(table.cell(4, 0), QStringLiteral("QC Result"));
        ASSERT_EQ(table.rowCount(), curve.Standards.size() + 1);
        for (int i = 0; i < curve.Standards.size(); ++i) {
            for (int col = 0; col < 5; ++col)
                EXPECT_EQ(table.cell(col, i + 1), curve.Standards.at(i).at(col)) << col << "," << i + 1;
        }
        EXPECT_EQ(Text("slopeEd"), curve.Slope);
        EXPECT_EQ(Text("interceptEd"), curve.Intercept);
        EXPECT_EQ(Text("corrCoefEd"), curve.Correlation);
        EXPECT_EQ(Label("regressResultLa").text(), curve.Regression);
        EXPECT_EQ(TextColour(Label("regressResultLa")), curve.Regression == QStringLiteral("PASS") ? kGreen : kRed);
        QLabel& verdict = Label("qaResultsLa");
        if (curve.Valid) {
            EXPECT_EQ(verdict.text(), QStringLiteral("Valid ELISA test run."));
            EXPECT_EQ(TextColour(verdict), kGreen);
            EXPECT_FALSE(verdict.font().bold());
        } else {
            EXPECT_EQ(verdict.text(), TxtWarningQCCriteriaNotMet());
            EXPECT_EQ(TextColour(verdict), kRed);
            EXPECT_TRUE(verdict.font().bold());
        }
        EXPECT_EQ(Control<ChartView>(*form, "Chart1")->count(), curve.Points);
    }

    // Every text the window shows: grid cells, edits and labels.
    QStringList ShownTexts()
    {
        QStringList texts;
        for (StringGrid* grid : form->findChildren<StringGrid*>())
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->colCount(); ++col)
                    texts.append(grid->cell(col, row));
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            texts.append(edit->text());
        for (QLabel* label : form->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    }

    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
};

// ---- A whole run ----

TEST_F(CalcCurve, PasteDefaultFormatCalculateShowsTheFullResults)
{
    Calculate();
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::StandardsResultsPageIndex);
    ExpectCurve(CalcCurveFixture::FourPointCurve());
    EXPECT_TRUE(Label("lblInvestigateWashCriteria").isHidden());

    StringGrid& results = Grid("resultGd");
    const QStringList headings = {"Subject ID", "Nil", "TB1", "TB2", "Mitogen", "TB1-Nil", "TB2-Nil",
                                  "Mitogen-Nil", "Result"};
    ASSERT_EQ(results.colCount(), headings.size());
    EXPECT_EQ(results.rowCount(), 23);
    for (int col = 0; col < headings.size(); ++col)
        EXPECT_EQ(results.cell(col, 0), headings.at(col));
    for (const QStringList& subject : CalcCurveFixture::FourPointSubjects()) {
        const int row = subject.first().mid(3).toInt();
        for (int col = 0; col < subject.size(); ++col)
            EXPECT_EQ(results.cell(col, row), subject.at(col)) << subject.first().toStdString() << " column " << col;
    }
    // The notes of "*", "#" and "¶", in that order.
    QLabel& footnote = Label("lblResultGridFootnote");
    EXPECT_FALSE(footnote.isHidden());
    EXPECT_EQ(footnote.text(),
              QStringLiteral("* ") + TxtWarningThisResultCouldBe() + QStringLiteral("\r\n") + TxtResults306()
                  + QStringLiteral("\r\n# ") + TxtNonNumericalODValueEntered() + QStringLiteral("\r\n\u00B6 ")
                  + TxtODResultedInIUML());

    // What a finished calculation allows.
    for (const char* name : {"printPb", "resultsExportPb", "rawDataExportPb", "saveAsPb", "clearResultsPb"})
        EXPECT_TRUE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    for (const char* name : {"calcCurvePb", "defFormatPb", "pastePb"})
        EXPECT_FALSE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_EQ(form->Session().DataSaved, 0);
    EXPECT_EQ(form->Session().RunValid, 1);
    // The report's pictures of the plate and the chart.
    EXPECT_EQ(GetConfigManager()->PlateBMP.size(), Grid("rawDataGd").size());
    EXPECT_EQ(GetConfigManager()->ChartBMP.size(), Control<ChartView>(*form, "Chart1")->size());
}

// The chart is made by the first calculation, on its page still hidden: it
// is laid out, drawn and captured for the report as a chart made with the
// window is.
TEST_F(CalcCurve, ChartMadeByTheFirstCalculationIsLaidOutAndCapturedAsOneMadeAtOnce)
{
    form->show();
    ASSERT_FALSE(form->StandardsResults()->IsChartMade());
    Calculate();
    ASSERT_TRUE(form->StandardsResults()->IsChartMade());
    const QImage lazyPicture = GetConfigManager()->ChartBMP;
    const QRect lazyPlace = form->StandardsResults()->Chart()->geometry();

    form.reset();
    form = TfrmMainCombinedOrrinPlus::Create();
    form->StandardsResults()->Chart();
    form->show();
    Calculate();
    EXPECT_EQ(lazyPlace, form->StandardsResults()->Chart()->geometry());
    EXPECT_EQ(lazyPicture.size(), GetConfigManager()->ChartBMP.size());
    EXPECT_EQ(lazyPicture, GetConfigManager()->ChartBMP);
}

// The report's chart picture is the chart the user sees: captured at Calc
// Curve, it is the picture of the chart once the window has done what it
// had still to do (laying out the chart and its axes) and painted it: the
// same size, the same axes. For the chart made by the first calculation and
// for one already shown.
TEST_F(CalcCurve, ChartPictureIsTheChartAsShown)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (int calculation = 1; calculation <= 2; ++calculation) {
        SCOPED_TRACE(calculation);
        if (calculation == 2)
            form->ClearResults(true, false);
        Calculate();
        const QImage picture = GetConfigManager()->ChartBMP;
        QApplication::processEvents();
        ChartView& chart = *form->StandardsResults()->Chart();
        CaptureControl(&chart);
        const QImage shown = GetConfigManager()->ChartBMP;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(chart.size()));
        EXPECT_EQ(picture.size(), shown.size());
        EXPECT_TRUE(picture == shown) << "the picture's axes or points differ from the chart's";
    }
}

TEST_F(CalcCurve, EightPointCurveShowsItsEightConcentrations)
{
    Control<QRadioButton>(*form, "rb8PointCurve")->click();
    EXPECT_TRUE(Control<QRadioButton>(*form, "rb8PointCurve")->isChecked());
    Calculate();
    ExpectCurve(CalcCurveFixture::EightPointCurve());
    EXPECT_EQ(Grid("resultGd").rowCount(), 21) << "20 subjects beside eight standards";
}

// The zero standard's mean OD decides the note on plate washing.
TEST_F(CalcCurve, PlateWashingNoteAboveAZeroStandardOf0150)
{
    const struct
    {
        const char* Replicates[2];
        bool Note;
    } cases[] = {{{"0.150", "0.150"}, false}, {{"0.150", "0.152"}, true}};
    form->resize(1280, 860);
    form->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Replicates[1]);
        QStringList lines = CalcCurveFixture::PlateText().split(QLatin1Char('\n'));
        QStringList row4 = lines[3].split(QLatin1Char('\t'));
        row4[5] = QString::fromLatin1(c.Replicates[0]);
        row4[6] = QString::fromLatin1(c.Replicates[1]);
        lines[3] = row4.join(QLatin1Char('\t'));
        form->ClearResults(true, true);
        Calculate(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(Grid("concGd").cell(2, 4), c.Note ? QStringLiteral("0.151") : QStringLiteral("0.150"));
        EXPECT_EQ(Label("lblInvestigateWashCriteria").isHidden(), !c.Note);
        EXPECT_EQ(Control<QGroupBox>(*form, "calcResultsGb")->height(), c.Note ? 110 : 58);
        EXPECT_EQ(Label("qaResultsLa").height(), 58);
        if (c.Note) {
            EXPECT_EQ(Label("lblInvestigateWashCriteria").height(), 52);
            EXPECT_EQ(Label("lblInvestigateWashCriteria").text(), TxtNoteTheMeanODValue());
        }
    }
}

// A plate read at the reader's limit: the curve is flat and converts nothing.
TEST_F(CalcCurve, SaturatedPlateIsInvalidWithoutANumberThatIsNoNumber)
{
    Calculate(UniformPlateText(QStringLiteral("4.000")));
    EXPECT_EQ(Label("qaResultsLa").text(), TxtWarningQCCriteriaNotMet());
    EXPECT_EQ(TextColour(Label("qaResultsLa")), kRed);
    StringGrid& results = Grid("resultGd");
    for (int row = 1; row < results.rowCount(); ++row)
        for (int col = 1; col < results.colCount(); ++col)
            EXPECT_EQ(results.cell(col, row), QStringLiteral("N/A")) << col << "," << row;
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : ShownTexts())
        EXPECT_FALSE(notANumber.match(text).hasMatch()) << text.toStdString();
    QLine line;
    EXPECT_FALSE(form->StandardsResults()->FittedLine(line)) << "no line for a curve that converts nothing";
}

// The note and the warning take the room their texts need in a language
// whose texts are longer than the group's own height allows.
TEST_F(CalcCurve, VerdictAndNoteAreNeverCutOff)
{
    form.reset();
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    form = TfrmMainCombinedOrrinPlus::Create();
    form->resize(1280, 860);
    form->show();
    Calculate(UniformPlateText(QStringLiteral("4.000")));
    form->SetActivePage(TfrmMainCombinedOrrinPlus::StandardsResultsPageIndex);
    QLabel& note = Label("lblInvestigateWashCriteria");
    QLabel& verdict = Label("qaResultsLa");
    const QRect inside = Control<QGroupBox>(*form, "calcResultsGb")->contentsRect();
    ASSERT_FALSE(note.isHidden());
    EXPECT_EQ(verdict.text(), TxtWarningQCCriteriaNotMet());
    EXPECT_LE(note.y() + note.heightForWidth(note.width()), verdict.y()) << "the note ends above the verdict";
    EXPECT_LE(verdict.y() + verdict.heightForWidth(verdict.width()), inside.bottom() + 1)
        << "the verdict's last line is inside its group";
    EXPECT_GT(Control<QGroupBox>(*form, "calcResultsGb")->height(), 110);
}

// ---- The chart ----

// The line runs from the first to the last point and stays inside the plot;
// an end beyond it moves along the line onto its edge.
TEST_F(CalcCurve, FittedLineStaysInsideThePlotWithItsSlope)
{
    form->resize(1280, 860);
    Calculate();
    ChartView& chart = *Control<ChartView>(*form, "Chart1");
    const RunSession& session = form->Session();
    QLine line;
    ASSERT_TRUE(form->StandardsResults()->FittedLine(line));
    const double first = chart.xValues().first();
    const double last = chart.xValues().last();
    EXPECT_EQ(line.p1(), QPoint(chart.xValueToPixel(first), chart.yValueToPixel(session.Slope * first + session.Intercept)));
    EXPECT_EQ(line.p2(), QPoint(chart.xValueToPixel(last), chart.yValueToPixel(session.Slope * last + session.Intercept)));
    EXPECT_TRUE(chart.plotRect().contains(line.p1()) && chart.plotRect().contains(line.p2()));

    // A vertical axis that cuts both ends off.
    const double high = session.Slope * first + session.Intercept;
    const double low = session.Slope * last + session.Intercept;
    chart.setYRange(low + (high - low) / 4, high - (high - low) / 4);
    ASSERT_TRUE(form->StandardsResults()->FittedLine(line));
    const QRect plot = chart.plotRect();
    EXPECT_EQ(line.p1().y(), plot.top());
    EXPECT_EQ(line.p2().y(), plot.bottom());
    EXPECT_TRUE(plot.contains(line.p1()) && plot.contains(line.p2()));
    // The same slope in pixels as the whole line.
    const double whole = double(chart.yValueToPixel(low) - chart.yValueToPixel(high))
        / (chart.xValueToPixel(last) - chart.xValueToPixel(first));
    const double clipped = double(line.dy()) / line.dx();
    EXPECT_NEAR(clipped, whole, 0.05 * std::abs(whole));
}

TEST_F(CalcCurve, FittedLineIsInTheChartsPicture)
{
    form->resize(1280, 860);
    form->show();
    Calculate();
    QLine line;
    ASSERT_TRUE(form->StandardsResults()->FittedLine(line));
    const QImage picture = GetConfigManager()->ChartBMP;
    ASSERT_FALSE(picture.isNull());
    const QPoint middle = line.center() * picture.devicePixelRatio();
    bool dark = false;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            dark = dark || qGray(picture.pixel(middle + QPoint(dx, dy))) < 80;
    EXPECT_TRUE(dark) << "no line near " << middle.x() << "," << middle.y();
}

// ---- Clearing, criteria, curve radios ----

TEST_F(CalcCurve, ClearResultsKeepsTheStandardsNewTestEmptiesThem)
{
    Calculate();
    const QString mean = Grid("concGd").cell(2, 1);
    ASSERT_FALSE(mean.isEmpty());

    form->ClearResults(true, false);
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    EXPECT_EQ(Grid("concGd").cell(2, 1), mean);
    EXPECT_EQ(Label("qaResultsLa").text(), QStringLiteral("Valid ELISA test run."));
    EXPECT_TRUE(Grid("resultGd").cell(1, 1).isEmpty());
    EXPECT_EQ(Text("slopeEd"), QStringLiteral("0.0000"));
    EXPECT_EQ(Text("corrCoefEd"), QStringLiteral("0.00"));
    EXPECT_EQ(Label("regressResultLa").text(), QStringLiteral("FAIL"));
    EXPECT_EQ(Control<ChartView>(*form, "Chart1")->count(), 0);
    EXPECT_TRUE(Label("lblResultGridFootnote").isHidden());
    EXPECT_FALSE(Control<QPushButton>(*form, "printPb")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(*form, "calcCurvePb")->isEnabled()) << "the format went";
    EXPECT_TRUE(Control<QPushButton>(*form, "defFormatPb")->isEnabled());
    EXPECT_EQ(Grid("rawDataGd").cell(1, 1), QStringLiteral("0.080")) << "the data stay";

    form->ClearResults(true, true);
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RunDetailsPageIndex);
    EXPECT_TRUE(Grid("concGd").cell(2, 1).isEmpty());
    EXPECT_EQ(Grid("concGd").cell(1, 1), QStringLiteral("4.00"));
    EXPECT_TRUE(Label("qaResultsLa").text().isEmpty());
    EXPECT_TRUE(Grid("rawDataGd").cell(1, 1).isEmpty());
    EXPECT_EQ(Grid("rawDataGd").cell(3, 0), QStringLiteral("3"));
}

TEST_F(CalcCurve, ClearResultsCommandAsksAboutUnsavedData)
{
    Calculate();
    QStringList asked;
    TModalResult answer = mrCancel;
    SetMessageDialogPresenter([&](const MessageDialogRequest& request) {
        asked.append(request.Text);
        return answer;
    });
    form->clearResultsPbClick();
    EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()});
    EXPECT_TRUE(Control<QPushButton>(*form, "printPb")->isEnabled()) << "cancelled";
    answer = mrNo;
    form->clearResultsPbClick();
    EXPECT_FALSE(Control<QPushButton>(*form, "printPb")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(*form, "clearResultsPb")->isEnabled());
}

// New Test asks once about the unsaved run; Cancel keeps it, No starts
// afresh: no plate, no blocks, no results, no run number, the first page,
// Paste and typing on again, the format toolbar made anew where it stood.
TEST_F(CalcCurve, NewTestAsksOnceThenStartsAfresh)
{
    FillRunDetails(*form);
    Calculate();
    QStringList asked;
    TModalResult answer = mrCancel;
    SetMessageDialogPresenter([&](const MessageDialogRequest& request) {
        asked.append(request.Text);
        return answer;
    });
    Control<QPushButton>(*form, "newTestPb")->click();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(Control<QPushButton>(*form, "printPb")->isEnabled()) << "cancelled";
    EXPECT_GT(form->Session().Data().Samples().Count(), 0);

    form->FormatToolbarWindow()->move(40, 50);
    answer = mrNo;
    asked.clear();
    Control<QPushButton>(*form, "newTestPb")->click();
    EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()}) << "asked once";
    RunSession& session = form->Session();
    EXPECT_EQ(session.Data().Samples().Count(), 0);
    EXPECT_EQ(session.Data().Standards().Count(), 0);
    for (int row = 1; row < session.PlateGrid().RowCount(); ++row) {
        for (int col = 1; col < session.PlateGrid().ColCount(); ++col)
            EXPECT_TRUE(session.PlateGrid().Cell(col, row).isEmpty()) << col << "," << row;
    }
    EXPECT_TRUE(session.SubjectResults().Cell(1, 1).isEmpty());
    EXPECT_TRUE(session.Details().RunNumber.isEmpty());
    EXPECT_TRUE(Control<QLineEdit>(*form, "runNoEdNormal")->text().isEmpty());
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RunDetailsPageIndex);
    EXPECT_TRUE(Control<QPushButton>(*form, "pastePb")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(*form, "btnManualDataEntry")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(*form, "printPb")->isEnabled());
    EXPECT_EQ(session.DataSaved, 1);
    ASSERT_NE(form->FormatToolbarWindow(), nullptr);
    EXPECT_EQ(form->FormatToolbarWindow()->pos(), QPoint(40, 50));
}

// Closing the window with an unsaved run asks first; Cancel keeps it open.
TEST_F(CalcCurve, ClosingWithAnUnsavedRunAsksFirst)
{
    Calculate();
    form->show();
    QStringList asked;
    TModalResult answer = mrCancel;
    SetMessageDialogPresenter([&](const MessageDialogRequest& request) {
        asked.append(request.Text);
        return answer;
    });
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(asked, QStringList{TxtDataIsUnsavedSaveData()});
    answer = mrNo;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(CalcCurve, FourTubeSubjectsOnlyLeaveTheFourTubeRadioAlone)
{
    Calculate();
    EXPECT_FALSE(Control<QRadioButton>(*form, "rb2Vialon")->isEnabled());
    EXPECT_FALSE(Control<QRadioButton>(*form, "rb3Vialon")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(*form, "rbOrrinVialon")->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(*form, "rbOrrinVialon")->isChecked());
    EXPECT_EQ(form->Session().Data().CriteriaType(), 2);
    EXPECT_EQ(Grid("resultGd").cell(0, 1), QStringLiteral("ID 1"));
    EXPECT_EQ(form->GetRBForCriteriaType(1), Control<QRadioButton>(*form, "rb3Vialon"));
    EXPECT_THROW(form->GetRBForCriteriaType(8), BronticaError);
}

TEST_F(CalcCurve, OnlyTheCurveInUseAfterAPageChange)
{
    FillRunDetails(*form);
    auto* four = Control<QRadioButton>(*form, "rb4PointCurve");
    auto* eight = Control<QRadioButton>(*form, "rb8PointCurve");
    EXPECT_TRUE(four->isEnabled() && eight->isEnabled());
    ClickTab(*form->Pages(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    EXPECT_TRUE(four->isEnabled());
    EXPECT_FALSE(eight->isEnabled());
    form->ClearResults(true, false);
    EXPECT_TRUE(four->isEnabled() && eight->isEnabled());
    // The radio of the curve in use changes nothing.
    form->Session().StandardsTable().SetCell(2, 1, QStringLiteral("kept"));
    four->click();
    EXPECT_EQ(form->Session().StandardsTable().Cell(2, 1), QStringLiteral("kept"));
    eight->click();
    EXPECT_EQ(form->Session().Data().CurveType(), 1);
    EXPECT_EQ(Grid("stdConcGd").rowCount(), 8);
}

// The top standard's concentration is written and every concentration is
// read again; a text that is not a number is pointed at and raised.
TEST_F(CalcCurve, TopStandardConcentrationReachesTheDataSetAtOnce)
{
    form->SetTopStandardConc(5.5);
    EXPECT_EQ(Grid("stdConcGd").cell(1, 0), QStringLiteral("5.5"));
    EXPECT_DOUBLE_EQ(form->GetTopStandardConc(), 5.5);
    EXPECT_FLOAT_EQ(form->Session().Data().GetStandardConcentrations()[0], 5.5f);

    Grid("stdConcGd").setCell(1, 2, QStringLiteral("x"));
    Grid("stdConcGd").setEnabled(true);
    try {
        form->SetTopStandardConc(3.0);
        ADD_FAILURE() << "no error for a concentration that is not a number";
    } catch (const BronticaError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'x' is not a valid floating point value"));
    }
    EXPECT_EQ(Grid("stdConcGd").row(), 2);
    EXPECT_EQ(Grid("stdConcGd").col(), 1);
    EXPECT_FLOAT_EQ(form->Session().Data().GetStandardConcentrations()[0], 3.0f) << "the rows before it are taken";
}

// A fit that raises says why and leaves nothing to print.
TEST_F(CalcCurve, FitThatRaisesIsReportedAndLeavesNoResults)
{
    PastePlate(form->Session(), CalcCurveFixture::PlateText());
    Control<QPushButton>(*form, "defFormatPb")->click();
    GetConfigManager()->FixedCriteriaType = 7;
    Control<QPushButton>(*form, "calcCurvePb")->click();
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("GetCriteria(): Could not find criteria type: 7")});
    EXPECT_FALSE(Control<QPushButton>(*form, "printPb")->isEnabled());
    EXPECT_TRUE(Label("qaResultsLa").text().isEmpty());
    EXPECT_TRUE(Grid("concGd").cell(2, 1).isEmpty());
}

// A language switch puts the notes under the results together again in the
// new language, rather than the caption of a run without marks.
TEST_F(CalcCurve, NotesUnderTheResultsFollowALanguageSwitch)
{
    Calculate();
    form->SwitchLanguage(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(Label("lblResultGridFootnote").text(),
              QStringLiteral("* ") + TxtWarningThisResultCouldBe() + QStringLiteral("\r\n") + TxtResults306()
                  + QStringLiteral("\r\n# ") + TxtNonNumericalODValueEntered() + QStringLiteral("\r\n\u00B6 ")
                  + TxtODResultedInIUML());
    EXPECT_TRUE(Label("lblResultGridFootnote").text().startsWith(QStringLiteral("* WARNUNG")));
}

// ---- A change of language ----

// Everything a run gives in words: what the window shows and its title,
// both exports and the report's texts with their places.
struct RunOutput
{
    QStringList Shown;
    QString Title;
    QString ResultsExport;
    QString RawDataExport;
    QVector<FakeReportDevice::Text> Report;
};

struct LanguageSwitchCase
{
    const char* Name;
    const char* Calculated; // the language the run is calculated in
    Qt::Key Key;            // with Ctrl
    const char* Switched;   // the language the key switches to
    bool EightPoint;
    bool WashNote;          // a zero standard that calls for the plate-washing note
};

void PrintTo(const LanguageSwitchCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A run in a window made in one language, then switched to another.
class SwitchedRun : public CalcCurve
{
protected:
    // A new window in the language, shown, with the same run details.
    void StartIn(const char* locale)
    {
        form.reset();
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(locale));
        form = TfrmMainCombinedOrrinPlus::Create();
        form->show();
        FillRunDetails(*form);
        Control<QDateEdit>(*form, "runDateDtNormal")->setDate(QDate(2026, 12, 5));
    }

    void CalculateCase(const LanguageSwitchCase& c)
    {
        if (c.EightPoint)
            Control<QRadioButton>(*form, "rb8PointCurve")->click();
        QStringList lines = CalcCurveFixture::PlateText().split(QLatin1Char('\n'));
        if (c.WashNote)
            lines[3].replace(QStringLiteral("0.052\t0.048"), QStringLiteral("0.150\t0.170"));
        Calculate(lines.join(QLatin1Char('\n')));
    }

    RunOutput Output()
    {
        RunOutput output{ShownTexts(), form->windowTitle(), BuildResultsExportText(form->Session()),
                         BuildRawDataExportText(form->Session()), {}};
        FakeReportDevice device(360, 360, 20);
        DrawReport(device, form->Session(), 12, 1, form->Session().Data().GetCurrentCriteria()->Samples().Count(),
                   true, nullptr);
        output.Report = device.texts;
        return output;
    }

    QMap<QString, bool> ButtonStates()
    {
        QMap<QString, bool> states;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            states.insert(button->objectName(), button->isEnabled());
        return states;
    }
};

class LanguageSwitch : public SwitchedRun, public ::testing::WithParamInterface<LanguageSwitchCase>
{
};

// Calculated in one language and switched to another with its key, a run
// shows, exports and prints what it would had it been calculated in the new
// language: the same numbers, the new words. It needs no saving more than
// before, and its commands stay as they were.
TEST_P(LanguageSwitch, ResultsAreThoseOfARunCalculatedInTheNewLanguage)
{
    const LanguageSwitchCase& c = GetParam();
    StartIn(c.Switched);
    CalculateCase(c);
    const RunOutput expected = Output();

    StartIn(c.Calculated);
    CalculateCase(c);
    ASSERT_NE(Output().ResultsExport, expected.ResultsExport) << "the languages' words differ";
    const std::uint8_t saved = form->Session().DataSaved;
    const QMap<QString, bool> buttons = ButtonStates();
    QTest::keyPress(Control<QLineEdit>(*form, "runNoEdNormal"), c.Key, Qt::ControlModifier);
    ASSERT_EQ(GetTranslationFrm()->CurrentLocaleName(), QString::fromLatin1(c.Switched));

    const RunOutput switched = Output();
    EXPECT_EQ(switched.Shown, expected.Shown);
    EXPECT_EQ(switched.Title, expected.Title);
    EXPECT_EQ(switched.ResultsExport, expected.ResultsExport);
    EXPECT_EQ(switched.RawDataExport, expected.RawDataExport);
    EXPECT_EQ(switched.Report, expected.Report);
    EXPECT_EQ(form->Session().DataSaved, saved);
    EXPECT_EQ(ButtonStates(), buttons);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LanguageSwitch,
    ::testing::Values(LanguageSwitchCase{"PolishToGreek", "LOCALE_POLISH", Qt::Key_9, "LOCALE_GREEK", false, false},
                      LanguageSwitchCase{"GreekToSpanishInvalidEightPoint", "LOCALE_GREEK", Qt::Key_S,
                                         "LOCALE_SPANISH", true, false},
                      LanguageSwitchCase{"ItalianToFrenchWithTheWashingNote", "LOCALE_ITALIAN", Qt::Key_F,
                                         "LOCALE_FRENCH", false, true}),
    [](const ::testing::TestParamInfo<LanguageSwitchCase>& info) { return std::string(info.param.Name); });

// Results the plate no longer has (changed since, or kept by Clear Results)
// cannot be calculated again in the new language: no word of them stays in
// the old one, none becomes current, and the commands stay as they were.
TEST_F(SwitchedRun, ResultsNoLongerOfThePlateLeaveNoWordOfTheOldLanguage)
{
    const struct
    {
        const char* Name;
        std::function<void(TfrmMainCombinedOrrinPlus&)> Change;
    } cases[] = {
        {"a well changed since",
         [](TfrmMainCombinedOrrinPlus& window) {
             window.Session().PlateGrid().SetCell(1, 1, QStringLiteral("0.090"));
             window.Session().NotifyPlateChanged();
         }},
        {"Clear Results", [](TfrmMainCombinedOrrinPlus& window) { window.ClearResults(true, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StartIn("LOCALE_POLISH");
        Calculate();
        const QStringList polish = {TxtPass(), TxtMean(), TxtValidELISATestRun(), TxtSubjectID(),
                                    QLocale(QLocale::Polish).toUpper(TxtPositive()), TxtWarningThisResultCouldBe()};
        c.Change(*form);
        const std::uint8_t saved = form->Session().DataSaved;
        const QMap<QString, bool> buttons = ButtonStates();
        QTest::keyPress(Control<QLineEdit>(*form, "runNoEdNormal"), Qt::Key_9, Qt::ControlModifier);

        for (const QString& text : ShownTexts()) {
            for (const QString& word : polish)
                EXPECT_FALSE(text.contains(word)) << text.toStdString();
        }
        EXPECT_EQ(Grid("concGd").cell(2, 0), TxtMean());
        EXPECT_EQ(Grid("resultGd").cell(0, 0), TxtSubjectID());
        EXPECT_FALSE(Control<QPushButton>(*form, "printPb")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(*form, "resultsExportPb")->isEnabled());
        EXPECT_FALSE(Control<QPushButton>(*form, "rawDataExportPb")->isEnabled());
        EXPECT_EQ(ButtonStates(), buttons);
        EXPECT_EQ(form->Session().DataSaved, saved);
    }
}

// Before a calculation the tables' headings follow the switch too.
TEST_F(SwitchedRun, HeadingsBeforeACalculationFollowTheSwitch)
{
    StartIn("LOCALE_GERMAN");
    PastePlate(form->Session(), CalcCurveFixture::PlateText());
    Control<QPushButton>(*form, "defFormatPb")->click();
    const QStringList expected = ShownTexts();

    StartIn("LOCALE_ENGLISH");
    PastePlate(form->Session(), CalcCurveFixture::PlateText());
    Control<QPushButton>(*form, "defFormatPb")->click();
    QTest::keyPress(Control<QLineEdit>(*form, "runNoEdNormal"), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(ShownTexts(), expected);
}

// ---- Subjects of the two- and three-tube kinds ----

// A run whose file holds one four-tube subject, two two-tube subjects and a
// three-tube one: the four-tube subject's results are shown; the others get
// none, and Calculate says how many, as a message or, while the automation
// runs, in its log without stopping it.
TEST_F(CalcCurve, SubjectsOfTheOtherKindsAreToldAtCalculate)
{
    const struct
    {
        const char* Name;
        bool Automation;
    } cases[] = {{"at the window", false}, {"in the automation", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList logged;
        SetAutomationLogSink([&](const QString& text) { logged.append(text); });
        GetConfigManager()->AutomationActive = 0;
        form->Session().LoadDataFile(QStringLiteral(BRONTICA_TEST_DATA_DIR "/session/data/other_edition_subjects.tdf"));
        ASSERT_TRUE(Control<QPushButton>(*form, "calcCurvePb")->isEnabled());
        GetConfigManager()->AutomationActive = c.Automation ? 1 : 0;
        ClearErrors();
        form->calcCurvePbClick();
        GetConfigManager()->AutomationActive = 0;
        SetAutomationLogSink({});

        const QStringList told{TxtSubjectsOfTheTwoTubeOrThreeTube().arg(3)};
        EXPECT_EQ(Errors(), c.Automation ? QStringList() : told);
        EXPECT_EQ(logged, c.Automation ? told : QStringList());
        EXPECT_EQ(Label("qaResultsLa").text(), TxtValidELISATestRun());
        // The four-tube subject is the one shown, with its results.
        EXPECT_EQ(form->Session().Data().CriteriaType(), 2);
        StringGrid& results = Grid("resultGd");
        EXPECT_EQ(results.rowCount(), 2);
        EXPECT_EQ(results.cell(0, 1), QStringLiteral("ID 1"));
        EXPECT_EQ(results.cell(1, 1), QStringLiteral("0.09"));
        EXPECT_EQ(results.cell(8, 1), QStringLiteral("POSITIVE"));
    }
}

// ---- The results grid ----

TEST_F(CalcCurve, HeadingsOnTheirLinesAndOnlyTheNamesSelectable)
{
    Calculate();
    StringGrid& results = Grid("resultGd");
    SubjectResultsPage& page = *form->SubjectResults();
    EXPECT_EQ(results.fixedRows(), 1);
    EXPECT_EQ(results.fixedCols(), 1);
    // Two-line headings ("TB1-" over "Nil") need the heading row's three places.
    EXPECT_GE(results.rowHeight(0), 3 * QFontMetrics(results.font()).height());
    EXPECT_EQ(results.colWidth(0), page.ResultColumnWidth(0, QString()));
    EXPECT_EQ(results.colWidth(5), page.ResultColumnWidth(5, QStringLiteral("TB1-Nil")));
    EXPECT_EQ(results.colWidth(8), page.ResultColumnWidth(8, QStringLiteral("CONDITIONAL_POSITIVE*")));
    EXPECT_GT(results.colWidth(8), results.colWidth(1));
    EXPECT_TRUE(page.resultGdSelectCell(0, 3));
    EXPECT_FALSE(page.resultGdSelectCell(1, 3));

    // Drawn: the heading row on the button face, results on white.
    form->resize(1280, 860);
    form->show();
    form->SetActivePage(TfrmMainCombinedOrrinPlus::SubjectResultsPageIndex);
    const QImage picture = results.viewport()->grab().toImage();
    const QRect heading = results.cellRect(2, 0);
    const QRect value = results.cellRect(2, 1);
    EXPECT_EQ(QColor(picture.pixel(heading.topLeft() + QPoint(2, 2))), results.palette().color(QPalette::Button));
    EXPECT_EQ(QColor(picture.pixel(value.bottomRight() - QPoint(2, 2))), QColor(Qt::white));
}

}
