#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// What the JPEG reader got from a picture: the image, or a null image and an
// error text when the data is not a JPEG picture, is damaged or cut short.
struct JpegImage
{
    QImage image;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Decodes a baseline or progressive JPEG picture (grey or colour) with
// libjpeg into an RGB image. libjpeg's own error handling would end the
// program; here every fault, and every warning about damaged data, ends the
// decoding with an error text instead. Pictures larger than kMaxSide pixels
// on a side are refused before memory is taken for their pixels.
class JpegReader
{
public:
    static constexpr int kMaxSide = 4096;

    static JpegImage read(const QByteArray& jpeg);
};
