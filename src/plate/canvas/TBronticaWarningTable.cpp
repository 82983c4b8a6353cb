/*
 * Lays out and draws a report table of TBronticaRow rows on a BronticaCanvas. Draw first measures
 * column widths in whole millimetres and row heights in device pixels, which match the canvas's x
 * and y units. It then shades the first row, draws each cell's left and top edges and its text,
 * and closes with an outer frame. Cell text goes through DrawMarkedUpText, where StyleRuns turns
 * style tags into runs over the tag-free text. Rows are held by unique_ptr, so a reference from
 * GetRow stays valid across later AddRow calls.
 */
#include "TBronticaWarningTable.h"

#include "BronticaCanvas.h"
#include "BronticaError.h"
#include "TReportDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr quint32 kHeaderShade = 0xC0C0C0;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;

// Style and point size of each style tag, in the order of StyleTags().
struct TagStyle
{
    TFontStyles style;
    int size;
};
// There are six entries, read by a tag's index in StyleTags. The superscript entry sets no style
// flag and a 5 point size.
constexpr TagStyle kTagStyles[] = {{fsBold, 0},    {fsItalic, 0},           {fsBold | fsItalic, 0},
                                   {fsUnderline, 0}, {fsBold | fsUnderline, 0}, {0, 5}};

// The sum of count values from first on, cut at the end of the list.
int SumRange(const QVector<int>& values, int first, int count)
{
    // Example: values {10, 20, 30} with first 1 and count 5 give 50; a range wholly outside the
    // list gives 0.
    int sum = 0;
    for (int i = std::max(first, 0); i < std::min(first + count, int(values.size())); ++i)
        sum += values.at(i);
    return sum;
}

int Sum(const QVector<int>& values)
{
    return SumRange(values, 0, int(values.size()));
}

// Selects a line's font, or the given one for a line that has none.
void SelectLineFont(BronticaCanvas& canvas, const QFont* lineFont, const QFont& otherwise)
{
    canvas.SetFont(lineFont ? *lineFont : otherwise);
}
}

TBronticaWarningTable::TBronticaWarningTable() = default;
TBronticaWarningTable::~TBronticaWarningTable() = default;

int TBronticaWarningTable::AddRow(int columnCount)
{
    auto row = std::make_unique<TBronticaRow>();
    for (int c = 0; c < columnCount; ++c)
        row->AddColumn();
    m_rows.push_back(std::move(row));
    return int(m_rows.size()) - 1;
}

TBronticaRow& TBronticaWarningTable::GetRow(int index)
{
    return const_cast<TBronticaRow&>(std::as_const(*this).GetRow(index));
}

const TBronticaRow& TBronticaWarningTable::GetRow(int index) const
{
    if (index < 0 || index >= RowCount())
        throw EInternalError(QStringLiteral("TBronticaWarningTable.GetRow(): Row ") + QString::number(index) +
                             QStringLiteral(" does not exist."));
    return *m_rows.at(std::size_t(index));
}

int TBronticaWarningTable::ColumnCount() const
{
    int count = 0;
    for (const auto& row : m_rows)
        count = std::max(count, row->ColumnCount());
    return count;
}

QVector<int> TBronticaWarningTable::ColumnWidths(BronticaCanvas& canvas) const
{
    const QFont startFont = canvas.Font();
    QVector<int> widths(ColumnCount(), 0);
    for (int c = 0; c < widths.size(); ++c) {
        // Example: a widest text of 100 px at 4 px/mm gives 25 mm and then 30. The division by
        // PxPerMmX cuts to whole millimetres before the fifth is added.
        int widest = 0;
        for (const auto& row : m_rows) {
            const QStringList& lines = row->Lines(c);
            int span = 1;
            for (int l = 0; l < lines.size(); ++l) {
                SelectLineFont(canvas, row->Font(c, l), startFont);
                // The span read from the cell's first line divides the width of every line of that
                // cell.
                if (l == 0)
                    span = std::max(1, TBronticaRow::ColSpanCount(lines.at(0)));
                // A spanning cell asks each column it covers for its share.
                widest = std::max(widest, canvas.TextWidth(TBronticaRow::StripMarkup(lines.at(l))) / span + 4);
            }
        }
        // Whole millimetres of the widest text, plus a fifth, rounded.
        widths[c] = int(std::llrint(double(widest / canvas.PxPerMmX()) * 12 / 10));
    }
    canvas.SetFont(startFont);
    return widths;
}

QVector<int> TBronticaWarningTable::RowHeights(BronticaCanvas& canvas) const
{
    QVector<int> heights;
    for (const auto& row : m_rows)
        heights.append(row->RowHeight(canvas));
    return heights;
}

int TBronticaWarningTable::Draw(BronticaCanvas& canvas, int top, int left) const
{
    if (m_rows.empty())
        return top - 2;
    const QFont startFont = canvas.Font();
    const QVector<int> widths = ColumnWidths(canvas);
    const QVector<int> heights = RowHeights(canvas);
    const int x0 = left + 2;
    const int xr = x0 + Sum(widths);
    TReportDevice& device = canvas.Device();

    // Pen and brush both take the shade, so the header band has no visible outline.
    device.SetPenColor(kHeaderShade);
    device.SetBrushColor(kHeaderShade);
    canvas.FillRectangle(x0, top - 2, xr, top - 1 + heights.at(0));
    device.SetPenColor(kBlack);

    for (int r = 0; r < RowCount(); ++r) {
        if (r == 1)
            device.SetBrushColor(kWhite);
        const TBronticaRow& row = *m_rows.at(std::size_t(r));
        const int rowTop = SumRange(heights, 0, r);
        const int yTop = top - 2 + rowTop;
        int x = x0;
        for (int c = 0; c < widths.size(); x += widths.at(c), ++c) {
            const QStringList& lines = row.Lines(c);
            // A column without lines gets no edges either, so a row with fewer columns leaves
            // those cells open.
            if (lines.isEmpty())
                continue;
            const int rowSpan = TBronticaRow::RowSpanCount(lines.at(0));
            const int colSpan = TBronticaRow::ColSpanCount(lines.at(0));
            const QString first = TBronticaRow::RemoveRowSpanTag(TBronticaRow::RemoveColSpanTag(lines.at(0)));
            // A row-spanning cell's left edge and its text centring use the summed heights of the
            // rows it covers, cut at the table's end.
            const int cellHeight = SumRange(heights, r, std::max(rowSpan, 1));
            const bool colSpanned = TBronticaRow::IsColSpanned(first);
            const bool rowSpanned = TBronticaRow::IsRowSpanned(first);
            // A cell covered from the left gets no left edge, and one covered from above gets no
            // top edge. Neither kind draws text of its own.
            if (!colSpanned)
                canvas.DrawLine(x, yTop, x, yTop + cellHeight);
            if (!rowSpanned)
                canvas.DrawLine(x, yTop, x + widths.at(c), yTop);
            if (colSpanned || rowSpanned)
                continue;

            // A cell is measured like the row heights: lines without a font
            // of their own in the font the table started with.
            canvas.SetFont(startFont);
            // The cell's lines are centred on its height as a block.
            const int lineHeight = row.LineHeight(canvas, c, 0);
            // Every line steps by the first line's height. Example: cellHeight 40 and one 21 px
            // line give round(10.5) = 10, so the text's top sits 10 px above the cell's middle.
            // This is counted from top, not from the top - 2 used for the edges.
            int y = top + rowTop + cellHeight / 2 -
                    int(lines.size()) * int(std::llrint(lineHeight / 2.0));
            int textX = x + 2;
            if (row.GetAlignment(c) == calCenter) {
                // Every line starts where the first line is centred.
                const int spanWidth = SumRange(widths, c, std::max(colSpan, 1));
                // LineWidth strips the tags and adds a tenth. Later lines share this start, so a
                // line of another width is not centred on its own.
                textX = spanWidth / 2 + x + 2 - row.LineWidth(canvas, c, 0) / 2 - 1;
            }
            for (int l = 0; l < lines.size(); ++l, y += lineHeight) {
                SelectLineFont(canvas, row.Font(c, l), startFont);
                const QString text = l == 0 ? first : lines.at(l);
                // An empty line draws nothing but still takes up its place.
                if (!text.isEmpty())
                    DrawMarkedUpText(canvas, text, textX, y);
            }
        }
    }

    // Outer frame: double at the sides, single at the top and bottom.
    const int bottom = top - 2 + Sum(heights);
    // The cells drew only their left and top edges, so the right edge at xr and the bottom edge
    // are added here. The outer lines lie 2 mm outside on each side and reach 1 px below the
    // bottom.
    canvas.DrawLine(xr, top - 2, xr, bottom);
    canvas.DrawLine(left, bottom, xr, bottom);
    canvas.DrawLine(left, top - 2, left, bottom + 1);
    canvas.DrawLine(left, top - 2, left + 2, top - 2);
    canvas.DrawLine(xr + 2, top - 2, xr + 2, bottom + 1);
    canvas.DrawLine(xr, top - 2, xr + 2, top - 2);
    canvas.DrawLine(xr, bottom, xr + 2, bottom);
    canvas.SetFont(startFont);
    return bottom;
}

int TBronticaWarningTable::DrawMarkedUpText(BronticaCanvas& canvas, const QString& text, int x, int y, int limit)
{
    QString drawn;
    const TWordStyleArray runs = StyleRuns(text, &drawn);
    return canvas.DrawWrappedText(drawn, x, runs, y, limit);
}

TWordStyleArray TBronticaWarningTable::StyleRuns(const QString& text, QString* drawnText)
{
    const QStringList& tags = TBronticaRow::StyleTags();
    TWordStyleArray runs;
    QString current = text;
    for (int kind = 0; kind < tags.size(); ++kind) {
        const QString& opening = tags.at(kind);
        const QString closing = TBronticaRow::ClosingTag(opening);
        // With the other kinds' tags gone, positions count in the drawn text.
        QString t = TBronticaRow::StripStylesExcept(current, opening);
        for (int at = int(t.indexOf(opening)); at >= 0; at = int(t.indexOf(opening))) {
            t.remove(at, opening.size());
            // The closing tag is searched for the same way RemoveStylePair does, so the runs agree
            // with the text left in current.
            int end = int(t.indexOf(closing, at));
            if (end < 0) {
                end = int(t.size()); // never closed: runs to the end of the text
            } else {
                t.remove(end, closing.size());
            }
            // Start is the 1-based position of the first styled character and End the 1-based
            // position after the last. Example: "a <B>bold</B> c" gives Start 3, End 7 over "a
            // bold c".
            runs.append({at + 1, end + 1, kTagStyles[kind].style, kTagStyles[kind].size});
        }
        current = TBronticaRow::RemoveStylePair(current, opening);
    }
    // DrawMarkedUpLine expects runs in Start order. The stable sort keeps runs that start together
    // in tag order, and that order decides which run DrawnWidth measures with.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const TWordStyle& a, const TWordStyle& b) { return a.Start < b.Start; });
    if (drawnText)
        *drawnText = current;
    return runs;
}
