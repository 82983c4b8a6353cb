#pragma once

#include <QString>
#include <QStringList>

// Comma lists of the run files.

// The items of a comma list: an item ends at a comma or at any character up
// to the blank (control characters included); blanks around items are
// skipped, so "a , b" gives a and b, while "a b" gives a and b too. An item
// that begins with a double quote runs to the closing quote and is taken
// whole, blanks and commas included; a doubled quote inside stands for one
// quote. A comma at the very end gives a last, empty item.
QStringList SplitCommaText(QStringView text);

// The items each in double quotes (a quote inside doubled), joined by a comma
// and a blank: "a", "b".
QString QuotedList(const QStringList& items);
