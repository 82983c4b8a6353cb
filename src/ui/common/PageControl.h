#pragma once

#include "PageTabBar.h"

#include <QTabWidget>

// Pages with tabs, where a page change the user asks for can be refused
// before it happens: the changing handler is asked first, and pageChanged
// follows a change it allowed. Ctrl+Tab and Ctrl+Shift+Tab go through the
// handler as well. setCurrentIndex changes the page without asking and
// without pageChanged.
class PageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    PageTabBar* pageTabBar() const { return m_tabBar; }
    void setOnChanging(PageTabBar::ChangingHandler handler);

Q_SIGNALS:
    // The user changed the page.
    void pageChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PageTabBar* m_tabBar;
};
