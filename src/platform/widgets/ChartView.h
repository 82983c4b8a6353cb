#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QRect>

#include <functional>

class QPainter;
class QScatterSeries;
class QValueAxis;

// A flat chart of one point series on two linear value axes, with pixel
// conversions so that its owner can draw on it after it has drawn itself.
//
// Chart pixels are the widget's own coordinates (the view has no frame and
// does not scroll). The axes follow the points (their span with a margin, on
// round numbers) until a range is set, and write their numbers in the
// regional format, following a change of it.
class ChartView : public QChartView
{
    Q_OBJECT

public:
    // Draws over the finished chart; the painter works in chart pixels and is
    // restored afterwards. Must not throw: an exception is logged.
    using AfterDrawHandler = std::function<void(QPainter& painter)>;

    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    // The series. An invalid colour leaves the point in the series' colour.
    void clear();
    void addXY(double x, double y, const QColor& colour = QColor());
    int count() const;
    QList<double> xValues() const;
    QList<double> yValues() const;
    // For the series' look (marker shape, size, colour); points are added
    // through addXY so that automatic axes follow them.
    QScatterSeries* series() const { return m_series; }

    QValueAxis* xAxis() const { return m_xAxis; }
    QValueAxis* yAxis() const { return m_yAxis; }
    void setXRange(double min, double max);
    void setYRange(double min, double max);
    void setAutomaticRanges();

    // Value to chart pixel on each axis (rounded half to even), and back on
    // the vertical axis. Values outside an axis range map outside the plot.
    int xValueToPixel(double x) const;
    int yValueToPixel(double y) const;
    double yPixelToValue(int y) const;
    // The plot area in chart pixels, edges included: left() and right() are
    // the pixels of the horizontal axis minimum and maximum, top() and
    // bottom() those of the vertical axis maximum and minimum.
    QRect plotRect() const;
    // The depth offset of a three-dimensional chart; this chart is flat.
    int verticalOffset3D() const { return 0; }

    void setOnAfterDraw(AfterDrawHandler handler);

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void changeEvent(QEvent* event) override;

private:
    // The axes write their numbers in the regional format (SystemLocale),
    // taken again when it has been read anew since.
    void followRegionalFormat() const;
    void syncLayout() const;
    void followPoints();

    QScatterSeries* m_series;
    QValueAxis* m_xAxis;
    QValueAxis* m_yAxis;
    bool m_automaticX = true;
    bool m_automaticY = true;
    AfterDrawHandler m_onAfterDraw;
    mutable bool m_regionalFormatTaken = false;
    mutable quint64 m_regionalGeneration = 0;
};
