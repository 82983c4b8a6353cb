#include "ChartView.h"

#include "SystemLocale.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
int toPixel(qreal coordinate)
{
    return int(std::llrint(coordinate));
}

// An axis span that shows every value with a margin of a twentieth of the
// span on each side (one unit when all values are equal); round numbers are
// applied afterwards by the axis.
void fitAxis(QValueAxis* axis, const QList<double>& values)
{
    if (values.isEmpty()) {
        axis->setRange(0.0, 1.0);
        return;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double span = *high - *low;
    const double margin = span > 0.0 ? span / 20.0 : 1.0;
    axis->setRange(*low - margin, *high + margin);
    axis->applyNiceNumbers();
}
}

ChartView::ChartView(QWidget* parent)
    : QChartView(parent), m_series(new QScatterSeries), m_xAxis(new QValueAxis), m_yAxis(new QValueAxis)
{
    QChart* c = chart();
    c->legend()->hide();
    c->addSeries(m_series); // the chart owns series and axes from here on
    c->addAxis(m_xAxis, Qt::AlignBottom);
    c->addAxis(m_yAxis, Qt::AlignLeft);
    m_series->attachAxis(m_xAxis);
    m_series->attachAxis(m_yAxis);
    m_series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_series->setMarkerSize(2.0);
    m_series->setColor(Qt::red);
    // Markers without a border, so that a point's own colour fills it whole.
    m_series->setPen(QPen(Qt::NoPen));
    setRubberBand(QChartView::NoRubberBand);
    c->setLocalizeNumbers(true);
    followRegionalFormat();
    followPoints();
}

ChartView::~ChartView() = default;

void ChartView::clear()
{
    m_series->clear();
    m_series->clearPointsConfiguration();
    followPoints();
}

void ChartView::addXY(double x, double y, const QColor& colour)
{
    m_series->append(x, y);
    if (colour.isValid())
        m_series->setPointConfiguration(m_series->count() - 1, QXYSeries::PointConfiguration::Color, colour);
    followPoints();
}

int ChartView::count() const
{
    return m_series->count();
}

QList<double> ChartView::xValues() const
{
    QList<double> values;
    for (const QPointF& point : m_series->points())
        values.append(point.x());
    return values;
}

QList<double> ChartView::yValues() const
{
    QList<double> values;
    for (const QPointF& point : m_series->points())
        values.append(point.y());
    return values;
}

void ChartView::setXRange(double min, double max)
{
    m_automaticX = false;
    m_xAxis->setRange(min, max);
}

void ChartView::setYRange(double min, double max)
{
    m_automaticY = false;
    m_yAxis->setRange(min, max);
}

void ChartView::setAutomaticRanges()
{
    m_automaticX = true;
    m_automaticY = true;
    followPoints();
}

int ChartView::xValueToPixel(double x) const
{
    syncLayout();
    return toPixel(chart()->mapToPosition(QPointF(x, m_yAxis->min()), m_series).x());
}

int ChartView::yValueToPixel(double y) const
{
    syncLayout();
    return toPixel(chart()->mapToPosition(QPointF(m_xAxis->min(), y), m_series).y());
}

double ChartView::yPixelToValue(int y) const
{
    syncLayout();
    return chart()->mapToValue(QPointF(chart()->plotArea().left(), y), m_series).y();
}

QRect ChartView::plotRect() const
{
    syncLayout();
    const QRectF area = chart()->plotArea();
    return QRect(QPoint(toPixel(area.left()), toPixel(area.top())),
                 QPoint(toPixel(area.right()), toPixel(area.bottom())));
}

void ChartView::setOnAfterDraw(AfterDrawHandler handler)
{
    m_onAfterDraw = std::move(handler);
    viewport()->update();
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (!m_onAfterDraw)
        return;
    painter->save();
    // Owner code runs inside the paint event: nothing may escape.
    try {
        m_onAfterDraw(*painter);
    } catch (const std::exception& e) {
        qCritical("ChartView after draw: %s", e.what());
    } catch (...) {
        qCritical("ChartView after draw: unknown exception");
    }
    painter->restore();
}

void ChartView::changeEvent(QEvent* event)
{
    // The application has read the regional settings again before it tells
    // its windows of their change.
    if (event->type() == QEvent::LocaleChange)
        followRegionalFormat();
    QChartView::changeEvent(event);
}

void ChartView::followRegionalFormat() const
{
    const quint64 generation = SystemLocale::generation();
    if (m_regionalFormatTaken && generation == m_regionalGeneration)
        return;
    m_regionalFormatTaken = true;
    m_regionalGeneration = generation;
    chart()->setLocale(SystemLocale::current());
}

// The chart takes the view's size and lays itself out now, so that pixel
// conversions are right before the view has been shown or repainted.
void ChartView::syncLayout() const
{
    followRegionalFormat();
    QChart* c = chart();
    if (c->size() != QSizeF(size())) {
        c->resize(size());
        const_cast<ChartView*>(this)->setSceneRect(c->geometry());
    }
    QCoreApplication::sendPostedEvents(c, QEvent::LayoutRequest);
}

void ChartView::followPoints()
{
    if (m_automaticX)
        fitAxis(m_xAxis, xValues());
    if (m_automaticY)
        fitAxis(m_yAxis, yValues());
}
