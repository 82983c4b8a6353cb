/*
 * Gives each object a lasting number kept as a dynamic property; the counter starts at 1 and each
 * new object takes the next.
 */
#include "WidgetHandle.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr char handleProperty[] = "_bronticaHandle";
}

unsigned long long WidgetHandle(QObject* object)
{
    static unsigned long long next = 1;
    const QVariant given = object->property(handleProperty);
    if (given.isValid())
        return given.toULongLong();
    const unsigned long long handle = next++;
    object->setProperty(handleProperty, handle);
    return handle;
}
