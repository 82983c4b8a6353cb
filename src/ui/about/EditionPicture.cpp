/*
 * Loads the About window's edition picture: it reads the built-in resource, decodes its JPEG data
 * with JpegReader and copies the image out, throwing a BronticaError naming the resource when
 * either step fails.
 */
#include "EditionPicture.h"

#include "BronticaError.h"
#include "JpegReader.h"
#include "ProgramResources.h"

#include <QByteArray>

void LoadEditionPicture(QImage* image)
{
    QByteArray data;
    if (!ProgramResources::load(kEditionPictureName, &data))
        throw BronticaError(QStringLiteral("LoadEditionPicture(): Resource ") + kEditionPictureName +
                            QStringLiteral(" not found."));
    const JpegImage picture = JpegReader::read(data);
    if (!picture.ok())
        throw BronticaError(QStringLiteral("LoadEditionPicture(): ") + kEditionPictureName + QStringLiteral(": ") +
                            picture.error);
    *image = picture.image;
}
