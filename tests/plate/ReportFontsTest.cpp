/*
 * Checks the bundled report fonts. Each file from ReportFontFiles must, on its own, hold a glyph
 * for every sample letter of Latin, Polish and Greek and for the signs the reports print.
 * RegisterReportFonts must yield one family with Book, Bold, Italic and Bold Italic styles, and a
 * bold italic QFont of that family must resolve to it.
 */
#include "ReportFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {
// Letters of the program's languages and the signs its reports print.
const QString kLatin = QStringLiteral("AZaz09 ÄÖÜäöüß àâçéèêëîïôùûüÿœŒ ñÑ¿¡ ãõ");
const QString kPolish = QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
const QString kGreek = QStringLiteral("ΑΒΓΔΩαβγδωάέήίόύώΐΰϊϋ");
const QString kSigns = QStringLiteral("≤≥®¹¶µ·–‘’“”#*");

TEST(ReportFonts, EveryStyleCoversLatinGreekAndPolishOnItsOwn)
{
    // QRawFont looks at the one font file, with no fallback font behind it.
    for (const QString& file : ReportFontFiles()) {
        QFile font(file);
        ASSERT_TRUE(font.open(QIODevice::ReadOnly)) << file.toStdString();
        // The pixel size only serves to load the file as a raw font.
        const QRawFont raw(font.readAll(), 12);
        ASSERT_TRUE(raw.isValid()) << file.toStdString();
        for (const QString& sample : {kLatin, kPolish, kGreek, kSigns}) {
            // Each letter is checked alone, and a miss is reported with its code point in hex.
            for (const QChar c : sample)
                EXPECT_TRUE(raw.supportsCharacter(c)) << file.toStdString() << " lacks U+" << std::hex << c.unicode();
        }
    }
}

TEST(ReportFonts, RegisteredFamilyHasAllFourStyles)
{
    // Registration must succeed before the font database can list the family's styles.
    ASSERT_TRUE(RegisterReportFonts());
    const QStringList styles = QFontDatabase::styles(ReportFontFamily());
    for (const char* style : {"Book", "Bold", "Italic", "Bold Italic"})
        EXPECT_TRUE(styles.contains(QString::fromLatin1(style))) << style;
    QFont font(ReportFontFamily());
    font.setBold(true);
    font.setItalic(true);
    // QFontInfo reports the font actually matched, so a family that fell back to another font
    // would fail the family check.
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), ReportFontFamily());
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
}
}
