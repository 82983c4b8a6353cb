#include "ProgramPictures.h"

#include "ProgramResources.h"

#include <QByteArray>
#include <QHash>
#include <QImage>

namespace {

// A picture decoded once, with the bytes it was decoded from: the language
// dialog and the main window show the same header, and a picture replaced
// under the same name (tests do) is decoded again.
struct DecodedPicture
{
    QByteArray data;
    QImage image;
};

QHash<QString, DecodedPicture>& decodedPictures()
{
    static QHash<QString, DecodedPicture> pictures;
    return pictures;
}

}

QPixmap ProgramPicture(const QString& name)
{
    QByteArray data;
    if (!ProgramResources::load(name, &data))
        return QPixmap();
    DecodedPicture& decoded = decodedPictures()[name];
    if (decoded.image.isNull() || decoded.data != data) {
        decoded.image = QImage::fromData(data, "PNG");
        decoded.data = data;
    }
    return QPixmap::fromImage(decoded.image);
}
