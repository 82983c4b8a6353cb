#pragma once

#include <QPixmap>
#include <QString>

// A picture built into the program, by resource name; a null pixmap when the
// program has none of that name.
QPixmap ProgramPicture(const QString& name);

namespace PictureName {
// The product name on its own, and with the edition's name.
inline const QString HeaderText = QStringLiteral("HEADERTEXT");
inline const QString HeaderOrrinPlus = QStringLiteral("HEADEROP");
// The program's icon.
inline const QString ProgramIcon = QStringLiteral("PROGRAMICON");
}
