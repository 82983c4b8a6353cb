/*
 * Checks PageControl's guard on page changes. A tab click first hands the wanted index to the
 * handler set with setOnChanging, and the page switches only when that handler returns true;
 * pageChanged then carries the new index. A refusal or a thrown BronticaError keeps the page, and
 * the error's message shows up in Errors(). setCurrentIndex and the wheel bypass both the handler
 * and the signal. Owner-drawn tabs take the set width unless their caption, drawn in bold, needs
 * more.
 */
#include "BronticaError.h"
#include "PageControl.h"
#include "UiTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

class Pages : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        for (const char* caption : {"One", "Two", "Three"})
            pages.addTab(new QWidget, QString::fromLatin1(caption));
        // Every index asked about is recorded. raise is checked before allow, so a throwing
        // handler never returns.
        pages.setOnChanging([this](int index) {
            asked.append(index);
            if (raise)
                throw BronticaError(QStringLiteral("refused loudly"));
            return allow;
        });
        pages.show();
    }

    PageControl pages;
    QList<int> asked;
    bool allow = true;
    bool raise = false;
};

TEST_F(Pages, UserChangeIsAskedFirstAndThenReported)
{
    QSignalSpy changed(&pages, &PageControl::pageChanged);
    ClickTab(pages, 2);
    EXPECT_EQ(asked, QList<int>{2});
    EXPECT_EQ(pages.currentIndex(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 2);

    // A click on the page shown asks nothing.
    ClickTab(pages, 2);
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(Pages, RefusedOrFailingHandlerKeepsThePage)
{
    QSignalSpy changed(&pages, &PageControl::pageChanged);
    allow = false;
    ClickTab(pages, 1);
    raise = true;
    ClickTab(pages, 2);
    // Index 1 is refused and index 2 fails, so the first page stays. Only the thrown message is
    // reported; a plain refusal adds no error.
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Errors(), QStringList{QStringLiteral("refused loudly")});
}

TEST_F(Pages, ProgramChangesAndTheWheelAskNothing)
{
    QSignalSpy changed(&pages, &PageControl::pageChanged);
    pages.setCurrentIndex(1);
    // One notch down (angle delta -120) over the tab bar.
    QWheelEvent wheel(QPointF(5, 5), pages.pageTabBar()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pages.pageTabBar(), &wheel);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

}

namespace {

TEST_F(Pages, OwnerDrawnTabsAreFixedWidthUnlessTheCaptionNeedsMore)
{
    PageTabBar* tabs = pages.pageTabBar();
    tabs->setOwnerDraw(true);
    tabs->setTabWidth(150);
    pages.setTabText(1, QString(60, QLatin1Char('W')));
    EXPECT_EQ(tabs->tabRect(0).width(), 150);
    EXPECT_EQ(tabs->tabRect(2).width(), 150);
    QFont bold = tabs->font();
    bold.setBold(true);
    EXPECT_GT(tabs->tabRect(1).width(), QFontMetrics(bold).horizontalAdvance(pages.tabText(1)));
}

}
