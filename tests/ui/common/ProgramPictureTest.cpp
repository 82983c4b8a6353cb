#include "ProgramPictures.h"
#include "ProgramResources.h"
#include "UiTestSupport.h"

#include <QBuffer>
#include <QImage>

namespace {

QByteArray PngOf(const QSize& size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class ProgramPictures : public UiTest
{
protected:
    void TearDown() override
    {
        ProgramResources::clearOverrides();
        UiTest::TearDown();
    }
};

// A picture is decoded once and shown again from that; a picture replaced
// under the same name is decoded anew, a damaged one gives nothing and the
// built-in one comes back when the replacement goes.
TEST_F(ProgramPictures, ReplacedPictureIsDecodedAgain)
{
    const QPixmap header = ProgramPicture(PictureName::HeaderOrrinPlus);
    ASSERT_FALSE(header.isNull());
    EXPECT_EQ(ProgramPicture(PictureName::HeaderOrrinPlus).toImage(), header.toImage());

    ProgramResources::setOverride(PictureName::HeaderOrrinPlus, PngOf(QSize(3, 2), Qt::red));
    const QPixmap red = ProgramPicture(PictureName::HeaderOrrinPlus);
    EXPECT_EQ(red.size(), QSize(3, 2));
    EXPECT_EQ(red.toImage().pixelColor(1, 1), QColor(Qt::red));

    ProgramResources::setOverride(PictureName::HeaderOrrinPlus, PngOf(QSize(3, 2), Qt::blue));
    EXPECT_EQ(ProgramPicture(PictureName::HeaderOrrinPlus).toImage().pixelColor(1, 1), QColor(Qt::blue));

    ProgramResources::setOverride(PictureName::HeaderOrrinPlus, QByteArray("not a picture"));
    EXPECT_TRUE(ProgramPicture(PictureName::HeaderOrrinPlus).isNull());

    ProgramResources::clearOverrides();
    EXPECT_EQ(ProgramPicture(PictureName::HeaderOrrinPlus).toImage(), header.toImage());
    EXPECT_TRUE(ProgramPicture(QStringLiteral("NO SUCH PICTURE")).isNull());
}

}
