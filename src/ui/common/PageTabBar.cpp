/*
 * Every page change the user asks for (a left click on another tab, Left or Right) goes through
 * requestIndex, which asks the handler and emits userChanged only after the bar has really moved.
 * In owner-draw mode the bar sizes tabs from tabWidth and the bold caption and paints them itself;
 * otherwise QTabBar does both.
 */
#include "PageTabBar.h"

#include "ExceptionGuard.h"
#include "UiRounding.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {
// Room on either side of a caption that would not fit the tab's width.
constexpr int kCaptionMargin = 12;
}

PageTabBar::PageTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(true);
    setExpanding(false);
}

void PageTabBar::setOnChanging(ChangingHandler handler)
{
    m_onChanging = std::move(handler);
}

bool PageTabBar::requestIndex(int index)
{
    // An out-of-range or current index is refused without asking the handler; this is also what
    // stops Left at the first tab and Right at the last.
    if (index < 0 || index >= count() || index == currentIndex())
        return false;
    bool allowed = true;
    if (m_onChanging) {
        // Starts false, so a handler that throws, whose exception GuardExceptions catches, counts
        // as a refusal.
        allowed = false;
        GuardExceptions([&] { allowed = m_onChanging(index); });
    }
    if (!allowed)
        return false;
    setCurrentIndex(index);
    // setCurrentIndex may not land on index, so userChanged is emitted only when the bar really
    // shows it.
    if (currentIndex() != index)
        return false;
    Q_EMIT userChanged(index);
    return true;
}

void PageTabBar::setOwnerDraw(bool on)
{
    m_ownerDraw = on;
    updateGeometry();
    update();
}

void PageTabBar::setTabWidth(int width)
{
    m_tabWidth = width;
    updateGeometry();
    update();
}

QSize PageTabBar::tabSizeHint(int index) const
{
    if (!m_ownerDraw)
        return QTabBar::tabSizeHint(index);
    QFont bold = font();
    bold.setBold(true);
    // Measured in bold whatever the tab's state, so the current tab's bold caption always fits:
    // tabWidth 150 and a 140-pixel caption give max(150, 140 + 24) = 164.
    const QFontMetrics metrics(bold);
    // A caption wider than the tab widens it rather than running into the
    // next tab.
    const int width = std::max(m_tabWidth, metrics.horizontalAdvance(tabText(index)) + 2 * kCaptionMargin);
    // The caption starts 3 pixels below the tab's top; a little more room
    // below it for the tab's lower edge.
    return QSize(width, metrics.height() + 8);
}

QSize PageTabBar::minimumTabSizeHint(int index) const
{
    // The minimum equals the hint, so owner-drawn tabs are never squeezed below their width.
    return m_ownerDraw ? tabSizeHint(index) : QTabBar::minimumTabSizeHint(index);
}

void PageTabBar::paintEvent(QPaintEvent* event)
{
    if (!m_ownerDraw) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    for (int i = 0; i < count(); ++i)
        drawTab(painter, i);
}

void PageTabBar::drawTab(QPainter& painter, int index) const
{
    const QRect rect = tabRect(index);
    const bool current = index == currentIndex();
    const QPalette& colours = palette();
    painter.save();
    // The current tab joins its page; the others stand back.
    painter.fillRect(rect, current ? colours.color(QPalette::Window) : colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    if (!current)
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    QFont font = painter.font();
    font.setBold(current);
    painter.setFont(font);
    painter.setPen(colours.color(isTabEnabled(index) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QString caption = tabText(index);
    // Example: a 150-pixel tab and a 61-pixel caption give 75 - RoundHalfEven(30.5) = 75 - 30, so
    // x = left + 45.
    const QFontMetrics metrics(font);
    // Centred across: half the tab's width less half the caption's, each rounded.
    const int x = rect.left() + RoundHalfEven(rect.width() / 2.0) - RoundHalfEven(metrics.horizontalAdvance(caption) / 2.0);
    const int y = rect.top() + 3;
    // drawText takes the baseline, so the ascent is added to the caption's top.
    painter.drawText(QPoint(x, y + metrics.ascent()), caption);
    painter.restore();
}

void PageTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = tabAt(event->position().toPoint());
        // A click on the current tab or outside any tab falls through to QTabBar.
        if (index >= 0 && index != currentIndex()) {
            event->accept();
            requestIndex(index);
            return;
        }
    }
    QTabBar::mousePressEvent(event);
}

void PageTabBar::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    if (event->key() == Qt::Key_Left)
        step = -1;
    else if (event->key() == Qt::Key_Right)
        step = 1;
    if (step == 0) {
        // Ignored keys go on to the parent widget.
        event->ignore();
        return;
    }
    // In a right-to-left layout the tabs run the other way, so Left moves to the next index.
    if (layoutDirection() == Qt::RightToLeft)
        step = -step;
    event->accept();
    requestIndex(currentIndex() + step);
}

void PageTabBar::wheelEvent(QWheelEvent* event)
{
    // Ignoring the wheel keeps QTabBar from changing the page without asking the handler.
    event->ignore();
}
