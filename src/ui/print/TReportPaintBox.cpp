/*
 * A white widget that hands its painter to OnPaint on each paint event, drawing nothing when
 * OnPaint is empty.
 */
#include "TReportPaintBox.h"

#include <QPainter>

TReportPaintBox::TReportPaintBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void TReportPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
}
