#include "ProgramPictures.h"

#include "ProgramResources.h"

#include <QByteArray>

QPixmap ProgramPicture(const QString& name)
{
    QByteArray data;
    QPixmap picture;
    if (ProgramResources::load(name, &data))
        picture.loadFromData(data, "PNG");
    return picture;
}
