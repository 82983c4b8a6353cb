#pragma once

#include "TReportDevice.h"

// A report device that measures as another device does and draws nothing: a
// report laid out on it takes the same positions it would on the other
// device, without a mark made there (text is measured on that device in this
// one's font, and the other's font put back). The report composer lays a
// report out on it first to learn where its pages end.
class TMeasuringReportDevice : public TReportDevice
{
public:
    // The device measured must outlive this one.
    explicit TMeasuringReportDevice(TReportDevice& measured);

    int LogPixelsX() const override { return m_measured.LogPixelsX(); }
    int LogPixelsY() const override { return m_measured.LogPixelsY(); }
    int HorzRes() const override { return m_measured.HorzRes(); }
    int PhysicalOffsetX() const override { return m_measured.PhysicalOffsetX(); }
    int PageHeight() const override { return m_measured.PageHeight(); }

    QFont Font() const override { return m_font; }
    void SetFont(const QFont& font) override { m_font = font; }
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;
    TInkRows TextInkRows(const QString& text) const override;

    void SetTextAlign(int) override {}
    void TextOut(int, int, const QString&) override {}

    quint32 PenColor() const override { return m_penColor; }
    void SetPenColor(quint32 color) override { m_penColor = color; }
    TPenStyle PenStyle() const override { return m_penStyle; }
    void SetPenStyle(TPenStyle style) override { m_penStyle = style; }
    quint32 BrushColor() const override { return m_brushColor; }
    void SetBrushColor(quint32 color) override { m_brushColor = color; }

    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void StretchDraw(const QRect&, const QImage&) override {}

private:
    TReportDevice& m_measured;
    QFont m_font;
    quint32 m_penColor = 0x000000;
    TPenStyle m_penStyle = psSolid;
    quint32 m_brushColor = 0xFFFFFF;
};
