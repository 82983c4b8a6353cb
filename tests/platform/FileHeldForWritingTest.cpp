// Whether a program on this computer has a file open for writing: this one
// or another, with the file opened in any way that writes; nothing else.
#include "FileHeldForWriting.h"

#include "ChildProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileHeldForWritingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("plate");
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.tdf"));
};

TEST_F(FileHeldForWritingTest, HeldWhileThisProgramHasItOpenForWriting)
{
    EXPECT_FALSE(IsFileHeldForWriting(path));
    EXPECT_EQ(FileWriteHold(path), WriteHold::Free);
    const QIODevice::OpenMode modes[] = {QIODevice::WriteOnly | QIODevice::Append, QIODevice::ReadWrite};
    for (const QIODevice::OpenMode mode : modes) {
        QFile writer(path);
        ASSERT_TRUE(writer.open(mode));
        // Readers beside it change nothing.
        QFile reader(path);
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        EXPECT_TRUE(IsFileHeldForWriting(path)) << int(mode);
        EXPECT_EQ(FileWriteHold(path), WriteHold::Held) << int(mode);
        writer.close();
        EXPECT_FALSE(IsFileHeldForWriting(path)) << int(mode);
    }
    // Through a link to it too.
    ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("link.tdf"))));
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::Append));
    EXPECT_TRUE(IsFileHeldForWriting(dir.filePath(QStringLiteral("link.tdf"))));
}

// A child process holds the file as hold (run in it) opens it, until told to
// end: the file looks held while it does, and free once it ended.
void ExpectHeldOnlyWhileAChildHoldsIt(const QString& path, bool (*hold)(const QByteArray& name))
{
    int opened[2];
    int release[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(release), 0);
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char byte = hold(name) ? '1' : '0';
        (void)!::write(opened[1], &byte, 1);
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(opened[0], &byte, 1), 1);
    EXPECT_EQ(byte, '1');
    EXPECT_TRUE(IsFileHeldForWriting(path));
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(IsFileHeldForWriting(path));
    for (const int fd : {opened[0], opened[1], release[0], release[1]})
        ::close(fd);
}

// Another process holds the file open for writing.
TEST_F(FileHeldForWritingTest, HeldWhileAnotherProcessHasItOpenForWriting)
{
    ExpectHeldOnlyWhileAChildHoldsIt(path, [](const QByteArray& name) {
        return ::open(name.constData(), O_WRONLY | O_APPEND) >= 0;
    });
}

// A program that holds a write lease on the file (a file server for a
// writer elsewhere, say) has it open and may write: a look at it finds the
// file held, without waiting for that program to give the lease up.
TEST_F(FileHeldForWritingTest, HeldWhileAnotherProcessHasAWriteLeaseOnIt)
{
    ExpectHeldOnlyWhileAChildHoldsIt(path, [](const QByteArray& name) {
        ::signal(SIGIO, SIG_IGN);
        const int fd = ::open(name.constData(), O_RDONLY);
        return fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
    });
}

// A writer that opens the file in the instant the lease is held breaks it:
// the kernel then signals the lease's holder, and the program, looking
// only, must go on (the signal's default would end it).
TEST_F(FileHeldForWritingTest, AWriterOpeningItWhileTheLeaseIsHeldEndsNothing)
{
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EXIT(
        {
            std::atomic<bool> done{false};
            std::thread writer([&] {
                while (!done) {
                    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0)
                        ::close(fd);
                }
            });
            for (int i = 0; i < 10000; ++i)
                IsFileHeldForWriting(path);
            done = true;
            writer.join();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A look by a user whom the kernel refuses a lease on the file (not its
// owner) cannot tell whether a writer has it, nor can one that may not read
// the file: neither says it is free.
TEST_F(FileHeldForWritingTest, AnotherUsersFileCannotBeTold)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "looking as another user needs root";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QByteArray name = QFile::encodeName(path);
    for (const mode_t mode : {mode_t(0644), mode_t(0600)}) {
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        const ChildProcess::Outcome outcome = ChildProcess::Run([&] {
            if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
                return QStringLiteral("no other user");
            return FileWriteHold(path) == WriteHold::Unknown ? QString() : QStringLiteral("told");
        });
        EXPECT_EQ(outcome.Report, QString()) << mode;
    }
}

// Nothing to hold, or nothing a lease can be taken on: false at once (a pipe
// without a writer is never waited on).
TEST_F(FileHeldForWritingTest, NoPlainFileIsNeverHeld)
{
    const QString pipe = dir.filePath(QStringLiteral("pipe.tdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& other : {dir.filePath(QStringLiteral("missing.tdf")), dir.path(), pipe}) {
        EXPECT_FALSE(IsFileHeldForWriting(other)) << other.toStdString();
        EXPECT_EQ(FileWriteHold(other), WriteHold::Free) << other.toStdString();
    }
}

} // namespace
