/*
 * Tests SafeFileWriter, which replaces a file's contents through a temporary file beside it. It is
 * used either through the static WriteFile or through an instance's Open, Write and Commit, where
 * Cancel or destruction abandons the write. A successful write must keep the target's permissions,
 * leave no extra entry and advance the time stamp on every write. A failed write must leave the
 * old contents in place and give its reason in words. Links are followed or refused according to
 * LinkPolicy, other non-plain targets are refused, and names up to the file system's byte limit
 * are written through a shortened temporary name.
 */
#include "SafeFileWriter.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SafeFileWriterTest : public ::testing::Test
{
protected:
    // Paths resolve inside the per-test directory, whose listing is how the tests see any leftover
    // files.
    QString path(const QString& name) const { return dir.filePath(name); }
    // In a void helper, a failing ASSERT returns only from the helper, not from the calling test.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& file)
    {
        QFile in(file);
        // A missing or unreadable file reads as empty bytes, which the comparisons then reject.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QStringList entries() const
    {
        // Lists every entry except . and .., including hidden and system ones, so a leftover
        // temporary file of any kind shows up.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(SafeFileWriterTest, ReplacesAFileKeepingItsPermissionsAndLeavesNothingElse)
{
    write(QStringLiteral("run.tdf"), "old contents");
    const QString file = path(QStringLiteral("run.tdf"));
    // An unusual mode, with owner read and write plus group read, so keeping it cannot be a
    // coincidence of the default mode.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(file);
    QString error;
    ASSERT_TRUE(SafeFileWriter::WriteFile(file, "new", &error)) << error.toStdString();
    EXPECT_EQ(read(file), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(file), permissions);
    // Writing empty contents to a new name still creates that file. The listing must then show
    // just the two targets.
    ASSERT_TRUE(SafeFileWriter::WriteFile(path(QStringLiteral("new.tdf")), QByteArray(), &error));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("new.tdf"), QStringLiteral("run.tdf")}));
}

// Each write leaves a later time stamp, however fast they follow each other.
TEST_F(SafeFileWriterTest, EveryWriteLeavesALaterTimeStamp)
{
    const QString file = path(QStringLiteral("settings.conf"));
    QDateTime last;
    // Twenty back-to-back writes of the same size must give strictly increasing stamps, even when
    // they land within one tick of the clock.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(SafeFileWriter::WriteFile(file, "same size", nullptr));
        const QDateTime stamp = QFileInfo(file).lastModified();
        EXPECT_GT(stamp, last) << i;
        last = stamp;
    }
}

// A file-size limit and a write size, making one full-disk case.
struct LimitCase
{
    const char* name;
    long long limit;  // bytes a file may grow to
    int size;         // bytes written
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class FullDiskTest : public SafeFileWriterTest, public ::testing::WithParamInterface<LimitCase>
{
};

// A write the disk cannot take fails with its reason in words; the old file
// stays as it was and no temporary file is left. (Small writes are the ones
// a buffered file only finds failing at its close.)
TEST_P(FullDiskTest, FailsInWordsAndLeavesTheOldFile)
{
    // The old file is written before the limit applies, and its 3000 bytes must survive every case
    // unchanged.
    const QByteArray old(3000, 'o');
    write(QStringLiteral("run.tdf"), old);
    const QString target = path(QStringLiteral("run.tdf"));
    const int size = GetParam().size;
    // The lambda's report is empty only when WriteFile fails with exactly "File too large" under
    // the limit given to RunWithFileSizeLimit.
    const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(GetParam().limit, [&] {
        QString error;
        if (SafeFileWriter::WriteFile(target, QByteArray(size, 'n'), &error))
            return QStringLiteral("reported success");
        return error == QStringLiteral("File too large") ? QString() : QStringLiteral("reason: ") + error;
    });
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
    EXPECT_EQ(read(target), old);
    // Only the target may remain, so the temporary file made for the failed write must be gone.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("run.tdf")});
}

// NoRoomAtAll allows no bytes, RoomForPart allows 4096 of the 7000 bytes, and LargeWrite is far
// over the limit.
INSTANTIATE_TEST_SUITE_P(Limits, FullDiskTest,
                         ::testing::Values(LimitCase{"NoRoomAtAll", 0, 7000}, LimitCase{"RoomForPart", 4096, 7000},
                                           LimitCase{"LargeWrite", 4096, 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeFileWriterTest, FollowsALinkOrRefusesIt)
{
    write(QStringLiteral("real.tdf"), "old");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("real.tdf")), path(QStringLiteral("link.tdf"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere.tdf")), path(QStringLiteral("dangling.tdf"))));
    QString error;

    // Under the default policy the link is followed: the real file changes and the link itself
    // stays a link.
    ASSERT_TRUE(SafeFileWriter::WriteFile(path(QStringLiteral("link.tdf")), "followed", &error));
    EXPECT_EQ(read(path(QStringLiteral("real.tdf"))), QByteArray("followed"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.tdf"))).isSymLink());

    for (const QString& link : {QStringLiteral("link.tdf"), QStringLiteral("dangling.tdf")}) {
        // Refuse rejects both the live and the dangling link with the same message, and the
        // dangling link's target is not created.
        EXPECT_FALSE(SafeFileWriter::WriteFile(path(link), "refused", &error, SafeFileWriter::LinkPolicy::Refuse));
        EXPECT_EQ(error, QStringLiteral("a symbolic link has that name, so the name is taken"));
        EXPECT_TRUE(QFileInfo(path(link)).isSymLink());
    }
    EXPECT_EQ(read(path(QStringLiteral("real.tdf"))), QByteArray("followed"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nowhere.tdf"))));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("dangling.tdf"), QStringLiteral("link.tdf"),
                                      QStringLiteral("real.tdf")}));
}

TEST_F(SafeFileWriterTest, RefusesWhatIsNoPlainFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tdf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.tdf"))).constData(), 0600), 0);
    // Each bad target is paired with the exact reason text expected for it.
    const std::pair<QString, QString> cases[] = {
        {path(QStringLiteral("folder.tdf")), QStringLiteral("Is a directory")},
        {path(QStringLiteral("pipe.tdf")), QStringLiteral("it is no plain file (a pipe, socket or device has that name)")},
        {path(QStringLiteral("missing/run.tdf")), QStringLiteral("No such file or directory")},
        {QString(), QStringLiteral("no file name")},
    };
    for (const auto& [target, reason] : cases) {
        QString error;
        EXPECT_FALSE(SafeFileWriter::WriteFile(target, "x", &error)) << target.toStdString();
        EXPECT_EQ(error, reason) << target.toStdString();
    }
    // The refusals leave the folder and the pipe in place and add no temporary file.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("folder.tdf"), QStringLiteral("pipe.tdf")}));
}

TEST_F(SafeFileWriterTest, ACancelledOrAbandonedWriteLeavesTheOldFile)
{
    write(QStringLiteral("run.tdf"), "old");
    {
        SafeFileWriter writer(path(QStringLiteral("run.tdf")));
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("new"));
        // Two entries: the target and the temporary copy made by Open.
        EXPECT_EQ(entries().size(), 2); // the temporary file beside it
        writer.Cancel();
        // After Cancel, Commit reports failure instead of replacing the file.
        EXPECT_FALSE(writer.Commit());
    }
    {
        // This writer is never committed, so its destruction at the end of the scope must discard
        // the write.
        SafeFileWriter writer(path(QStringLiteral("run.tdf")));
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("new"));
    }
    EXPECT_EQ(read(path(QStringLiteral("run.tdf"))), QByteArray("old"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("run.tdf")});
}


// Every name the file system takes can be written and replaced, the longest
// too: the temporary copy of a name with no room for its dot and six letters
// takes the name's first part, cut where a character ends (a name's limit is
// in bytes: "é" takes two). Checked while the copy is there, then after.
TEST_F(SafeFileWriterTest, NamesUpToTheLimitAreWrittenThroughAShorterTemporaryName)
{
    const QString e = QStringLiteral("\u00e9");
    struct Case { QString name; bool cut; };
    // Byte lengths 200, 240 and 248 leave room for the seven-byte suffix under 255, while 250 and
    // 251 + 4 = 255 do not. 'g' plus 127 é takes 1 + 254 = 255 bytes, and hh plus 123 é plus .pdf
    // takes 2 + 246 + 4 = 252.
    const Case cases[] = {
        {QString(200, QLatin1Char('a')), false},
        {QString(240, QLatin1Char('b')), false},
        {QString(248, QLatin1Char('c')), false},
        {QString(250, QLatin1Char('d')), true},
        {QString(251, QLatin1Char('f')) + QStringLiteral(".tdf"), true},
        {QLatin1Char('g') + e.repeated(127), true},
        {QStringLiteral("hh") + e.repeated(123) + QStringLiteral(".pdf"), true},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = QFile::encodeName(c.name);
        SCOPED_TRACE(bytes.size());
        ASSERT_LE(bytes.size(), 255);
        const QString file = path(c.name);
        for (const QByteArray& contents : {QByteArray("first"), QByteArray("second")}) {
            SafeFileWriter writer(file);
            ASSERT_TRUE(writer.Open()) << writer.ErrorString().toStdString();
            QStringList temporary = entries();
            temporary.removeAll(c.name);
            ASSERT_EQ(temporary.size(), 1);
            const QByteArray copy = QFile::encodeName(temporary.first());
            EXPECT_LE(copy.size(), 255);
            // The copy's last seven bytes are the dot and six letters, so what comes before them
            // is the stem taken from the name.
            const QByteArray stem = copy.left(copy.size() - 7);
            EXPECT_TRUE(copy.mid(stem.size()).startsWith('.')) << copy.constData();
            EXPECT_EQ(stem, c.cut ? bytes.left(stem.size()) : bytes);
            // Cut no shorter than the limit needs, and inside no character.
            EXPECT_GE(stem.size(), c.cut ? 247 : bytes.size());
            // If the bytes survive a decode and encode round trip unchanged, the copy's name ends
            // on a whole character.
            EXPECT_EQ(QFile::encodeName(QFile::decodeName(copy)), copy);
            ASSERT_TRUE(writer.Write(contents));
            ASSERT_TRUE(writer.Commit()) << writer.ErrorString().toStdString();
            EXPECT_EQ(read(file), contents);
            EXPECT_EQ(entries(), QStringList{c.name});
        }
        // Removing the file keeps the next case's listing down to its own name.
        ASSERT_TRUE(QFile::remove(file));
    }
}

}
