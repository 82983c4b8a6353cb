/*
 * Checks ChartView: mapping axis values to widget pixels and back, axis labels in the regional
 * format, the point series with its automatic axes, and the after-draw hook that overlays lines on
 * a render. The fixture fixes size and axis ranges. plotRect is called before label items are
 * read, because laying out makes them.
 */
#include "ChartView.h"
#include "SystemLocale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {
// A 400 by 300 chart with axes 0 to 10 across and -2 to 2 down.
class ChartFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // All fixture tests rely on this 400 x 300 size with x from 0 to 10 and y from -2 to 2.
        chart.resize(400, 300);
        chart.setXRange(0.0, 10.0);
        chart.setYRange(-2.0, 2.0);
    }

    ChartView chart;
};

TEST_F(ChartFixture, AxisEndsAreThePlotRectangleEdges)
{
    const QRect plot = chart.plotRect();
    ASSERT_GT(plot.width(), 100);
    ASSERT_GT(plot.height(), 100);
    EXPECT_TRUE(QRect(0, 0, 400, 300).contains(plot));
    // The y axis runs upward, so -2 maps to the plot's bottom row and 2 to its top.
    EXPECT_EQ(chart.xValueToPixel(0.0), plot.left());
    EXPECT_EQ(chart.xValueToPixel(10.0), plot.right());
    EXPECT_EQ(chart.yValueToPixel(-2.0), plot.bottom());
    EXPECT_EQ(chart.yValueToPixel(2.0), plot.top());
    EXPECT_EQ(chart.verticalOffset3D(), 0);
}

// The numbers the axes show, as laid out now.
QStringList AxisNumbers(ChartView& chart)
{
    // Laying out makes the labels.
    chart.plotRect();
    // Matches whole numbers such as "2" and decimals with either a point or a comma, such as
    // "-1.0" or "-1,0", so labels in both locales are found; titles and other texts are skipped.
    static const QRegularExpression number(QStringLiteral("^-?\\d+([.,]\\d+)?$"));
    QStringList numbers;
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && number.match(text->toPlainText()).hasMatch())
            numbers.append(text->toPlainText());
    }
    // Sorting makes the list independent of the scene's item order.
    numbers.sort();
    return numbers;
}

// The axes' numbers are written in the regional format, as every number of
// the program is, and follow a change of it.
TEST_F(ChartFixture, AxisNumbersFollowTheRegionalFormat)
{
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    const QStringList german = AxisNumbers(chart);
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The application reads the regional settings again, then tells the
    // windows.
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers the change at once, and sendPostedEvents runs any work it posted before
    // the labels are read again.
    QCoreApplication::sendEvent(&chart, &change);
    QCoreApplication::sendPostedEvents();
    const QStringList english = AxisNumbers(chart);
    // The override is cleared so later tests see the normal regional format.
    SystemLocale::clearOverride();

    EXPECT_TRUE(german.contains(QStringLiteral("-1,0"))) << german.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("2,0"))) << german.join(QLatin1Char(' ')).toStdString();
    // filter keeps every label containing a point, and German labels must have none.
    EXPECT_TRUE(german.filter(QStringLiteral(".")).isEmpty()) << german.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("-1.0"))) << english.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(english.filter(QStringLiteral(",")).isEmpty()) << english.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ChartFixture, ValuesAndPixelsRoundTripWithinAPixel)
{
    const QRect plot = chart.plotRect();
    // The y range of 4 is spread over the plot's pixel height; for example, 200 pixels give 0.02
    // per pixel, the allowed round-trip error.
    const double valuePerPixel = 4.0 / (plot.bottom() - plot.top());
    // 3.5 and -4.0 lie outside the axis range, to show the mapping stays linear there.
    for (double y : {-2.0, -1.3, 0.0, 0.77, 2.0, 3.5, -4.0}) {
        SCOPED_TRACE(y);
        EXPECT_NEAR(chart.yPixelToValue(chart.yValueToPixel(y)), y, valuePerPixel);
    }
    // Pixel to value to pixel must come back exactly, even 40 pixels below the plot.
    for (int py : {plot.top(), plot.top() + 17, plot.bottom(), plot.bottom() + 40})
        EXPECT_EQ(chart.yValueToPixel(chart.yPixelToValue(py)), py);
    // Linear beyond the axis ends too (the fitted line is clipped with this).
    EXPECT_NEAR(chart.xValueToPixel(15.0) - chart.xValueToPixel(10.0),
                (chart.xValueToPixel(10.0) - chart.xValueToPixel(0.0)) / 2.0, 1.0);
}

TEST_F(ChartFixture, PixelsFollowANewSize)
{
    chart.resize(600, 450);
    // After the resize, x = 10 lands past pixel 500, so the mapping follows the current size.
    EXPECT_GT(chart.xValueToPixel(10.0), 500);
    EXPECT_GT(chart.yValueToPixel(-2.0), 380);
}

TEST(ChartView, SeriesKeepsItsPointsAndAutomaticAxesShowThemAll)
{
    ChartView chart;
    chart.resize(400, 300);
    chart.addXY(std::log(4.0), std::log(2.1), QColor(Qt::blue));
    chart.addXY(0.0, std::log(0.9));
    chart.addXY(std::log(0.25), std::log(0.3));
    EXPECT_EQ(chart.count(), 3);
    EXPECT_EQ(chart.xValues(), (QList<double>{std::log(4.0), 0.0, std::log(0.25)}));
    EXPECT_EQ(chart.yValues(), (QList<double>{std::log(2.1), std::log(0.9), std::log(0.3)}));
    const QRect plot = chart.plotRect();
    for (int i = 0; i < chart.count(); ++i) {
        const QPoint p(chart.xValueToPixel(chart.xValues().at(i)), chart.yValueToPixel(chart.yValues().at(i)));
        // Shrinking the plot by a pixel on each side requires the automatic axes to leave room
        // beyond the extreme points.
        EXPECT_TRUE(plot.adjusted(1, 1, -1, -1).contains(p)) << "point " << i << " inside the plot";
    }

    chart.clear();
    EXPECT_EQ(chart.count(), 0);
    EXPECT_TRUE(chart.xValues().isEmpty());
}

TEST_F(ChartFixture, RenderedPointsAndAfterDrawLinesLieAtTheirPixels)
{
    // A 6-pixel marker makes sure the point's centre pixel is painted with its colour.
    chart.series()->setMarkerSize(6.0);
    chart.addXY(5.0, 1.0, QColor(Qt::blue));
    int calls = 0;
    QRect plot;
    // The hook records the plot rectangle as it stands while drawing and overlays a green line at
    // y = -1.
    chart.setOnAfterDraw([&](QPainter& painter) {
        ++calls;
        plot = chart.plotRect();
        painter.setPen(QPen(Qt::green, 1));
        painter.drawLine(QPoint(plot.left(), chart.yValueToPixel(-1.0)),
                         QPoint(plot.right(), chart.yValueToPixel(-1.0)));
    });
    // grab renders the widget off screen, and that render must call the hook at least once.
    const QImage image = chart.grab().toImage();
    ASSERT_EQ(image.size(), QSize(400, 300));
    EXPECT_GE(calls, 1);

    const QPoint point(chart.xValueToPixel(5.0), chart.yValueToPixel(1.0));
    EXPECT_EQ(image.pixelColor(point), QColor(Qt::blue)) << "the point's own colour, at its pixel";
    const int lineY = chart.yValueToPixel(-1.0);
    EXPECT_EQ(image.pixelColor(plot.left() + 10, lineY), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(plot.right() - 10, lineY), QColor(Qt::green));
}

TEST_F(ChartFixture, AThrowingAfterDrawStillRenders)
{
    // The exception thrown by the hook must not escape grab, and an image must still come back.
    chart.setOnAfterDraw([](QPainter&) { throw std::runtime_error("draw failed"); });
    EXPECT_FALSE(chart.grab().toImage().isNull());
}
}
