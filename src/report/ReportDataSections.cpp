#include "ReportDataSections.h"

#include "CatalogueGetters.h"
#include "KTCellBlockBase.h"
#include "NumberText.h"
#include "ResultColumnLayout.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TReportContext.h"

#include <algorithm>
#include <cmath>

namespace {
// The raw data's first column.
constexpr int kPlateLeft = -5;
// Blanks between the regression's figures.
constexpr int kFigureGap = 5;

// A regression figure as the window shows it: fixed, 4 decimals; "N/A" for a
// value that is not a number.
QString FigureText(double value)
{
    if (!std::isfinite(value))
        return TxtNA();
    return SystemLocale::current().toString(value, 'f', 4);
}

// The correlation rounded to 2 decimals; "N/A" for a value that is not a
// number.
QString CorrelationText(double value)
{
    return std::isfinite(value) ? FormatRounded(value) : TxtNA();
}

// Bold and underlined on a standard's well, regular elsewhere.
TFontStyles PlateCellStyle(TReportContext& context, int col, int row)
{
    const KTCellBlockBase* block = context.Session.Data().FindBlockAt(KTCellBlockElm(col, row));
    return block && block->IsStandard ? TFontStyles(fsBold | fsUnderline) : TFontStyles(0);
}

void DrawPlateCell(TReportContext& context, const QString& text, int col, int row, int x, int y)
{
    BronticaCanvas& canvas = context.Canvas;
    canvas.SetFontStyle(PlateCellStyle(context, col, row));
    canvas.TextOutMm(text, x, y, Report::kLeft, false);
    canvas.SetFontStyle(0);
}

// Every plate cell with its headings; the heading row's texts may take
// several lines. Returns the y of the last row.
int DrawWholePlate(TReportContext& context, int y)
{
    BronticaCanvas& canvas = context.Canvas;
    const TTextGrid& plate = context.Session.PlateGrid();
    const int line = canvas.LineHeight();
    int headerLines = 1;
    for (int c = 0; c < plate.ColCount(); ++c) {
        const QStringList lines = SplitCaptionLines(plate.Cell(c, 0));
        for (int i = 0; i < lines.size(); ++i)
            DrawPlateCell(context, lines.at(i), c, 0, kPlateLeft + context.ColumnStep * c, y + i * line);
        headerLines = std::max(headerLines, int(lines.size()));
    }
    int rowY = y;
    for (int r = 1; r < plate.RowCount(); ++r) {
        rowY = y + (r + headerLines - 1) * line;
        for (int c = 0; c < plate.ColCount(); ++c)
            DrawPlateCell(context, plate.Cell(c, r), c, r, kPlateLeft + context.ColumnStep * c, rowY);
    }
    return rowY;
}

// The subject's result headings over its wells' values (3 decimals; "N/S"
// for a well that was not sampled). Returns the y of the values.
int DrawSubjectWells(TReportContext& context, const KTCellBlockBase& block, int y)
{
    BronticaCanvas& canvas = context.Canvas;
    const int line = canvas.LineHeight();
    int headerLines = 1;
    for (int i = 0; i < block.PointCount(); ++i) {
        const QStringList lines = SplitCaptionLines(context.Criteria.ResultColumnHeader(i));
        for (int j = 0; j < lines.size(); ++j)
            canvas.TextOutMm(lines.at(j), kPlateLeft + context.ColumnStep * i, y + j * line, Report::kLeft, false);
        headerLines = std::max(headerLines, int(lines.size()));
    }
    const int rowY = y + headerLines * line;
    for (int i = 0; i < block.PointCount(); ++i) {
        const QString text = block.GetValueStatus(i) == WellStatus::NotSampled
                                 ? TxtNS()
                                 : SystemLocale::current().toString(block.GetValue(i), 'f', 3);
        canvas.TextOutMm(text, kPlateLeft + context.ColumnStep * i, rowY, Report::kLeft, false);
    }
    return rowY;
}

// The plate cells of the first columns and rows that the results grid's size
// gives. Returns the y of the last row.
int DrawPlateCorner(TReportContext& context, int y)
{
    const TTextGrid& plate = context.Session.PlateGrid();
    const int line = context.Canvas.LineHeight();
    int columns = 0;
    int rows = 0;
    context.Criteria.ResultGridSize(columns, rows);
    int rowY = y;
    for (int r = 0; r < rows; ++r) {
        rowY = y + r * line;
        for (int c = 0; c < columns; ++c)
            DrawPlateCell(context, plate.Cell(c, r), c, r, kPlateLeft + context.ColumnStep * c, rowY);
    }
    return rowY;
}
}

int DrawStandardsTable(TReportContext& context, int y)
{
    BronticaCanvas& canvas = context.Canvas;
    RunSession& session = context.Session;
    const TTextGrid& table = session.StandardsTable();
    const TTextGrid& concentrations = session.StandardConcentrations();
    canvas.SetFontSize(8);
    const int line = canvas.LineHeight();
    // Column 1 shows the concentrations of the curve in use.
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 0; c < table.ColCount(); ++c) {
            const QString text =
                c != 1 ? table.Cell(c, r) : r == 0 ? TxtConc() : concentrations.Cell(1, r - 1);
            canvas.TextOutMm(text, c == 0 ? 0 : 2 * context.ColumnStep * c, y + r * line, Report::kLeft, false);
        }
    }
    const int figuresY = y + std::max(0, table.RowCount() - 1) * line + Report::Lines(canvas, 1.5);
    const QString gap(kFigureGap, QLatin1Char(' '));
    const QString passFail = session.Data().CorrelationOk(session.Correlation) ? TxtPass() : TxtFail();
    const QString figures = TxtIntercept() + QStringLiteral(": ") + FigureText(session.Intercept) + gap +
                            TxtSlope() + QStringLiteral(": ") + FigureText(session.Slope) + gap +
                            TxtCorrelationCoefficient() + QStringLiteral(": ") +
                            CorrelationText(session.Correlation) + QStringLiteral(" (") + passFail +
                            QLatin1Char(')');
    canvas.TextOutMm(figures, 0, figuresY, Report::kLeft, false);
    return figuresY;
}

int DrawPlateDataGrid(TReportContext& context, int y, bool assayReport, int firstSubject, int lastSubject)
{
    Q_UNUSED(firstSubject);
    BronticaCanvas& canvas = context.Canvas;
    canvas.SetFontSize(12);
    canvas.SetFontStyle(fsBold);
    canvas.TextOutMm(TxtRawDataOD(), kPlateLeft, y, Report::kLeft, false);
    y += canvas.LineHeight();
    canvas.SetFontSize(8);
    canvas.SetFontStyle(0);

    const KTCells& subjects = context.Criteria.Samples();
    if (subjects.Count() == 0)
        return DrawPlateCorner(context, y);
    if (assayReport)
        return DrawWholePlate(context, y);
    // A single-subject report shows the subject whose name heads it.
    const KTCellBlockBase* block = subjects.GetItem(lastSubject - 1);
    return block ? DrawSubjectWells(context, *block, y) : y;
}
