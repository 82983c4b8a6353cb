#pragma once

#include <QWidget>

class MainPage;
class QToolButton;

// The arrows to the page before and the page after, at the bottom of the
// page shown.
class PageNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit PageNavigation(QWidget* parent = nullptr);

    // Moves the arrows onto the page, above its bottom panel where it has one.
    void MoveTo(MainPage* page);
    // The left arrow from the second page on; the right arrow up to the last
    // page, enabled as given.
    void Update(int pageIndex, int pageCount, bool rightEnabled);

Q_SIGNALS:
    void LeftClicked();
    void RightClicked();

private:
    QToolButton* btnPageLeft;
    QToolButton* btnPageRight;
};
