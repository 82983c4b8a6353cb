/*
 * Checks IniRegistryStore against real files in a temporary folder. Values written through one
 * store are read back by another store on the same path, either top-level (an empty group) or
 * under a named group, and reads report Ok, Missing or WrongType. Failed writes are provoked in
 * two ways: a plain file stands where a folder must be made, or a child process run through
 * ChildProcess has a file size limit. Disk bytes and folder entries are compared before and after.
 * A parameterised suite puts a folder or a pipe where the file or its lock belongs, and the child
 * must keep its values in memory and tell so once.
 */
#include "IniRegistryStore.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
using ReadResult = RegistryStore::ReadResult;

class IniRegistryStoreTest : public ::testing::Test
{
protected:
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(IniRegistryStoreTest, UserFileIsInTheConfigFolder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // With no path given, the store lives under the user's generic config folder, in a Brontica
    // subfolder.
    EXPECT_EQ(IniRegistryStore().filePath(), config + QStringLiteral("/Brontica/Tarsivel.conf"));
}

TEST_F(IniRegistryStoreTest, ValuesReadBackThroughAnotherStoreOnTheFile)
{
    IniRegistryStore writer(file(QStringLiteral("settings.conf")));
    ASSERT_TRUE(writer.writeString(QString(), QStringLiteral("Locale"), QStringLiteral("LOCALE_POLISH")));
    // The comma, semicolon and @ must survive a write and a read as one plain string.
    ASSERT_TRUE(writer.writeString(QString(), QStringLiteral("AutomationDirInputFiles"),
                                   QStringLiteral("/data/in, new;@x")));
    // A negative number in a named group; reading it with an empty group must not find it.
    ASSERT_TRUE(writer.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), -20));

    IniRegistryStore reader(file(QStringLiteral("settings.conf")));
    QString text;
    EXPECT_EQ(reader.readString(QString(), QStringLiteral("Locale"), &text), ReadResult::Ok);
    EXPECT_EQ(text, QStringLiteral("LOCALE_POLISH"));
    EXPECT_EQ(reader.readString(QString(), QStringLiteral("AutomationDirInputFiles"), &text),
              ReadResult::Ok);
    EXPECT_EQ(text, QStringLiteral("/data/in, new;@x"));
    int number = 0;
    EXPECT_EQ(reader.readInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), &number),
              ReadResult::Ok);
    EXPECT_EQ(number, -20);
    // The position is in its own group, not among the program's own values.
    EXPECT_EQ(reader.readInteger(QString(), QStringLiteral("frmMainX"), &number),
              ReadResult::Missing);
}

TEST_F(IniRegistryStoreTest, MissingAndWrongTypeAreTold)
{
    QFile settings(file(QStringLiteral("settings.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The file is written raw, bypassing the store: a word where an integer is asked for, and a
    // comma-separated value where one string is asked for, each give WrongType.
    settings.write("[2.71]\nfrmMainX=left\nfrmMainY=a, b\n");
    settings.close();

    IniRegistryStore store(settings.fileName());
    int number = 0;
    QString text;
    EXPECT_EQ(store.readInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), &number),
              ReadResult::WrongType);
    EXPECT_EQ(store.readString(QStringLiteral("2.71"), QStringLiteral("frmMainY"), &text),
              ReadResult::WrongType);
    EXPECT_EQ(store.readString(QStringLiteral("2.71"), QStringLiteral("frmPrintX"), &text),
              ReadResult::Missing);
    // A settings file that does not exist reads as Missing, not as a failure.
    EXPECT_EQ(IniRegistryStore(file(QStringLiteral("absent.conf")))
                  .readString(QString(), QStringLiteral("Locale"), &text),
              ReadResult::Missing);
}

TEST_F(IniRegistryStoreTest, WriteThatCannotBeSavedFails)
{
    // A folder cannot be made below a plain file, whoever runs the test.
    QFile blocker(file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The path runs through "blocker", which is a plain file, so the folders above the settings
    // file can never be made.
    IniRegistryStore store(file(QStringLiteral("blocker/Brontica/Tarsivel.conf")));
    EXPECT_FALSE(store.writeString(QString(), QStringLiteral("Locale"), QStringLiteral("LOCALE_GERMAN")));
    EXPECT_FALSE(store.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), 1));
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // An unreadable or absent file compares as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A write that fails (here: no room for a byte more; a read-only file on a
// locked PC alike) changes nothing: the file stays whole and every later read
// reads it, the value that could not be written included.
TEST_F(IniRegistryStoreTest, AFailedWriteIsForgottenAndTheFileKept)
{
    const QString path = file(QStringLiteral("Brontica/Tarsivel.conf"));
    {
        IniRegistryStore store(path);
        ASSERT_TRUE(store.writeString(QString(), QStringLiteral("Locale"), QStringLiteral("LOCALE_GERMAN")));
        ASSERT_TRUE(store.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), 120));
    }
    const QByteArray before = ReadBytes(path);
    // Hidden entries are listed too, so a temporary or lock file left behind by the failed writes
    // changes the list.
    const QStringList entries = QDir(dir.filePath(QStringLiteral("Brontica"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // The limit equals the file's present size, so any write that makes the file longer fails in
    // the child.
    const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(before.size(), [&] {
        IniRegistryStore store(path);
        QString report;
        if (store.writeString(QString(), QStringLiteral("AutomationDirInputFiles"), QStringLiteral("/data/in")))
            report += QStringLiteral("a write reported success; ");
        if (store.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainY"), 40))
            report += QStringLiteral("a second write reported success; ");
        QString text;
        int number = 0;
        if (store.readString(QString(), QStringLiteral("Locale"), &text) != ReadResult::Ok
            || text != QStringLiteral("LOCALE_GERMAN"))
            report += QStringLiteral("the language read as ") + text + QStringLiteral("; ");
        if (store.readInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), &number) != ReadResult::Ok
            || number != 120)
            report += QStringLiteral("the position read as %1; ").arg(number);
        // The failed value is Missing, not kept in memory from the write that failed.
        if (store.readString(QString(), QStringLiteral("AutomationDirInputFiles"), &text) != ReadResult::Missing)
            report += QStringLiteral("the failed value reads back; ");
        return report;
    });
    // An empty report means every check inside the child passed.
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Brontica"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
}

// Writes that follow each other within the clock's tick, of the same size,
// each read back.
TEST_F(IniRegistryStoreTest, EveryWriteIsReadBackAtOnce)
{
    IniRegistryStore store(file(QStringLiteral("settings.conf")));
    // Every value from 100 to 119 has three digits, so each rewrite leaves the file the same
    // length as before.
    for (int x = 100; x < 120; ++x) {
        ASSERT_TRUE(store.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), x));
        int number = 0;
        ASSERT_EQ(store.readInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), &number), ReadResult::Ok);
        EXPECT_EQ(number, x);
    }
}

// Says whether the test makes a folder or a named pipe at the blocking entry.
enum class Blocker { Folder, Pipe };

struct UnusableCase
{
    const char* name;
    const char* entry;  // what stands in the way, beside the settings file
    Blocker kind;
};
// Lets gtest print a case by its name alone.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableFileTest : public IniRegistryStoreTest, public ::testing::WithParamInterface<UnusableCase>
{
};

// A folder as the lock, a pipe as the file: the store would wait for ever.
// It keeps the values in memory instead, tells so once, and leaves the
// entries alone.
TEST_P(UnusableFileTest, RunsInMemoryAndTellsOnce)
{
    const QString path = file(QStringLiteral("Tarsivel.conf"));
    // For LockIsAFolder the blocker is the lock beside the file; for the other two cases it is the
    // settings file's own path.
    const QString blocker = file(QLatin1String(GetParam().entry));
    if (GetParam().kind == Blocker::Folder)
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(GetParam().entry)));
    else
        ASSERT_EQ(::mkfifo(QFile::encodeName(blocker).constData(), 0600), 0);

    ChildProcess::Limits limits;
    // The child gets 20 seconds. The test requires Finished, so a store that waits on the pipe or
    // lock fails the test.
    limits.Seconds = 20;
    const ChildProcess::Outcome outcome = ChildProcess::Run(
        [&] {
            IniRegistryStore store(path);
            QString report;
            QString text;
            if (store.readString(QString(), QStringLiteral("Locale"), &text) != ReadResult::Missing)
                report += QStringLiteral("a value was read; ");
            // The notice must name the blocking entry and say the values are kept in memory.
            const QString notice = store.takeNotice();
            if (!notice.contains(blocker) || !notice.contains(QStringLiteral("kept in memory")))
                report += QStringLiteral("notice: ") + notice + QStringLiteral("; ");
            if (!store.writeString(QString(), QStringLiteral("Locale"), QStringLiteral("LOCALE_GREEK"))
                || store.readString(QString(), QStringLiteral("Locale"), &text) != ReadResult::Ok
                || text != QStringLiteral("LOCALE_GREEK"))
                report += QStringLiteral("the value was not kept; ");
            // The notice was taken once already, so the later write must not raise it again.
            if (!store.takeNotice().isEmpty())
                report += QStringLiteral("told twice; ");
            if (!store.inMemory())
                report += QStringLiteral("not in memory; ");
            return report;
        },
        limits);
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
    // Nothing was written to the disk.
    const QFileInfo left(blocker);
    // The blocker is left as it was: a folder stays a folder, and the pipe still exists without
    // having become a regular file.
    EXPECT_TRUE(GetParam().kind == Blocker::Folder ? left.isDir() : !left.isFile() && left.exists());
    // System entries are listed so the pipe shows up; the blocker must be the folder's only entry,
    // with no settings or lock file created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QLatin1String(GetParam().entry)});
}

// The name function makes each case's name part of the generated test's name.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnusableFileTest,
    ::testing::Values(UnusableCase{"LockIsAFolder", "Tarsivel.conf.lock", Blocker::Folder},
                      UnusableCase{"FileIsAPipe", "Tarsivel.conf", Blocker::Pipe},
                      UnusableCase{"FileIsAFolder", "Tarsivel.conf", Blocker::Folder}),
    [](const auto& info) { return std::string(info.param.name); });
}
