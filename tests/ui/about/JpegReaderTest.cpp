/*
 * Checks JpegReader::read, which returns a JpegImage with ok(), an image and an error text,
 * against the shipped edition picture. It also checks the picture cut at many lengths, with
 * damaged header fields and with random damage. Across the random damage the code keeps one rule:
 * an image exists exactly when ok() is true and the error is empty. A last test checks that
 * LoadEditionPicture throws an error naming the resource when the resource is damaged.
 */
#include "EditionPicture.h"
#include "JpegReader.h"
#include "ProgramResources.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <random>

namespace {

QByteArray editionJpeg()
{
    QByteArray data;
    // EXPECT rather than ASSERT, because an ASSERT is not allowed in a function that returns a
    // value; a failed load is reported and the tests then run on empty data.
    EXPECT_TRUE(ProgramResources::load(kEditionPictureName, &data));
    return data;
}

// The picture shipped with the program, decoded: its size, white where the
// window shows through and the edition's blue in the plate mark's frame.
TEST(JpegReader, DecodesTheEditionPicture)
{
    const JpegImage picture = JpegReader::read(editionJpeg());
    ASSERT_TRUE(picture.ok()) << qPrintable(picture.error);
    EXPECT_EQ(picture.image.size(), QSize(300, 90));
    const QColor corner = picture.image.pixelColor(0, 0);
    // The bounds are below 255 because JPEG is lossy and near-white pixels may not decode to pure
    // white.
    EXPECT_GE(corner.red(), 245);
    EXPECT_GE(corner.green(), 245);
    EXPECT_GE(corner.blue(), 245);
    // The darkest well of the plate mark, deep blue.
    const QColor well = picture.image.pixelColor(72, 61);
    EXPECT_LT(well.red(), 110);
    EXPECT_GT(well.blue(), well.red() + 40);
}

// The data is taken by value, so the caller's array is left unchanged.
QByteArray withByte(QByteArray data, int at, char value)
{
    data[at] = value;
    return data;
}

// The start-of-frame segment: its height and width follow the marker's
// length and precision.
int frameSizeAt(const QByteArray& jpeg)
{
    // The search starts at 2 to skip the start-of-image marker. The limit keeps bytes i+5 to i+8,
    // the height and width, inside the data. The 5 comes from 2 marker bytes, 2 length bytes and 1
    // precision byte. 0xC0 and 0xC2 are the baseline and progressive frame markers.
    for (int i = 2; i + 8 < jpeg.size(); ++i) {
        if (uchar(jpeg.at(i)) == 0xFF && (uchar(jpeg.at(i + 1)) == 0xC0 || uchar(jpeg.at(i + 1)) == 0xC2))
            return i + 5;
    }
    // No frame marker gives -1, which the caller rejects.
    return -1;
}

TEST(JpegReader, DamagedPicturesGiveAnErrorAndNoImage)
{
    const QByteArray jpeg = editionJpeg();
    const int size = frameSizeAt(jpeg);
    ASSERT_GT(size, 0);
    // The height and width bytes are overwritten in a copy, leaving jpeg intact for the other
    // cases.
    QByteArray huge = jpeg;
    // 65000 by 65000 pixels.
    huge[size] = char(0xFD);
    huge[size + 1] = char(0xE8);
    huge[size + 2] = char(0xFD);
    huge[size + 3] = char(0xE8);

    // Each case has a name for the failure message and text that the error must contain.
    const struct
    {
        const char* name;
        QByteArray data;
        const char* says;
    } cases[] = {
        {"empty", QByteArray(), "empty"},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n plus some more bytes"), "Not a JPEG file"},
        {"no start marker", withByte(jpeg, 1, 0x00), "Not a JPEG file"},
        {"header only", jpeg.left(size + 20), ""},
        {"cut in the picture data", jpeg.left(jpeg.size() / 2), "Premature end"},
        {"last byte missing", jpeg.left(jpeg.size() - 1), ""},
        {"too large", huge, "larger than 4096"},
    };
    for (const auto& c : cases) {
        const JpegImage picture = JpegReader::read(c.data);
        EXPECT_FALSE(picture.ok()) << c.name;
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_TRUE(picture.error.contains(QString::fromLatin1(c.says))) << c.name << ": " << qPrintable(picture.error);
    }
}

// Every cut of the picture is an error; random damage ends, without a crash,
// in an image or an error.
TEST(JpegReaderRobustness, CutAndDamagedPictures)
{
    const QByteArray jpeg = editionJpeg();
    // The cuts run in steps of 7 from zero bytes up to one byte short of the whole file.
    for (int length = 0; length < jpeg.size(); length += 7)
        ASSERT_FALSE(JpegReader::read(jpeg.left(length)).ok()) << "length " << length;

    // A fixed seed makes every round repeat the same damage from run to run.
    std::mt19937 random(20250113);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = jpeg;
        const int edits = 1 + int(random() % 12);
        for (int e = 0; e < edits; ++e) {
            const int at = int(random() % uint(damaged.size()));
            // Each edit overwrites one byte, inserts one byte, or removes 1 to 16 bytes.
            switch (random() % 3) {
            case 0: damaged[at] = char(random() % 256); break;
            case 1: damaged.insert(at, char(random() % 256)); break;
            default: damaged.remove(at, 1 + int(random() % 16)); break;
            }
        }
        const JpegImage picture = JpegReader::read(damaged);
        // Whether a damaged picture decodes is not checked, only that the result agrees with
        // itself.
        ASSERT_EQ(picture.ok(), !picture.image.isNull()) << "round " << round;
        ASSERT_EQ(picture.ok(), picture.error.isEmpty()) << "round " << round;
    }
}

TEST(EditionPicture, DamagedResourceIsReportedByName)
{
    // Only the first 300 bytes are kept, far too few for a whole picture.
    ProgramResources::setOverride(kEditionPictureName, editionJpeg().left(300));
    QImage image;
    try {
        LoadEditionPicture(&image);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("LoadEditionPicture(): EDITIONPICTURE: ")))
            << e.what();
    }
    // Overrides are cleared here because this test uses no fixture that would clear them.
    ProgramResources::clearOverrides();
    // The throw leaves the image null rather than partly filled.
    EXPECT_TRUE(image.isNull());
}

}
