#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The control dump for external test tools, written only when the program was
// started with "WriteControlsToFile=<file>". Each line of the file is
// prefix + widget name + "=" + the widget's handle (WidgetHandle); lines of
// earlier dumps are updated in place, other lines are kept.
//
// Windows call it from their set-up with isTop set and a null list: the
// control's own line is written, with writeApplicationHandle also the line
// "ApplicationHandle", then one line per named child widget, depth first, and
// the file is saved. A nested call (isTop false) adds the control's children
// to the given list. A top-level call also has the window's controls'
// places on the screen kept beside the file (ControlPlaceWatcher).
void WriteControlsToFile(const QString& prefix, QWidget* control, QStringList* list, bool isTop,
                         bool writeApplicationHandle);
