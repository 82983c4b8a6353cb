#pragma once

#include <QString>

class QWidget;

// Puts a catalogue text on a control with the language's font charset
// (recorded as the property "fontCharset") and, in languages other than
// English, the English text of the same id as its tooltip. Accepted kinds:
// push and tool buttons, labels, group boxes (and radio groups), radio
// buttons, check boxes and tab pages; any other kind raises
// "SetControlText(): Control <name> not handled.".
//
// Catalogue line breaks (CR LF) become line breaks on buttons, labels and
// tooltips and blanks in group box and tab titles. A label without a buddy
// shows "&" accelerators as the underline they stand for would not appear:
// they are removed ("&&" stays one "&").
void SetControlText(QWidget* control, const QString& text);

// Reads the control's present caption and passes it to SetControlText.
void TranslateControl(QWidget* control);

// The text with its "&" accelerators taken out ("&&" becomes "&").
QString StripAccelerators(const QString& text);
