// The choice of the automation's next input file, through a file system held
// in memory and a clock the test sets: one listing and at most one stamp of
// each file a tick, the settling time with its tolerance, and the files that
// are passed over.
#include "InputFileChooser.h"
#include "TAutomationFileSystem.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral("/in/");

// A folder of files in memory; a file's stamp is its size, changed by Write.
// Counts what the chooser asks of it.
class MemoryFileSystem : public TAutomationFileSystem
{
public:
    QStringList ListFiles(const QString& folder, QStringList* unreadableNames, QStringList* notFiles) override
    {
        EXPECT_EQ(folder, kFolder);
        ++Listings;
        if (unreadableNames)
            *unreadableNames = Unreadable;
        if (notFiles)
            *notFiles = NotFiles;
        QStringList names = Sizes.keys();
        names.sort();
        return names;
    }
    FileStamp StampOf(const QString& path) override
    {
        const QString name = path.mid(kFolder.size());
        ++Stamped[name];
        FileStamp stamp;
        if (!Sizes.contains(name))
            return stamp;
        stamp.Exists = true;
        stamp.Inode = quint64(qHash(name));
        stamp.Size = Sizes.value(name);
        return stamp;
    }
    bool IsHeldForWriting(const QString& path) override
    {
        const QString name = path.mid(kFolder.size());
        ++HeldAsked[name];
        return Held.contains(name);
    }
    void Write(const QString& name) { ++Sizes[name]; }

    QHash<QString, qint64> Sizes;
    QSet<QString> Held;
    QStringList Unreadable;
    QStringList NotFiles;
    int Listings = 0;
    QHash<QString, int> Stamped;
    QHash<QString, int> HeldAsked;
};

class InputFileChooserTest : public ::testing::Test
{
protected:
    void SetUp() override { chooser.SetClock([this] { return now; }); }

    QString NextAt(qint64 at, const QSet<QString>& skipped = {})
    {
        now = at;
        return chooser.Next(files, kFolder, skipped).Name;
    }

    MemoryFileSystem files;
    InputFileChooser chooser;
    qint64 now = 0;
};

// However many files wait, a tick lists the folder once and stamps each file
// once; a tick that takes a file stops at it.
TEST_F(InputFileChooserTest, OneTickListsTheFolderOnceAndStampsEachFileOnce)
{
    for (int i = 0; i < 300; ++i)
        files.Sizes.insert(QStringLiteral("run%1.tdf").arg(i, 3, 10, QLatin1Char('0')), 10);
    EXPECT_EQ(NextAt(0), QString());
    EXPECT_EQ(files.Listings, 1);
    EXPECT_EQ(files.Stamped.size(), 300);
    for (auto it = files.Stamped.cbegin(); it != files.Stamped.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_TRUE(files.HeldAsked.isEmpty());

    files.Stamped.clear();
    files.Held = {QStringLiteral("run000.tdf"), QStringLiteral("run001.tdf")};
    EXPECT_EQ(NextAt(2000), QStringLiteral("run002.tdf"));
    EXPECT_EQ(files.Listings, 2);
    EXPECT_EQ(files.Stamped, (QHash<QString, int>{{"run000.tdf", 1}, {"run001.tdf", 1}, {"run002.tdf", 1}}));
    EXPECT_EQ(files.HeldAsked, (QHash<QString, int>{{"run000.tdf", 1}, {"run001.tdf", 1}, {"run002.tdf", 1}}));
}

// The first file by name that is not skipped, has settled and is held by no
// writer; the listing's other entries are handed on to be told.
TEST_F(InputFileChooserTest, TakesTheFirstSettledFileThatNoWriterHolds)
{
    for (const char* name : {"a.tdf", "b.tdf", "c.tdf", "d.tdf"})
        files.Sizes.insert(QLatin1String(name), 10);
    files.Unreadable = {QStringLiteral("bad\\xFF.tdf")};
    files.NotFiles = {QStringLiteral("sub")};
    const QSet<QString> skipped{QStringLiteral("b.tdf")};
    EXPECT_EQ(NextAt(0, skipped), QString());
    files.Held = {QStringLiteral("a.tdf")};
    files.Write(QStringLiteral("c.tdf"));
    now = 1000;
    const InputFileChoice choice = chooser.Next(files, kFolder, skipped);
    EXPECT_EQ(choice.Name, QString());
    EXPECT_EQ(choice.UnreadableNames, files.Unreadable);
    EXPECT_EQ(choice.NotFiles, files.NotFiles);

    // a is held, b skipped, c changed at 1000.
    EXPECT_EQ(NextAt(2000, skipped), QStringLiteral("d.tdf"));
    EXPECT_EQ(chooser.Next(files, kFolder, skipped).Stamp, files.StampOf(kFolder + QStringLiteral("d.tdf")));
    files.Sizes.remove(QStringLiteral("d.tdf"));
    EXPECT_EQ(NextAt(2500, skipped), QString());
    // The writer closed it: settled long since, a goes at once.
    files.Held.clear();
    EXPECT_EQ(NextAt(2600, skipped), QStringLiteral("a.tdf"));
    files.Sizes.remove(QStringLiteral("a.tdf"));
    EXPECT_EQ(NextAt(3000, skipped), QStringLiteral("c.tdf"));
    files.Sizes.remove(QStringLiteral("c.tdf"));
    // A name no longer skipped is a file seen for the first time.
    EXPECT_EQ(NextAt(3000), QString());
    EXPECT_EQ(NextAt(5000), QStringLiteral("b.tdf"));
}

// On the default settling time a file is not taken before it has kept its
// stamp for 2 s, save a timer's tick that comes up to 5 % early (as a coarse
// timer may): a file seen on one tick goes on the next, 2000 ms on, even
// when that tick fires at 1900 ms. A file sighted without a choice (at the
// start) counts as seen then, each stamped once.
TEST_F(InputFileChooserTest, AFileIsTakenTwoSecondsAfterItWasFirstSeenOrUpToFivePercentEarlier)
{
    struct Case { qint64 later; bool taken; };
    const Case cases[] = {{1000, false}, {1899, false}, {1900, true}, {1990, true}, {2000, true}};
    for (const bool sighted : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.later << (sighted ? " sighted" : " chosen"));
            InputFileChooser fresh;
            fresh.SetClock([this] { return now; });
            files.Sizes = {{QStringLiteral("run.tdf"), 10}, {QStringLiteral("two.tdf"), 10}};
            files.Stamped.clear();
            now = 5000;
            if (sighted)
                fresh.Sight(files, kFolder);
            else
                EXPECT_EQ(fresh.Next(files, kFolder, {}).Name, QString());
            EXPECT_EQ(files.Stamped, (QHash<QString, int>{{"run.tdf", 1}, {"two.tdf", 1}}));
            now += c.later;
            EXPECT_EQ(fresh.Next(files, kFolder, {}).Name, c.taken ? QStringLiteral("run.tdf") : QString());
        }
    }
}

// Settling starts again whenever the stamp moves, and for a file that was
// gone a while, whatever its stamp when it comes back.
TEST_F(InputFileChooserTest, AFileThatChangesOrComesBackSettlesAnew)
{
    files.Sizes = {{QStringLiteral("run.tdf"), 10}};
    EXPECT_EQ(NextAt(0), QString());
    files.Write(QStringLiteral("run.tdf"));
    EXPECT_EQ(NextAt(1500), QString());
    EXPECT_EQ(NextAt(3000), QString());
    files.Sizes.clear();
    EXPECT_EQ(NextAt(3500), QString());
    files.Sizes = {{QStringLiteral("run.tdf"), 11}};
    EXPECT_EQ(NextAt(4000), QString());
    EXPECT_EQ(NextAt(6000), QStringLiteral("run.tdf"));

    // After Forget, every file settles anew; with no settling time, at once.
    chooser.Forget();
    EXPECT_EQ(NextAt(6000), QString());
    chooser.SetSettlingTime(0);
    EXPECT_EQ(NextAt(6000), QStringLiteral("run.tdf"));
}

} // namespace
