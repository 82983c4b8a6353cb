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

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/inotify.h>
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

// How a file gets its name in the folder decides whether it is being
// written: moved in from elsewhere or linked in (even while the writer of its
// other name still has it open), it arrives whole; renamed inside the folder,
// it is what it was under its old name. Renamed away, it is forgotten. A
// folder made in it is no file.
TEST_F(InputFolderWriteWatchTest, AFileRenamedOrLinkedIntoTheFolderArrivesWhole)
{
    ASSERT_TRUE(watch.Watch(folder));
    QFile elsewhere(Elsewhere("open.tdf"));
    ASSERT_TRUE(elsewhere.open(QIODevice::WriteOnly));
    ASSERT_EQ(elsewhere.write("half"), 4);
    ASSERT_TRUE(elsewhere.flush());
    QFile inside(In("open.tdf"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    ASSERT_EQ(inside.write("half"), 4);
    ASSERT_TRUE(inside.flush());
    Write(In("closed.tdf"), "whole");
    Write(Elsewhere("linked.tdf"), "whole");

    struct Case { const char* name; std::function<bool()> arrive; bool beingWritten; };
    const Case cases[] = {
        {"moved.tdf", [&] { return QFile::rename(Elsewhere("open.tdf"), In("moved.tdf")); }, false},
        {"symlink.tdf", [&] { return QFile::link(Elsewhere("linked.tdf"), In("symlink.tdf")); }, false},
        {"hardlink.tdf",
         [&] {
             return ::link(QFile::encodeName(Elsewhere("linked.tdf")).constData(),
                           QFile::encodeName(In("hardlink.tdf")).constData())
                    == 0;
         },
         false},
        {"sub", [&] { return QDir(folder).mkdir(QStringLiteral("sub")); }, false},
        {"renamed.tdf", [&] { return QFile::rename(In("closed.tdf"), In("renamed.tdf")); }, false},
        {"renamed-open.tdf", [&] { return QFile::rename(In("open.tdf"), In("renamed-open.tdf")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.arrive());
        EXPECT_EQ(watch.IsBeingWritten(QLatin1String(c.name)), c.beingWritten);
    }
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("open.tdf")));
    inside.close();
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("renamed-open.tdf")));

    QFile away(In("away.tdf"));
    ASSERT_TRUE(away.open(QIODevice::WriteOnly));
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("away.tdf")));
    ASSERT_TRUE(QFile::rename(In("away.tdf"), Elsewhere("away.tdf")));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("away.tdf")));
    // Back in from elsewhere, it arrives whole, its writer's rename away
    // long forgotten.
    ASSERT_TRUE(QFile::rename(Elsewhere("away.tdf"), In("back.tdf")));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("back.tdf")));
}

// The two halves of a rename inside the folder may come in two reads of the
// events: what the first half took from the old name still reaches the new
// one. A second half without its first (a file from elsewhere) arrives
// whole.
TEST_F(InputFolderWriteWatchTest, ARenameSplitAcrossTwoReadsCarriesTheFileBeingWritten)
{
    ASSERT_TRUE(watch.Watch(folder));
    watch.TakeEvent(IN_MODIFY, QStringLiteral("r1.tdf"));
    watch.TakeEvent(IN_MOVED_FROM, QStringLiteral("r1.tdf"), 7);
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("r1.tdf")));
    watch.TakeEvent(IN_MOVED_TO, QStringLiteral("from-elsewhere.tdf"), 8);
    watch.TakeEvent(IN_MOVED_TO, QStringLiteral("r2.tdf"), 7);
    EXPECT_TRUE(watch.IsBeingWritten(QStringLiteral("r2.tdf")));
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("from-elsewhere.tdf")));
    // A cookie pairs one rename only.
    watch.TakeEvent(IN_MOVED_TO, QStringLiteral("again.tdf"), 7);
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("again.tdf")));
}

// A file written unnamed, then linked in, arrives whole: its writer's close
// is never told.
TEST_F(InputFolderWriteWatchTest, AFileWrittenUnnamedAndLinkedInArrivesWhole)
{
    ASSERT_TRUE(watch.Watch(folder));
    const int unnamed = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (unnamed < 0)
        GTEST_SKIP() << "this file system makes no unnamed file (O_TMPFILE): " << std::strerror(errno);
    ASSERT_EQ(::write(unnamed, "whole", 5), 5);
    const QByteArray unnamedPath = "/proc/self/fd/" + QByteArray::number(unnamed);
    ASSERT_EQ(::linkat(AT_FDCWD, unnamedPath.constData(), AT_FDCWD, QFile::encodeName(In("unnamed.tdf")).constData(),
                       AT_SYMLINK_FOLLOW),
              0);
    ::close(unnamed);
    EXPECT_FALSE(watch.IsBeingWritten(QStringLiteral("unnamed.tdf")));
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

// The folder removed while a file in it is still open (the kernel tells
// nothing of the removal then), or moved away, and another made at its path:
// the watch is no longer on the folder at its path; it ends, and tells that
// events are lost. A folder emptied is still the folder watched.
TEST_F(InputFolderWriteWatchTest, AWatchWhoseFolderWasReplacedEnds)
{
    const QString moved = root.path() + QStringLiteral("/Moved");
    struct Case { const char* how; std::function<bool()> replace; bool ends; };
    const Case cases[] = {
        {"removed and made again", [&] { return QDir(folder).removeRecursively() && QDir().mkdir(folder); }, true},
        {"moved away, another made", [&] { return QDir().rename(folder, moved) && QDir().mkdir(folder); }, true},
        {"emptied, kept", [&] { return QFile::remove(In("old.tdf")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QDir(moved).removeRecursively();
        ASSERT_TRUE(watch.Watch(folder));
        QFile open(In("old.tdf"));
        ASSERT_TRUE(open.open(QIODevice::WriteOnly));
        ASSERT_TRUE(watch.IsBeingWritten(QStringLiteral("old.tdf")));
        ASSERT_TRUE(c.replace());
        EXPECT_EQ(watch.TakeEventsLost(), c.ends);
        EXPECT_EQ(watch.IsWatching(), !c.ends);
    }
}

} // namespace
