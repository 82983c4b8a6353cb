/*
 * Returns the page's vertical layout, or null if it is another kind.
 */
#include "MainPage.h"

#include <QVBoxLayout>

QVBoxLayout* MainPage::PageLayout() const
{
    return qobject_cast<QVBoxLayout*>(layout());
}
