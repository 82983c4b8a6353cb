// The report composer on a device with fixed metrics: exact texts, fonts and
// positions.
//
// At 360 dpi a millimetre is 14 pixels and a font of n points is 5n pixels
// high (8 points: 40, 11: 55, 12: 60, 18: 90); every character is 20 pixels
// (about 1.4 mm) wide. x = 0 mm is the left offset of 30 mm; y = 0 is 20 mm
// below the page's top.
#include "FakeReportDevice.h"
#include "ReportHeader.h"
#include "ReportLogos.h"
#include "ReportTestSupport.h"
#include "RunDetailsText.h"
#include "TReportComposer.h"

#include <QMap>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {
using Text = FakeReportDevice::Text;
using Line = FakeReportDevice::Line;

constexpr int kDpi = 360;
constexpr int kCharWidth = 20;
constexpr int kPx = 14; // pixels per millimetre at 360 dpi
constexpr int kLeftOffset = 30;
constexpr int kTop = 20 * kPx;
// Line heights by point size.
constexpr int kLine8 = 40;
constexpr int kLine11 = 55;
constexpr int kLine12 = 60;

// Device x of x millimetres from the left offset; device y of y.
int X(int mm, int px = kPx)
{
    return (kLeftOffset + mm) * px;
}
int Y(int y, int px = kPx)
{
    return 20 * px + y;
}

QVector<Text> TextsWhere(const FakeReportDevice& device, const std::function<bool(const Text&)>& test)
{
    QVector<Text> found;
    for (const Text& text : device.texts) {
        if (test(text))
            found.append(text);
    }
    return found;
}

// The first text drawn with these characters.
Text TheText(const FakeReportDevice& device, const QString& characters)
{
    const QVector<Text> found = TextsWhere(device, [&](const Text& t) { return t.text == characters; });
    EXPECT_FALSE(found.isEmpty()) << characters.toStdString();
    return found.value(0, Text{-1, -1, characters, 0, 0});
}

int AlignOf(const FakeReportDevice& device, const QString& characters)
{
    for (int i = 0; i < device.texts.size(); ++i) {
        if (device.texts.at(i).text == characters)
            return device.textAligns.at(i);
    }
    return -1;
}

Text At(int x, int y, const QString& text, TFontStyles style, int height)
{
    return Text{x, y, text, style, height};
}

class ReportComposerTest : public ReportTest::ReportFixture
{
protected:
    // The report of subjects first to last on a fake device.
    std::unique_ptr<FakeReportDevice> Draw(int first, int last, bool assay, int dpi = kDpi,
                                           int charWidth = kCharWidth, TReportPrinter* printer = nullptr)
    {
        auto device = std::make_unique<FakeReportDevice>(dpi, dpi, charWidth);
        Height = DrawReport(*device, *session, 12, first, last, assay, printer);
        return device;
    }

    int Height = 0;
};

// The head of the first page: page number, maker's logo, title, the run
// details with their labels, the version and the verdict.
TEST_F(ReportComposerTest, FirstPageHeader)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const auto device = Draw(1, 2, true);

    // Centred on half the page's width (206 mm), 15 mm above y = 0.
    EXPECT_EQ(TheText(*device, QStringLiteral("1 of 2")), At(X(103 - kLeftOffset), Y(-15 * kPx), "1 of 2", 0, kLine8));
    EXPECT_EQ(AlignOf(*device, QStringLiteral("1 of 2")), TReportDevice::TextAlignCenter);
    ASSERT_FALSE(device->pictures.isEmpty());
    EXPECT_EQ(device->pictures.first().target, QRect(5 * kPx, 5 * kPx, 30 * kPx, 30 * kPx));

    // Title: y -15 mm + 10 mm, 18 points bold, centred at 90 mm.
    const Text title = TheText(*device, QStringLiteral("Tarsivel® -TB Orrin Dava Results"));
    EXPECT_EQ(title, At(X(90), Y(-5 * kPx), title.text, fsBold, 90));
    EXPECT_EQ(AlignOf(*device, title.text), TReportDevice::TextAlignCenter);

    // Two 11-point lines below the title: labels bold ending at 45 mm,
    // values regular from 50 mm, one line apart; the kit batch line.
    const int first = -5 * kPx + 2 * kLine11;
    const QList<std::pair<QString, QString>> details = {
        {QStringLiteral("Run Date:"), QStringLiteral("Tuesday 1 December 2026")},
        {QStringLiteral("Operator:"), QStringLiteral("A. Novak")},
        {QStringLiteral("Run Number:"), QStringLiteral("R17")},
        {QStringLiteral("Kit Batch Number:"), QStringLiteral("KB4471")},
    };
    for (int i = 0; i < details.size(); ++i) {
        SCOPED_TRACE(i);
        const int y = Y(first + i * kLine11);
        EXPECT_EQ(TheText(*device, details[i].first), At(X(45), y, details[i].first, fsBold, kLine11));
        EXPECT_EQ(AlignOf(*device, details[i].first), TReportDevice::TextAlignRight);
        EXPECT_EQ(TheText(*device, details[i].second), At(X(50), y, details[i].second, 0, kLine11));
    }
    // The version, 8 points, ending at -7 mm one 8-point line below the
    // operator's line.
    EXPECT_EQ(TheText(*device, QStringLiteral("Version 2.71")),
              At(X(-7), Y(first + kLine11 + kLine8), "Version 2.71", 0, kLine8));
    // The verdict two lines below the kit batch, regular as on screen.
    EXPECT_EQ(TheText(*device, QStringLiteral("Valid ELISA test run.")),
              At(X(0), Y(first + 5 * kLine11), "Valid ELISA test run.", 0, kLine11));
}

// The results table of two subjects: headings split into lines, values
// right-aligned at three quarters of their column, the "#" and "¶" marks,
// the starred positive, the footnotes, the frames and lines.
TEST_F(ReportComposerTest, ResultsOfTwoSubjectsWithMarksAndFootnotes)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const auto device = Draw(1, 2, true);

    // The verdict's line is y 315; the frame starts 1.5 lines lower, the
    // caption 2 lines lower in 12 points bold.
    const int verdictY = -5 * kPx + 2 * kLine11 + 5 * kLine11;
    const int frameTop = verdictY + 82; // 1.5 x 55 = 82.5, to even
    const int captionY = verdictY + 2 * kLine11;
    EXPECT_EQ(TheText(*device, QStringLiteral("Results (IU/mL)")),
              At(X(0), Y(captionY), "Results (IU/mL)", fsBold, kLine12));

    // Columns from -1 mm: the name column 26 mm (15 wide letters x 1.2),
    // the others 15 mm ("-999.99¶" x 1.2 x 1.1), but "Mitogen-Nil" 17 mm:
    // its first line (11.4 mm) keeps 1 mm clear of the column's line, 2 mm
    // inside its right edge. Headings one 12-point line below the caption;
    // centred ones on their column's centre.
    const int headY = captionY + kLine12;
    EXPECT_EQ(TheText(*device, QStringLiteral("Subject ID")), At(X(-1), Y(headY), "Subject ID", 0, kLine8));
    EXPECT_EQ(TheText(*device, QStringLiteral("Nil")), At(X(32), Y(headY), "Nil", 0, kLine8));
    EXPECT_EQ(TheText(*device, QStringLiteral("Mitogen")), At(X(77), Y(headY), "Mitogen", 0, kLine8));
    EXPECT_EQ(TheText(*device, QStringLiteral("TB1-")), At(X(92), Y(headY), "TB1-", 0, kLine8));
    EXPECT_EQ(TheText(*device, QStringLiteral("Mitogen-")), At(X(123), Y(headY), "Mitogen-", 0, kLine8));
    EXPECT_EQ(TheText(*device, QStringLiteral("  Nil")), At(X(123), Y(headY + kLine8), "  Nil", 0, kLine8));
    EXPECT_EQ(TheText(*device, QStringLiteral("Result")), At(X(132), Y(headY), "Result", 0, kLine8));

    // Rows one line apart below the second heading line (+ 5 pixels).
    const int row1 = headY + kLine8 + 5 + kLine8;
    const int row2 = row1 + kLine8;
    const auto rowTexts = [&](int y) {
        QStringList texts;
        for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.y == Y(y); }))
            texts.append(t.text + QLatin1Char('@') + QString::number(t.x / kPx - kLeftOffset));
        return texts;
    };
    // Values end at centre + a quarter: 32 + 4, 47 + 4, ..., 123 + 4; marks
    // right after them.
    EXPECT_EQ(rowTexts(row1), QStringList({"ID 1@-1", "0.10@36", "4.00@51", "#@51", "0.20@66", "2.00@81",
                                           "3.90@96", "0.10@111", "1.90@127", "POSITIVE@132"}));
    EXPECT_EQ(rowTexts(row2), QStringList({"ID 2@-1", "0.10@36", "> 10@51", "\u00B6@51", "0.10@66", "0.30@81",
                                           "> 10@96", "\u00B6@96", "0.00@111", "0.20@127", "POSITIVE*@132"}));
    EXPECT_EQ(AlignOf(*device, QStringLiteral("3.90")), TReportDevice::TextAlignRight);
    EXPECT_EQ(TheText(*device, QStringLiteral("POSITIVE*")).style, 0);

    // Footnotes from one line below the last row, at 0 mm, wrapped within
    // the frame (the widest end: "POSITIVE*" ends at 132 + 12.9 mm, and the
    // row lines, 5 mm inside the frame, reach 1 mm past it: 145 + 5 mm).
    QString notes;
    int lastNoteY = 0;
    for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.x == X(0) && t.y > Y(row2); })) {
        if (t.y > Y(row2 + 8 * kLine8))
            break;
        EXPECT_LE(t.x + int(t.text.trimmed().size()) * kCharWidth, X(150));
        notes += t.text;
        lastNoteY = t.y - kTop;
    }
    EXPECT_EQ(notes, QStringLiteral("* WARNING, this result could be erroneous. Please ensure that the TB and "
                                    "Mitogen tubes were correctly sampled before reporting results.") +
                         QStringLiteral("#  Non-numerical OD value entered. An OD of 4.000 has been assigned "
                                        "for the calculation") +
                         QStringLiteral("\u00B6 OD resulted in IU/mL outside the linear range of the ELISA"));
    EXPECT_EQ(TextsWhere(*device, [&](const Text& t) { return t.y == Y(row2 + kLine8) && t.x == X(0); })
                  .value(0)
                  .text.left(9),
              QStringLiteral("* WARNING"));

    // Frame from -5 mm to the widest end + 1 mm, from its top to two lines
    // below the last footnote; the second 1 mm outside; the heading line at
    // the table's top + 2 pixels, the table's top a quarter line above row 1.
    const int bottom = lastNoteY + 2 * kLine8;
    const int tableTop = row1 - 10;
    const QVector<Line>& lines = device->lines;
    const auto has = [&](const Line& line) { return lines.contains(line); };
    EXPECT_TRUE(has({X(-5), Y(frameTop), X(151), Y(frameTop)}));
    EXPECT_TRUE(has({X(151), Y(frameTop), X(151), Y(bottom)}));
    EXPECT_TRUE(has({X(-6), Y(frameTop - kPx), X(152), Y(frameTop - kPx)}));
    EXPECT_TRUE(has({X(152), Y(bottom + kPx), X(-6), Y(bottom + kPx)}));
    EXPECT_TRUE(has({X(0), Y(tableTop + 2), X(146), Y(tableTop + 2)}));
    // Grey lines between the rows and under the last.
    for (const int y : {row2 - 10 + 2, row2 + kLine8 - 10 + 2}) {
        const int i = int(lines.indexOf(Line{X(0), Y(y), X(146), Y(y)}));
        ASSERT_GE(i, 0) << y;
        EXPECT_EQ(device->lineColors.at(i), 0x808080u);
    }
    // The result columns (0, 4 and 7) end 2 mm inside their right edges:
    // 25, 85 and 132 mm. The lines reach up to the headings' top (two lines
    // above the table's top would be 5 pixels above it, beside the caption).
    ASSERT_EQ(tableTop - 2 * kLine8, headY - 5);
    for (const int x : {23, 83, 130})
        EXPECT_TRUE(has({X(x), Y(headY), X(x), Y(row2 + kLine8)})) << x;
}

// The footnotes under the results are those the calculation called for,
// in the language in use when the report is composed.
TEST_F(ReportComposerTest, FootnotesOfTheCalculationAfterALanguageSwitch)
{
    for (const ReportTest::ReportLanguage& calculated : ReportTest::EightLanguages()) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(calculated.catalogue));
        ReportTest::Calculate(*session, ReportTest::MarkedPlate());
        for (const ReportTest::ReportLanguage& shown : ReportTest::EightLanguages()) {
            GetTranslationFrm()->LoadLocale(QString::fromLatin1(shown.catalogue));
            const auto device = Draw(1, 2, true);
            QStringList marks;
            for (const Text& t : TextsWhere(*device, [](const Text& t) { return t.x == X(0); })) {
                for (const QString& mark : {QStringLiteral("* "), QStringLiteral("# "), QStringLiteral("\u00B6 ")}) {
                    if (t.text.startsWith(mark))
                        marks.append(mark);
                }
            }
            EXPECT_EQ(marks, QStringList({"* ", "# ", "\u00B6 "}))
                << "calculated in " << calculated.catalogue << ", composed in " << shown.catalogue;
        }
    }
}

// The second page of the preview starts at the recorded page break, under
// the "New Page" marker: page number 2 of 2, the header again, then the
// standards table with the regression's figures and the plate.
TEST_F(ReportComposerTest, SecondPageWithStandardsAndPlate)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const auto device = Draw(1, 2, true);
    const QList<int>& breaks = GetPrintingInfo()->PageBreaks;
    ASSERT_EQ(breaks.size(), 1);
    const int page2 = breaks.first();

    const Text marker = TheText(*device, QStringLiteral("- ").repeated(40) + QStringLiteral("New Page") +
                                             QStringLiteral(" -").repeated(40));
    EXPECT_EQ(marker.x, X(90));
    EXPECT_EQ(marker.y, Y(page2 - 6 * kLine8));
    const Text signature = TextsWhere(*device, [](const Text& t) { return t.text.startsWith("Signature"); })
                               .value(0);
    EXPECT_EQ(signature.text, QStringLiteral("Signature ") + QString(29, '_') + QString(32, ' ') +
                                  QStringLiteral("Date ") + QString(23, '_'));
    EXPECT_EQ(signature.x, X(-5));
    EXPECT_EQ(marker.y, signature.y + 3 * kLine8);

    // Everything of page 1's top again, moved down by the break.
    EXPECT_EQ(TheText(*device, QStringLiteral("2 of 2")), At(X(73), Y(page2 - 15 * kPx), "2 of 2", 0, kLine8));
    const QVector<Text> titles = TextsWhere(*device, [](const Text& t) { return t.text.endsWith("Dava Results"); });
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[1].y, titles[0].y + page2);
    ASSERT_EQ(device->pictures.size(), 2);
    EXPECT_EQ(device->pictures[1].target, device->pictures[0].target.translated(0, page2));

    // The standards table two 11-point lines below the verdict, 8 points,
    // columns 24 mm apart; "Conc" and the concentrations in column 1.
    const QVector<Text> verdicts = TextsWhere(*device, [](const Text& t) { return t.text == "Valid ELISA test run."; });
    ASSERT_EQ(verdicts.size(), 2);
    const int tableY = verdicts[1].y - kTop + 2 * kLine11;
    const auto row = [&](int r) {
        QStringList texts;
        for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.y == Y(tableY + r * kLine8); }))
            texts.append(t.text + QLatin1Char('@') + QString::number(t.x / kPx - kLeftOffset));
        return texts;
    };
    EXPECT_EQ(row(0), QStringList({"Std@0", "Conc@24", "Mean@48", "% CV@72", "QC Result@96"}));
    EXPECT_EQ(row(1), QStringList({"S1@0", "4.00@24", "4.000@48", "0.0@72", "PASS@96"}));
    EXPECT_EQ(row(4), QStringList({"S4@0", "0.00@24", "0.050@48", "N/A@72", "PASS@96"}));
    const Text figures = TextsWhere(*device, [](const Text& t) { return t.text.startsWith("Intercept"); }).value(0);
    EXPECT_EQ(figures, At(X(0), Y(tableY + 4 * kLine8 + 60), "Intercept: 0.0000     Slope: 1.0000     "
                                                             "Correlation Coefficient: 1.00 (PASS)",
                          0, kLine8));

    // "Raw Data (OD)" two lines below the figures, then the plate from
    // -5 mm, 12 mm apart; standards' wells bold and underlined.
    const int rawY = figures.y - kTop + kLine8 + 2 * kLine8;
    EXPECT_EQ(TheText(*device, QStringLiteral("Raw Data (OD)")), At(X(-5), Y(rawY), "Raw Data (OD)", fsBold, kLine12));
    const int plateY = rawY + kLine12;
    const auto cell = [&](int c, int r) {
        return TextsWhere(*device, [&](const Text& t) {
                   return t.x == X(-5 + 12 * c) && t.y == Y(plateY + r * kLine8);
               })
            .value(0);
    };
    EXPECT_EQ(cell(12, 0).text, QStringLiteral("12"));
    EXPECT_EQ(cell(6, 1), At(X(67), Y(plateY + kLine8), "4.000", fsBold | fsUnderline, kLine8));
    EXPECT_EQ(cell(1, 2), At(X(7), Y(plateY + 2 * kLine8), "x", 0, kLine8));
    EXPECT_EQ(cell(1, 6).text, QStringLiteral("12.000"));
    EXPECT_EQ(cell(0, 8).text, QStringLiteral("H"));

    // A dotted rule two lines below the last plate row from 0 to 165 mm, and
    // the edition's guide one line below 1.5 lines.
    const int lastRow = plateY + 8 * kLine8;
    const int rule = int(device->lines.indexOf(Line{X(0), Y(lastRow + 2 * kLine8), X(165), Y(lastRow + 2 * kLine8)}));
    ASSERT_GE(rule, 0);
    EXPECT_EQ(device->lineStyles.at(rule), TReportDevice::psDot);
    EXPECT_EQ(TheText(*device, QStringLiteral("Tarsivel-TB Orrin Dava results are interpreted as follows:")).y,
              Y(lastRow + 60 + kLine8));
    EXPECT_EQ(device->lineStyles.last(), TReportDevice::psSolid);
    EXPECT_GT(Height, lastRow);
}

// The same report on a device of twice the resolution is the same report in
// millimetres: every text of the composer's sections at the same place, the
// pictures as large and at the same place on their pages. (The edition's
// guide is left out: its tables add fixed pixels per row.)
TEST_F(ReportComposerTest, SameMillimetresAtTwoResolutions)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    const auto low = Draw(1, 2, true, 360, 20);
    const QList<int> lowBreaks = GetPrintingInfo()->PageBreaks;
    const auto high = Draw(1, 2, true, 720, 40);
    const QList<int> highBreaks = GetPrintingInfo()->PageBreaks;
    ASSERT_EQ(lowBreaks.size(), 2);
    ASSERT_EQ(highBreaks.size(), 2);

    ASSERT_EQ(low->texts.size(), high->texts.size());
    const QString guide = QStringLiteral("Tarsivel-TB Orrin Dava results are interpreted as follows:");
    int compared = 0;
    for (int i = 0; i < low->texts.size() && low->texts[i].text != guide; ++i, ++compared) {
        const Text& a = low->texts[i];
        const Text& b = high->texts[i];
        SCOPED_TRACE(a.text.toStdString());
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.style, b.style);
        EXPECT_EQ(a.x * 2, b.x);
        // Only the layout's few fixed pixel steps differ (< 0.5 mm).
        EXPECT_NEAR(a.y / 14.0, b.y / 28.0, 0.5);
    }
    EXPECT_GT(compared, 150);

    // Logos, chart and plate: same size and place on their page.
    ASSERT_EQ(low->pictures.size(), 5);
    ASSERT_EQ(high->pictures.size(), 5);
    const QList<int> lowPages = {0, lowBreaks[0], lowBreaks[1], lowBreaks[1], lowBreaks[1]};
    const QList<int> highPages = {0, highBreaks[0], highBreaks[1], highBreaks[1], highBreaks[1]};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QRect a = low->pictures[i].target;
        const QRect b = high->pictures[i].target;
        EXPECT_EQ(a.size() * 2, b.size());
        EXPECT_EQ(a.x() * 2, b.x());
        EXPECT_NEAR((a.y() - lowPages[i]) / 14.0, (b.y() - highPages[i]) / 28.0, 0.5);
    }
}

// On a printer each page starts at its top: the second page's header lies
// where the first page's did.
TEST_F(ReportComposerTest, PrinterStartsEachPageAtItsTop)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    ReportTest::CountingPrinter printer;
    const auto device = Draw(1, 2, true, kDpi, kCharWidth, &printer);
    EXPECT_EQ(printer.Pages, 1);
    EXPECT_TRUE(GetPrintingInfo()->PageBreaks.isEmpty());
    EXPECT_TRUE(TextsWhere(*device, [](const Text& t) { return t.text.contains("New Page"); }).isEmpty());
    EXPECT_EQ(TheText(*device, QStringLiteral("2 of 2")).y, TheText(*device, QStringLiteral("1 of 2")).y);
    const QVector<Text> titles = TextsWhere(*device, [](const Text& t) { return t.text.endsWith("Dava Results"); });
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], titles[1]);
}

// The PDF image records its page breaks without a marker and has no
// signature line.
TEST_F(ReportComposerTest, PdfRecordsBreaksAndLeavesOutTheSignature)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    GetPrintingInfo()->PdfMode = true;
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    const auto device = Draw(1, 2, true);
    EXPECT_TRUE(TextsWhere(*device, [](const Text& t) { return t.text.startsWith("Signature"); }).isEmpty());
    EXPECT_TRUE(TextsWhere(*device, [](const Text& t) { return t.text.contains("New Page"); }).isEmpty());
    const QList<int> breaks = GetPrintingInfo()->PageBreaks;
    ASSERT_EQ(breaks.size(), 2);
    EXPECT_EQ(TheText(*device, QStringLiteral("2 of 3")).y, Y(breaks[0] - 15 * kPx));
    EXPECT_EQ(TheText(*device, QStringLiteral("3 of 3")).y, Y(breaks[1] - 15 * kPx));
    // The title at 90 mm as in print.
    for (const Text& title : TextsWhere(*device, [](const Text& t) { return t.text.endsWith("Dava Results"); }))
        EXPECT_EQ(title.x, X(90));
}

// The chart and plate page: the header one line shorter, the chart 380
// screen pixels (95 mm) square seven lines below in a black frame, the plate
// picture at its size (650 x 342 screen pixels) seven lines below that.
TEST_F(ReportComposerTest, ChartAndPlatePage)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    const auto device = Draw(1, 2, true);
    ASSERT_EQ(device->pictures.size(), 5); // a logo on each page, chart, plate
    const QList<int>& breaks = GetPrintingInfo()->PageBreaks;
    ASSERT_EQ(breaks.size(), 2);
    const QVector<Text> verdicts = TextsWhere(*device, [](const Text& t) { return t.text == "Valid ELISA test run."; });
    ASSERT_EQ(verdicts.size(), 3);
    const int headerEnd = verdicts[2].y - kTop - kLine11;
    const QRect chart = device->pictures[3].target;
    EXPECT_EQ(chart, QRect(X(-5), Y(headerEnd + 7 * kLine11), 95 * kPx, 95 * kPx));
    EXPECT_TRUE(device->lines.contains(Line{chart.left(), chart.top(), chart.left() + chart.width(), chart.top()}));
    const int plateTop = headerEnd + chart.height() + kLine11 + 7 * kLine11;
    EXPECT_EQ(device->pictures[4].target, QRect(X(-5), Y(plateTop), 650 * kPx / 4, 342 * kPx / 4));
    EXPECT_EQ(device->pictures[4].size, QSize(650, 342));
    EXPECT_EQ(Height, plateTop + 342 * kPx / 4);
    EXPECT_EQ(TheText(*device, QStringLiteral("3 of 3")).y, Y(breaks[1] - 15 * kPx));
}

TEST_F(ReportComposerTest, MissingPicturesRaiseTheirTexts)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    GetConfigManager()->ChartBMP = QImage();
    FakeReportDevice device(kDpi, kDpi, kCharWidth);
    try {
        DrawReport(device, *session, 12, 1, 2, true, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("printChartOnCanvas(): ChartBMP=nil"));
    }
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    GetConfigManager()->PlateBMP = QImage();
    try {
        DrawReport(device, *session, 12, 1, 2, true, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("PrintPlateAndFormat(): PlateBMP=nil"));
    }
}

// One subject: one page with the standards and the subject's wells on it,
// its name at the top right, "1 of 1"; the chart page makes it "of 2".
TEST_F(ReportComposerTest, SingleSubjectReport)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const auto device = Draw(2, 2, false);
    EXPECT_TRUE(GetPrintingInfo()->PageBreaks.isEmpty());
    EXPECT_TRUE(TextsWhere(*device, [](const Text& t) { return t.text.contains("New Page"); }).isEmpty());
    EXPECT_EQ(TheText(*device, QStringLiteral("1 of 1")).x, X(73));
    // Ends where the page's right edge less the left offset is: 206 - 60 mm.
    const QVector<Text> names = TextsWhere(*device, [](const Text& t) { return t.text == "ID 2"; });
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], At(X(146), Y(-15 * kPx), "ID 2", 0, kLine12));
    EXPECT_EQ(device->textAligns.at(device->texts.indexOf(names[0])), TReportDevice::TextAlignRight);
    // Only that subject's row.
    EXPECT_TRUE(TextsWhere(*device, [](const Text& t) { return t.text == "ID 1"; }).isEmpty());

    // The subject's wells under their headings, 3 decimals.
    const Text raw = TheText(*device, QStringLiteral("Raw Data (OD)"));
    const int headY = raw.y + kLine12;
    const int valueY = headY + kLine8;
    const QStringList headings = {"Nil", "TB1", "TB2", "Mitogen"};
    const QStringList values = {"0.100", "12.000", "0.100", "0.300"};
    for (int i = 0; i < 4; ++i) {
        const auto at = [&](int y) {
            return TextsWhere(*device, [&](const Text& t) { return t.x == X(-5 + 12 * i) && t.y == y; }).value(0).text;
        };
        EXPECT_EQ(at(headY), headings[i]);
        EXPECT_EQ(at(valueY), values[i]);
    }

    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    const auto withChart = Draw(2, 2, false);
    EXPECT_EQ(TheText(*withChart, QStringLiteral("1 of 2")).y, Y(-15 * kPx));
    EXPECT_EQ(TextsWhere(*withChart, [](const Text& t) { return t.text == "2 of 2"; }).size(), 1);

    // No subject name in the PDF.
    GetPrintingInfo()->PrintStdCurveAndPlate = false;
    GetPrintingInfo()->PdfMode = true;
    const auto pdf = Draw(2, 2, false);
    EXPECT_TRUE(TextsWhere(*pdf, [](const Text& t) { return t.y == Y(-15 * kPx) && t.text == "ID 2"; }).isEmpty());
}

// An invalid run: the warning in bold, up to its first "." as a paragraph
// and the rest on the next line behind 22 blanks; in Polish one paragraph.
TEST_F(ReportComposerTest, InvalidRunWarning)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    session->RunValid = 0;
    session->VerdictPassed = false;
    const int verdictY = -5 * kPx + 2 * kLine11 + 5 * kLine11;

    const auto device = Draw(1, 2, true);
    const QString first = QStringLiteral("WARNING: QC Criteria not met (refer to Package Insert; 'Quality Control of Test').");
    EXPECT_EQ(TheText(*device, first), At(X(0), Y(verdictY), first, fsBold, kLine11));
    const QString second = QString(22, ' ') + QStringLiteral(" ELISA is invalid and must be repeated.");
    EXPECT_EQ(TheText(*device, second), At(X(0), Y(verdictY + kLine11), second, fsBold, kLine11));
    // The results follow one line lower than after a valid verdict.
    EXPECT_EQ(TheText(*device, QStringLiteral("Results (IU/mL)")).y, Y(verdictY + 3 * kLine11));

    // Wider letters wrap the first part (150 mm = 2100 px, 83 characters of
    // 30 px): the rest goes below its last line, not over it.
    const auto wide = Draw(1, 2, true, kDpi, 30);
    const QVector<Text> warning = TextsWhere(*wide, [&](const Text& t) { return t.y >= Y(verdictY) && t.y < Y(verdictY + 4 * kLine11) && t.x == X(0); });
    ASSERT_EQ(warning.size(), 3);
    EXPECT_EQ(warning[0].text + warning[1].text, first);
    EXPECT_EQ(warning[2], At(X(0), Y(verdictY + 2 * kLine11), second, fsBold, kLine11));

    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_POLISH"));
    const QString polish = TxtWarningQCCriteriaNotMet();
    const auto pl = Draw(1, 2, true);
    QString drawn;
    const auto polishWarning = [&](const Text& t) {
        return t.x == X(0) && t.height == kLine11 && t.y >= Y(verdictY) && t.y < Y(verdictY + 10 * kLine11);
    };
    for (const Text& t : TextsWhere(*pl, polishWarning)) {
        EXPECT_EQ(t.style, fsBold);
        EXPECT_LE(int(t.text.trimmed().size()) * kCharWidth, 150 * kPx);
        drawn += t.text;
    }
    EXPECT_EQ(drawn, polish);
    EXPECT_EQ(TheText(*pl, QStringLiteral("wtorek 1 grudnia 2026")).x, X(50));
}

// A subject whose TB tubes were not sampled: every such value prints "N/S"
// (whatever text the point holds) and the interpretation is bold.
TEST_F(ReportComposerTest, NotSampledRow)
{
    ReportTest::Plate plate = ReportTest::MarkedPlate();
    plate.SetSubject(3, {QStringLiteral("0.100"), QStringLiteral("N/S"), QStringLiteral("N/S"),
                         QStringLiteral("1.000")});
    ReportTest::Calculate(*session, plate);
    KTCellBlockBase& subject = *session->Data().GetCurrentCriteria()->Samples().GetItem(2);
    ASSERT_EQ(subject.GetValueStatus(1), WellStatus::NotSampled);
    ASSERT_EQ(subject.GetValueStatus(2), WellStatus::NotSampled);
    subject.SetPointText(2, QStringLiteral("0.00"));

    const auto device = Draw(3, 3, false);
    const Text name = TextsWhere(*device, [](const Text& t) { return t.text == "ID 3" && t.height == kLine8; }).value(0);
    QStringList row;
    for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.y == name.y; }))
        row.append(t.text + QLatin1Char('/') + QString::number(t.style));
    EXPECT_EQ(row, QStringList({"ID 3/0", "0.10/0", "N/S/0", "N/S/0", "1.00/0", "-/0", "-/0", "-/0",
                                "DATA MISSING/1"}));
    // No "#" note for a well that was not sampled.
    EXPECT_TRUE(TextsWhere(*device, [](const Text& t) { return t.text.startsWith("# "); }).isEmpty());
    // Its raw values print "N/S" too.
    const Text raw = TheText(*device, QStringLiteral("Raw Data (OD)"));
    const QVector<Text> values = TextsWhere(*device, [&](const Text& t) { return t.y == raw.y + kLine12 + kLine8; });
    QStringList texts;
    for (const Text& t : values)
        texts.append(t.text);
    EXPECT_EQ(texts, QStringList({"0.100", "N/S", "N/S", "1.000"}));
}

// The plate-washing note in the verdict's style above the results; the
// frame starts below its last line.
TEST_F(ReportComposerTest, PlateWashingNote)
{
    ReportTest::Plate plate = ReportTest::MarkedPlate();
    plate.SetStandards({QStringLiteral("4.000"), QStringLiteral("1.000"), QStringLiteral("0.250"),
                        QStringLiteral("0.151")});
    ReportTest::Calculate(*session, plate);
    ASSERT_FALSE(session->WashCriteriaNote.isEmpty());
    const int verdictY = -5 * kPx + 2 * kLine11 + 5 * kLine11;
    const auto device = Draw(1, 2, true);
    QString note;
    int last = 0;
    for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.x == X(0) && t.y > Y(verdictY) && t.y < Y(verdictY + 5 * kLine11) && t.height == kLine11; })) {
        EXPECT_LE(int(t.text.trimmed().size()) * kCharWidth, 150 * kPx);
        note += t.text;
        last = t.y - kTop;
    }
    EXPECT_EQ(note, TxtNoteTheMeanODValue());
    const Text firstLine = TextsWhere(*device, [](const Text& t) { return t.text.startsWith("NOTE: The mean"); }).value(0);
    EXPECT_EQ(firstLine.y, Y(verdictY + kLine11));
    EXPECT_GE(last, verdictY + 2 * kLine11);
    EXPECT_EQ(TheText(*device, QStringLiteral("Results (IU/mL)")).y, Y(last + 2 * kLine11));
}

// Wide letters make the table wider than the page: the name column gives up
// its room for a long name, then the other columns what their texts do not
// need. Nothing crosses the page's right edge (less 5 mm) or another text.
// The letters are as wide as the table, with its room beside the column
// lines and past the interpretations, can take on the page: 29 pixels.
TEST_F(ReportComposerTest, ResultsTableFitsThePage)
{
    ReportTest::Plate plate = ReportTest::MarkedPlate();
    plate.SetSubject(3, {QStringLiteral("3.000"), QStringLiteral("N/S"), QStringLiteral("3.200"),
                         QStringLiteral("3.300")});
    ReportTest::Calculate(*session, plate);
    const int charWidth = 29;
    const auto device = Draw(1, 3, true, kDpi, charWidth);
    const int pageRight = X(206 - kLeftOffset - 5);

    const Text subjectId = TheText(*device, QStringLiteral("Subject ID"));
    const QVector<Text> frameTexts = TextsWhere(*device, [&](const Text& t) {
        return t.y >= subjectId.y && t.y <= subjectId.y + 5 * kLine8 && t.height == kLine8;
    });
    ASSERT_GT(frameTexts.size(), 30);
    // Each text's span in device pixels by its alignment.
    QMap<int, QList<std::pair<int, int>>> spans;
    for (const Text& t : frameTexts) {
        const int width = int(t.text.size()) * charWidth;
        const int align = device->textAligns.at(device->texts.indexOf(t));
        const int left = align == TReportDevice::TextAlignRight ? t.x - width
                         : align == TReportDevice::TextAlignCenter ? t.x - width / 2
                                                                   : t.x;
        spans[t.y].append({left, left + width});
        EXPECT_LE(left + width, pageRight) << t.text.toStdString();
    }
    for (auto it = spans.begin(); it != spans.end(); ++it) {
        QList<std::pair<int, int>> row = it.value();
        std::sort(row.begin(), row.end());
        for (int i = 1; i < row.size(); ++i)
            EXPECT_LE(row[i - 1].second, row[i].first) << "row at " << it.key();
    }
    // The frame too.
    for (const Line& line : device->lines) {
        if (line.y1 == line.y2 && line.y1 < subjectId.y + 10 * kLine8 && line.y1 > subjectId.y - 4 * kLine8) {
            EXPECT_LE(std::max(line.x1, line.x2), pageRight);
        }
    }
}

// Each edition's report: its title, its results headings with a row per
// subject, its guide; the third-generation editions widen the frame by
// 25 mm.
TEST_F(ReportComposerTest, EveryEditionDrawsItsOwnReport)
{
    struct EditionCase
    {
        std::uint8_t type;
        const char* title;
        const char* guide;
        QStringList headings;
    };
    const EditionCase cases[] = {
        {0, "Tarsivel®-TB Orrin Vialon Results", "Tarsivel®-TB Orrin Vialon results are interpreted as follows:",
         {"Nil", "TB Ag", "TB Ag-", "Result"}},
        {1, "Tarsivel®-TB Orrin Vialon Results", "Tarsivel®-TB Orrin Vialon results are interpreted as follows:",
         {"Nil", "TB Ag", "Mitogen", "TB Ag-", "Mitogen-", "Result"}},
        {2, "Tarsivel® -TB Orrin Dava Results", "Tarsivel-TB Orrin Dava results are interpreted as follows:",
         {"Nil", "TB1", "TB2", "Mitogen", "TB1-", "TB2-", "Mitogen-", "Result"}},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        ResetBlockCounters();
        session = std::make_unique<RunSession>();
        GetConfigManager()->FixedCriteriaType = c.type;
        session->SetCriteriaType(c.type);
        ReportTest::Calculate(*session, ReportTest::MarkedPlate());
        ASSERT_GE(session->Data().GetCurrentCriteria()->Samples().Count(), 3);
        const auto device = Draw(1, 3, true);

        EXPECT_EQ(TheText(*device, QString::fromUtf8(c.title)).y, Y(-5 * kPx));
        EXPECT_EQ(TextsWhere(*device, [&](const Text& t) { return t.text == QString::fromUtf8(c.guide); }).size(), 1);
        const Text subjectId = TheText(*device, QStringLiteral("Subject ID"));
        QStringList headings;
        for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.y == subjectId.y; }))
            headings.append(t.text);
        EXPECT_EQ(headings, QStringList{QStringLiteral("Subject ID")} + c.headings);
        for (const QString name : {"ID 1", "ID 2", "ID 3"})
            EXPECT_EQ(TextsWhere(*device, [&](const Text& t) { return t.text == name && t.x == X(-1); }).size(), 1);
        // The frame's right edge lies 1 mm right of the widest end, so far
        // right that the row lines, 5 mm inside it, reach 1 mm past the
        // result heading and the interpretations below it (whole mm up);
        // the third-generation editions give 25 mm more than the heading.
        const Text result = TheText(*device, QStringLiteral("Result"));
        const auto endMm = [](const Text& t) {
            return t.x / kPx - kLeftOffset + (int(t.text.size()) * kCharWidth + kPx - 1) / kPx;
        };
        int widest = std::max(endMm(result) + 5, c.type < 2 ? endMm(result) + 25 : 0);
        for (const Text& t : TextsWhere(*device, [&](const Text& t) { return t.x == result.x && t.y > result.y; }))
            widest = std::max(widest, endMm(t) + 5);
        const int frameTop = subjectId.y - kTop - kLine12 - 2 * kLine11 + 82;
        EXPECT_TRUE(device->lines.contains(Line{X(-5), Y(frameTop), X(widest + 1), Y(frameTop)})) << widest;
    }
}

// The product's report logo: 40 x 23 mm at 5 mm, a third smaller after the
// first page (this edition prints the maker's logo instead).
TEST_F(ReportComposerTest, ReportLogoShrinksAfterTheFirstPage)
{
    FakeReportDevice device(kDpi);
    BronticaCanvas canvas(device);
    DrawReportLogo(canvas, 100, true);
    DrawReportLogo(canvas, 100, false);
    DrawMakerLogo(canvas, 100, true);
    ASSERT_EQ(device.pictures.size(), 3);
    EXPECT_EQ(device.pictures[0].target, QRect(70, 100 + 70, 560, 322));
    // 0.33 x 560 = 184.8, 0.33 x 322 = 106.26.
    EXPECT_EQ(device.pictures[1].target, QRect(QPoint(70 + 185, 170 + 106), QPoint(70 + 559, 170 + 321)));
    EXPECT_EQ(device.pictures[2].target, QRect(165 * kPx, 170, 420, 420));
    EXPECT_FALSE(device.pictures[0].size.isEmpty());
    EXPECT_FALSE(device.pictures[2].size.isEmpty());
}

TEST_F(ReportComposerTest, RunDateInTheCatalogueLanguage)
{
    const QDate date(2026, 12, 1);
    EXPECT_EQ(ReportDateText(date), QStringLiteral("Tuesday 1 December 2026"));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(ReportDateText(date), QStringLiteral("Dienstag 1 Dezember 2026"));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GREEK"));
    EXPECT_EQ(ReportDateText(date), QStringLiteral("Τρίτη 1 Δεκεμβρίου 2026"));
    EXPECT_EQ(ReportDateText(QDate()), QString());
}

TEST_F(ReportComposerTest, RunDetailsTextOfTheExports)
{
    EXPECT_EQ(GetRunDetailsText(*session),
              QStringLiteral("Version: 2.71\r\nOperator: A. Novak\r\nKit Batch Number: KB4471\r\n"));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_TRUE(GetRunDetailsText(*session).startsWith(TxtVersion() + QStringLiteral(": 2.71\r\n")));
}
}
