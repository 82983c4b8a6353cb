// The PDF writer checked with poppler's own tools: the pages and their A4
// size (pdfinfo), one JPEG per page at its resolution (pdfimages -list), and
// page 1 drawn back as pixels (pdftoppm) against the picture it was made of.
#include "JpegEncoder.h"
#include "PdfImageWriter.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kDpi = 100;
// A4 at 100 dpi: 210 x 297 mm.
const QSize kA4Pixels(827, 1169);

// A page picture: a frame, bars of colour and a mark that differs per page.
QImage PagePicture(int page)
{
    QImage image(kA4Pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 6));
    painter.drawRect(40, 40, image.width() - 80, image.height() - 80);
    painter.fillRect(100, 100, 300, 120, QColor(200, 30, 30));
    painter.fillRect(100, 300, 300, 120, QColor(30, 150, 30));
    painter.fillRect(100, 500 + 100 * page, 600, 60, Qt::black);
    return image;
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Field(const QString& info, const QString& name)
{
    const QRegularExpression line(QStringLiteral("^") + name + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

class PdfImageWriterTest : public ::testing::Test
{
protected:
    // Writes a PDF of the page pictures; returns its path.
    QString Write(int pages)
    {
        PdfImageWriter writer;
        for (int i = 0; i < pages; ++i) {
            QString error;
            const QByteArray jpeg = JpegEncoder::Encode(PagePicture(i), 90, &error);
            EXPECT_FALSE(jpeg.isEmpty()) << error;
            writer.AddPage(jpeg, kA4Pixels, 3, kDpi);
        }
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        EXPECT_TRUE(writer.WriteFile(file, &error)) << error;
        return file;
    }

    QTemporaryDir dir;
};

TEST_F(PdfImageWriterTest, PagesAreA4AndEachHoldsOneJpegAtItsResolution)
{
    for (int pages : {1, 3}) {
        SCOPED_TRACE(pages);
        const QString file = Write(pages);
        const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo could not read the file";
        EXPECT_EQ(Field(info, QStringLiteral("Pages")).toInt(), pages);
        EXPECT_TRUE(Field(info, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")))
            << Field(info, QStringLiteral("Page size"));

        // page num type width height color comp bpc enc interp object ID
        // x-ppi y-ppi size ratio, under two heading lines.
        QStringList rows = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), pages + 2);
        for (int i = 0; i < pages; ++i) {
            const QStringList f = rows.at(i + 2).split(QRegularExpression(QStringLiteral("\\s+")),
                                                       Qt::SkipEmptyParts);
            ASSERT_GE(f.size(), 14);
            EXPECT_EQ(f[0].toInt(), i + 1);
            EXPECT_EQ(f[3].toInt(), kA4Pixels.width());
            EXPECT_EQ(f[4].toInt(), kA4Pixels.height());
            EXPECT_EQ(f[5], QStringLiteral("rgb"));
            EXPECT_EQ(f[8], QStringLiteral("jpeg"));
            EXPECT_EQ(f[12].toInt(), kDpi);
            EXPECT_EQ(f[13].toInt(), kDpi);
        }
    }
}

// Page 1 drawn back by poppler at the picture's resolution matches the
// picture but for the JPEG's small losses, and page 3 shows its own mark.
TEST_F(PdfImageWriterTest, PagesDrawBackAsTheirPictures)
{
    const QString file = Write(3);
    const QString prefix = dir.filePath(QStringLiteral("page"));
    for (int page : {1, 3}) {
        SCOPED_TRACE(page);
        // Drawn at the picture's size exactly, pixel on pixel.
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-scale-to-x"), QString::number(kA4Pixels.width()),
                                         QStringLiteral("-scale-to-y"), QString::number(kA4Pixels.height()),
                                         QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), file,
                                         prefix});
        const QImage drawn = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(drawn.isNull()) << "pdftoppm drew nothing";
        // The size asked for.
        EXPECT_LE(std::abs(drawn.width() - kA4Pixels.width()), 1);
        EXPECT_LE(std::abs(drawn.height() - kA4Pixels.height()), 1);
        const QImage expected = PagePicture(page - 1);
        // A pixel differs when no pixel within one of its place in the
        // drawing is near its colour: poppler may place the page a pixel off.
        qint64 differing = 0;
        const int w = std::min(drawn.width(), expected.width());
        const int h = std::min(drawn.height(), expected.height());
        for (int y = 1; y + 1 < h; ++y) {
            for (int x = 1; x + 1 < w; ++x) {
                const QRgb b = expected.pixel(x, y);
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const QRgb a = drawn.pixel(x + dx, y + dy);
                        near = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                         std::abs(qBlue(a) - qBlue(b))}) <= 48;
                    }
                }
                differing += near ? 0 : 1;
            }
        }
        EXPECT_LT(differing, qint64(w) * h / 500) << differing << " pixels differ";
    }
}

// A folder that is not there, a disk that fills up midway: the writer says
// so, leaves no file behind and an older file of the name as it was.
TEST_F(PdfImageWriterTest, FailureIsReportedAndLeavesNoFile)
{
    PdfImageWriter writer;
    for (int i = 0; i < 3; ++i)
        writer.AddPage(JpegEncoder::Encode(PagePicture(i), 90), kA4Pixels, 3, kDpi);
    QString error;
    EXPECT_FALSE(writer.WriteFile(dir.filePath(QStringLiteral("missing/report.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
    old.close();
    ASSERT_GT(writer.ToBytes().size(), 64 * 1024);
    ChildProcess::Limits limits;
    limits.FileSize = 64 * 1024;
    const ChildProcess::Outcome outcome = ChildProcess::Run(
        [&]() {
            QString reason;
            if (writer.WriteFile(file, &reason))
                return QStringLiteral("written on a full disk");
            return reason.isEmpty() ? QStringLiteral("no reason given") : QString();
        },
        limits);
    EXPECT_TRUE(outcome.Finished);
    EXPECT_TRUE(outcome.Report.isEmpty()) << outcome.Report;
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
}

TEST(JpegEncoderTest, QualityAndGreyPictures)
{
    const QImage page = PagePicture(0);
    const QByteArray q90 = JpegEncoder::Encode(page, 90);
    const QByteArray q50 = JpegEncoder::Encode(page, 50);
    ASSERT_FALSE(q90.isEmpty());
    EXPECT_TRUE(q90.startsWith("\xFF\xD8"));
    EXPECT_GT(q90.size(), q50.size());
    const QImage back = QImage::fromData(q90, "JPEG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), page.size());
    const QImage grey = QImage::fromData(JpegEncoder::Encode(page.convertToFormat(QImage::Format_Grayscale8), 90));
    EXPECT_TRUE(grey.isGrayscale());
    QString error;
    EXPECT_TRUE(JpegEncoder::Encode(QImage(), 90, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

}
