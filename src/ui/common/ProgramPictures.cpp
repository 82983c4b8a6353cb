#include "ProgramPictures.h"

#include "ProgramResources.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace {

// A picture decoded once, with the bytes it was decoded from: the language
// dialog and the main window show the same header, and a picture replaced
// under the same name (tests do) is decoded again.
struct DecodedPicture
{
    QByteArray data;
    QImage image;
};

// The program's pictures are PNG, read by Qt's own reader. With the format
// not worked out from the data, no image plugin is asked whether it reads
// them: asking loads every plugin (GIF, ICO, JPEG ...) at the first picture.
QImage decodePng(QByteArray data)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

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
        decoded.image = decodePng(data);
        decoded.data = data;
    }
    return QPixmap::fromImage(decoded.image);
}
