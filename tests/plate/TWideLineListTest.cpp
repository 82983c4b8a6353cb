/*
 * Tests TWideLineList in both directions: lines to bytes and bytes back to lines, either as UTF-16
 * with a byte-order mark and CR LF after each line, or as single-byte text. SplitLines breaks text
 * on CR LF, LF or CR and can stop at a line limit. LoadFromFile and SaveToFile throw BronticaError
 * naming the path, leaving the list or the file on disk unchanged.
 */
#include "TWideLineList.h"

#include "BronticaError.h"
#include "PlateTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so the comparison fails without throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // In this void helper, the assertion ends only the helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(TWideLineListTest, UnicodeFilesAreUtf16LeWithMarkAndCrLfAfterEveryLine)
{
    TWideLineList list;
    list.Unicode = true;
    list.Lines = {QStringLiteral("[A]"), QString(), QStringLiteral("\u03A9=1")};
    // The length is given because the bytes contain zeros. The mark's 2 bytes plus 12 characters
    // at 2 bytes each give 26.
    EXPECT_EQ(list.ToBytes(), QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0\r\0\n\0\xA9\x03=\0" "1\0\r\0\n\0", 26));

    list.Unicode = false;
    // Without Unicode, Ω cannot be written as one byte and becomes '?'.
    EXPECT_EQ(list.ToBytes(), QByteArray("[A]\r\n\r\n?=1\r\n"));
}

struct ReadCase
{
    const char* name;
    QByteArray bytes;
    bool unicode;
    QStringList lines;
};
// This lets gtest print the case name instead of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LineReadTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LineReadTest, ReadsMarksAndLineBreaks)
{
    const ReadCase c = GetParam();
    TWideLineList list;
    ASSERT_TRUE(list.FromBytes(c.bytes));
    EXPECT_EQ(list.Unicode, c.unicode);
    EXPECT_EQ(list.Lines, c.lines);
}

// The cases cover these rules. Without a mark, text reads as Latin-1. A lone LF or CR each ends a
// line. A final break adds no empty line, but an empty line before it is kept. A mark alone still
// sets Unicode.
INSTANTIATE_TEST_SUITE_P(
    Files, LineReadTest,
    ::testing::Values(
        ReadCase{"LittleEndianMark", QByteArray("\xFF\xFE" "a\0=\0\xE9\0\r\0\n\0", 12), true, {QStringLiteral("a=\u00E9")}},
        ReadCase{"BigEndianMark", QByteArray("\xFE\xFF\0a\x03\xA9\0\n", 8), true, {QStringLiteral("a\u03A9")}},
        ReadCase{"NoMarkIsLatin1", QByteArray("a\xE9\r\nb"), false, {QStringLiteral("a\u00E9"), QStringLiteral("b")}},
        ReadCase{"LoneLfAndCrBreakLines", QByteArray("a\nb\rc\r\n"), false,
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        ReadCase{"EmptyLineBeforeTheEndIsKept", QByteArray("a\r\n\r\n"), false, {QStringLiteral("a"), QString()}},
        ReadCase{"MarkOnly", QByteArray("\xFF\xFE"), true, {}},
        ReadCase{"Empty", QByteArray(), false, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The paste reads no further than it needs: a ninth line already makes a
// text no plate.
TEST(TWideLineListTest, SplittingStopsAtTheLinesAskedFor)
{
    // The text mixes all three line breaks and has no break after d.
    const QString text = QStringLiteral("a\r\nb\nc\rd");
    EXPECT_EQ(TWideLineList::SplitLines(text, 2), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(TWideLineList::SplitLines(text, 4), TWideLineList::SplitLines(text));
    // Asking for more lines than exist returns all four.
    EXPECT_EQ(TWideLineList::SplitLines(text, 9).size(), 4);
    EXPECT_TRUE(TWideLineList::SplitLines(text, 0).isEmpty());
    // Splitting stops after nine lines, so 100000 breaks yield only nine empty strings.
    EXPECT_EQ(TWideLineList::SplitLines(QString(100000, QLatin1Char('\n')), 9), QStringList(9));
}

TEST(TWideLineListTest, SixteenBitTextEndingInHalfACharacterIsRefused)
{
    PlateTest::LoadEnglish();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.tdf"));
    // After the two-byte mark, three bytes remain, an odd count.
    writeAll(path, QByteArray("\xFF\xFE" "a\0b", 5));
    TWideLineList list;
    list.Lines = {QStringLiteral("kept")};
    try {
        list.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
    }
    // The failed load leaves the earlier lines in place.
    EXPECT_EQ(list.Lines, QStringList{QStringLiteral("kept")});
}

TEST(TWideLineListTest, SavesAndLoadsAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.tff"));
    // The old content must be replaced entirely, not kept ahead of the new bytes.
    writeAll(path, "old");
    TWideLineList list;
    list.Unicode = true;
    list.Lines = {QStringLiteral("x"), QStringLiteral("\u0141")};
    list.SaveToFile(path);
    EXPECT_EQ(readAll(path), list.ToBytes());

    TWideLineList read;
    read.LoadFromFile(path);
    EXPECT_EQ(read.Lines, list.Lines);
    EXPECT_TRUE(read.Unicode);
    // A missing file throws rather than loading an empty list.
    EXPECT_THROW(read.LoadFromFile(dir.filePath(QStringLiteral("missing.tff"))), BronticaError);
}

// Running as root, a read-only folder does not stop a write; these targets
// fail for everyone.
TEST(TWideLineListTest, AFailedSaveNamesTheFileAndLeavesWhatWasThere)
{
    PlateTest::LoadEnglish();
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    writeAll(plainFile, "old");
    const QString folder = dir.filePath(QStringLiteral("folder.tdf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tdf")));
    TWideLineList list;
    list.Lines = {QStringLiteral("new")};
    // One path lies under a plain file, and the other is an existing folder.
    for (const QString& target : QStringList{plainFile + QStringLiteral("/run.tdf"), folder}) {
        try {
            list.SaveToFile(target);
            ADD_FAILURE() << "no error for " << target.toStdString();
        } catch (const BronticaError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot save \"") + target)) << error.message().toStdString();
        }
    }
    EXPECT_EQ(readAll(plainFile), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The directory listing proves that the failed saves left no other files behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("folder.tdf"), QStringLiteral("plain")}));
}

} // namespace
