/*
 * Checks that CaptureWindow gives an image of the widget's size, and that CaptureControl stores a
 * white-backed picture of a control in the config manager's ChartBMP. It must then leave the
 * control's palette, its own-palette flag and its background filling as they were.
 */
#include "WindowCapture.h"

#include "TBronticaConfigManager.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
TEST(WindowCapture, CaptureHasTheWidgetsSize)
{
    QWidget widget;
    widget.resize(120, 80);
    const QImage image = CaptureWindow(&widget);
    // Dividing by the pixel ratio compares logical sizes, so a high-DPI screen's larger pixel
    // image still matches 120 by 80.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(120, 80));
}

TEST(CaptureControl, ChartPictureHasAWhiteBackgroundAndColoursComeBack)
{
    QWidget parent;
    QPalette red = parent.palette();
    red.setColor(QPalette::Window, Qt::red);
    parent.setPalette(red);
    parent.setAutoFillBackground(true);

    auto* inheriting = new QWidget(&parent);
    auto* own = new QWidget(&parent);
    QPalette blue = own->palette();
    blue.setColor(QPalette::Window, Qt::blue);
    own->setPalette(blue);
    // One control inherits the red parent palette and one has its own blue palette, so the
    // restoring is tested both ways.
    for (QWidget* control : {inheriting, own}) {
        control->resize(40, 30);
        const QColor before = control->palette().color(QPalette::Window);
        const bool ownBefore = control->testAttribute(Qt::WA_SetPalette);

        CaptureControl(control);
        const QImage chart = GetConfigManager()->ChartBMP;
        ASSERT_FALSE(chart.isNull());
        EXPECT_EQ(chart.pixelColor(5, 5), QColor(Qt::white));
        EXPECT_EQ(control->palette().color(QPalette::Window), before);
        // If the capture left WA_SetPalette set on the inheriting control, that control would stop
        // following its parent's palette.
        EXPECT_EQ(control->testAttribute(Qt::WA_SetPalette), ownBefore);
        EXPECT_FALSE(control->autoFillBackground());
    }
    // The inheriting control still follows its parent.
    red.setColor(QPalette::Window, Qt::green);
    parent.setPalette(red);
    EXPECT_EQ(inheriting->palette().color(QPalette::Window), QColor(Qt::green));
    // The global config manager that CaptureControl wrote to is reset so later tests do not see
    // this picture.
    SetConfigManager(nullptr);
}
}
