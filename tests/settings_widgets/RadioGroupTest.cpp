/*
 * Checks RadioGroup. Its list of items makes one radio button per item, and itemIndex holds the
 * chosen one, with -1 for no choice. Setting the index from code emits only itemIndexChanged,
 * while a user click emits both clicked and itemIndexChanged. setColumns places the buttons in a
 * grid layout, filling each column from the top.
 */
#include "RadioGroup.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

TEST(RadioGroup, ChoiceByIndex)
{
    RadioGroup group;
    QSignalSpy clicked(&group, &RadioGroup::clicked);
    QSignalSpy changed(&group, &RadioGroup::itemIndexChanged);
    group.setItems({"4-point curve", "8-point curve"});
    EXPECT_EQ(group.items(), QStringList({"4-point curve", "8-point curve"}));
    EXPECT_EQ(group.itemIndex(), -1);

    // Set by the program: the choice changes, no click is reported.
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    // takeFirst empties the spy, so the count checked after the click counts only the signals the
    // click caused.
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 1);

    // Clicked by the user.
    group.button(0)->click();
    EXPECT_EQ(group.itemIndex(), 0);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 0);
    // The click emits itemIndexChanged once as well as clicked.
    EXPECT_EQ(changed.count(), 1);

    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(7);
    // An index past the last item leaves no choice, and there is no button with that index.
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(group.button(7), nullptr);
}

TEST(RadioGroup, NewItemsClearTheChoice)
{
    RadioGroup group;
    group.setItems({"a", "b"});
    group.setItemIndex(0);
    group.setItems({"c", "d", "e"});
    EXPECT_EQ(group.count(), 3);
    // Replacing the items drops the old choice, even though index 0 still exists.
    EXPECT_EQ(group.itemIndex(), -1);
}

TEST(RadioGroup, ColumnsFilledFromTheTop)
{
    RadioGroup group;
    group.setItems({"a", "b", "c", "d", "e"});
    group.setColumns(2);
    auto* grid = qobject_cast<QGridLayout*>(group.layout());
    ASSERT_NE(grid, nullptr);
    // Five items in two columns need three rows: items 0 to 2 fill column 0 and items 3 and 4 fill
    // column 1.
    const int expected[][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(group.button(i)), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, expected[i][0]) << i;
        EXPECT_EQ(column, expected[i][1]) << i;
    }
}

}
