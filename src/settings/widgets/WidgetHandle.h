#pragma once

class QObject;

// A number that names the widget (or the application object) for as long as
// it lives, given on first request and kept with the object. It stands in for
// a native window handle without making the widget native.
unsigned long long WidgetHandle(QObject* object);
