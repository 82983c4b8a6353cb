#pragma once

#include "TReportDevice.h"

#include <QImage>
#include <QPoint>

class QPainter;

// The report device on a QPainter, whatever it paints on (a widget, a QImage
// or a printer). Capabilities come from the painter's device; text is placed
// by its top edge unless the alignment flags say otherwise, and lines start at
// the stored pen position.
class TPainterReportDevice : public TReportDevice
{
public:
    // The painter must be active and outlive this object.
    explicit TPainterReportDevice(QPainter& painter);

    int LogPixelsX() const override;
    int LogPixelsY() const override;
    // The device's width, unless set otherwise: a preview draws a page of
    // its own width on a surface of any width.
    int HorzRes() const override;
    void SetHorzRes(int pixels) { m_horzRes = pixels; }
    int PhysicalOffsetX() const override { return m_physicalOffsetX; }
    // A printer's unprintable left margin in device pixels (0 otherwise); the
    // print code knows it, this layer does not.
    void SetPhysicalOffsetX(int pixels) { m_physicalOffsetX = pixels; }
    // A printer's printable height; on an image or a widget the printable
    // height of the A4 sheet it stands for (297 mm less 5 mm at the foot,
    // the most a printer leaves unprinted there, at its resolution), unless
    // set otherwise.
    int PageHeight() const override;
    void SetPageHeight(int pixels) { m_pageHeight = pixels; }
    static constexpr double kA4PrintableHeightMm = 292;

    QFont Font() const override { return m_font; }
    void SetFont(const QFont& font) override;
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;
    TInkRows TextInkRows(const QString& text) const override;

    void SetTextAlign(int flags) override { m_textAlign = flags; }
    void TextOut(int x, int y, const QString& text) override;

    quint32 PenColor() const override { return m_penColor; }
    void SetPenColor(quint32 color) override { m_penColor = color; }
    TPenStyle PenStyle() const override { return m_penStyle; }
    void SetPenStyle(TPenStyle style) override { m_penStyle = style; }
    quint32 BrushColor() const override { return m_brushColor; }
    void SetBrushColor(quint32 color) override { m_brushColor = color; }

    void MoveTo(int x, int y) override { m_penPos = QPoint(x, y); }
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void StretchDraw(const QRect& target, const QImage& image) override;

    // A white page image that reports the given resolution as its logical
    // DPI, so that a report drawn on it is laid out for that resolution.
    static QImage MakePageImage(int width, int height, int dotsPerInch);
    static void SetPageResolution(QImage& image, int dotsPerInch);

private:
    void ApplyPen();

    QPainter& m_painter;
    QFont m_font;
    int m_textAlign = TextAlignLeft | TextAlignTop;
    int m_physicalOffsetX = 0;
    int m_horzRes = 0;
    int m_pageHeight = 0;
    quint32 m_penColor = 0x000000;
    TPenStyle m_penStyle = psSolid;
    quint32 m_brushColor = 0xFFFFFF;
    QPoint m_penPos;
};
