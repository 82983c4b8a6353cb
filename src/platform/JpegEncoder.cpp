#include "JpegEncoder.h"

#include "JpegErrorManager.h"
#include "PlatformReasons.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

// One row of a 32-bit picture as libjpeg reads it: red, green, blue.
void toRgbRow(const QImage* image, int y, unsigned char* row)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(image->constScanLine(y));
    for (int x = 0; x < image->width(); ++x) {
        row[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
        row[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
        row[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
    }
}

// The compression proper, between the jump point and the end. Nothing here
// has a destructor. The rows come from the caller's image: as they are when
// already in a layout libjpeg reads (RGB888, Grayscale8), otherwise (32-bit
// RGB) through the caller's row buffer, so a page is never copied whole.
bool encode(jpeg_compress_struct* info, JpegErrorManager* errors, const QImage* image, int quality,
            unsigned char* rowBuffer, unsigned char** buffer, unsigned long* size)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_create_compress(info);
    jpeg_mem_dest(info, buffer, size);
    const bool grey = image->format() == QImage::Format_Grayscale8;
    info->image_width = JDIMENSION(image->width());
    info->image_height = JDIMENSION(image->height());
    info->input_components = grey ? 1 : 3;
    info->in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        const int y = int(info->next_scanline);
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = rowBuffer;
        if (rowBuffer)
            toRgbRow(image, y, rowBuffer);
        else
            row = const_cast<uchar*>(image->constScanLine(y));
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

}

QByteArray JpegEncoder::Encode(const QImage& image, int quality, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
    if (image.isNull())
        return fail(QStringLiteral("There is no picture to compress."));
    const QImage::Format format = image.format();
    const bool direct = format == QImage::Format_Grayscale8 || format == QImage::Format_RGB888;
    const bool rgb32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const QImage rows = direct || rgb32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (rows.isNull())
        return fail(PlatformReasonText(PlatformReason::NoMemoryForThePicture));
    QByteArray rowBuffer(direct ? 0 : 3 * rows.width(), Qt::Uninitialized);

    jpeg_compress_struct info;
    std::memset(&info, 0, sizeof info);
    JpegErrorManager errors;
    info.err = JpegSetUpErrors(errors);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = encode(&info, &errors, &rows, quality,
                                 direct ? nullptr : reinterpret_cast<unsigned char*>(rowBuffer.data()), &buffer,
                                 &size);
    jpeg_destroy_compress(&info);
    QByteArray bytes;
    if (encoded)
        bytes = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    // The memory destination's buffer is the caller's to free.
    std::free(buffer);
    if (!encoded)
        return fail(PlatformReasonText(PlatformReason::PictureNotCompressed).arg(QString::fromLocal8Bit(errors.message)));
    return bytes;
}
