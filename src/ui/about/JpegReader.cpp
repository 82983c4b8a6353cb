#include "JpegReader.h"

#include "JpegErrorManager.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace {

constexpr long kMaxWorkingMemory = 64L * 1024 * 1024;

// A warning (level -1) means damaged data that libjpeg would paper over with
// grey; it ends the decoding like an error. Trace messages are dropped.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        JpegFailAndJump(info);
}

// The decoding proper, between the jump point and the end. Nothing here has
// a destructor: the image is allocated by the caller's helper below, and a
// jump can only come from inside the libjpeg calls.
bool decode(jpeg_decompress_struct* info, JpegErrorManager* errors, const QByteArray& jpeg, QImage* image)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_create_decompress(info);
    // Beyond this libjpeg would need a backing store, which it has not: a
    // damaged header that claims a huge picture ends in an error.
    info->mem->max_memory_to_use = kMaxWorkingMemory;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(info, TRUE);
    if (info->image_width > unsigned(JpegReader::kMaxSide) || info->image_height > unsigned(JpegReader::kMaxSide)) {
        std::snprintf(errors->message, sizeof errors->message, "The picture is larger than %d pixels on a side.",
                      JpegReader::kMaxSide);
        return false;
    }
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    if (info->output_components != 3) {
        std::snprintf(errors->message, sizeof errors->message, "The picture's colours cannot be read.");
        return false;
    }
    *image = QImage(int(info->output_width), int(info->output_height), QImage::Format_RGB888);
    if (image->isNull()) {
        std::snprintf(errors->message, sizeof errors->message, "There is no memory for the picture.");
        return false;
    }
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = image->scanLine(int(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

}

JpegImage JpegReader::read(const QByteArray& jpeg)
{
    JpegImage result;
    if (jpeg.isEmpty()) {
        result.error = QStringLiteral("The JPEG picture is empty.");
        return result;
    }
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    JpegErrorManager errors;
    info.err = JpegSetUpErrors(errors);
    errors.base.emit_message = onMessage;

    QImage image;
    const bool decoded = decode(&info, &errors, jpeg, &image);
    jpeg_destroy_decompress(&info);
    if (!decoded) {
        result.error = QStringLiteral("The JPEG picture cannot be read: ") + QString::fromLocal8Bit(errors.message);
        return result;
    }
    result.image = image;
    return result;
}
