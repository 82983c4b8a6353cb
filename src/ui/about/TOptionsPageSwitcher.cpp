/*
 * Keeps pages stacked in a single grid cell of its container, beside a column that starts with the
 * default tab button. Every page added is registered with that default button, so the two lists
 * grow together. SelectTab walks them in pairs, setting each button's state and the matching
 * page's visibility. The current page is the one added most recently, and RemoveTabPage works only
 * on it.
 */
#include "TOptionsPageSwitcher.h"

#include "GuardedSlot.h"
#include "TOptionsTabButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TOptionsPageSwitcher::TOptionsPageSwitcher(QWidget* parent)
    : QWidget(parent)
    , m_container(new QWidget(this))
    , m_pageLayout(new QGridLayout(m_container))
    , m_defaultTab(new TOptionsTabButton(this))
{
    m_container->setObjectName(QStringLiteral("pageContainer"));
    m_defaultTab->setObjectName(QStringLiteral("defaultTabButton"));
    m_pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* tabColumn = new QVBoxLayout;
    tabColumn->addWidget(m_defaultTab);
    tabColumn->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(tabColumn);
    layout->addWidget(m_container, 1);

    // Clicking the default tab selects it. Because every page is registered with it, all pages
    // then turn visible, stacked in cell (0, 0).
    connect(m_defaultTab, &TOptionsTabButton::Clicked, this, GuardedSlot([this] { SelectTab(m_defaultTab); }));
}

void TOptionsPageSwitcher::SetDown(TOptionsTabButton* button, bool down)
{
    if (button)
        button->SetDown(down);
}

void TOptionsPageSwitcher::AddTabPage(QWidget* page)
{
    if (!page)
        return;
    m_currentPage = page;
    PlaceInContainer(page);
    page->show();
    RegisterTabPage(m_defaultTab, page);
}

void TOptionsPageSwitcher::RegisterTabPage(TOptionsTabButton* button, QWidget* page)
{
    m_tabButtons.append(button);
    m_pages.append(page);
    PlaceInContainer(page);
    page->hide();
}

void TOptionsPageSwitcher::RemoveTabPage()
{
    if (!m_currentPage)
        return;
    QWidget* page = m_currentPage;
    const qsizetype index = m_pages.indexOf(page);
    // Cleared even when the page is not in the list, so a second call does nothing.
    m_currentPage = nullptr;
    if (index < 0)
        return;
    // Taken from the container; the layout lets go of it with its parent.
    page->setParent(nullptr);
    // Only the first entry holding the page is removed, along with its button.
    m_pages.removeAt(index);
    m_tabButtons.removeAt(index);
}

void TOptionsPageSwitcher::SelectTab(TOptionsTabButton* button)
{
    for (qsizetype i = 0; i < m_tabButtons.size(); ++i) {
        TOptionsTabButton* tab = m_tabButtons.at(i);
        SetDown(tab, tab == button);
        // A page deleted elsewhere leaves a null QPointer: its button is still set, and only the
        // visibility step is skipped.
        if (QWidget* page = m_pages.at(i))
            page->setVisible(tab->Down());
    }
}

void TOptionsPageSwitcher::SelectFirstTabPage()
{
    SelectTab(m_defaultTab);
}

QList<QWidget*> TOptionsPageSwitcher::Pages() const
{
    QList<QWidget*> pages;
    for (const QPointer<QWidget>& page : m_pages)
        pages.append(page);
    return pages;
}

// Parented to the container and filling it.
void TOptionsPageSwitcher::PlaceInContainer(QWidget* page)
{
    // Both checks stop a page that is already placed from being re-parented or added to the layout
    // twice.
    if (page->parentWidget() != m_container)
        page->setParent(m_container);
    if (m_pageLayout->indexOf(page) < 0)
        m_pageLayout->addWidget(page, 0, 0);
}
