/*
 * Draws report pages on a TReportDevice, which is either supplied by the caller or built around a
 * QPainter and owned here. Positions arrive in whole millimetres across and device pixels down,
 * and MmToPx and YToPx place them. PxToMm turns measured widths back into millimetres for the
 * cursor. The font is kept in points in m_font and handed to the device in pixels by ApplyFont, so
 * every change to m_font needs ApplyFont before measuring or drawing. Marked-up text flows from
 * DrawWrappedText, which measures candidate lines with DrawnWidth, to DrawMarkedUpLine, which cuts
 * a line into styled pieces for DrawPiece.
 */
#include "BronticaCanvas.h"

#include "ReportFonts.h"
#include "TPainterReportDevice.h"
#include "TReportDevice.h"

#include <algorithm>
#include <cmath>

namespace {
// Characters from to to (1-based, both included) of the text; empty when the
// range holds none of its characters.
QString Slice(const QString& text, int from, int to)
{
    // Example: Slice("abcdef", 0, 3) gives "abc" and Slice("abc", 2, 10) gives "bc".
    from = std::max(from, 1);
    to = std::min(to, int(text.size()));
    if (to < from)
        return QString();
    return text.mid(from - 1, to - from + 1);
}

// Whole millimetres of a pixel count, to the nearest (ties to even).
int PxToMm(int pixels, int pxPerMm)
{
    // Example: 95 px at 4 px/mm is 23.75, which gives 24 mm. PxPerMm keeps the divisor at least 1.
    return int(std::llrint(double(pixels) / pxPerMm));
}
}

int BronticaCanvas::PxPerMm(int dotsPerInch)
{
    // Example: 96 dpi gives 3.78, so 4, and 300 dpi gives 11.81, so 12. The floor of 1 stops a
    // very low resolution from giving 0, which PxToMm and the table code divide by.
    return std::max(1, int(std::llrint(dotsPerInch / 25.4)));
}

BronticaCanvas::BronticaCanvas(TReportDevice& device) : m_device(&device)
{
    SetUp();
}

BronticaCanvas::BronticaCanvas(QPainter& painter)
    : m_ownedDevice(std::make_unique<TPainterReportDevice>(painter)), m_device(m_ownedDevice.get())
{
    SetUp();
}

BronticaCanvas::~BronticaCanvas() = default;

void BronticaCanvas::SetUp()
{
    RegisterReportFonts();
    m_pxPerMmX = PxPerMm(m_device->LogPixelsX());
    m_pxPerMmY = PxPerMm(m_device->LogPixelsY());
    m_font = QFont(ReportFontFamily());
    m_font.setStyleHint(QFont::Serif);
    m_font.setPointSize(DefaultFontSize);
    m_font.setBold(false);
    m_font.setItalic(false);
    ApplyFont();
    m_lineHeight = m_device->TextHeight(QStringLiteral("X"));
    // -1 makes the first TextOutMm pass its alignment on to the device.
    m_textAlignFlags = -1;
}

void BronticaCanvas::ApplyFont()
{
    QFont deviceFont = m_font;
    // A font set in pixels reports a point size of -1 and is passed on as it is. Example: 14 pt at
    // 96 dpi is 18.67 px, set as 19 px.
    if (m_font.pointSizeF() > 0) {
        // Pixel size of the point size at the device's horizontal resolution.
        const double pixels = m_font.pointSizeF() * m_device->LogPixelsX() / 72.0;
        deviceFont.setPixelSize(std::max(1, int(std::llrint(pixels))));
    }
    // Outlines as designed, so that a report measures the same everywhere.
    deviceFont.setHintingPreference(QFont::PreferNoHinting);
    m_device->SetFont(deviceFont);
}

void BronticaCanvas::SetFont(const QFont& font)
{
    m_font = font;
    ApplyFont();
}

TFontStyles BronticaCanvas::FontStyle() const
{
    TFontStyles style = 0;
    if (m_font.bold())
        style |= fsBold;
    if (m_font.italic())
        style |= fsItalic;
    if (m_font.underline())
        style |= fsUnderline;
    if (m_font.strikeOut())
        style |= fsStrikeOut;
    return style;
}

int BronticaCanvas::FontSize() const
{
    return m_font.pointSize();
}

int BronticaCanvas::TextWidth(const QString& text) const
{
    return m_device->TextWidth(text);
}

void BronticaCanvas::SetStyleOnly(TFontStyles style)
{
    m_font.setBold((style & fsBold) != 0);
    m_font.setItalic((style & fsItalic) != 0);
    m_font.setUnderline((style & fsUnderline) != 0);
    m_font.setStrikeOut((style & fsStrikeOut) != 0);
    ApplyFont();
}

void BronticaCanvas::SetFontStyle(TFontStyles style)
{
    // Only one style is saved, so a second SetFontStyle before RestoreFontStyle overwrites it.
    m_savedStyle = FontStyle();
    SetStyleOnly(style);
}

void BronticaCanvas::RestoreFontStyle()
{
    SetStyleOnly(m_savedStyle);
}

void BronticaCanvas::SetFontSize(int points)
{
    m_font.setPointSize(std::max(1, points));
    ApplyFont();
    m_lineHeight = m_device->TextHeight(QStringLiteral("X"));
}

void BronticaCanvas::MoveToMm(int x, int y)
{
    m_device->MoveTo(MmToPx(x), YToPx(y));
}

void BronticaCanvas::LineToMm(int x, int y)
{
    m_device->LineTo(MmToPx(x), YToPx(y));
}

void BronticaCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    MoveToMm(x1, y1);
    LineToMm(x2, y2);
}

void BronticaCanvas::DrawFrame(int left, int top, int right, int bottom)
{
    MoveToMm(left, top);
    LineToMm(right, top);
    LineToMm(right, bottom);
    LineToMm(left, bottom);
    LineToMm(left, top);
}

void BronticaCanvas::FillRectangle(int x1, int y1, int x2, int y2)
{
    m_device->Rectangle(MmToPx(x1), YToPx(y1), MmToPx(x2), YToPx(y2));
}

int BronticaCanvas::TextOutMm(const QString& text, int x, int y, int alignFlags, bool moveCursor)
{
    // The device is told the alignment only when it changes, and TextOutStyled draws with whatever
    // it was last set to.
    if (alignFlags != m_textAlignFlags) {
        m_device->SetTextAlign(alignFlags);
        m_textAlignFlags = alignFlags;
    }
    if (moveCursor) {
        // Example: x 10 and a 95 px wide text at 4 px/mm put CursorX at 34. Without moveCursor,
        // the returned value is the one an earlier call left.
        m_cursorX = PxToMm(TextWidth(text), m_pxPerMmX) + x;
        m_cursorY = y;
    }
    m_device->TextOut(MmToPx(x), YToPx(y), text);
    return m_cursorX;
}

void BronticaCanvas::TextOutStyled(const QString& text, TFontStyles style)
{
    const TFontStyles previous = FontStyle();
    SetStyleOnly(style);
    m_device->TextOut(MmToPx(m_cursorX), YToPx(m_cursorY), text);
    m_cursorX += PxToMm(TextWidth(text), m_pxPerMmX);
    SetStyleOnly(previous);
}

void BronticaCanvas::DrawPiece(const QString& text, TFontStyles style, int size, bool first, bool last,
                               int x, int y)
{
    // Font and line height are both saved because SetFontSize changes both. Restoring them keeps
    // one piece's size from leaking into the next piece.
    const QFont previousFont = m_font;
    const int previousLineHeight = m_lineHeight;
    SetStyleOnly(style);
    if (size > 0)
        SetFontSize(size);
    // Only the first piece is placed at (x, y), and it moves the cursor to its end unless it is
    // also the last. Each later piece is drawn at the cursor.
    if (first)
        TextOutMm(text, x, y, TReportDevice::TextAlignLeft | TReportDevice::TextAlignTop, !last);
    else
        TextOutStyled(text, style);
    m_font = previousFont;
    m_lineHeight = previousLineHeight;
    ApplyFont();
}

void BronticaCanvas::DrawMarkedUpLine(const TWordStyleArray& runs, int lineStart, int y, int x,
                                      const QString& line)
{
    const int plainLine = TReportDevice::TextAlignLeft | TReportDevice::TextAlignTop;
    if (runs.isEmpty()) {
        TextOutMm(line, x, y, plainLine, false);
        return;
    }
    const int length = int(line.size());
    bool anyPiece = false;
    // Positions pos and last are in the line (1-based); a run's position p in
    // the whole text is p - lineStart + 1 here.
    auto piece = [&](int from, int to, TFontStyles style, int size, bool lastPiece) {
        // Slices that hold none of the line are skipped, so the first piece actually drawn is the
        // one placed at (x, y).
        const QString text = Slice(line, from, to);
        if (text.isEmpty())
            return;
        DrawPiece(text, style, size, !anyPiece, lastPiece, x, y);
        anyPiece = true;
    };
    // Example: drawn text "a bold c" with a bold run Start 3, End 7 and lineStart 1 gives "a "
    // plain, then "bold" bold, then " c" plain after the loop.
    int pos = 1;
    int last = 0;
    bool stopped = false;
    for (const TWordStyle& run : runs) {
        // Runs arrive sorted by Start, so a run that both starts and ends before the drawn part is
        // passed over.
        if (run.Start < lineStart + last && run.End < lineStart + last)
            continue; // ends before what is drawn of this line
        // End is exclusive: the run covers line positions Start - lineStart + 1 to End -
        // lineStart. So last is first the position just before the run, and then the run's last
        // position.
        last = run.Start - lineStart;
        if (last >= length) {
            // The run starts past this line: the rest of the line is plain.
            piece(pos, length, 0, 0, true);
            stopped = true;
            break;
        }
        if (pos <= last) {
            piece(pos, last, 0, 0, false);
            pos = last + 1;
        }
        last = run.End - lineStart;
        piece(pos, last, run.Style, run.Size, last >= length);
        pos = std::max(pos, last + 1);
    }
    if (!stopped)
        piece(pos, length, 0, 0, true);
    if (!anyPiece)
        TextOutMm(line, x, y, plainLine, false);
}

// Width in pixels of the characters from to to (1-based) as they are drawn:
// without runs in the current font; with runs each character of a run in
// its style and size and the others plain.
int BronticaCanvas::DrawnWidth(const QString& text, const TWordStyleArray& runs, int from, int to)
{
    if (runs.isEmpty())
        return TextWidth(Slice(text, from, to));
    // Plain segments clear all four style flags, which matches the style 0 that DrawMarkedUpLine
    // draws them in.
    const QFont savedFont = m_font;
    int width = 0;
    for (int pos = from; pos <= to;) {
        const TWordStyle* run = nullptr;
        for (const TWordStyle& r : runs) {
            if (r.Start <= pos && pos < r.End) {
                run = &r;
                break;
            }
        }
        // The segment ends with its run, or before the next run begins.
        int end = to;
        if (run) {
            end = std::min(to, run->End - 1);
        } else {
            for (const TWordStyle& r : runs) {
                if (r.Start > pos)
                    end = std::min(end, r.Start - 1);
            }
        }
        m_font.setBold(run && (run->Style & fsBold));
        m_font.setItalic(run && (run->Style & fsItalic));
        m_font.setUnderline(run && (run->Style & fsUnderline));
        m_font.setStrikeOut(run && (run->Style & fsStrikeOut));
        if (run && run->Size > 0)
            m_font.setPointSize(run->Size);
        ApplyFont();
        width += TextWidth(Slice(text, pos, end));
        // Only m_font is restored here; the ApplyFont after the loop gives the device the saved
        // font again.
        m_font = savedFont;
        pos = end + 1;
    }
    ApplyFont();
    return width;
}

int BronticaCanvas::DrawWrappedText(const QString& text, int x, const TWordStyleArray& runs, int y, int limit)
{
    const int length = int(text.size());
    // The room of a line: from x to limit, both counted from the left offset.
    const int room = limit - x * m_pxPerMmX;
    int lineStart = 1;
    int lastBlank = 1;
    int p = 1;
    const TFontStyles savedStyle = FontStyle();
    // p moves a word at a time: p - 1 is the last character of the current word and lastBlank is
    // the blank before it. When the text up to p - 1 is too wide, the line is cut after lastBlank
    // and keeps that blank. Example: in "ab cd ef" with "ab cd" too wide, "ab " is drawn and the
    // next line starts at "cd".
    while (p <= length) {
        if (DrawnWidth(text, runs, lineStart, p - 1) > room) {
            DrawMarkedUpLine(runs, lineStart, y, x, Slice(text, lineStart, lastBlank));
            lineStart = lastBlank + 1;
            y += m_lineHeight;
        }
        ++p;
        lastBlank = p - 1;
        while (p < length && text.at(p - 1) != QLatin1Char(' '))
            ++p;
    }
    // The rest of the text, or all of it when nothing was cut, is the last line. An empty text
    // draws nothing and returns y unchanged.
    if (lineStart <= length) {
        DrawMarkedUpLine(runs, lineStart, y, x, Slice(text, lineStart, length));
        y += m_lineHeight;
    }
    SetStyleOnly(savedStyle);
    return y;
}
