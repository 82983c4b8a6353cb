/*
 * Puts a PageTabBar into a QTabWidget so that page changes the user asks for pass through the
 * bar's changing handler. The bar's userChanged is forwarded as pageChanged, and Ctrl+Tab keys are
 * sent to the bar's requestIndex.
 */
#include "PageControl.h"

#include <QKeyEvent>

#include <utility>

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
    , m_tabBar(new PageTabBar(this))
{
    setTabBar(m_tabBar);
    connect(m_tabBar, &PageTabBar::userChanged, this, &PageControl::pageChanged);
}

void PageControl::setOnChanging(PageTabBar::ChangingHandler handler)
{
    m_tabBar->setOnChanging(std::move(handler));
}

void PageControl::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool backward = event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && shift);
    const bool forward = event->key() == Qt::Key_Tab && !shift;
    if ((forward || backward) && (event->modifiers() & Qt::ControlModifier) && count() > 1) {
        event->accept();
        const int step = forward ? 1 : -1;
        // Adding count() before the modulo keeps the index non-negative and wraps it: going back
        // from page 0 of 3 gives (0 - 1 + 3) % 3 = 2.
        m_tabBar->requestIndex((currentIndex() + step + count()) % count());
        return;
    }
    QTabWidget::keyPressEvent(event);
}
