// Which files of a folder a process here is writing, as the kernel tells the
// watch: created or written to and not closed since; a file that arrives by
// a rename or a link is whole; lost events are told, and what was known
// before them stays known.
#include "InputFolderWriteWatch.h"

#include "InotifyFlood.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

class InputFolderWriteWatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Input")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Elsewhere")));
    }

    QString In(const char* name) const { return folder + QLatin1String(name); }
    QString Elsewhere(const char* name) const { return root.path() + QStringLiteral("/Elsewhere/") + QLatin1String(name); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/Input/");
    InputFolderWriteWatch watch;
};

// A writer that creates the file, or opens one made before the watch and
// writes to it, holds it until it closes it; another file's writer and a
// reader change nothing; a deleted file is forgotten.
TEST_F(InputFolderWriteWatchTest, AFileIsBeingWrittenFromItsCreationOrFirstWriteUntilItsWriterClosesIt)
{
    Write(In("before.tdf"), "old");
    QFile before(In("before.tdf"));
    ASSERT_TRUE(before.open(QIODevice::Append));
    ASSERT_TRUE(watch.Watch(folder));
    EXPECT_TRUE(watch.IsWatching());
    // Opened before the watch and silent since: not seen.
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("before.tdf")));
    ASSERT_EQ(before.write("more"), 4);
    ASSERT_TRUE(before.flush());
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("before.tdf")));

    QFile created(In("new.tdf"));
    ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    // Created, nothing written yet.
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("new.tdf")));
    ASSERT_EQ(created.write("half"), 4);
    ASSERT_TRUE(created.flush());
    QFile reader(In("new.tdf"));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    reader.close();
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("new.tdf")));
    created.close();
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("new.tdf")));
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("before.tdf")));
    before.close();
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("before.tdf")));

    // Deleted while open: its name is free of it.
    QFile gone(In("gone.tdf"));
    ASSERT_TRUE(gone.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::remove(In("gone.tdf")));
    ASSERT_EQ(gone.write("late"), 4);
    ASSERT_TRUE(gone.flush());
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("gone.tdf")));
    EXPECT_FALSE(watch.TakeEventsLost());
}

// A file renamed into the folder, or linked into it (from another name, or
// written unnamed), arrives whole, even while the writer of its other name
// still has it open; renamed away, it is forgotten. A folder made in it is
// no file.
TEST_F(InputFolderWriteWatchTest, AFileRenamedOrLinkedIntoTheFolderArrivesWhole)
{
    ASSERT_TRUE(watch.Watch(folder));
    Write(Elsewhere("moved.tdf"), "whole");
    ASSERT_TRUE(QFile::rename(Elsewhere("moved.tdf"), In("moved.tdf")));
    Write(Elsewhere("linked.tdf"), "whole");
    ASSERT_TRUE(QFile::link(Elsewhere("linked.tdf"), In("symlink.tdf")));
    ASSERT_EQ(::link(QFile::encodeName(Elsewhere("linked.tdf")).constData(),
                     QFile::encodeName(In("hardlink.tdf")).constData()),
              0);
    QList<const char*> whole = {"moved.tdf", "symlink.tdf", "hardlink.tdf", "sub"};
    // Written unnamed, then linked in (where the file system can): its
    // writer's close is never told.
    const int unnamed = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (unnamed >= 0) {
        ASSERT_EQ(::write(unnamed, "whole", 5), 5);
        const QByteArray unnamedPath = "/proc/self/fd/" + QByteArray::number(unnamed);
        ASSERT_EQ(::linkat(AT_FDCWD, unnamedPath.constData(), AT_FDCWD,
                           QFile::encodeName(In("unnamed.tdf")).constData(), AT_SYMLINK_FOLLOW),
                  0);
        ::close(unnamed);
        whole.append("unnamed.tdf");
    }
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sub")));
    for (const char* name : whole)
        EXPECT_FALSE(watch.IsBeingWritten(QLatin1String(name))) << name;

    QFile open(In("away.tdf"));
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("away.tdf")));
    ASSERT_TRUE(QFile::rename(In("away.tdf"), In("back.tdf")));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("away.tdf")));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("back.tdf")));
}

// When the kernel's queue overflowed, the loss is told once; a file seen
// being written before stays so until its close is seen, one written only
// while events were lost is unknown, and events after the loss are heard
// again. Watching anew forgets everything.
TEST_F(InputFolderWriteWatchTest, LostEventsAreToldAndWhatWasKnownBeforeStays)
{
    ASSERT_TRUE(watch.Watch(folder));
    QFile held(In("held.tdf"));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("held.tdf")));
    if (!InotifyFlood::Overflow(folder))
        GTEST_SKIP() << "the inotify queue limit cannot be reached here";
    QFile lost(In("lost.tdf"));
    ASSERT_TRUE(lost.open(QIODevice::WriteOnly));

    EXPECT_TRUE(watch.TakeEventsLost());
    EXPECT_FALSE(watch.TakeEventsLost());
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("held.tdf")));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("lost.tdf")));
    ASSERT_EQ(lost.write("after"), 5);
    ASSERT_TRUE(lost.flush());
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("lost.tdf")));
    held.close();
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("held.tdf")));

    ASSERT_TRUE(watch.Watch(folder));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("lost.tdf")));
}

// A watch the kernel refuses says why and knows of no writer; so does one
// whose folder was removed, and it tells that events are lost from then on.
TEST_F(InputFolderWriteWatchTest, ARefusedOrEndedWatchKnowsNoWriter)
{
    QString reason;
    EXPECT_FALSE(watch.Watch(root.path() + QStringLiteral("/Missing/"), &reason));
    EXPECT_FALSE(watch.IsWatching());
    EXPECT_EQ(reason, QStringLiteral("No such file or directory"));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("any.tdf")));
    EXPECT_FALSE(watch.TakeEventsLost());

    ASSERT_TRUE(watch.Watch(folder));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(watch.TakeEventsLost());
    EXPECT_FALSE(watch.IsWatching());
}

} // namespace
