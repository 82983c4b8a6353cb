// A writer that still holds an input file keeps it from being taken or
// deleted, whoever owns the file: the watch of the input folder sees it where
// the lease cannot tell (another user's file). Where the watch cannot be had
// or lost events, the log says so once, and the lease and the settling time
// decide for the files it does not know.
#include "AutomationTestSupport.h"

#include "CatalogueGetters.h"
#include "InotifyFlood.h"
#include "TTranslationFrm.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kFirstHalf = "[GeneralInfo]\nfirst half\n";
const QByteArray kSecondHalf = "second half\n";

// The program's file system, but the lease cannot tell (as for another
// user's file), a watch can be refused, and the question of a writer can be
// answered by the test.
class WatchTestFileSystem : public FailingFileSystem
{
public:
    WriteHold LeaseHold(const QString& path) override
    {
        return LeaseCannotTell ? WriteHold::Unknown : FailingFileSystem::LeaseHold(path);
    }
    bool IsHeldForWriting(const QString& path) override
    {
        return HeldByTest.contains(QFileInfo(path).fileName()) || FailingFileSystem::IsHeldForWriting(path);
    }
    bool WatchForWriters(const QString& folder, QString* reason) override
    {
        ++WatchRequests;
        if (RefuseWatch) {
            *reason = QStringLiteral("Too many open files");
            return false;
        }
        return FailingFileSystem::WatchForWriters(folder, reason);
    }

    WatchTestFileSystem() { KernelWatch = true; }

    bool LeaseCannotTell = true;
    bool RefuseWatch = false;
    QSet<QString> HeldByTest;
    int WatchRequests = 0;
};

// A writer in a process of its own, of another user where the tests run as
// root (the folders it writes into must let it): it opens (creates) the file
// when made, writes each piece when told, and closes the file and ends when
// told.
class ChildWriter
{
public:
    explicit ChildWriter(const QString& path)
    {
        if (::pipe(m_done) != 0 || ::pipe(m_orders) != 0)
            return;
        const QByteArray name = QFile::encodeName(path);
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        const bool otherUser = ::geteuid() != 0
                               || (::setresgid(kOtherUser, kOtherUser, kOtherUser) == 0
                                   && ::setresuid(kOtherUser, kOtherUser, kOtherUser) == 0);
        const int fd = otherUser ? ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
        char order = fd >= 0 ? '+' : '-';
        (void)!::write(m_done[1], &order, 1);
        while (::read(m_orders[0], &order, 1) == 1 && order == 'w') {
            char piece[256];
            unsigned char length = 0;
            if (::read(m_orders[0], &length, 1) != 1 || ::read(m_orders[0], piece, length) != length)
                break;
            order = ::write(fd, piece, length) == length ? '+' : '-';
            (void)!::write(m_done[1], &order, 1);
        }
        ::close(fd);
        ::_exit(0);
    }
    ~ChildWriter() { Close(); }
    ChildWriter(const ChildWriter&) = delete;
    ChildWriter& operator=(const ChildWriter&) = delete;

    // The file is open in the child.
    bool Opened() { return m_pid > 0 && answer(); }
    bool Write(const QByteArray& piece)
    {
        const auto length = static_cast<unsigned char>(piece.size());
        const QByteArray order = QByteArray("w") + char(length) + piece;
        return ::write(m_orders[1], order.constData(), size_t(order.size())) == order.size() && answer();
    }
    // Closes the file and waits for the child to end.
    void Close()
    {
        if (m_pid <= 0)
            return;
        (void)!::write(m_orders[1], "c", 1);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        for (const int fd : {m_done[0], m_done[1], m_orders[0], m_orders[1]})
            ::close(fd);
    }

private:
    // nobody
    static constexpr uid_t kOtherUser = 65534;

    bool answer()
    {
        char byte = 0;
        return ::read(m_done[0], &byte, 1) == 1 && byte == '+';
    }

    pid_t m_pid = -1;
    int m_done[2] = {-1, -1};
    int m_orders[2] = {-1, -1};
};

class AutomationWriteWatchTest : public AutomationSettlingTest
{
protected:
    void SetUp() override
    {
        AutomationSettlingTest::SetUp();
        auto fileSystem = std::make_unique<WatchTestFileSystem>();
        m_files = fileSystem.get();
        m_fileSystem = fileSystem.get();
        Process().SetFileSystem(std::move(fileSystem));
        ASSERT_EQ(::chmod(QFile::encodeName(m_root.path()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(Folder("Input")).constData(), 0777), 0);
        // The kernel's limits of watches are shared by every program of the
        // user: when they are reached, these tests have nothing to look at.
        QString reason;
        if (!InputFolderWriteWatch().Watch(Folder("Input"), &reason))
            GTEST_SKIP() << "no inotify watch can be had here now: " << reason.toStdString();
    }

    // Makes the folder under the root (again) for the writers of any user.
    void MakeWritersFolder(const char* name)
    {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QLatin1String(name)));
        ASSERT_EQ(::chmod(QFile::encodeName(Folder(name)).constData(), 0777), 0);
    }

    // Ticks on the program's interval for the given ms of the settling clock.
    void TickFor(qint64 ms)
    {
        for (const qint64 end = m_settlingNow + ms; m_settlingNow < end;) {
            m_settlingNow += TAutomationProcess::kInterval;
            Process().TimerTick();
        }
    }
    QStringList Loads() { return m_host.Calls.filter(QStringLiteral("load")); }

    // A writer of another user writes held.tdf into folder in two halves,
    // pausing past the settling time with the file open: the file is loaded
    // only after the close, and whole.
    void ExpectAPausingWriterHoldsItsFile(const QString& folder)
    {
        ChildWriter writer(folder + QStringLiteral("held.tdf"));
        ASSERT_TRUE(writer.Opened());
        ASSERT_TRUE(writer.Write(kFirstHalf));
        TickFor(TAutomationProcess::kSettlingTime + 3000);
        EXPECT_EQ(Loads(), QStringList());
        ASSERT_TRUE(writer.Write(kSecondHalf));
        writer.Close();
        TickFor(2 * TAutomationProcess::kInterval);
        EXPECT_EQ(Loads(), QStringList({"load held.tdf"}));
        EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("held.tdf")), kFirstHalf + kSecondHalf);
    }

    WatchTestFileSystem* m_files = nullptr;
};

// Another user's writers, which the lease cannot see, pause with the file
// half written and open for 3 s past the settling time: one created the file
// after the start, one opened it before and writes after. Neither file is
// taken while its writer holds it (a whole file beside them goes); once each
// writer has closed its file, the file is processed once, whole.
TEST_F(AutomationWriteWatchTest, AnotherUsersWriterThatPausesHoldsItsFileUntilItClosesIt)
{
    const QString early = Folder("Input") + QStringLiteral("early.tdf");
    const QString late = Folder("Input") + QStringLiteral("late.tdf");
    ChildWriter earlyWriter(early);
    ASSERT_TRUE(earlyWriter.Opened());
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    ChildWriter lateWriter(late);
    ASSERT_TRUE(lateWriter.Opened());
    ASSERT_TRUE(earlyWriter.Write(kFirstHalf));
    ASSERT_TRUE(lateWriter.Write(kFirstHalf));
    Input("whole.tdf", kFirstHalf + kSecondHalf);

    TickFor(TAutomationProcess::kSettlingTime + 3000);
    EXPECT_EQ(Loads(), QStringList({"load whole.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"early.tdf", "late.tdf"}));

    ASSERT_TRUE(lateWriter.Write(kSecondHalf));
    lateWriter.Close();
    TickFor(3 * TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load whole.tdf", "load late.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"early.tdf"}));

    ASSERT_TRUE(earlyWriter.Write(kSecondHalf));
    earlyWriter.Close();
    TickFor(3 * TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load whole.tdf", "load late.tdf", "load early.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList());
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("late.tdf")), kFirstHalf + kSecondHalf);
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("early.tdf")), kFirstHalf + kSecondHalf);
    EXPECT_EQ(Window().SucceededCount(), 3);
    EXPECT_EQ(Window().FailedCount(), 0);
    EXPECT_EQ(Texts("reErrorInformation"), QStringList());
}

// A writer that starts the file anew while it is processed, with the very
// bytes it held, and keeps it open: the bytes taken are still there, but the
// move's last look asks what the choice asks, so the file is not deleted;
// it goes once its writer is done.
TEST_F(AutomationWriteWatchTest, TheMoveAsksWhetherAWriterStillHoldsTheFile)
{
    Input("run.tdf", kFirstHalf);
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    m_host.DuringCalc = [&] { m_files->HeldByTest.insert(QStringLiteral("run.tdf")); };
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load run.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"run.tdf"}));
    EXPECT_EQ(Listing(Folder("Backup")), QStringList());
    EXPECT_EQ(Window().SucceededCount(), 0);

    m_host.DuringCalc = nullptr;
    m_files->HeldByTest.clear();
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load run.tdf", "load run.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList());
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("run.tdf")), kFirstHalf);
    EXPECT_EQ(Window().SucceededCount(), 1);
}

// No watch to be had: the log says so once a run, and the lease and the
// settling time decide alone: a writer the lease sees still holds its file.
TEST_F(AutomationWriteWatchTest, AWatchRefusedIsToldOnceAndTheLeaseStillHolds)
{
    m_files->RefuseWatch = true;
    m_files->LeaseCannotTell = false;
    const QString refused = TxtTheInputFolderCannotBeWatched().arg(QStringLiteral("Too many open files"));
    QFile writer(Folder("Input") + QStringLiteral("open.tdf"));
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    ASSERT_EQ(writer.write(kFirstHalf), kFirstHalf.size());
    ASSERT_TRUE(writer.flush());
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickFor(TAutomationProcess::kSettlingTime + 3000);
    EXPECT_EQ(Loads(), QStringList());
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({refused}));
    ASSERT_EQ(writer.write(kSecondHalf), kSecondHalf.size());
    writer.close();
    TickFor(2 * TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load open.tdf"}));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("open.tdf")), kFirstHalf + kSecondHalf);
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({refused}));

    // A new run asks again, and tells again.
    Window().StopAndForgetLog();
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({refused, refused}));

    // The line is said in the language in use.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    Window().StopAndForgetLog();
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Texts("reErrorInformation").last(),
              QStringLiteral(u"Der Eingabeordner kann nicht auf Programme überwacht werden, die in ihn schreiben "
                             u"(Too many open files). Eine Datei wird übernommen, sobald sie sich nicht mehr ändert "
                             u"und, falls sie diesem Benutzer gehört, kein Programm sie geöffnet hat."));
}

// The watch's events are lost (the kernel's queue overflowed) while another
// user's writer holds its file half written: the log says so once a run;
// the file seen being written before stays held until its writer is seen
// closing it, and a file written only while events were lost is left to the
// lease and the settling time.
TEST_F(AutomationWriteWatchTest, LostEventsAreToldOnceAndWhatWasSeenBeforeStaysHeld)
{
    const QString lost = TxtEventsOfTheInputFolderWereLost().arg(TxtAutoCalc());
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    ChildWriter writer(Folder("Input") + QStringLiteral("held.tdf"));
    ASSERT_TRUE(writer.Opened());
    ASSERT_TRUE(writer.Write(kFirstHalf));
    if (!InotifyFlood::Overflow(Folder("Input")))
        GTEST_SKIP() << "the inotify queue limit cannot be reached here";
    Input("meanwhile.tdf", kFirstHalf + kSecondHalf);

    TickFor(TAutomationProcess::kSettlingTime + 3000);
    EXPECT_EQ(Loads(), QStringList({"load meanwhile.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"held.tdf"}));
    ASSERT_TRUE(InotifyFlood::Overflow(Folder("Input")));
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({lost}));

    ASSERT_TRUE(writer.Write(kSecondHalf));
    writer.Close();
    TickFor(2 * TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load meanwhile.tdf", "load held.tdf"}));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("held.tdf")), kFirstHalf + kSecondHalf);
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({lost}));
}

// The watch is lost while the batch runs (the input folder was removed and
// made anew at its path, also while a file in the old one was still open, of
// which the kernel tells nothing), or was refused at the start and can be
// had later: a later tick has it on the folder now at that path, says so
// once, and another user's writer that pauses there still holds its file.
TEST_F(AutomationWriteWatchTest, AWatchEndedOrRefusedIsHadAgainAtALaterTick)
{
    const QString lost = TxtEventsOfTheInputFolderWereLost().arg(TxtAutoCalc());
    const QString refused = TxtTheInputFolderCannotBeWatched().arg(QStringLiteral("Too many open files"));
    struct Case { const char* how; bool refuse; bool remove; bool keepAFileOpen; };
    // Refused first, so that no watch of an earlier run is there.
    const Case cases[] = {
        {"watch refused", true, false, false},
        {"folder removed", false, true, false},
        {"folder removed with a file open in it", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        m_host.Calls.clear();
        const int toldBefore = Texts("reErrorInformation").size();
        m_files->RefuseWatch = c.refuse;
        ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
        std::unique_ptr<ChildWriter> old;
        if (c.keepAFileOpen) {
            old = std::make_unique<ChildWriter>(Folder("Input") + QStringLiteral("old.tdf"));
            ASSERT_TRUE(old->Opened());
        }
        if (c.remove) {
            ASSERT_TRUE(QDir(Folder("Input")).removeRecursively());
            MakeWritersFolder("Input");
        }
        m_files->RefuseWatch = false;
        TickFor(TAutomationProcess::kInterval);
        EXPECT_EQ(Texts("reErrorInformation").mid(toldBefore), QStringList({c.remove ? lost : refused}));

        ExpectAPausingWriterHoldsItsFile(Folder("Input"));
        EXPECT_EQ(Texts("reErrorInformation").size(), toldBefore + 1);
        Window().StopAndForgetLog();
        QFile::remove(Folder("Backup") + QStringLiteral("held.tdf"));
    }
}

// Another user's writer writes half of its file, renames it inside the input
// folder and pauses with it open past the settling time: the file is held
// under its new name; once closed, it is processed once, whole.
TEST_F(AutomationWriteWatchTest, AFileRenamedInsideTheFolderWhileWrittenStaysHeld)
{
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    ChildWriter writer(Folder("Input") + QStringLiteral("r1.tdf"));
    ASSERT_TRUE(writer.Opened());
    ASSERT_TRUE(writer.Write(kFirstHalf));
    ASSERT_TRUE(QFile::rename(Folder("Input") + QStringLiteral("r1.tdf"), Folder("Input") + QStringLiteral("r2.tdf")));
    TickFor(TAutomationProcess::kSettlingTime + 3000);
    EXPECT_EQ(Loads(), QStringList());
    ASSERT_TRUE(writer.Write(kSecondHalf));
    writer.Close();
    TickFor(2 * TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load r2.tdf"}));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("r2.tdf")), kFirstHalf + kSecondHalf);
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_EQ(Window().FailedCount(), 0);
}

// Events are lost while another user's writer finishes its file, its close
// among them: the file stays held for the rest of the run. A new start on
// the same folder watches it anew, so the file goes at once, and a loss in
// that run is told again.
TEST_F(AutomationWriteWatchTest, ARestartAfterLostEventsWatchesAnewAndTellsALossAgain)
{
    const QString lost = TxtEventsOfTheInputFolderWereLost().arg(TxtAutoCalc());
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    ChildWriter writer(Folder("Input") + QStringLiteral("held.tdf"));
    ASSERT_TRUE(writer.Opened());
    ASSERT_TRUE(writer.Write(kFirstHalf));
    if (!InotifyFlood::Overflow(Folder("Input")))
        GTEST_SKIP() << "the inotify queue limit cannot be reached here";
    ASSERT_TRUE(writer.Write(kSecondHalf));
    writer.Close();
    TickFor(TAutomationProcess::kSettlingTime + 3000);
    EXPECT_EQ(Loads(), QStringList());
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({lost}));

    Window().StopAndForgetLog();
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Loads(), QStringList({"load held.tdf"}));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("held.tdf")), kFirstHalf + kSecondHalf);

    ASSERT_TRUE(InotifyFlood::Overflow(Folder("Input")));
    TickFor(TAutomationProcess::kInterval);
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({lost, lost}));
}

// The watch follows the input folder of each start: a new folder is watched
// from its own start on.
TEST_F(AutomationWriteWatchTest, ARestartOnAnotherInputFolderWatchesThatFolder)
{
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    Window().StopAndForgetLog();
    MakeWritersFolder("Input2");
    GetConfigManager()->SetAutomationDirInputFiles(Folder("Input2"));
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    ExpectAPausingWriterHoldsItsFile(Folder("Input2"));
}

} // namespace
