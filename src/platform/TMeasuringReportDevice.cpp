/*
 * Measures text on the wrapped device in this one's font: each call swaps that font in, measures,
 * and puts the wrapped device's own font back.
 */
#include "TMeasuringReportDevice.h"

TMeasuringReportDevice::TMeasuringReportDevice(TReportDevice& measured)
    : m_measured(measured), m_font(measured.Font())
{
}

int TMeasuringReportDevice::TextWidth(const QString& text) const
{
    // Copied first, because SetFont replaces it; without restoring it, later drawing on the
    // wrapped device would use this one's font.
    const QFont kept = m_measured.Font();
    m_measured.SetFont(m_font);
    const int width = m_measured.TextWidth(text);
    m_measured.SetFont(kept);
    return width;
}

int TMeasuringReportDevice::TextHeight(const QString& text) const
{
    const QFont kept = m_measured.Font();
    m_measured.SetFont(m_font);
    const int height = m_measured.TextHeight(text);
    m_measured.SetFont(kept);
    return height;
}

TReportDevice::TInkRows TMeasuringReportDevice::TextInkRows(const QString& text) const
{
    const QFont kept = m_measured.Font();
    m_measured.SetFont(m_font);
    const TInkRows rows = m_measured.TextInkRows(text);
    m_measured.SetFont(kept);
    return rows;
}
