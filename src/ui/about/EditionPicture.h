#pragma once

#include <QString>

class QImage;

// The edition's picture of the About window, built into the program as the
// JPEG resource "EDITIONPICTURE" and decoded with libjpeg.
inline const QString kEditionPictureName = QStringLiteral("EDITIONPICTURE");

// Decodes the edition picture into image. Raises with a message that names
// the fault when the resource is missing or its JPEG data cannot be read.
void LoadEditionPicture(QImage* image);
