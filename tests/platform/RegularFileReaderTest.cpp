/*
 * Checks RegularFileReader against entries made in a fresh temporary directory. ReadAll must give
 * Ok and the whole contents for a plain file or a symbolic link to one, and TooLarge when the file
 * is over the limit. It must give NotRegular for pipes, links to pipes, folders and devices, and
 * Missing for absent or dangling names. The huge-file test also opens a reader and checks that
 * Size reports the length taken from the file.
 */
#include "RegularFileReader.h"

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Status = RegularFileReader::Status;

class RegularFileReaderTest : public ::testing::Test
{
protected:
    // Turns a bare name into a path inside the fixture's directory, so QTemporaryDir removes every
    // entry a test makes when it is destroyed.
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

TEST_F(RegularFileReaderTest, ReadsAPlainFileOrALinkToOne)
{
    QFile file(path("run.tdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plate");
    file.close();
    // On Unix QFile::link makes a symbolic link, which the loop below expects ReadAll to follow to
    // the plain file.
    ASSERT_TRUE(QFile::link(path("run.tdf"), path("link.tdf")));
    for (const char* name : {"run.tdf", "link.tdf"}) {
        QByteArray bytes;
        EXPECT_EQ(RegularFileReader::ReadAll(path(name), 5, &bytes), Status::Ok) << name;
        EXPECT_EQ(bytes, QByteArray("plate"));
    }
    QByteArray bytes;
    // A limit of 4 against 5 bytes is one byte over, which gives TooLarge, and the output is
    // expected to stay empty rather than hold part of the file.
    EXPECT_EQ(RegularFileReader::ReadAll(path("run.tdf"), 4, &bytes), Status::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

// A pipe, a link to one, a folder, a device: refused at once, never waited on.
TEST_F(RegularFileReaderTest, RefusesWhatIsNoPlainFileWithoutWaiting)
{
    // A FIFO with no writer would block an ordinary open for reading, so this is the case that
    // must be refused without opening.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("pipe"), path("link")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString names[] = {path("pipe"), path("link"), path("folder"), QStringLiteral("/dev/null")};
    // The lambda collects each name that is not classed NotRegular. The outcome must be Finished
    // with an empty report, so both a hang and a wrong status fail the test.
    const ChildProcess::Outcome outcome = ChildProcess::Run([&] {
        QString report;
        for (const QString& name : names) {
            QByteArray bytes;
            if (RegularFileReader::ReadAll(name, 1000, &bytes) != Status::NotRegular)
                report += name + QLatin1Char(' ');
        }
        return report;
    });
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
}

TEST_F(RegularFileReaderTest, AHugeFileIsRefusedBySizeWithoutBeingRead)
{
    // A gigabyte with no block on the disk.
    QFile file(path("huge.tdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is extended to 2^30 bytes without writing any data into it.
    ASSERT_TRUE(file.resize(qint64(1) << 30));
    file.close();
    RegularFileReader reader;
    ASSERT_EQ(reader.Open(path("huge.tdf")), Status::Ok);
    EXPECT_EQ(reader.Size(), qint64(1) << 30);
    QByteArray bytes;
    // A limit of 1 << 20 bytes is 1024 times smaller than the file.
    EXPECT_EQ(RegularFileReader::ReadAll(path("huge.tdf"), 1 << 20, &bytes), Status::TooLarge);
}

TEST_F(RegularFileReaderTest, MissingNamesAreTold)
{
    QByteArray bytes;
    QString error;
    EXPECT_EQ(RegularFileReader::ReadAll(path("missing"), 10, &bytes, &error), Status::Missing);
    // A path below a missing name is also reported as Missing, not as some other failure.
    EXPECT_EQ(RegularFileReader::ReadAll(path("missing/below"), 10, &bytes, &error), Status::Missing);
    // The link points at a name that never exists, so ReadAll reports the dangling link as
    // Missing.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    EXPECT_EQ(RegularFileReader::ReadAll(path("dangling"), 10, &bytes, &error), Status::Missing);
}

}
