// The export file: its proposed name and its bytes.
#include "BronticaError.h"
#include "ExportFile.h"
#include "ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The proposed name is the day as two-digit day, short month name of the regional format and
// two-digit year, then an underscore, the key, a letter starting at 'a' and the extension; a name
// already on disk moves the letter on.
TEST(ExportFile, NameFromTheDayAndTheKeyMadeUnique)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The month name follows this override, which makes "Dec" here and "Dez" under the German
    // format below.
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QDate day(2026, 12, 3);
    const QString first = MakeExportFileName(folder.path(), day, QStringLiteral("ResultExp"), QStringLiteral("txt"));
    EXPECT_EQ(first, folder.path() + QStringLiteral("/03Dec26_ResultExpa.txt"));
    // Writing this file is what makes the next proposal for the same key skip to 'b'.
    SaveExportText(QStringLiteral("a\r\n"), first);
    // A second export the same day proposes the next free name.
    EXPECT_EQ(MakeExportFileName(folder.path(), day, QStringLiteral("ResultExp"), QStringLiteral("txt")),
              folder.path() + QStringLiteral("/03Dec26_ResultExpb.txt"));
    // Letters run per key: no DataExp file exists yet, so it starts at 'a'.
    EXPECT_EQ(MakeExportFileName(folder.path(), day, QStringLiteral("DataExp"), QStringLiteral("txt")),
              folder.path() + QStringLiteral("/03Dec26_DataExpa.txt"));
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(MakeExportFileName(folder.path(), day, QStringLiteral("DataExp"), QStringLiteral("txt")),
              folder.path() + QStringLiteral("/03Dez26_DataExpa.txt"));
    SystemLocale::clearOverride();
}

// UTF-16 little-endian after FF FE, every line ended by CR LF; a line that
// ends without one gets it, and no empty line is added after the last.
TEST(ExportFile, Utf16LittleEndianWithByteOrderMarkAndCrLf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("export.txt"));
    // Text is what is saved and Written is the text the file must hold once line ends are added,
    // compared as bytes.
    const struct
    {
        QString Text;
        QString Written;
    } cases[] = {
        {QStringLiteral("a\tb\r\n\r\n# x\u00B6\r\n"), QStringLiteral("a\tb\r\n\r\n# x\u00B6\r\n")},
        {QStringLiteral("last line open"), QStringLiteral("last line open\r\n")},
        {QStringLiteral("\u0394\u03b5\u03ba\r\n"), QStringLiteral("\u0394\u03b5\u03ba\r\n")},
    };
    for (const auto& c : cases) {
        SaveExportText(c.Text, fileName);
        // Every case overwrites the same file, so after the loop it holds the Greek case.
        EXPECT_EQ(ExportTest::ReadAll(fileName), ExportTest::ExportFileBytes(c.Written)) << c.Text.toStdString();
    }
    const QByteArray greek = ExportTest::ReadAll(fileName);
    // FF FE is the byte order mark; 94 03 is U+0394 written low byte first.
    EXPECT_EQ(greek.left(4), QByteArray("\xFF\xFE\x94\x03", 4));
}

TEST(ExportFile, AFileThatCannotBeWrittenIsNamedAndNoneIsLeft)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The subfolder "missing" is never created, so the file cannot be opened.
    const QString fileName = folder.filePath(QStringLiteral("missing/export.txt"));
    try {
        SaveExportText(QStringLiteral("a\r\n"), fileName);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_TRUE(error.message().contains(fileName)) << error.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(fileName));
    // Neither the file nor the subfolder is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

}
