// Draws the program's pictures (our own artwork): the product-name headers,
// the program icon and the two report logos as PNG files, and the edition
// picture of the About window as a JPEG file (written with libjpeg). Run by
// scripts/draw_pictures.sh; the pictures are kept in resources/pictures.
//
//   brontica_picturegen <font folder> <output folder>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace {
const QColor kDark(0x50, 0x6E, 0xA6);
const QColor kLight(0xAF, 0xC8, 0xEF);
const QColor kInk(0x2E, 0x44, 0x6E);

// A corner of a microplate: a rounded plate holding rows of wells, some of
// them coloured by the assay, as the product's mark.
void drawPlateMark(QPainter& painter, const QRectF& box)
{
    painter.save();
    const qreal radius = box.height() * 0.12;
    QLinearGradient plate(box.topLeft(), box.bottomRight());
    plate.setColorAt(0, QColor(0xF4, 0xF8, 0xFE));
    plate.setColorAt(1, kLight);
    painter.setPen(QPen(kDark, box.height() * 0.035));
    painter.setBrush(plate);
    painter.drawRoundedRect(box, radius, radius);

    const int columns = 4;
    const int rows = 3;
    const qreal pitch = std::min(box.width() / (columns + 0.6), box.height() / (rows + 0.6));
    const qreal well = pitch * 0.72;
    const QPointF origin(box.center().x() - pitch * (columns - 1) / 2.0, box.center().y() - pitch * (rows - 1) / 2.0);
    // Wells from pale to deep, as a standard series reads.
    const QColor shades[rows][columns] = {
        {QColor(0xFF, 0xFF, 0xFF), QColor(0xDD, 0xE8, 0xF8), QColor(0xAF, 0xC8, 0xEF), QColor(0x7F, 0x9F, 0xD6)},
        {QColor(0xDD, 0xE8, 0xF8), QColor(0xAF, 0xC8, 0xEF), QColor(0x7F, 0x9F, 0xD6), kDark},
        {QColor(0xAF, 0xC8, 0xEF), QColor(0x7F, 0x9F, 0xD6), kDark, kInk}};
    painter.setPen(QPen(kDark, std::max<qreal>(1.0, well * 0.08)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            painter.setBrush(shades[r][c]);
            painter.drawEllipse(QPointF(origin.x() + c * pitch, origin.y() + r * pitch), well / 2, well / 2);
        }
    }
    painter.restore();
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The product's name in the serif face, "®" raised and small.
qreal drawProductName(QPainter& painter, const QPointF& baseline, qreal size)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(int(size));
    QFont mark = font;
    mark.setPixelSize(int(size * 0.4));
    painter.setPen(kDark);
    painter.setFont(font);
    qreal x = baseline.x();
    const QString name = QStringLiteral("Tarsivel");
    painter.drawText(QPointF(x, baseline.y()), name);
    x += QFontMetricsF(font).horizontalAdvance(name);
    painter.setFont(mark);
    painter.drawText(QPointF(x + 1, baseline.y() - size * 0.5), QStringLiteral("\u00AE"));
    x += QFontMetricsF(mark).horizontalAdvance(QStringLiteral("\u00AE")) + 2;
    painter.setFont(font);
    painter.drawText(QPointF(x, baseline.y()), QStringLiteral("-TB"));
    return x + QFontMetricsF(font).horizontalAdvance(QStringLiteral("-TB"));
}

QImage header(bool withEdition)
{
    const int width = 520;
    const int height = 120;
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    drawPlateMark(painter, QRectF(8, 14, 122, 92));
    const qreal textLeft = 152;
    if (withEdition) {
        const qreal right = drawProductName(painter, QPointF(textLeft, 62), 50);
        QFont edition(QStringLiteral("DejaVu Serif"));
        edition.setItalic(true);
        edition.setPixelSize(30);
        painter.setFont(edition);
        painter.setPen(kInk);
        painter.drawText(QPointF(textLeft + 2, 100), QStringLiteral("Orrin Dava"));
        // A rule under the name, from the edition's name to the end of the product name.
        const qreal ruleLeft = textLeft + 2 + QFontMetricsF(edition).horizontalAdvance(QStringLiteral("Orrin Dava")) + 14;
        painter.setPen(QPen(kLight, 3, Qt::SolidLine, Qt::RoundCap));
        if (ruleLeft < right)
            painter.drawLine(QPointF(ruleLeft, 91), QPointF(right, 91));
    } else {
        const qreal right = drawProductName(painter, QPointF(textLeft, 76), 54);
        painter.setPen(QPen(kLight, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(textLeft + 2, 96), QPointF(right, 96));
    }
    return image;
}

QImage icon()
{
    QImage image = canvas(64, 64);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPlateMark(painter, QRectF(3, 9, 58, 46));
    return image;
}

// A test tube of the edition, upright: a coloured liquid under a cap.
void drawTube(QPainter& painter, const QRectF& box, const QColor& liquid, const QString& label)
{
    painter.save();
    const qreal capHeight = box.height() * 0.16;
    const QRectF glass(box.left(), box.top() + capHeight, box.width(), box.height() - capHeight);
    QPainterPath tube;
    tube.moveTo(glass.topLeft());
    tube.lineTo(glass.left(), glass.bottom() - glass.width() / 2);
    tube.arcTo(QRectF(glass.left(), glass.bottom() - glass.width(), glass.width(), glass.width()), 180, 180);
    tube.lineTo(glass.topRight());
    painter.setPen(QPen(kDark, 1.4));
    painter.setBrush(QColor(0xF4, 0xF8, 0xFE));
    painter.drawPath(tube);
    // The liquid fills the lower half of the tube.
    painter.save();
    painter.setClipPath(tube);
    painter.fillRect(QRectF(glass.left(), glass.top() + glass.height() * 0.45, glass.width(), glass.height()), liquid);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tube);
    painter.setBrush(kDark);
    painter.drawRoundedRect(QRectF(box.left() - 1, box.top(), box.width() + 2, capHeight), 2, 2);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(glass.left() - 4, glass.top() + glass.height() * 0.55, glass.width() + 8, 12),
                     Qt::AlignCenter, label);
    painter.restore();
}

// The edition's picture of the About window: the plate mark, the four tubes
// of the edition (Nil, TB1, TB2, Mitogen) and the edition's name, on white
// like the window behind it.
QImage edition()
{
    QImage image(300, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient band(0, 0, 300, 0);
    band.setColorAt(0, QColor(0xEA, 0xF1, 0xFC));
    band.setColorAt(1, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRoundedRect(QRectF(2, 4, 296, 82), 10, 10);

    drawPlateMark(painter, QRectF(10, 16, 76, 58));
    const QColor liquids[] = {QColor(0xC8, 0xC8, 0xC8), QColor(0x7F, 0x9F, 0xD6), kDark, kInk};
    const QString labels[] = {QStringLiteral("N"), QStringLiteral("TB1"), QStringLiteral("TB2"), QStringLiteral("M")};
    for (int i = 0; i < 4; ++i)
        drawTube(painter, QRectF(96 + i * 25, 12, 19, 66), liquids[i], labels[i]);

    QFont name(QStringLiteral("DejaVu Serif"));
    name.setItalic(true);
    name.setBold(true);
    name.setPixelSize(26);
    painter.setFont(name);
    painter.setPen(kDark);
    painter.drawText(QRectF(198, 14, 100, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orrin"));
    painter.drawText(QRectF(198, 44, 100, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dava"));
    painter.setPen(QPen(kLight, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(200, 80), QPointF(288, 80));
    return image;
}

// Writes the image as a baseline JPEG file with libjpeg.
bool saveJpeg(const QImage& picture, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".jpg"));
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(QFile::encodeName(path).constData(), "wb"), &std::fclose);
    if (!file) {
        QTextStream(stderr) << "cannot write " << path << Qt::endl;
        return false;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The product's logo at the top of a printed report (40 by 23 mm): the plate
// mark over the product's name and a rule.
QImage reportLogo()
{
    const int width = 800;
    const int height = 460;
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPlateMark(painter, QRectF(250, 24, 300, 220));

    // The name centred: measured first, then drawn.
    QImage scratch = canvas(width, height);
    QPainter measure(&scratch);
    const qreal nameWidth = drawProductName(measure, QPointF(0, 100), 92);
    measure.end();
    const qreal left = (width - nameWidth) / 2;
    const qreal right = drawProductName(painter, QPointF(left, 360), 92);
    painter.setPen(QPen(kLight, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left + 4, 396), QPointF(right, 396));
    return image;
}

// The maker's logo (30 mm square): a hexagon halved, one half deep and one
// pale, over the maker's name, all in the upper three fifths: the report's
// run details and version line run beside and under the lower part.
QImage makerLogo()
{
    const int size = 600;
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QPointF centre(size / 2.0, 140);
    const qreal radius = 120;
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        // Corners at the top and bottom, so the vertical cut halves it.
        const qreal angle = (60.0 * i - 90.0) * M_PI / 180.0;
        hexagon << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    QPainterPath left;
    left.moveTo(hexagon[0]);
    left.lineTo(hexagon[5]);
    left.lineTo(hexagon[4]);
    left.lineTo(hexagon[3]);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(hexagon[0]);
    right.lineTo(hexagon[1]);
    right.lineTo(hexagon[2]);
    right.lineTo(hexagon[3]);
    right.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
    painter.drawPath(left);
    painter.setBrush(kLight);
    painter.drawPath(right);
    painter.setPen(QPen(kInk, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(hexagon);
    painter.drawLine(hexagon[0], hexagon[3]);

    QFont name(QStringLiteral("DejaVu Serif"));
    name.setBold(true);
    name.setPixelSize(72);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    painter.setFont(name);
    painter.setPen(kInk);
    const QString text = QStringLiteral("HALVEX");
    const qreal textWidth = QFontMetricsF(name).horizontalAdvance(text);
    painter.drawText(QPointF((size - textWidth) / 2, 340), text);
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << Qt::endl;
    return false;
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: brontica_picturegen <font folder> <output folder>" << Qt::endl;
        return 2;
    }
    const QDir fonts(args.at(1));
    for (const QString& file : fonts.entryList({QStringLiteral("DejaVuSerif*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0) {
            QTextStream(stderr) << "cannot read font " << file << Qt::endl;
            return 1;
        }
    }
    const QString out = args.at(2);
    const bool ok = save(header(false), out, QStringLiteral("HEADERTEXT")) &&
                    save(header(true), out, QStringLiteral("HEADEROP")) &&
                    save(icon(), out, QStringLiteral("PROGRAMICON")) &&
                    save(reportLogo(), out, QStringLiteral("BMP_11")) &&
                    save(makerLogo(), out, QStringLiteral("HALVEXLOGO")) &&
                    saveJpeg(edition(), out, QStringLiteral("EDITIONPICTURE"));
    return ok ? 0 : 1;
}
