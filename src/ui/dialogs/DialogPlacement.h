#pragma once

class QWidget;

// Moves a dialog that acts on a clicked block so that the centre of its main
// button lies under the mouse pointer, keeping the dialog on the screen.
void PlaceButtonUnderPointer(QWidget& dialog, const QWidget& button);

// Centres the dialog on its owner; on the screen when there is none.
void CentreOnOwner(QWidget& dialog, const QWidget* owner);

// Centres the dialog on the screen the mouse pointer is on.
void CentreOnScreen(QWidget& dialog);
