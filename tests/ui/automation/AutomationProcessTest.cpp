// The automation works a folder of files through: outputs, moves, counts,
// log lines, and the failures that must not lose, repeat or loop on a file.
#include "AutomationTestSupport.h"

#include "AutomationFolders.h"

#include <QCheckBox>
#include <QTest>
#include <QPushButton>

#include <array>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
const char* kGood = "[GeneralInfo]\ngood run\n";
}

// Three good files, a damaged one, an empty one and a sub-folder: the good
// ones are saved (one under a unique name, its own being taken) and their
// PDFs written, every file ends in the backup folder (one under a unique
// name), and the folder stays where it is, told once.
TEST_F(AutomationTest, WorksAFolderThroughToTheEnd)
{
    Input("a_good.tdf", kGood);
    Input("b_damaged.tdf", "damaged bytes");
    Input("c_good.tdf", kGood);
    Input("d_empty.tdf", "");
    Input("e_good.tdf", kGood);
    ASSERT_TRUE(QDir(Folder("Input")).mkdir(QStringLiteral("sub")));
    WriteTextFile(Folder("Input") + QStringLiteral("sub/inside.tdf"), kGood);
    WriteTextFile(Folder("Backup") + QStringLiteral("c_good.tdf"), "an older c_good");
    WriteTextFile(Folder("PDF") + QStringLiteral("13Dec26_e_good.tdf.tdf"), "an older save");
    Process().SaveToPdf = true;

    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    EXPECT_EQ(TickUntilIdle(), 6);
    Process().TimerTick();

    EXPECT_EQ(Counter("txtSuccessfullyProcessed"), QStringLiteral("3"));
    EXPECT_EQ(Counter("txtUnsuccessfullyProcessed"), QStringLiteral("2"));
    EXPECT_EQ(Counter("txtTotalFilesProcessed"), QStringLiteral("5"));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"sub/"}));
    EXPECT_EQ(Listing(Folder("Input") + QStringLiteral("sub")), QStringList({"inside.tdf"}));
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({"a_good.tdf", "b_damaged.tdf", "c_good.tdf", "c_gooda.tdf",
                                                      "d_empty.tdf", "e_good.tdf"}));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("c_good.tdf")), QByteArray("an older c_good"));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("c_gooda.tdf")), QByteArray(kGood));
    EXPECT_EQ(Listing(Folder("PDF")),
              QStringList({"13Dec26_a_good.tdf.tdf", "13Dec26_a_good.tdfa.pdf", "13Dec26_c_good.tdf.tdf",
                           "13Dec26_c_good.tdfa.pdf", "13Dec26_e_good.tdf.tdf", "13Dec26_e_good.tdfa.pdf",
                           "13Dec26_e_good.tdfa.tdf"}));
    EXPECT_EQ(ReadTextFile(Folder("PDF") + QStringLiteral("13Dec26_e_good.tdf.tdf")), QByteArray("an older save"));
    EXPECT_EQ(ReadTextFile(Folder("PDF") + QStringLiteral("13Dec26_e_good.tdfa.tdf")), QByteArray(kGood));
    EXPECT_EQ(m_host.Opened, 3);
    EXPECT_EQ(m_host.Closed, 3);

    EXPECT_EQ(Texts("reInformation"),
              QStringList({"Auto Calc started ...", "sub is not a file and stays in the input folder",
                           "Processing file: a_good.tdf", "a_good.tdf successfully processed.",
                           "***Error: b_damaged.tdf unsuccessfully processed. The data file is damaged.",
                           "Processing file: c_good.tdf", "c_good.tdf successfully processed.",
                           "***Error: d_empty.tdf unsuccessfully processed. The data file is empty.",
                           "Processing file: e_good.tdf", "e_good.tdf successfully processed."}));
    EXPECT_EQ(Texts("reErrorInformation"),
              QStringList({"sub is not a file and stays in the input folder",
                           "***Error: b_damaged.tdf unsuccessfully processed. The data file is damaged.",
                           "***Error: d_empty.tdf unsuccessfully processed. The data file is empty."}));
    EXPECT_EQ(Lines("reInformation").first(), QStringLiteral("2026-Dec-13 10:20:30 : Auto Calc started ..."));
    // The log file holds what the full view shows.
    const QString log = Folder("Logs") + QStringLiteral("Tarsivel13-Dec-2026102030.log");
    EXPECT_EQ(QString::fromUtf8(ReadTextFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts), Lines("reInformation"));
}

// Each step of one file in order, the print screen set up from the print
// options before the report is saved and printed, and freed after.
TEST_F(AutomationTest, ProcessesAFileStepByStep)
{
    struct Case { std::uint16_t types; std::uint8_t report; std::array<bool, 3> checked; int reportType; };
    // The stand-in's run has subjects of criteria type 2 only.
    const Case cases[] = {
        {0x0007, 0, {false, false, true}, 0},
        {0x0003, 1, {false, false, false}, 1},
    };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    EXPECT_FALSE(m_host.Enabled);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(GetConfigManager()->AutomationActive, 1);
    Process().PrintToPrinter = true;
    for (const Case& c : cases) {
        m_host.Calls.clear();
        Input("run7.tdf", kGood);
        Process().PrintOptions.CriteriaTypes = c.types;
        Process().PrintOptions.ReportType = c.report;
        Process().TimerTick();

        EXPECT_EQ(m_host.Calls.mid(0, 2), QStringList({"load run7.tdf", "calc run7.tdf"}));
        EXPECT_TRUE(m_host.Calls.at(2).startsWith(QStringLiteral("save 13Dec26_run7.tdf")));
        EXPECT_EQ(m_host.RunNumber, QStringLiteral("run7.tdf"));
        ASSERT_TRUE(m_host.LastScreen);
        const FakePrintScreen& screen = *m_host.LastScreen;
        EXPECT_FALSE(screen.PrintAllReports);
        for (int tag = 0; tag < 3; ++tag)
            EXPECT_EQ(screen.SampleChecked[tag], c.checked[tag]) << tag;
        EXPECT_EQ(screen.ReportType, c.reportType);
        EXPECT_EQ(screen.Printed, 1);
        EXPECT_FALSE(m_host.Screen);
        EXPECT_TRUE(Process().Timer().isActive());
    }
    EXPECT_EQ(Window().SucceededCount(), 2);

    // A report type the print screen does not know fails the file.
    Input("run8.tdf", kGood);
    Process().PrintOptions.ReportType = 2;
    Process().TimerTick();
    EXPECT_EQ(Texts("reErrorInformation").last(),
              QStringLiteral("***Error: run8.tdf unsuccessfully processed. SetupPrinting(): Invalid Report Type"));
    EXPECT_FALSE(m_host.Screen);
}

// An empty input folder: every tick finds nothing and changes nothing.
TEST_F(AutomationTest, AnEmptyFolderChangesNothing)
{
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    const QStringList before = Lines("reInformation");
    for (int i = 0; i < 3; ++i)
        Process().TimerTick();
    EXPECT_EQ(Lines("reInformation"), before);
    EXPECT_TRUE(m_host.Calls.isEmpty());
    EXPECT_EQ(Counter("txtTotalFilesProcessed"), QStringLiteral("0"));
    EXPECT_TRUE(Process().Timer().isActive());
    EXPECT_EQ(Process().Timer().interval(), 2000);
}

// A file whose move to the backup folder fails is logged and counted once,
// and is never taken again in this run; the other files go on.
TEST_F(AutomationTest, AFailedMoveIsCountedOnceAndNeverRetried)
{
    Input("a_good.tdf", kGood);
    Input("b_damaged.tdf", "damaged");
    Input("c_good.tdf", kGood);
    m_fileSystem->FailingMoves = {QStringLiteral("a_good.tdf"), QStringLiteral("b_damaged.tdf")};
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    for (int i = 0; i < 10; ++i)
        Process().TimerTick();

    EXPECT_EQ(m_fileSystem->MoveAttempts.value(QStringLiteral("a_good.tdf")), 1);
    EXPECT_EQ(m_fileSystem->MoveAttempts.value(QStringLiteral("b_damaged.tdf")), 1);
    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")),
              QStringList({"load a_good.tdf", "load b_damaged.tdf", "load c_good.tdf"}));
    EXPECT_EQ(Counter("txtSuccessfullyProcessed"), QStringLiteral("1"));
    EXPECT_EQ(Counter("txtUnsuccessfullyProcessed"), QStringLiteral("2"));
    EXPECT_EQ(Texts("reErrorInformation"),
              QStringList({"***Error: a_good.tdf unsuccessfully processed. Failed to backup a_good.tdf. "
                           "Input/output error",
                           "***Error: b_damaged.tdf unsuccessfully processed. The data file is damaged.",
                           "Failed to backup b_damaged.tdf. Input/output error"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"a_good.tdf", "b_damaged.tdf"}));
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({"c_good.tdf"}));

    // A new start tries them again.
    Window().btnStopAutomationClick();
    m_fileSystem->FailingMoves.clear();
    Window().btnStopAutomationClick();
    TickUntilIdle();
    EXPECT_EQ(Listing(Folder("Input")), QStringList());
}

// Input files of long names, up to the longest the file system takes: each
// is saved under its data file name cut to fit, and moved to the backup
// folder, under a unique name cut to fit when its own is taken there.
TEST_F(AutomationTest, LongNamesAreSavedAndMoved)
{
    const QString longest = QString(251, QLatin1Char('c')) + QStringLiteral(".tdf");
    const QStringList names = {QString(196, QLatin1Char('a')) + QStringLiteral(".tdf"),
                               QString(236, QLatin1Char('b')) + QStringLiteral(".tdf"), longest};
    for (const QString& name : names)
        WriteTextFile(Folder("Input") + name, kGood);
    WriteTextFile(Folder("Backup") + longest, "an older one");
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickUntilIdle();

    EXPECT_EQ(Window().SucceededCount(), 3) << Texts("reErrorInformation").join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Listing(Folder("Input")), QStringList());
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({names[0], names[1], QString(250, QLatin1Char('c')) + QStringLiteral("a.tdf"),
                                                      longest}));
    EXPECT_EQ(ReadTextFile(Folder("Backup") + longest), QByteArray("an older one"));
    EXPECT_EQ(Listing(Folder("PDF")),
              QStringList({QStringLiteral("13Dec26_") + names[0] + QStringLiteral(".tdf"),
                           QStringLiteral("13Dec26_") + names[1] + QStringLiteral(".tdf"),
                           QStringLiteral("13Dec26_") + QString(243, QLatin1Char('c')) + QStringLiteral(".tdf")}));
}

// Entries that are no file (a folder, a pipe, a link to a pipe, a link to
// nowhere) stay where they are and are told once a run, in the user's
// language, however many ticks pass; the files beside them go on. A new start
// tells them again.
TEST_F(AutomationTest, EntriesThatAreNoFileAreToldOnceARun)
{
    const QString e = QStringLiteral("\u00e9");
    const QString folder = QStringLiteral("dossier ") + e;
    ASSERT_TRUE(QDir(Folder("Input")).mkdir(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder("Input") + QStringLiteral("pipe.tdf")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Folder("Input") + QStringLiteral("pipe.tdf"), Folder("Input") + QStringLiteral("to_pipe.tdf")));
    ASSERT_TRUE(QFile::link(Folder("Input") + QStringLiteral("gone.tdf"), Folder("Input") + QStringLiteral("dangling.tdf")));
    Input("run.tdf", kGood);
    const QStringList told = {QStringLiteral("dangling.tdf is not a file and stays in the input folder"),
                              folder + QStringLiteral(" is not a file and stays in the input folder"),
                              QStringLiteral("pipe.tdf is not a file and stays in the input folder"),
                              QStringLiteral("to_pipe.tdf is not a file and stays in the input folder")};

    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    for (int i = 0; i < 5; ++i)
        Process().TimerTick();
    EXPECT_EQ(Texts("reErrorInformation"), told);
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_EQ(Window().FailedCount(), 0);
    EXPECT_EQ(QDir(Folder("Input")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"dangling.tdf", folder, "pipe.tdf", "to_pipe.tdf"}));

    Window().btnStopAutomationClick();
    Window().btnStopAutomationClick();
    Process().TimerTick();
    Process().TimerTick();
    EXPECT_EQ(Texts("reErrorInformation"), told + told);

    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    Window().btnStopAutomationClick();
    Window().btnStopAutomationClick();
    Process().TimerTick();
    ASSERT_EQ(Texts("reErrorInformation").size(), 3 * told.size());
    EXPECT_EQ(Texts("reErrorInformation").last(),
              QStringLiteral("to_pipe.tdf ist keine Datei und bleibt im Eingabeordner"));
}

// A file whose name holds line breaks cannot write a line of its own into
// the log: the forged "successfully processed" stays inside the file's own
// lines, its line breaks shown as marks.
TEST_F(AutomationTest, AFileNameCannotForgeALogLine)
{
    const QString forged = QStringLiteral("2026-Dec-13 00:00:00 : forged.tdf successfully processed.");
    const QString name = QStringLiteral("evil\n") + forged + QStringLiteral("\n.tdf");
    WriteTextFile(Folder("Input") + name, kGood);
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickUntilIdle();
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({name}));

    const QString shown = QStringLiteral(u"evil\uFFFD") + forged + QStringLiteral(u"\uFFFD.tdf");
    const QStringList expected = {QStringLiteral("2026-Dec-13 10:20:30 : Auto Calc started ..."),
                                  QStringLiteral("2026-Dec-13 10:20:30 : Processing file: ") + shown,
                                  QStringLiteral("2026-Dec-13 10:20:30 : ") + shown
                                      + QStringLiteral(" successfully processed.")};
    EXPECT_EQ(Lines("reInformation"), expected);
    const QString log = Folder("Logs") + QStringLiteral("Tarsivel13-Dec-2026102030.log");
    EXPECT_EQ(QString::fromUtf8(ReadTextFile(log)), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Another program writes a file into the input folder in pieces, keeping it
// open, while the automation ticks on a short timer: the file is left alone
// while it changes and while it is open for writing, the file beside it goes
// first meanwhile, and what reaches the backup folder is the whole file.
TEST_F(AutomationTest, AFileStillBeingWrittenIsTakenOnlyOnceItHasSettled)
{
    Process().SetSettlingTime(TAutomationProcess::kSettlingTime);
    const QString slow = Folder("Input") + QStringLiteral("slow.tdf");
    QFile writer(slow);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    Input("whole.tdf", kGood);
    ASSERT_TRUE(Process().StartAutomation(10));
    QByteArray written;
    // 500 bytes every 400 ms.
    for (int piece = 0; piece < 8; ++piece) {
        const QByteArray bytes(500, char('a' + piece));
        ASSERT_EQ(writer.write(bytes), bytes.size());
        ASSERT_TRUE(writer.flush());
        written += bytes;
        QTest::qWait(40);
        EXPECT_TRUE(QFileInfo::exists(slow)) << piece;
        m_settlingNow += 400;
    }
    // The settling clock stands still now: whole.tdf goes on a tick to come
    // however slow the machine is, slow.tdf stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_host.Calls.filter(QStringLiteral("load")).isEmpty(); }, 60000));
    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load whole.tdf"}));

    // The writer is done but keeps the file open: settled, it stays all the
    // same; closed, it is taken.
    m_settlingNow += TAutomationProcess::kSettlingTime;
    QTest::qWait(40);
    EXPECT_TRUE(QFileInfo::exists(slow));
    writer.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(slow); }, 60000));

    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load whole.tdf", "load slow.tdf"}));
    EXPECT_EQ(Window().SucceededCount(), 2);
    EXPECT_EQ(Window().FailedCount(), 0);
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("slow.tdf")), written);
    EXPECT_EQ(ReadTextFile(Folder("PDF") + QStringLiteral("13Dec26_slow.tdf.tdf")), written);
}

// A writer that pauses 3 s past the settling time, the file half written
// and open: the file is neither taken nor deleted meanwhile; once the writer
// has closed it, it is processed once, whole. Opened for writing again while
// it is processed, it is not deleted: it stays, and goes whole later.
TEST_F(AutomationSettlingTest, AFileOpenForWritingIsNeitherTakenNorDeleted)
{
    const QString path = Folder("Input") + QStringLiteral("pause.tdf");
    const QByteArray first = "[GeneralInfo]\nfirst half\n";
    const QByteArray second = "second half\n";
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    ASSERT_EQ(writer.write(first), first.size());
    ASSERT_TRUE(writer.flush());
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    for (; m_settlingNow <= TAutomationProcess::kSettlingTime + 3000; m_settlingNow += 1000)
        Process().TimerTick();
    EXPECT_EQ(m_host.Calls, QStringList());
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"pause.tdf"}));
    ASSERT_EQ(writer.write(second), second.size());
    writer.close();
    for (int tick = 0; tick < 3; ++tick, m_settlingNow += TAutomationProcess::kInterval)
        Process().TimerTick();
    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load pause.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList());
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("pause.tdf")), first + second);
    EXPECT_EQ(ReadTextFile(Folder("PDF") + QStringLiteral("13Dec26_pause.tdf.tdf")), first + second);

    // Opened for writing while it is calculated, and held.
    WriteTextFile(path, first);
    QFile late(path);
    m_host.DuringCalc = [&] { ASSERT_TRUE(late.isOpen() || late.open(QIODevice::Append)); };
    for (int tick = 0; tick < 3; ++tick, m_settlingNow += TAutomationProcess::kInterval)
        Process().TimerTick();
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"pause.tdf"}));
    EXPECT_EQ(Texts("reErrorInformation"),
              QStringList({"pause.tdf was changed while it was being processed; it stays in the input folder and "
                           "is taken again once it has stopped changing."}));
    m_host.DuringCalc = nullptr;
    ASSERT_EQ(late.write(second), second.size());
    late.close();
    for (int tick = 0; tick < 3; ++tick, m_settlingNow += TAutomationProcess::kInterval)
        Process().TimerTick();
    EXPECT_EQ(Listing(Folder("Input")), QStringList());
    EXPECT_EQ(ReadTextFile(Folder("Backup") + QStringLiteral("pausea.tdf")), first + second);
    EXPECT_EQ(Window().SucceededCount(), 2);
    EXPECT_EQ(Window().FailedCount(), 0);
    EXPECT_EQ(Listing(Folder("Errors")), QStringList());
}

// On the program's own settling time, the files waiting at the start are
// seen then: the first goes on the first tick, 2 s on, also when that tick
// fires 5 % early (1,900 ms), and not on a tick earlier still; then a file a
// tick. A file that comes later settles from when a tick first sees it. Each
// tick lists the input folder once, however many files wait.
TEST_F(AutomationSettlingTest, AFileWaitingAtTheStartGoesOnTheFirstTick)
{
    struct Case { qint64 firstTick; bool taken; };
    const Case cases[] = {{2000, true}, {1900, true}, {1899, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstTick);
        m_host.Calls.clear();
        Input("waiting.tdf", kGood);
        ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
        m_settlingNow += c.firstTick;
        Process().TimerTick();
        EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")),
                  c.taken ? QStringList({"load waiting.tdf"}) : QStringList());
        Window().StopAndForgetLog();
        QFile::remove(Folder("Input") + QStringLiteral("waiting.tdf"));
        m_settlingNow += 10000;
    }

    m_host.Calls.clear();
    for (int i = 0; i < 20; ++i)
        WriteTextFile(Folder("Input") + QStringLiteral("run%1.tdf").arg(i, 2, 10, QLatin1Char('0')), kGood);
    m_fileSystem->Listings = 0;
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    EXPECT_EQ(m_fileSystem->Listings, 1);
    for (int tick = 0; tick < 3; ++tick) {
        m_settlingNow += 1900;
        Process().TimerTick();
    }
    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load run00.tdf", "load run01.tdf", "load run02.tdf"}));
    EXPECT_EQ(m_fileSystem->Listings, 4);

    Window().StopAndForgetLog();
    for (int i = 3; i < 20; ++i)
        QFile::remove(Folder("Input") + QStringLiteral("run%1.tdf").arg(i, 2, 10, QLatin1Char('0')));
    m_host.Calls.clear();
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    Input("later.tdf", kGood);
    for (const qint64 step : {2000, 1899, 1}) {
        m_settlingNow += step;
        Process().TimerTick();
    }
    // Seen first by the tick at 2000, settled 1,900 ms after.
    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load later.tdf"}));
    EXPECT_EQ(Window().SucceededCount(), 6);
}

// The same with the program's own timer and clock: the file waiting at the
// start is loaded by the first tick, the second listing of the folder (the
// start's sighting is the first), however late that tick comes.
TEST_F(AutomationSettlingTest, OnTheRealTimerAFileWaitingAtTheStartGoesOnTheFirstTick)
{
    Process().SetSettlingClock({});
    Input("waiting.tdf", kGood);
    m_fileSystem->Listings = 0;
    int listingsAtLoad = 0;
    m_host.BeforeLoad = [&](const QString&) { listingsAtLoad = m_fileSystem->Listings; };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    EXPECT_EQ(m_fileSystem->Listings, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listingsAtLoad > 0; }, 60000));
    EXPECT_EQ(listingsAtLoad, 2);
    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load waiting.tdf"}));
}

// A file written to after it was taken (while it is loaded, or while it is
// calculated and saved) is neither moved nor counted: it stays in the input
// folder, the log says so, and the next tick takes it as it is then. A
// failure of the part that was loaded is no failure of the file.
TEST_F(AutomationTest, AFileWrittenToWhileItIsProcessedStaysForALaterTick)
{
    struct Case { const char* name; QByteArray bytes; bool duringLoad; bool succeeds; };
    const Case cases[] = {
        {"loaded.tdf", kGood, true, true},
        {"calculated.tdf", kGood, false, true},
        {"damaged.tdf", "damaged bytes", true, false},
    };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Folder("Input") + QLatin1String(c.name);
        WriteTextFile(path, c.bytes);
        bool appended = false;
        const auto append = [&] {
            if (appended)
                return;
            appended = true;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("the rest\n");
        };
        m_host.BeforeLoad = [&](const QString&) { if (c.duringLoad) append(); };
        m_host.DuringCalc = [&] { if (!c.duringLoad) append(); };
        const int counted = Window().SucceededCount() + Window().FailedCount();

        Process().TimerTick();
        EXPECT_EQ(Listing(Folder("Input")), QStringList({QLatin1String(c.name)}));
        EXPECT_FALSE(QFileInfo::exists(Folder("Backup") + QLatin1String(c.name)));
        EXPECT_EQ(Window().SucceededCount() + Window().FailedCount(), counted);
        EXPECT_EQ(Texts("reErrorInformation").last(),
                  QLatin1String(c.name) + QStringLiteral(" was changed while it was being processed; it stays in the "
                                                         "input folder and is taken again once it has stopped changing."));

        Process().TimerTick();
        EXPECT_EQ(Listing(Folder("Input")), QStringList());
        EXPECT_EQ(ReadTextFile(Folder("Backup") + QLatin1String(c.name)), c.bytes + "the rest\n");
        EXPECT_EQ(Window().SucceededCount() + Window().FailedCount(), counted + 1);
        EXPECT_EQ(Window().FailedCount() > 0, !c.succeeds);
    }
    // No copy of a changed file was left in the backup folder.
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({"calculated.tdf", "damaged.tdf", "loaded.tdf"}));
}

// Another program touches a file while it is processed without changing a
// byte of it (a virus scanner, a backup tool, a share that renews the files'
// identities): it is still the file that was taken, and is finished once, at
// the first take: one output, moved, counted once; a damaged one fails once.
TEST_F(AutomationTest, AFileTouchedWhileItIsProcessedIsFinishedOnce)
{
    enum When { DuringLoad = 1, DuringCalc = 2, BeforeMove = 4 };
    struct Case { const char* name; QByteArray bytes; int when; bool replaced; bool succeeds; };
    const Case cases[] = {
        {"load.tdf", kGood, DuringLoad, false, true},
        {"calc.tdf", kGood, DuringCalc, false, true},
        {"move.tdf", kGood, BeforeMove, false, true},
        {"always.tdf", kGood, DuringLoad | DuringCalc | BeforeMove, false, true},
        {"renewed.tdf", kGood, DuringCalc | BeforeMove, true, true},
        {"damaged.tdf", "damaged bytes", DuringLoad | BeforeMove, false, false},
    };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Folder("Input") + QLatin1String(c.name);
        WriteTextFile(path, c.bytes);
        int touches = 0;
        // A new time each touch; renewed: the same bytes in a file of its own.
        const auto touch = [&](int when) {
            if (!(c.when & when))
                return;
            ++touches;
            if (c.replaced) {
                WriteTextFile(path + QStringLiteral(".new"), c.bytes);
                ASSERT_TRUE(QFile::remove(path));
                ASSERT_TRUE(QFile::rename(path + QStringLiteral(".new"), path));
            }
            const timespec times[2] = {{0, UTIME_OMIT}, {1700000000 + 60 * touches, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        };
        m_host.BeforeLoad = [&](const QString&) { touch(DuringLoad); };
        m_host.DuringCalc = [&] { touch(DuringCalc); };
        m_fileSystem->BeforeMove = [&](const QString&) { touch(BeforeMove); };
        const int succeeded = Window().SucceededCount();
        const int failed = Window().FailedCount();

        Process().TimerTick();
        EXPECT_GT(touches, 0);
        EXPECT_EQ(Listing(Folder("Input")), QStringList());
        EXPECT_EQ(ReadTextFile(Folder("Backup") + QLatin1String(c.name)), c.bytes);
        EXPECT_EQ(Window().SucceededCount(), succeeded + (c.succeeds ? 1 : 0));
        EXPECT_EQ(Window().FailedCount(), failed + (c.succeeds ? 0 : 1));
        EXPECT_EQ(Texts("reErrorInformation").filter(QStringLiteral("was changed")), QStringList());
    }
    // One output a good file, under its own name.
    EXPECT_EQ(Listing(Folder("PDF")), QStringList({"13Dec26_always.tdf.tdf", "13Dec26_calc.tdf.tdf",
                                                   "13Dec26_load.tdf.tdf", "13Dec26_move.tdf.tdf",
                                                   "13Dec26_renewed.tdf.tdf"}));
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({"always.tdf", "calc.tdf", "damaged.tdf", "load.tdf",
                                                      "move.tdf", "renewed.tdf"}));
}

// A file taken away between the listing and the load is logged and counted
// once, and no move is tried.
TEST_F(AutomationTest, AFileThatVanishesIsSkippedOnce)
{
    Input("a.tdf", kGood);
    Input("b.tdf", kGood);
    m_host.BeforeLoad = [](const QString& fileName) {
        if (fileName.endsWith(QStringLiteral("a.tdf")))
            QFile::remove(fileName);
    };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickUntilIdle();
    EXPECT_EQ(Texts("reErrorInformation"),
              QStringList({"***Error: a.tdf unsuccessfully processed. The file was removed from the input folder "
                           "before it could be processed."}));
    EXPECT_EQ(m_fileSystem->MoveAttempts.value(QStringLiteral("a.tdf")), 0);
    EXPECT_EQ(Counter("txtUnsuccessfullyProcessed"), QStringLiteral("1"));
    EXPECT_EQ(Counter("txtSuccessfullyProcessed"), QStringLiteral("1"));
}

// A PDF or a printout that fails, by raising or by showing an error, fails
// the file; the print screen is freed and the file moved all the same.
TEST_F(AutomationTest, AFailedReportFailsTheFile)
{
    struct Case { ReportFailure pdf; ReportFailure print; const char* reason; };
    const Case cases[] = {
        {ReportFailure::Raise, ReportFailure::None, "The PDF could not be written."},
        {ReportFailure::ShowError, ReportFailure::None, "The PDF could not be written."},
        {ReportFailure::None, ReportFailure::ShowError, "Printer is not currently printing"},
        {ReportFailure::None, ReportFailure::Raise, "Printer is not currently printing"},
    };
    Process().SaveToPdf = true;
    Process().PrintToPrinter = true;
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    int failed = 0;
    for (const Case& c : cases) {
        m_host.PdfFailure = c.pdf;
        m_host.PrintFailure = c.print;
        Input("run.tdf", kGood);
        const int closed = m_host.Closed;
        Process().TimerTick();
        EXPECT_EQ(Window().FailedCount(), ++failed) << c.reason;
        EXPECT_EQ(Window().SucceededCount(), 0);
        EXPECT_EQ(Texts("reErrorInformation").last(),
                  QStringLiteral("***Error: run.tdf unsuccessfully processed. ") + QLatin1String(c.reason));
        EXPECT_EQ(m_host.Closed, closed + 1);
        EXPECT_FALSE(m_host.Screen);
        EXPECT_EQ(Listing(Folder("Input")), QStringList());
    }
}

// While the automation runs, an error the program shows goes to the log and
// a question raises, failing the file instead of waiting for a user.
TEST_F(AutomationTest, MessagesGoToTheLogWhileRunning)
{
    Input("q.tdf", kGood);
    m_host.DuringCalc = [] {
        ShowError(QStringLiteral("A note for the log."));
        ShowMessageDlg(QStringLiteral("Data is unsaved. Save data?"), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0);
    };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    Process().TimerTick();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(Texts("reErrorInformation"),
              QStringList({"A note for the log.",
                           "***Error: q.tdf unsuccessfully processed. Data is unsaved. Save data?"}));
    Window().btnStopAutomationClick();
    EXPECT_EQ(GetConfigManager()->AutomationActive, 0);
    ShowError(QStringLiteral("Shown as a box."));
    EXPECT_EQ(Errors(), QStringList({"Shown as a box."}));
}

// Data formatting and subject IDs both asked for: the first tick pauses for
// formatting (the format cleared), the restart by Calc Curve loads the file
// again and pauses for subject IDs, the next restart processes it.
TEST_F(AutomationTest, PausesForFormattingThenSubjectIds)
{
    Input("p.tdf", kGood);
    Process().Flags = 1 | TAutomationProcess::FlagDataFormatting | TAutomationProcess::FlagSubjectIds;
    Window().btnStopAutomationClick();
    ASSERT_TRUE(Process().IsRunning());

    Process().TimerTick();
    EXPECT_EQ(Process().WaitState, TAutomationProcess::WaitingForFormatting);
    EXPECT_FALSE(Process().IsRunning());
    EXPECT_FALSE(Process().Timer().isActive());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(m_host.FormatsCleared, 1);
    EXPECT_EQ(m_host.CalcCurveCaption, QStringLiteral("Resume AutoCalc"));
    EXPECT_TRUE(m_host.Enabled);
    EXPECT_EQ(Errors(), QStringList({"Please apply Data Formatting."}));
    EXPECT_EQ(Control<QPushButton>(Window(), "btnStopAutomation")->text(), QStringLiteral("Start Auto Calc"));

    // Calc Curve resumes instead of calculating.
    ASSERT_TRUE(ResumeWaitingAutomation());
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_TRUE(Window().isVisible());
    Process().TimerTick();
    EXPECT_EQ(Process().WaitState, TAutomationProcess::WaitingForSubjectIds);
    EXPECT_EQ(m_host.FormatsCleared, 1);
    EXPECT_EQ(Errors(), QStringList({"Please apply Data Formatting.", "Please apply Subject IDs"}));
    EXPECT_EQ(m_host.Calls, QStringList({"load p.tdf", "load p.tdf"}));

    ASSERT_TRUE(ResumeWaitingAutomation());
    Process().TimerTick();
    EXPECT_EQ(Process().WaitState, TAutomationProcess::NotWaiting);
    EXPECT_EQ(m_host.Calls.mid(2, 2), QStringList({"calc p.tdf", "save 13Dec26_p.tdf.tdf"}));
    EXPECT_EQ(m_host.CalcCurveCaption, QStringLiteral("Calculat&e"));
    EXPECT_FALSE(m_host.Enabled);
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({"p.tdf"}));
    // Not waiting: Calc Curve calculates.
    EXPECT_FALSE(ResumeWaitingAutomation());
}

// A step never runs inside another: a tick delivered while a file is in hand
// does nothing, and Stop clicked meanwhile takes effect once the file is done.
TEST_F(AutomationTest, AStepIsNeverReentered)
{
    Input("a.tdf", kGood);
    Input("b.tdf", kGood);
    int inner = 0;
    m_host.DuringCalc = [&] {
        ++inner;
        Process().TimerTick();
        Window().btnStopAutomationClick();
        EXPECT_TRUE(Process().IsRunning());
        EXPECT_FALSE(Control<QPushButton>(Window(), "btnStopAutomation")->isEnabled());
    };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    Process().TimerTick();
    EXPECT_EQ(inner, 1);
    EXPECT_FALSE(Process().IsRunning());
    EXPECT_FALSE(Process().Timer().isActive());
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_EQ(Texts("reInformation").mid(1),
              QStringList({"Processing file: a.tdf", "a.tdf successfully processed.", "Auto Calc stopped ..."}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"b.tdf"}));
    EXPECT_TRUE(Control<QPushButton>(Window(), "btnStopAutomation")->isEnabled());
    // Stopped: a tick does nothing.
    Process().TimerTick();
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"b.tdf"}));
}

// Starting is refused, with a message, when the input folder is one the
// automation writes to, or lies inside one.
TEST_F(AutomationTest, StartIsRefusedWhenTheInputFolderClashes)
{
    struct Case { const char* input; const char* backup; };
    const Case cases[] = {{"Same", "Same"}, {"Same/inner", "Same"}};
    for (const Case& c : cases) {
        ClearErrors();
        TAutomationStartOptions options{Folder(c.input), Folder("PDF"), Folder(c.backup), Folder("Errors"),
                                        Folder("Logs"), false};
        EXPECT_FALSE(StartAutomationFromOptions(options));
        EXPECT_FALSE(Process().IsRunning());
        ASSERT_EQ(Errors().size(), 1);
        EXPECT_EQ(Errors().first(), QStringLiteral("The input folder ") + Folder(c.input)
                                        + QStringLiteral(" cannot be the backup folder or lie inside it. "
                                                         "Automation process aborted."));
        // Nothing was stored.
        EXPECT_EQ(GetConfigManager()->GetAutomationDirBackupFiles(), Folder("Backup"));
    }
    // The same check guards every start, also of folders stored earlier.
    GetConfigManager()->SetAutomationDirPDFFiles(Folder("Input"));
    ClearErrors();
    EXPECT_FALSE(Process().StartAutomation(TAutomationProcess::kInterval));
    EXPECT_EQ(Errors().size(), 1);
}

// The automation's own refusals follow the language in use; the frame the
// log gives every failed file stays as it is.
TEST_F(AutomationTest, RefusalsAreSaidInTheLanguageInUse)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    TAutomationStartOptions options{Folder("Same"), Folder("PDF"), Folder("Same"), Folder("Errors"), Folder("Logs"),
                                    false};
    EXPECT_FALSE(StartAutomationFromOptions(options));
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("Der Eingabeordner ") + Folder("Same")
                                     + QStringLiteral(" darf weder der Sicherungsordner sein noch darin liegen. "
                                                      "Automation process aborted.")}));

    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GREEK"));
    Input("a.tdf", kGood);
    m_host.BeforeLoad = [](const QString& fileName) { QFile::remove(fileName); };
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickUntilIdle();
    EXPECT_EQ(Texts("reErrorInformation"),
              QStringList({QStringLiteral(u"***Error: a.tdf unsuccessfully processed. Το αρχείο αφαιρέθηκε από τον "
                                          u"φάκελο εισόδου πριν προλάβει να υποβληθεί σε επεξεργασία.")}));
}

// The options' start makes the folders, stores them, gives the window the
// log folder and starts.
TEST_F(AutomationTest, StartFromOptionsMakesAndStoresTheFolders)
{
    TAutomationStartOptions options{Folder("New/In"), Folder("New/Pdf"), Folder("New/Done"), Folder("New/Err"),
                                    m_root.path() + QStringLiteral("/New/Logs"), true};
    ASSERT_TRUE(StartAutomationFromOptions(options));
    for (const char* folder : {"New/In", "New/Pdf", "New/Done", "New/Err", "New/Logs"})
        EXPECT_TRUE(QFileInfo(Folder(folder)).isDir()) << folder;
    EXPECT_EQ(Stored(QString(), QStringLiteral("AutomationDirInputFiles")), Folder("New/In"));
    EXPECT_EQ(Stored(QString(), QStringLiteral("AutomationDirErrorFiles")), Folder("New/Err"));
    EXPECT_EQ(Window().LogFolder(), Folder("New/Logs"));
    EXPECT_TRUE(Process().PrintToPrinter);
    EXPECT_EQ(Control<QPushButton>(Window(), "btnStopAutomation")->text(), QStringLiteral("Stop Auto Calc"));

    // A folder that cannot be made stops the start.
    Window().btnStopAutomationClick();
    WriteTextFile(Folder("New") + QStringLiteral("file"), "x");
    options.BackupFilesDir = Folder("New/file/Done");
    ClearErrors();
    EXPECT_FALSE(StartAutomationFromOptions(options));
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("Could not create ") + options.BackupFilesDir
                                     + QStringLiteral(". Automation process aborted.")}));
}

// Settings that cannot be written: the start says so once and still works on
// the folders it was given, never on those stored before.
TEST_F(AutomationTest, StartWorksOnTheFoldersGivenWhenTheyCannotBeStored)
{
    Input("old.tdf", kGood);
    Store().setFailing(true);
    TAutomationStartOptions options{Folder("New/In"), Folder("New/Pdf"), Folder("New/Done"), Folder("New/Err"),
                                    Folder("New/Logs"), false};
    ASSERT_TRUE(QDir().mkpath(options.InputFilesDir));
    WriteTextFile(options.InputFilesDir + QStringLiteral("new.tdf"), kGood);
    ASSERT_TRUE(StartAutomationFromOptions(options));
    EXPECT_EQ(Errors(), QStringList({"Failed to open registry."}));
    TickUntilIdle();

    EXPECT_EQ(m_host.Calls.filter(QStringLiteral("load")), QStringList({"load new.tdf"}));
    EXPECT_EQ(Listing(Folder("New/In")), QStringList());
    EXPECT_EQ(Listing(Folder("New/Done")), QStringList({"new.tdf"}));
    EXPECT_EQ(Listing(Folder("New/Pdf")), QStringList({"13Dec26_new.tdf.tdf"}));
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"old.tdf"}));
    EXPECT_EQ(Listing(Folder("Backup")), QStringList());
    EXPECT_EQ(Listing(Folder("PDF")), QStringList());
    EXPECT_EQ(Window().FailedCount(), 0);
}
