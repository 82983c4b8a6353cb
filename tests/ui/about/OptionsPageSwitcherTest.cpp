/*
 * Tests of TOptionsPageSwitcher. Added pages are parented to the switcher's container and stay
 * hidden until their tab is chosen. Choosing a tab presses its button and shows its page at the
 * container's size, while a button the switcher does not hold raises every button and hides every
 * page. Removing a tab page lets its page go, so another switcher can adopt it.
 */
#include "TOptionsPageSwitcher.h"
#include "TOptionsTabButton.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

// Two pages registered with a switcher, the switcher shown.
class OptionsPageSwitcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Held through QPointer, so a page deleted along with its parent reads as null in TearDown
        // instead of dangling.
        m_first = new QWidget;
        m_second = new QWidget;
        m_switcher.AddTabPage(m_first);
        m_switcher.AddTabPage(m_second);
        m_switcher.resize(400, 300);
        m_switcher.show();
    }

    void TearDown() override
    {
        // Pages let go by the switcher belong to the test.
        for (QWidget* page : {m_first, m_second}) {
            // A page still parented to the container is deleted with the switcher, so only a
            // released page, with no parent, is deleted here.
            if (page && !page->parent())
                delete page;
        }
    }

    TOptionsPageSwitcher m_switcher;
    QPointer<QWidget> m_first;
    QPointer<QWidget> m_second;
};

TEST_F(OptionsPageSwitcher, AddedPagesWaitHiddenForTheirTab)
{
    // The page added last becomes the current one.
    EXPECT_EQ(m_switcher.CurrentPage(), m_second);
    EXPECT_EQ(m_switcher.Pages(), (QList<QWidget*>{m_first, m_second}));
    // Both pages share the default tab button, so the list holds the same button twice.
    EXPECT_EQ(m_switcher.TabButtons(),
              (QList<TOptionsTabButton*>{m_switcher.DefaultTabButton(), m_switcher.DefaultTabButton()}));
    for (QWidget* page : {m_first.data(), m_second.data()}) {
        EXPECT_EQ(page->parentWidget(), m_switcher.Container());
        EXPECT_TRUE(page->isHidden());
    }

    m_switcher.SelectFirstTabPage();
    EXPECT_TRUE(m_switcher.DefaultTabButton()->Down());
    EXPECT_EQ(m_switcher.DefaultTabButton()->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(m_first->isVisible());
    // The shown page is sized to fill the container.
    EXPECT_EQ(m_first->size(), m_switcher.Container()->size());
}

TEST_F(OptionsPageSwitcher, ButtonNotInTheListPutsAllUpAndHidesEveryPage)
{
    m_switcher.SelectFirstTabPage();
    TOptionsTabButton stranger;
    // The stranger is not among TabButtons(), so selecting it behaves as if nothing were chosen.
    m_switcher.SelectTab(&stranger);
    EXPECT_FALSE(m_switcher.DefaultTabButton()->Down());
    EXPECT_EQ(m_switcher.DefaultTabButton()->frameShadow(), QFrame::Raised);
    EXPECT_FALSE(stranger.Down());
    EXPECT_TRUE(m_first->isHidden());
    EXPECT_TRUE(m_second->isHidden());

    // A null button is handled like the stranger.
    m_switcher.SelectTab(nullptr);
    EXPECT_FALSE(m_switcher.DefaultTabButton()->Down());
}

TEST_F(OptionsPageSwitcher, RemovingWithoutCurrentPageChangesNothing)
{
    // After this call the second page has no parent, so TearDown deletes it.
    m_switcher.RemoveTabPage();   // lets the second page go
    ASSERT_EQ(m_switcher.CurrentPage(), nullptr);
    EXPECT_EQ(m_second->parent(), nullptr);
    m_switcher.SelectFirstTabPage();

    m_switcher.RemoveTabPage();
    EXPECT_EQ(m_switcher.Pages(), QList<QWidget*>{m_first});
    EXPECT_EQ(m_switcher.TabButtons().size(), 1);
    EXPECT_EQ(m_first->parentWidget(), m_switcher.Container());
    EXPECT_TRUE(m_first->isVisible());
    EXPECT_TRUE(m_switcher.DefaultTabButton()->Down());
}

// The change of application mode: the shared page leaves one mode's switcher
// and is chosen on the other's.
TEST_F(OptionsPageSwitcher, SharedPageMovesToTheOtherModesSwitcher)
{
    TOptionsPageSwitcher other;
    other.resize(400, 300);
    QWidget* shared = m_second;
    m_switcher.SelectFirstTabPage();

    m_switcher.RemoveTabPage();
    m_switcher.hide();
    // The page released above can now be adopted by the other switcher.
    other.AddTabPage(shared);
    other.show();
    other.SelectFirstTabPage();

    EXPECT_EQ(m_switcher.Pages(), QList<QWidget*>{m_first});
    EXPECT_EQ(shared->parentWidget(), other.Container());
    EXPECT_EQ(other.CurrentPage(), shared);
    EXPECT_TRUE(shared->isVisible());
    EXPECT_TRUE(other.DefaultTabButton()->Down());
    // The page goes with its new parent.
    m_second = nullptr;
}

TEST_F(OptionsPageSwitcher, ClickOnTheTabSelectsIt)
{
    TOptionsTabButton* tab = m_switcher.DefaultTabButton();
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
    EXPECT_TRUE(tab->Down());
    EXPECT_TRUE(m_first->isVisible());
    // One click shows both pages, since they share the clicked button.
    EXPECT_TRUE(m_second->isVisible());
}

}
