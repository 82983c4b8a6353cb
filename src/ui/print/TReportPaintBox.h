#pragma once

#include <QWidget>

#include <functional>

// The white surface the print screen previews the report on; its owner
// draws on it through OnPaint.
class TReportPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TReportPaintBox(QWidget* parent);

    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};
