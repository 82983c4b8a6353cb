#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class TOptionsTabButton;

// The page switcher of an application mode's options: a column of tab
// buttons beside a container in which only the pages of the down button are
// visible. The pages stay their owner's: the switcher parents them to its
// container while they are registered and lets them go when removed.
//
// Buttons and pages are kept in two lists of the same length; entry i of the
// one belongs to entry i of the other. A page is always registered with the
// default tab button, so the same button may stand in the list more than once.
class TOptionsPageSwitcher : public QWidget
{
    Q_OBJECT

public:
    explicit TOptionsPageSwitcher(QWidget* parent = nullptr);

    // Stores the button's down flag and sets its sunken or raised look.
    static void SetDown(TOptionsTabButton* button, bool down);

    // The page becomes the current page and is registered with the default
    // tab button, placed in the container and hidden until its tab is chosen.
    void AddTabPage(QWidget* page);
    // Lets the current page go (taken out of the container and the lists);
    // without a current page nothing changes.
    void RemoveTabPage();
    // Puts the given button down and every other up; a page is visible
    // exactly when its button is down. A button that is not in the list puts
    // every button up and hides every page.
    void SelectTab(TOptionsTabButton* button);
    void SelectFirstTabPage();

    QWidget* Container() const { return m_container; }
    TOptionsTabButton* DefaultTabButton() const { return m_defaultTab; }
    QWidget* CurrentPage() const { return m_currentPage; }
    const QList<TOptionsTabButton*>& TabButtons() const { return m_tabButtons; }
    QList<QWidget*> Pages() const;

private:
    void PlaceInContainer(QWidget* page);
    void RegisterTabPage(TOptionsTabButton* button, QWidget* page);

    QWidget* m_container;
    QGridLayout* m_pageLayout;
    TOptionsTabButton* m_defaultTab;
    QList<TOptionsTabButton*> m_tabButtons;
    QList<QPointer<QWidget>> m_pages;
    QPointer<QWidget> m_currentPage;
};
