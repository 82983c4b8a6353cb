#pragma once

#include <QTabBar>

#include <functional>

// The tab bar of a PageControl: asks before the user changes the page, and
// can draw its tabs itself at a fixed width.
//
// A change the user asks for (a click on another tab, Left or Right while the
// bar has the focus) first goes to the changing handler; when it refuses, the
// page stays. The wheel does not change pages. Changes made through
// setCurrentIndex are not asked about.
class PageTabBar : public QTabBar
{
    Q_OBJECT

public:
    // Says whether the page may change to index. Must not throw: an
    // exception is reported and counts as a refusal.
    using ChangingHandler = std::function<bool(int index)>;

    explicit PageTabBar(QWidget* parent = nullptr);

    void setOnChanging(ChangingHandler handler);

    // Asks the changing handler and, when it allows, makes index current and
    // emits userChanged. False when the page did not change.
    bool requestIndex(int index);

    // Owner-drawn tabs: each tab is tabWidth pixels wide (wider where its
    // caption in bold needs more) and drawn by the bar (the current tab's
    // caption in bold).
    bool isOwnerDraw() const { return m_ownerDraw; }
    void setOwnerDraw(bool on);
    int tabWidth() const { return m_tabWidth; }
    void setTabWidth(int width);

Q_SIGNALS:
    // The user changed the page (after the handler allowed it).
    void userChanged(int index);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void drawTab(QPainter& painter, int index) const;

    ChangingHandler m_onChanging;
    bool m_ownerDraw = false;
    int m_tabWidth = 150;
};
