/*
 * Holds one report-table row as three parallel vectors indexed by column: alignment, lines, and an
 * optional font per line. AddColumn grows all three together and AddLine fills lines and fonts in
 * step. Measuring borrows a BronticaCanvas: MeasureLine swaps in a line's own font and then puts
 * the canvas's back, and RowHeight builds on ColumnHeight and LineHeight. Static helpers read and
 * strip the span tags and style pairs carried in cell text; StripMarkup gives the text that is
 * measured for width.
 */
#include "TBronticaRow.h"

#include "BronticaCanvas.h"
#include "BronticaError.h"
#include "TReportDevice.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kRowSpanPrefix = QStringLiteral("<ROWSPAN=");
const QString kColSpanPrefix = QStringLiteral("<COLSPAN=");
const QString kRowSpanned = QStringLiteral("<ROWSPANNED>");
const QString kColSpanned = QStringLiteral("<ColSPANNED>");

// The count of a span tag: the one character after the tag's "=", a decimal
// digit; 0 when the text has no such tag.
int SpanCount(const QString& text, const QString& prefix)
{
    // Only the first tag counts, and only the one character after it, so "<ROWSPAN=12>" gives 1. A
    // character that is not a digit, or no character at the end of the text, throws EConvertError.
    const int at = int(text.indexOf(prefix));
    if (at < 0)
        return 0;
    const QString digit = text.mid(at + prefix.size(), 1);
    bool ok = false;
    const int count = digit.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + digit + QStringLiteral("' is not a valid integer value"));
    return count;
}

// Removes every span tag with the prefix, up to and including its ">"; a tag
// that is never closed runs to the end of the text.
QString RemoveSpanTag(QString text, const QString& prefix)
{
    // Example: "x<ROWSPAN=2>y" becomes "xy", and "x<ROWSPAN=2" becomes "x".
    for (int at = int(text.indexOf(prefix)); at >= 0; at = int(text.indexOf(prefix))) {
        const int close = int(text.indexOf(QLatin1Char('>'), at + prefix.size()));
        if (close < 0)
            text.truncate(at);
        else
            text.remove(at, close - at + 1);
    }
    return text;
}

// n x 11 / 10 to the nearest whole number, ties to even.
int TimesOnePointOne(int n)
{
    // Example: 25 gives 27.5, so 28, and 15 gives 16.5, so 16.
    return int(std::llrint(double(n) * 11 / 10));
}
}

int TBronticaRow::AddColumn()
{
    // The three vectors must stay the same length, with one entry per column.
    m_alignments.append(calCenter);
    m_lines.append(QStringList());
    m_fonts.append(QVector<std::optional<QFont>>());
    return int(m_lines.size()) - 1;
}

int TBronticaRow::AddLine(int column, const QFont* font, const QString& text)
{
    const bool exists = column >= 0 && column < ColumnCount();
    // An empty text is not checked against the column. It gives -1 both for a missing column and
    // for a column without lines.
    if (text.isEmpty())
        return exists ? int(m_lines.at(column).size()) - 1 : -1;
    if (!exists)
        throw EInternalError(
            QStringLiteral("TBronticaRow.AddLine(): Trying to add text to a column that does not exist."));
    const std::optional<QFont> lineFont = font ? std::optional<QFont>(*font) : std::nullopt;
    // Only CR LF splits the text: a lone LF stays inside a line, and a trailing CR LF adds an
    // empty last line. Each line gets its own copy of the font.
    for (const QString& piece : text.split(QStringLiteral("\r\n"))) {
        m_lines[column].append(piece);
        m_fonts[column].append(lineFont);
    }
    return int(m_lines.at(column).size()) - 1;
}

const QStringList& TBronticaRow::Lines(int column) const
{
    // The static empty list keeps the returned reference valid for a missing column.
    static const QStringList none;
    return column >= 0 && column < ColumnCount() ? m_lines.at(column) : none;
}

const QFont* TBronticaRow::Font(int column, int line) const
{
    if (column < 0 || column >= ColumnCount() || line < 0 || line >= m_fonts.at(column).size())
        return nullptr;
    const std::optional<QFont>& font = m_fonts.at(column).at(line);
    // The pointer points into the row's storage, so it is good only until the next AddColumn or
    // AddLine.
    return font ? &*font : nullptr;
}

TBronticaAlign TBronticaRow::GetAlignment(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_alignments.at(column) : calCenter;
}

void TBronticaRow::SetAlignment(int column, TBronticaAlign value)
{
    if (column < 0 || column >= ColumnCount())
        throw EInternalError(QStringLiteral("TBronticaRow.SetAlignment(): Column ") + QString::number(column) +
                             QStringLiteral(" does not exist."));
    m_alignments[column] = value;
}

template <typename Measure>
int TBronticaRow::MeasureLine(BronticaCanvas& canvas, int column, int line, Measure measure) const
{
    // value gives an empty text for a missing line, and that empty text is still measured.
    const QString text = Lines(column).value(line);
    const QFont* font = Font(column, line);
    if (!font)
        return measure(text);
    const QFont previous = canvas.Font();
    // SetFont leaves the canvas's LineHeight alone, so the swap changes only what the measure
    // sees.
    canvas.SetFont(*font);
    const int result = measure(text);
    canvas.SetFont(previous);
    return result;
}

int TBronticaRow::LineHeight(BronticaCanvas& canvas, int column, int line) const
{
    return MeasureLine(canvas, column, line, [&](const QString& text) {
        // The text is measured with its tags, unlike in LineWidth.
        return canvas.Device().TextHeight(text) + 2;
    });
}

int TBronticaRow::LineWidth(BronticaCanvas& canvas, int column, int line) const
{
    // The pixel width is cut to whole millimetres before the tenth is added: 95 px at 4 px/mm is
    // 23 mm, which gives 25.
    return MeasureLine(canvas, column, line, [&](const QString& text) {
        // Whole millimetres of the tag-free text, plus a tenth.
        return TimesOnePointOne(canvas.TextWidth(StripMarkup(text)) / canvas.PxPerMmX());
    });
}

int TBronticaRow::ColumnHeight(BronticaCanvas& canvas, int column) const
{
    int height = 0;
    for (int line = 0; line < Lines(column).size(); ++line)
        height += LineHeight(canvas, column, line);
    return height;
}

int TBronticaRow::RowHeight(BronticaCanvas& canvas) const
{
    int rowHeight = 0;
    for (int column = 0; column < ColumnCount(); ++column) {
        const QStringList& lines = Lines(column);
        // The span comes from the cell's first line and is taken as at least 1; an invalid count
        // throws from SpanCount.
        const int span = std::max(1, lines.isEmpty() ? 0 : RowSpanCount(lines.first()));
        int height = ColumnHeight(canvas, column);
        // A spanning cell whose lines fit the rows it covers shares its height.
        if (lines.size() <= span)
            height /= span;
        // Example: two 20 px lines in a cell spanning three rows give 40 / 3 = 13, so 18 with the
        // 5 px padding. Four such lines are not shared and give 85. An empty column still gives 5.
        rowHeight = std::max(rowHeight, height + 5);
    }
    return rowHeight;
}

int TBronticaRow::RowSpanCount(const QString& text)
{
    return SpanCount(text, kRowSpanPrefix);
}

int TBronticaRow::ColSpanCount(const QString& text)
{
    return SpanCount(text, kColSpanPrefix);
}

bool TBronticaRow::IsRowSpanned(const QString& text)
{
    return text.contains(kRowSpanned);
}

bool TBronticaRow::IsColSpanned(const QString& text)
{
    return text.contains(kColSpanned);
}

QString TBronticaRow::RowSpanTag(int count)
{
    return kRowSpanPrefix + QString::number(count) + QLatin1Char('>');
}

QString TBronticaRow::ColSpanTag(int count)
{
    return kColSpanPrefix + QString::number(count) + QLatin1Char('>');
}

const QStringList& TBronticaRow::StyleTags()
{
    // kTagStyles in the warning table reads these by position, so the two lists must keep the same
    // order.
    static const QStringList tags = {QStringLiteral("<B>"),  QStringLiteral("<I>"),
                                     QStringLiteral("<BI>"), QStringLiteral("<U>"),
                                     QStringLiteral("<BU>"), QStringLiteral("<SUPERSCRIPT>")};
    return tags;
}

QString TBronticaRow::ClosingTag(const QString& openingTag)
{
    return QStringLiteral("</") + openingTag.mid(1);
}

QString TBronticaRow::RemoveStylePair(const QString& text, const QString& openingTag)
{
    const QString closingTag = ClosingTag(openingTag);
    QString result = text;
    // Each opening tag pairs with the first closing tag at or after it. A closing tag with no
    // opening before it stays in the text. Example: "<B>a</B>b<B>c" gives "abc".
    for (int at = int(result.indexOf(openingTag)); at >= 0; at = int(result.indexOf(openingTag))) {
        result.remove(at, openingTag.size());
        const int close = int(result.indexOf(closingTag, at));
        if (close >= 0)
            result.remove(close, closingTag.size());
    }
    return result;
}

QString TBronticaRow::RemoveRowSpanned(const QString& text)
{
    return QString(text).remove(kRowSpanned);
}

QString TBronticaRow::RemoveColSpanned(const QString& text)
{
    return QString(text).remove(kColSpanned);
}

QString TBronticaRow::RemoveRowSpanTag(const QString& text)
{
    return RemoveSpanTag(text, kRowSpanPrefix);
}

QString TBronticaRow::RemoveColSpanTag(const QString& text)
{
    return RemoveSpanTag(text, kColSpanPrefix);
}

QString TBronticaRow::StripMarkup(const QString& text)
{
    QString result = text;
    for (const QString& tag : StyleTags())
        result = RemoveStylePair(result, tag);
    result = RemoveColSpanned(result);
    result = RemoveRowSpanned(result);
    result = RemoveColSpanTag(result);
    return RemoveRowSpanTag(result);
}

QString TBronticaRow::StripStylesExcept(const QString& text, const QString& openingTag)
{
    QString result = text;
    for (const QString& tag : StyleTags()) {
        if (tag != openingTag)
            result = RemoveStylePair(result, tag);
    }
    return result;
}
