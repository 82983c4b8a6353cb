#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Compresses a picture with libjpeg into a baseline JPEG (colour, or grey for
// a grey picture) at a chosen quality. libjpeg's own error handling would end
// the program; here a fault ends the compression with an error text instead.
class JpegEncoder
{
public:
    // The JPEG bytes of the image; empty, with the reason in *error, when it
    // cannot be compressed (a null image, no memory).
    static QByteArray Encode(const QImage& image, int quality, QString* error = nullptr);
};
