// The main window's controls and where they sit. The behaviour is in
// TfrmMainCombinedOrrinPlus.cpp.
#include "TfrmMainCombinedOrrinPlus.h"

#include "ChartView.h"
#include "GuardedSlot.h"
#include "PageControl.h"
#include "PanelColour.h"
#include "ProgramPictures.h"
#include "RadioGroup.h"
#include "StringGrid.h"
#include "SystemLocale.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The command buttons beside the pages.
constexpr int kCommandWidth = 170;
// Minimum height of each button made by makeButton and the fixed height of the two arrow buttons;
// calcCurvePb takes two of these plus the 6-pixel row spacing (70) so it fills both rows of the
// command grid.
constexpr int kButtonHeight = 32;
// Plate grid cells.
constexpr int kPlateCellWidth = 50;
// With 50-pixel columns, the raw data grid's 13 by 9 cells take 650 by 342 pixels, and fitGrid
// stops it from scrolling, so the page has to give it that much room.
constexpr int kPlateCellHeight = 38;
// The run details: two columns of a caption above its edit.
constexpr int kFieldWidth = 300;
// kFieldWidth plus kFieldGap is the step between the two columns of run details, so the second
// column starts at x = 340.
constexpr int kFieldGap = 40;
constexpr int kCaptionHeight = 20;
constexpr int kEditHeight = 30;
// One row of run details is 20 + 30 + 18 = 68 pixels high, so the second row starts 68 pixels
// below the first.
constexpr int kRowGap = 18;

// Sets the object name, read as Latin-1, and hands back the same pointer, so a widget can be made,
// named and stored in a single expression.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// With autoDefault off, focus on one of these buttons does not make it the button that Enter
// presses in a dialog; no caption is set here.
QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = named(new QPushButton(parent), name);
    button->setMinimumHeight(kButtonHeight);
    button->setAutoDefault(false);
    return button;
}

// A grid of the given size with nothing else set; callers add cell sizes, fixed rows and columns
// or fitGrid as they need.
StringGrid* makeGrid(QWidget* parent, const char* name, int cols, int rows)
{
    auto* grid = named(new StringGrid(parent), name);
    grid->setColCount(cols);
    grid->setRowCount(rows);
    return grid;
}

// A grid that shows all its cells without scrolling.
void fitGrid(StringGrid* grid)
{
    // With both scroll bars off and a fixed size policy, layouts neither stretch nor shrink the
    // grid, so it keeps the size it asks for.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Logical side of the arrow icons in pixels; each picture is drawn at twice this size and marked
// with a device pixel ratio of 2.
constexpr int kArrowSize = 16;

// A solid triangle pointing left or right, in the bars' dark colour (greyed
// on a disabled button).
QIcon arrowIcon(bool right)
{
    // One pixmap per icon mode: QIcon uses the Disabled one on a disabled button and the Normal
    // one otherwise.
    QIcon icon;
    for (const auto& [mode, colour] : {std::pair{QIcon::Normal, ToQColor(BarColour::Dark)},
                                       std::pair{QIcon::Disabled, QColor(0xB4, 0xB4, 0xB4)}}) {
        // 32 by 32 device pixels at ratio 2.0, so the painting coordinates run from 0 to 16 and
        // the arrow stays sharp on high-density screens.
        QPixmap picture(kArrowSize * 2, kArrowSize * 2);
        picture.setDevicePixelRatio(2.0);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // For a right arrow the tip is at x = 14 and the base at x = 4; for a left arrow the tip
        // is at 2 and the base at 12. Both are 10 wide and run from y = 1 to 15, with the tip at
        // 8.
        const qreal tip = right ? kArrowSize - 2.0 : 2.0;
        const qreal base = right ? 4.0 : kArrowSize - 4.0;
        painter.drawPolygon(QPolygonF{QPointF(base, 1.0), QPointF(tip, kArrowSize / 2.0), QPointF(base, kArrowSize - 1.0)});
        // The painter has to be finished before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(picture, mode);
    }
    return icon;
}
}

void TfrmMainCombinedOrrinPlus::BuildControls()
{
    setObjectName(FormName());
    setWindowIcon(QIcon(ProgramPicture(PictureName::ProgramIcon)));
    setMinimumSize(1000, 660);

    // Three bars above and three below, numbered alike; LayOutBetweenBars gets the top ones as
    // 1-2-3 and the bottom ones as 3-2-1, so the two sets mirror each other around the middle.
    pnlTopLine1 = MakeColourBar(this, QStringLiteral("pnlTopLine1"), 1);
    pnlTopLine2 = MakeColourBar(this, QStringLiteral("pnlTopLine2"), 2);
    pnlTopLine3 = MakeColourBar(this, QStringLiteral("pnlTopLine3"), 3);
    pnlBottomLine1 = MakeColourBar(this, QStringLiteral("pnlBottomLine1"), 1);
    pnlBottomLine2 = MakeColourBar(this, QStringLiteral("pnlBottomLine2"), 2);
    pnlBottomLine3 = MakeColourBar(this, QStringLiteral("pnlBottomLine3"), 3);

    // The pages are built before BuildNavigation, which puts its panel on runDetailsSheet, and
    // before ConnectHandlers, which reaches into every page.
    PageControl1 = named(new PageControl(this), "PageControl1");
    runDetailsSheet = BuildRunDetailsPage();
    rawDataSheet = BuildRawDataPage();
    resultsSheet = BuildStandardsResultsPage();
    samplesSheet = BuildSubjectResultsPage();
    // The captions come with Localise.
    for (QWidget* sheet : {runDetailsSheet, rawDataSheet, resultsSheet, samplesSheet})
        PageControl1->addTab(sheet, QString());
    Panel1 = BuildCommandPanel();
    BuildNavigation();

    // The pages take all the spare width (stretch 1). Panel1 keeps its fixed 170 pixels beside
    // them, with 10-pixel margins around both and 12 pixels between them.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 10, 10, 10);
    middle->setSpacing(12);
    middle->addWidget(PageControl1, 1);
    middle->addWidget(Panel1);

    LayOutBetweenBars(this, middle, {pnlTopLine1, pnlTopLine2, pnlTopLine3},
                      {pnlBottomLine3, pnlBottomLine2, pnlBottomLine1});

    // This comes last, so every widget and page it connects already exists.
    ConnectHandlers();
}

QWidget* TfrmMainCombinedOrrinPlus::BuildRunDetailsPage()
{
    auto* sheet = named(new QWidget, "runDetailsSheet");

    // The product header: its picture, the line naming the test and a line
    // kept empty in this edition. Placed by LayoutRunDetailsPage.
    pnlRunDetailsHeaderText = named(new QWidget(sheet), "pnlRunDetailsHeaderText");
    imgHeaderText = named(new QLabel(pnlRunDetailsHeaderText), "imgHeaderText");
    imgHeaderText->setPixmap(ProgramPicture(PictureName::HeaderOrrinPlus));
    // Sized to its picture, so the picture's height and width can place the two lines below it and
    // size the header panel.
    imgHeaderText->adjustSize();
    lblRunDetailsHeaderText = named(new QLabel(pnlRunDetailsHeaderText), "lblRunDetailsHeaderText");
    QFont headerFont = lblRunDetailsHeaderText->font();
    // A quarter larger than the label's default font; the same font's line height spaces both
    // lines below.
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.25);
    lblRunDetailsHeaderText->setFont(headerFont);
    SetTextColour(lblRunDetailsHeaderText, BarColour::Dark);
    lblUSAVersion = named(new QLabel(pnlRunDetailsHeaderText), "lblUSAVersion");
    const int imageHeight = imgHeaderText->height();
    const int lineHeight = QFontMetrics(headerFont).height();
    lblRunDetailsHeaderText->move(0, imageHeight + 10);
    lblUSAVersion->move(0, imageHeight + 10 + lineHeight + 4);
    // The picture, a 10-pixel gap, then two lines that are each lineHeight + 4 tall. With a
    // 90-pixel picture and 20-pixel lines, the text line sits at 100, the second line at 124, and
    // the panel is 148 high.
    pnlRunDetailsHeaderText->resize(imgHeaderText->width(), imageHeight + 10 + 2 * (lineHeight + 4));
    // 20 pixels down the page; the fields start 30 pixels below the panel's bottom edge, so top is
    // 20 + 148 + 30 = 198 in that example.
    pnlRunDetailsHeaderText->move(0, 20);

    runNumberLa = named(new QLabel(sheet), "runNumberLa");
    kbNumberLa = named(new QLabel(sheet), "kbNumberLa");
    operatorLa = named(new QLabel(sheet), "operatorLa");
    runDateLa = named(new QLabel(sheet), "runDateLa");
    runNoEdNormal = named(new QLineEdit(sheet), "runNoEdNormal");
    kitBatchNoEdNormal = named(new QLineEdit(sheet), "kitBatchNoEdNormal");
    operatorEdNormal = named(new QLineEdit(sheet), "operatorEdNormal");
    runDateDtNormal = named(new QDateEdit(sheet), "runDateDtNormal");
    runDateDtNormal->setCalendarPopup(true);
    // In the long date format of the regional settings.
    runDateDtNormal->setLocale(SystemLocale::current());
    // The format string comes from the same locale as the month and day names, so both follow the
    // regional settings.
    runDateDtNormal->setDisplayFormat(SystemLocale::current().dateFormat(QLocale::LongFormat));
    // Two columns: run number and kit batch number, then operator and run
    // date, each caption above its edit.
    const int top = pnlRunDetailsHeaderText->y() + pnlRunDetailsHeaderText->height() + 30;
    // Pairs in reading order: an even index goes in the left column and an odd index in the right.
    // With top = 198, the run number goes at (0, 198), the kit batch at (340, 198), the operator
    // at (0, 266) and the run date at (340, 266), each edit 20 pixels below its caption.
    const QList<QPair<QLabel*, QWidget*>> fields = {
        {runNumberLa, runNoEdNormal}, {kbNumberLa, kitBatchNoEdNormal},
        {operatorLa, operatorEdNormal}, {runDateLa, runDateDtNormal}};
    for (int i = 0; i < fields.size(); ++i) {
        const int x = (i % 2) * (kFieldWidth + kFieldGap);
        const int y = top + (i / 2) * (kCaptionHeight + kEditHeight + kRowGap);
        fields.at(i).first->setGeometry(x, y, kFieldWidth, kCaptionHeight);
        // The caption's mnemonic moves focus to its edit.
        fields.at(i).first->setBuddy(fields.at(i).second);
        fields.at(i).second->setGeometry(x, y + kCaptionHeight, kFieldWidth, kEditHeight);
    }
    // Tab order follows the reading order of the fields: across the first row, then across the
    // second.
    setTabOrder(runNoEdNormal, kitBatchNoEdNormal);
    setTabOrder(kitBatchNoEdNormal, operatorEdNormal);
    setTabOrder(operatorEdNormal, runDateDtNormal);

    // The standard concentrations are fixed in this window: kept, not shown.
    stdConcLa = named(new QLabel(sheet), "stdConcLa");
    // Two columns by four rows with no fixed rows or columns, so all eight cells can hold values;
    // the grid is disabled as well as hidden.
    stdConcGd = makeGrid(sheet, "stdConcGd", 2, 4);
    stdConcGd->setFixedCols(0);
    stdConcGd->setFixedRows(0);
    stdConcGd->setEnabled(false);
    stdConcLa->hide();
    stdConcGd->hide();

    // The layout holds only a stretch; the header and fields are in no layout, so they keep the
    // absolute places set above and the layout does not move them.
    auto* layout = new QVBoxLayout(sheet);
    layout->addStretch(1);
    // Tall enough for both field rows plus 80 pixels below them: with top = 198 that is 198 + 136
    // + 80 = 414.
    sheet->setMinimumHeight(top + 2 * (kCaptionHeight + kEditHeight + kRowGap) + 80);
    return sheet;
}

QWidget* TfrmMainCombinedOrrinPlus::BuildRawDataPage()
{
    auto* sheet = named(new QWidget, "rawDataSheet");

    // 13 columns by 9 rows of 50 by 38 pixels; with scroll bars off, only what the page has room
    // for can be seen.
    rawDataGd = makeGrid(sheet, "rawDataGd", 13, 9);
    rawDataGd->setDefaultColWidth(kPlateCellWidth);
    rawDataGd->setDefaultRowHeight(kPlateCellHeight);
    fitGrid(rawDataGd);

    pnlStandardCurveSelection = named(new QWidget(sheet), "pnlStandardCurveSelection");
    lblStandardCurve = named(new QLabel(pnlStandardCurveSelection), "lblStandardCurve");
    rb4PointCurve = named(new QRadioButton(pnlStandardCurveSelection), "rb4PointCurve");
    rb8PointCurve = named(new QRadioButton(pnlStandardCurveSelection), "rb8PointCurve");
    // The caption and the two curve choices sit side by side, pushed to the left by the closing
    // stretch.
    auto* curveRow = new QHBoxLayout(pnlStandardCurveSelection);
    curveRow->setContentsMargins(0, 0, 0, 0);
    curveRow->addWidget(lblStandardCurve);
    curveRow->addWidget(rb4PointCurve);
    curveRow->addWidget(rb8PointCurve);
    curveRow->addStretch(1);

    Panel3 = named(new QWidget(sheet), "Panel3");
    pastePb = makeButton(Panel3, "pastePb");
    btnManualDataEntry = makeButton(Panel3, "btnManualDataEntry");
    defFormatPb = makeButton(Panel3, "defFormatPb");
    prevFormatPb = makeButton(Panel3, "prevFormatPb");
    btnManualFormat = makeButton(Panel3, "btnManualFormat");
    btnLoadFormat = makeButton(Panel3, "btnLoadFormat");
    btnSaveFormat = makeButton(Panel3, "btnSaveFormat");
    viewTestCodesPb = makeButton(Panel3, "viewTestCodesPb");
    clearResultsPb = makeButton(Panel3, "clearResultsPb");
    calcCurvePb = makeButton(Panel3, "calcCurvePb");
    // Two rows of 32 pixels plus the 6-pixel vertical spacing, so the button fills both rows of
    // the command grid that it spans.
    calcCurvePb->setMinimumHeight(2 * kButtonHeight + 6);
    QFont bold = calcCurvePb->font();
    bold.setBold(true);
    calcCurvePb->setFont(bold);
    // Data in, the plate format, then the calculation.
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
    // Only the button columns stretch, so the two gap columns stay at 10 pixels and the buttons
    // share the spare width equally.
    for (int column : {0, 2, 3, 4, 6, 7})
        commands->setColumnStretch(column, 1);

    // Stretches on both sides keep the fixed-size grid centred across the page.
    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch(1);
    gridRow->addWidget(rawDataGd);
    gridRow->addStretch(1);

    auto* layout = new QVBoxLayout(sheet);
    // Spare height is split one part above the grid and two parts below the curve choice, so the
    // grid sits high and the command buttons rest at the bottom.
    layout->addStretch(1);
    layout->addLayout(gridRow);
    layout->addWidget(pnlStandardCurveSelection);
    layout->addStretch(2);
    layout->addWidget(Panel3);
    return sheet;
}

QWidget* TfrmMainCombinedOrrinPlus::BuildStandardsResultsPage()
{
    auto* sheet = named(new QWidget, "resultsSheet");

    Panel4 = named(new QWidget(sheet), "Panel4");
    // A 5 by 5 grid fitted like the raw data grid, with no scroll bars and a fixed size, at the
    // top of Panel4.
    concGd = makeGrid(Panel4, "concGd", 5, 5);
    fitGrid(concGd);

    curveDetailsGb = named(new QGroupBox(Panel4), "curveDetailsGb");
    interceptLa = named(new QLabel(curveDetailsGb), "interceptLa");
    slopeLa = named(new QLabel(curveDetailsGb), "slopeLa");
    corrCoeffLa = named(new QLabel(curveDetailsGb), "corrCoeffLa");
    interceptEd = named(new QLineEdit(curveDetailsGb), "interceptEd");
    slopeEd = named(new QLineEdit(curveDetailsGb), "slopeEd");
    corrCoefEd = named(new QLineEdit(curveDetailsGb), "corrCoefEd");
    regressResultLa = named(new QLabel(curveDetailsGb), "regressResultLa");
    QFont bold = regressResultLa->font();
    bold.setBold(true);
    regressResultLa->setFont(bold);
    auto* figures = new QGridLayout(curveDetailsGb);
    // One label and one read-only edit per row: the intercept in row 0, the slope in row 1 and the
    // correlation coefficient in row 2, each edit at most 110 pixels wide.
    const QList<QPair<QLabel*, QLineEdit*>> rows = {
        {interceptLa, interceptEd}, {slopeLa, slopeEd}, {corrCoeffLa, corrCoefEd}};
    for (int i = 0; i < rows.size(); ++i) {
        rows.at(i).second->setReadOnly(true);
        rows.at(i).second->setMaximumWidth(110);
        rows.at(i).first->setBuddy(rows.at(i).second);
        figures->addWidget(rows.at(i).first, i, 0);
        figures->addWidget(rows.at(i).second, i, 1);
    }
    // The regression verdict sits beside the correlation coefficient, in column 2, the only column
    // that stretches.
    figures->addWidget(regressResultLa, 2, 2);
    figures->setColumnStretch(2, 1);

    calcResultsGb = named(new QGroupBox(Panel4), "calcResultsGb");
    qaResultsLa = named(new QLabel(calcResultsGb), "qaResultsLa");
    qaResultsLa->setWordWrap(true);
    // Reuses the bold copy of the label font made for regressResultLa.
    qaResultsLa->setFont(bold);
    lblInvestigateWashCriteria = named(new QLabel(calcResultsGb), "lblInvestigateWashCriteria");
    lblInvestigateWashCriteria->setWordWrap(true);
    auto* verdict = new QVBoxLayout(calcResultsGb);
    verdict->addWidget(lblInvestigateWashCriteria);
    verdict->addWidget(qaResultsLa);
    verdict->addStretch(1);

    auto* left = new QVBoxLayout(Panel4);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(concGd);
    left->addSpacing(10);
    left->addWidget(curveDetailsGb);
    left->addSpacing(6);
    left->addWidget(calcResultsGb);
    left->addStretch(1);
    // A fixed width for the left column; the chart and its title take the rest of the page's width
    // through the stretch of 1 given to the right layout.
    Panel4->setFixedWidth(400);

    lblChartTitle = named(new QLabel(sheet), "lblChartTitle");
    lblChartTitle->setAlignment(Qt::AlignCenter);
    QFont title = lblChartTitle->font();
    title.setPointSizeF(title.pointSizeF() * 1.2);
    title.setBold(true);
    lblChartTitle->setFont(title);
    Chart1 = named(new ChartView(sheet), "Chart1");
    Chart1->series()->setObjectName(QStringLiteral("Series1"));
    // The chart never shrinks below 360 by 300; its stretch of 1 gives it all the height left
    // under the title.
    Chart1->setMinimumSize(360, 300);
    auto* right = new QVBoxLayout;
    right->addWidget(lblChartTitle);
    right->addWidget(Chart1, 1);

    auto* content = new QHBoxLayout;
    content->addWidget(Panel4);
    content->addSpacing(10);
    content->addLayout(right, 1);

    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(content, 1);
    return sheet;
}

QWidget* TfrmMainCombinedOrrinPlus::BuildSubjectResultsPage()
{
    auto* sheet = named(new QWidget, "samplesSheet");

    // Five columns and two rows to start; its stretch of 1 gives the grid all the spare height,
    // while the footnote and the selector keep their own heights.
    resultGd = makeGrid(sheet, "resultGd", 5, 2);
    lblResultGridFootnote = named(new QLabel(sheet), "lblResultGridFootnote");
    lblResultGridFootnote->setWordWrap(true);

    Panel2 = named(new QWidget(sheet), "Panel2");
    pnlSampleSelection = named(new QWidget(Panel2), "pnlSampleSelection");
    lblDisplayResults = named(new QLabel(pnlSampleSelection), "lblDisplayResults");
    rb2Vialon = named(new QRadioButton(pnlSampleSelection), "rb2Vialon");
    rb3Vialon = named(new QRadioButton(pnlSampleSelection), "rb3Vialon");
    rbOrrinVialon = named(new QRadioButton(pnlSampleSelection), "rbOrrinVialon");
    // The caption, then the three choices, pushed to the left by the closing stretch;
    // ConnectHandlers sends a click on any of them to rb2VialonClick.
    auto* radios = new QHBoxLayout(pnlSampleSelection);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(lblDisplayResults);
    radios->addWidget(rb2Vialon);
    radios->addWidget(rb3Vialon);
    radios->addWidget(rbOrrinVialon);
    radios->addStretch(1);
    auto* bottom = new QVBoxLayout(Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(pnlSampleSelection);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(resultGd, 1);
    layout->addWidget(lblResultGridFootnote);
    layout->addWidget(Panel2);
    return sheet;
}

QWidget* TfrmMainCombinedOrrinPlus::BuildCommandPanel()
{
    auto* panel = named(new QWidget(this), "Panel1");
    // Fixed at kCommandWidth (170), so the pages beside it in BuildControls take all the spare
    // width.
    panel->setFixedWidth(kCommandWidth);
    newTestPb = makeButton(panel, "newTestPb");
    loadPb = makeButton(panel, "loadPb");
    saveAsPb = makeButton(panel, "saveAsPb");
    printPb = makeButton(panel, "printPb");
    resultsExportPb = makeButton(panel, "resultsExportPb");
    rawDataExportPb = makeButton(panel, "rawDataExportPb");
    aboutPb = makeButton(panel, "aboutPb");
    closepb = makeButton(panel, "closepb");

    // The calculation-type selector of the single-plate workflow: kept on its
    // item for this assay, never shown.
    calcTypeRbGroup = named(new RadioGroup(panel), "calcTypeRbGroup");
    // Nine items become the radio group's choices; the group is hidden straight after.
    calcTypeRbGroup->setItems({QStringLiteral("TB  Calculator"), QStringLiteral("CDC Calculator"),
                               QStringLiteral("CMI Calculator"), QStringLiteral("2nd Generation"),
                               QStringLiteral("3rd Generation 2 Tube Method"),
                               QStringLiteral("3rd Generation 3 Tube Method"), QStringLiteral("2nd Generation USA"),
                               QStringLiteral("2nd Generation JAP"), QStringLiteral("3rd Generation 3 Tube Jap")});
    calcTypeRbGroup->hide();

    // The top margin, level with the pages below their tabs, comes with the
    // owner-drawn tabs (InitialiseForm).
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // File commands, an 18-pixel gap, then output commands. The stretch then pushes About and
    // Close to the bottom, 18 pixels apart, with 8 pixels below Close.
    for (QPushButton* button : {newTestPb, loadPb, saveAsPb})
        layout->addWidget(button);
    layout->addSpacing(18);
    for (QPushButton* button : {printPb, resultsExportPb, rawDataExportPb})
        layout->addWidget(button);
    layout->addStretch(1);
    layout->addWidget(aboutPb);
    layout->addSpacing(18);
    layout->addWidget(closepb);
    layout->addSpacing(8);
    return panel;
}

void TfrmMainCombinedOrrinPlus::BuildNavigation()
{
    // Parented to the run details page but added to no layout, and given no place or size here;
    // ConnectHandlers wires up its arrows.
    pnlNavigation = named(new QWidget(runDetailsSheet), "pnlNavigation");
    btnPageLeft = named(new QToolButton(pnlNavigation), "btnPageLeft");
    btnPageRight = named(new QToolButton(pnlNavigation), "btnPageRight");
    for (QToolButton* arrow : {btnPageLeft, btnPageRight}) {
        // Each arrow is a fixed 64 by 32 with a 16-pixel icon; the stretch between them keeps the
        // left arrow at the left edge and the right arrow at the right.
        arrow->setFixedSize(64, kButtonHeight);
        arrow->setIconSize(QSize(kArrowSize, kArrowSize));
    }
    btnPageLeft->setIcon(arrowIcon(false));
    btnPageRight->setIcon(arrowIcon(true));
    auto* layout = new QHBoxLayout(pnlNavigation);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(btnPageLeft);
    layout->addStretch(1);
    layout->addWidget(btnPageRight);
}

void TfrmMainCombinedOrrinPlus::ConnectHandlers()
{
    connect(btnPageLeft, &QToolButton::clicked, this, GuardedSlot([this] { btnPageLeftClick(); }));
    connect(btnPageRight, &QToolButton::clicked, this, GuardedSlot([this] { btnPageRightClick(); }));
    connect(closepb, &QPushButton::clicked, this, GuardedSlot([this] { close(); }));
    // A change to the run number, kit batch or operator text calls RunDetailsTextChange.
    for (QLineEdit* edit : {runNoEdNormal, kitBatchNoEdNormal, operatorEdNormal})
        connect(edit, &QLineEdit::textChanged, this, GuardedSlot([this] { RunDetailsTextChange(); }));
    for (QRadioButton* radio : {rb2Vialon, rb3Vialon, rbOrrinVialon})
        connect(radio, &QRadioButton::clicked, this, GuardedSlot([this, radio] { rb2VialonClick(radio); }));
    // PageControl1Changing is called with the page index, and its result is handed back to
    // PageControl1; a completed change emits pageChanged, which runs PageControl1Change.
    PageControl1->setOnChanging([this](int index) { return PageControl1Changing(index); });
    connect(PageControl1, &PageControl::pageChanged, this, GuardedSlot([this] { PageControl1Change(); }));
    // The run details keep their place in the middle of their page.
    runDetailsSheet->installEventFilter(this);
}
