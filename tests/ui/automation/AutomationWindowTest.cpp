// The automation window: its views, counters, close rule and the log file of
// each start.
#include "AutomationTestSupport.h"

#include "AutomationLogFile.h"
#include "ChildProcess.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cerrno>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString logName(const char* stamp)
{
    return QStringLiteral("Tarsivel") + QLatin1String(stamp) + QStringLiteral(".log");
}
}

// An error line is shown in both views, any other line in the full view
// only; the counters count both kinds and their sum.
TEST_F(AutomationTest, ErrorLinesAreShownInBothViews)
{
    Window().ReportSuccess(QStringLiteral("a.tdf"));
    Window().ReportFailure(QStringLiteral("b.tdf"), QStringLiteral("Bad."));
    Window().ReportSuccess(QStringLiteral("c.tdf"), QStringLiteral("c.tdf went well."));
    Window().AddLog(QStringLiteral("A note."), false);
    EXPECT_EQ(Texts("reInformation"), QStringList({"a.tdf successfully processed.",
                                                    "***Error: b.tdf unsuccessfully processed. Bad.",
                                                    "c.tdf went well.", "A note."}));
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({"***Error: b.tdf unsuccessfully processed. Bad."}));
    EXPECT_EQ(Counter("txtSuccessfullyProcessed"), QStringLiteral("2"));
    EXPECT_EQ(Counter("txtUnsuccessfullyProcessed"), QStringLiteral("1"));
    EXPECT_EQ(Counter("txtTotalFilesProcessed"), QStringLiteral("3"));
}

// One event is one line: every control character of a name (and the two
// Unicode separators of lines and paragraphs) is shown as one mark, U+FFFD,
// in both views and the log file; every other character stays as it is.
TEST_F(AutomationTest, ControlCharactersOfANameAreShownAsOneMark)
{
    const QString mark = QStringLiteral(u"\uFFFD");
    struct Case { QString name; QString shown; };
    const Case cases[] = {
        {QStringLiteral("a\nb.tdf"), QStringLiteral("a") + mark + QStringLiteral("b.tdf")},
        {QStringLiteral("a\r\nb.tdf"), QStringLiteral("a") + mark + mark + QStringLiteral("b.tdf")},
        {QStringLiteral("\ta\x01\x1f.tdf"), mark + QStringLiteral("a") + mark + mark + QStringLiteral(".tdf")},
        {QStringLiteral("\x1b[31mred\x7f.tdf"), mark + QStringLiteral("[31mred") + mark + QStringLiteral(".tdf")},
        {QStringLiteral(u"a\u0085b\u2028c\u2029.tdf"), QStringLiteral("a") + mark + QStringLiteral("b") + mark
                                                            + QStringLiteral("c") + mark + QStringLiteral(".tdf")},
        {QStringLiteral(u"Probe \u00e9\u00fc \u65e5 \\n \uFFFD.tdf"),
         QStringLiteral(u"Probe \u00e9\u00fc \u65e5 \\n \uFFFD.tdf")},
    };
    const QString log = Window().LogFileName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        Window().ReportSuccess(c.name);
        Window().ReportFailure(c.name, QStringLiteral("Bad."));
        const QString success = c.shown + QStringLiteral(" successfully processed.");
        const QString failure = QStringLiteral("***Error: ") + c.shown + QStringLiteral(" unsuccessfully processed. Bad.");
        EXPECT_EQ(Texts("reInformation").mid(Texts("reInformation").size() - 2), QStringList({success, failure}));
        EXPECT_EQ(Texts("reErrorInformation").last(), failure);
        const QStringList lines = QString::fromUtf8(ReadTextFile(log)).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({QStringLiteral("2026-Dec-13 10:20:30 : ") + success,
                                                             QStringLiteral("2026-Dec-13 10:20:30 : ") + failure, QString()}));
    }
    // Two lines an event, nothing more.
    EXPECT_EQ(Lines("reInformation").size(), 2 * int(std::size(cases)));
    EXPECT_EQ(QString::fromUtf8(ReadTextFile(log)).count(QLatin1Char('\n')), 2 * int(std::size(cases)));
}

// A name padded with blanks cannot forge a line either: one event is one
// line in both views, as in the log file, however long the name; the views
// scroll sideways instead of wrapping it.
TEST_F(AutomationTest, ALongNameIsOneLineInTheWindow)
{
    const QString padding = QString(150, QLatin1Char(' ')) + QStringLiteral("2026-Dec-13 00:00:00 : forged-pad.tdf ");
    WriteTextFile(Folder("Input") + QStringLiteral("x") + padding + QStringLiteral("successfully processed..tdf"),
                  "[GeneralInfo]\n");
    WriteTextFile(Folder("Input") + QStringLiteral("y") + padding + QStringLiteral("unsuccessfully processed..tdf"),
                  "damaged");
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    TickUntilIdle();
    ASSERT_EQ(Window().SucceededCount(), 1);
    ASSERT_EQ(Window().FailedCount(), 1);
    const QString log = QString::fromUtf8(ReadTextFile(Window().LogFileName()));
    for (const bool errorsOnly : {true, false}) {
        SCOPED_TRACE(errorsOnly ? "errors" : "all");
        auto* box = Control<QCheckBox>(Window(), "cbViewErrorsOnly");
        if (box->isChecked() != errorsOnly)
            box->click();
        auto* view = Control<QPlainTextEdit>(Window(), errorsOnly ? "reErrorInformation" : "reInformation");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
        ASSERT_TRUE(view->isVisible());
        const int events = errorsOnly ? 1 : log.count(QLatin1Char('\n'));
        EXPECT_EQ(view->blockCount(), events);
        // The lines the view shows, as it lays them out in its width.
        int shown = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            view->document()->documentLayout()->blockBoundingRect(block);
            shown += block.layout()->lineCount();
        }
        EXPECT_EQ(shown, events);
        // Sideways, at the start of the lines, where their times are.
        EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    }
}

// The window opens on the errors view; unchecking the box shows the full one.
TEST_F(AutomationTest, ViewErrorsOnlyShowsOneViewAtATime)
{
    Window().show();
    auto* errorsOnly = Control<QCheckBox>(Window(), "cbViewErrorsOnly");
    EXPECT_TRUE(errorsOnly->isChecked());
    EXPECT_TRUE(Control<QPlainTextEdit>(Window(), "reErrorInformation")->isVisible());
    EXPECT_FALSE(Control<QPlainTextEdit>(Window(), "reInformation")->isVisible());
    QTest::mouseClick(errorsOnly, Qt::LeftButton, Qt::NoModifier, QPoint(5, errorsOnly->height() / 2));
    EXPECT_FALSE(errorsOnly->isChecked());
    EXPECT_FALSE(Control<QPlainTextEdit>(Window(), "reErrorInformation")->isVisible());
    EXPECT_TRUE(Control<QPlainTextEdit>(Window(), "reInformation")->isVisible());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Automation Processing ..."));
}

// The window closes only while the automation is stopped, and the main
// window takes input again exactly then.
TEST_F(AutomationTest, ClosesOnlyWhenStopped)
{
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(m_host.Enabled);
    Control<QPushButton>(Window(), "btnStopAutomation")->click();
    EXPECT_FALSE(Process().IsRunning());
    EXPECT_FALSE(m_host.Enabled);
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(m_host.Enabled);
}

// A stop and a new start write to a new log file named by the new start's
// time; the lines of one run stay in one file, whatever the clock says.
TEST_F(AutomationTest, EachStartWritesANewLogFile)
{
    Input("a.tdf", "run a");
    auto* button = Control<QPushButton>(Window(), "btnStopAutomation");
    button->click();
    m_now = m_now.addSecs(61);
    Process().TimerTick();
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Start Auto Calc"));

    m_now = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5));
    Input("b.tdf", "run b");
    button->click();
    EXPECT_EQ(button->text(), QStringLiteral("Stop Auto Calc"));
    Process().TimerTick();
    button->click();

    EXPECT_EQ(Listing(Folder("Logs")), QStringList({logName("02-Jan-2027030405"), logName("13-Dec-2026102030")}));
    const QStringList first =
        QString::fromUtf8(ReadTextFile(Folder("Logs") + logName("13-Dec-2026102030"))).split(QLatin1Char('\n'));
    EXPECT_EQ(first, QStringList({"2026-Dec-13 10:20:30 : Auto Calc started ...",
                                  "2026-Dec-13 10:21:31 : Processing file: a.tdf",
                                  "2026-Dec-13 10:21:31 : a.tdf successfully processed.",
                                  "2026-Dec-13 10:21:31 : Auto Calc stopped ...", ""}));
    const QString second = QString::fromUtf8(ReadTextFile(Folder("Logs") + logName("02-Jan-2027030405")));
    EXPECT_TRUE(second.startsWith(QStringLiteral("2027-Jan-02 03:04:05 : Auto Calc started ...\n")));
    EXPECT_TRUE(second.contains(QStringLiteral("b.tdf successfully processed.")));
    EXPECT_FALSE(second.contains(QStringLiteral("a.tdf")));
}

// A log file that cannot be written at the start: the line and the reason
// are shown, the automation does not run, and the user is told in a box.
TEST_F(AutomationTest, AnUnwritableLogStopsTheStart)
{
    // A folder where the log file should be: nothing can be written there.
    ASSERT_TRUE(QDir(Folder("Logs")).mkdir(logName("13-Dec-2026102030")));
    Control<QPushButton>(Window(), "btnStopAutomation")->click();
    EXPECT_FALSE(Process().IsRunning());
    EXPECT_EQ(GetConfigManager()->AutomationActive, 0);
    EXPECT_EQ(Control<QPushButton>(Window(), "btnStopAutomation")->text(), QStringLiteral("Start Auto Calc"));
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().startsWith(QStringLiteral("The log file ") + Folder("Logs")
                                            + logName("13-Dec-2026102030") + QStringLiteral(" could not be written")));
    EXPECT_TRUE(Errors().first().endsWith(QStringLiteral("Auto Calc is stopped.")));
    EXPECT_EQ(Texts("reInformation").first(), QStringLiteral("Auto Calc started ..."));
    EXPECT_EQ(Texts("reErrorInformation"), QStringList({Errors().first()}));
}

// The log's failure is said in the language in use.
TEST_F(AutomationTest, AnUnwritableLogIsSaidInTheLanguageInUse)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GREEK"));
    ASSERT_TRUE(QDir(Folder("Logs")).mkdir(logName("13-Dec-2026102030")));
    Control<QPushButton>(Window(), "btnStopAutomation")->click();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().startsWith(QStringLiteral(u"Δεν ήταν δυνατή η εγγραφή του αρχείου καταγραφής ")
                                            + Folder("Logs") + logName("13-Dec-2026102030") + QStringLiteral(" (")))
        << Errors().first().toStdString();
    EXPECT_TRUE(Errors().first().endsWith(QStringLiteral(u"). Το Auto Calc σταμάτησε.")))
        << Errors().first().toStdString();
}

// A log file lost during a file: the file is finished (saved and moved),
// then the automation stops and says why.
TEST_F(AutomationTest, ALogLostDuringAFileStopsAfterIt)
{
    Input("a.tdf", "run a");
    Input("b.tdf", "run b");
    ASSERT_TRUE(Process().StartAutomation(TAutomationProcess::kInterval));
    const QString log = Window().LogFileName();
    m_host.DuringCalc = [&] {
        QFile::remove(log);
        QDir().mkdir(log);
    };
    Process().TimerTick();
    EXPECT_FALSE(Process().IsRunning());
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_EQ(Listing(Folder("Input")), QStringList({"b.tdf"}));
    EXPECT_EQ(Listing(Folder("Backup")), QStringList({"a.tdf"}));
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().startsWith(QStringLiteral("The log file ")));
    // What the file did not take is in the window.
    EXPECT_EQ(Texts("reInformation"), QStringList({"Auto Calc started ...", "Processing file: a.tdf",
                                                    "a.tdf successfully processed.", Errors().first(),
                                                    "Auto Calc stopped ..."}));
}

// Anything at the log file's name that is no plain file (a pipe, a link to
// one, a folder, a link to a device) is refused at once, never waited on:
// the start says the log could not be written, and the automation stops as
// on a full disk. A link to a plain file is written through.
TEST_F(AutomationTest, ALogNameTakenByNoFileIsRefusedWithoutWaiting)
{
    const QString name = Folder("Logs") + logName("13-Dec-2026102030");
    const QString pipe = Folder("Logs") + QStringLiteral("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::function<bool()> makers[] = {
        [&] { return ::mkfifo(QFile::encodeName(name).constData(), 0600) == 0; },
        [&] { return QFile::link(pipe, name); },
        [&] { return QDir().mkdir(name); },
        [&] { return QFile::link(QStringLiteral("/dev/full"), name); },
    };
    const char* kinds[] = {"a pipe", "a link to a pipe", "a folder", "a link to /dev/full"};
    const QString refused = QStringLiteral(" could not be written (it is a folder, a pipe or a device, not a file). ");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kinds[i]);
        ASSERT_TRUE(makers[i]());
        // In a child first: there a wait for a reader ends at the time limit.
        const ChildProcess::Outcome outcome = ChildProcess::Run([&] {
            AutomationLogFile log;
            log.SetFolder(Folder("Logs"));
            QString reason;
            if (log.AppendLine(QStringLiteral("a line"), m_now, &reason))
                return QStringLiteral("the line was written");
            return reason == QStringLiteral("it is a folder, a pipe or a device, not a file") ? QString() : reason;
        });
        ASSERT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();

        ClearErrors();
        Control<QPushButton>(Window(), "btnStopAutomation")->click();
        EXPECT_FALSE(Process().IsRunning());
        EXPECT_EQ(GetConfigManager()->AutomationActive, 0);
        ASSERT_EQ(Errors().size(), 1);
        EXPECT_EQ(Errors().first(), QStringLiteral("The log file ") + name + refused + QStringLiteral("Auto Calc is stopped."));
        EXPECT_EQ(Texts("reErrorInformation").last(), Errors().first());
        const QFileInfo entry(name);
        EXPECT_TRUE(entry.isSymLink() || entry.isDir() || !entry.isFile());
        if (entry.isDir())
            QDir().rmdir(name);
        else
            QFile::remove(name);
    }

    // A link to a plain file is taken as the log.
    WriteTextFile(Folder("Logs") + QStringLiteral("kept.log"), "earlier\n");
    ASSERT_TRUE(QFile::link(Folder("Logs") + QStringLiteral("kept.log"), name));
    ClearErrors();
    Control<QPushButton>(Window(), "btnStopAutomation")->click();
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(ReadTextFile(Folder("Logs") + QStringLiteral("kept.log")),
              QByteArray("earlier\n2026-Dec-13 10:20:30 : Auto Calc started ...\n"));
}

// A line a full disk takes only in part is taken away again, so the log
// ends in its last whole line, and the message gives the system's reason.
TEST_F(AutomationTest, ALogOnAFullDiskKeepsWholeLines)
{
    AutomationLogFile log;
    log.SetFolder(Folder("Logs"));
    const QString file = log.GetLogFileName(QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)));
    QString error;
    ASSERT_TRUE(log.AppendLine(QStringLiteral("first"), m_now, &error)) << error.toStdString();
    const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(20, [&] {
        QString reason;
        if (log.AppendLine(QStringLiteral("a line longer than the disk has room for"), m_now, &reason))
            return QStringLiteral("the line was written");
        return reason == QStringLiteral("File too large") ? QString() : reason;
    });
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
    EXPECT_EQ(ReadTextFile(file), QByteArray("first\n"));
}

namespace {
// Another program's line, appended to the log the moment our write finds
// the disk full (file size limit reached), before the log is cut back.
int otherWriter = -1;

void appendOtherLine(int)
{
    const int saved = errno;
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &none);
    const char line[] = "another program's line\n";
    [[maybe_unused]] const ssize_t written = ::write(otherWriter, line, sizeof line - 1);
    errno = saved;
}
}

// The cut after a failed write takes away only what that write added: a line
// another program appended meanwhile stays.
TEST_F(AutomationTest, ALogCutBackKeepsAnotherProgramsLines)
{
    AutomationLogFile log;
    log.SetFolder(Folder("Logs"));
    const QString file = log.GetLogFileName(m_now);
    QString error;
    ASSERT_TRUE(log.AppendLine(QStringLiteral("first"), m_now, &error)) << error.toStdString();
    const ChildProcess::Outcome outcome = ChildProcess::Run([&] {
        otherWriter = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        struct sigaction action {};
        action.sa_handler = appendOtherLine;
        ::sigaction(SIGXFSZ, &action, nullptr);
        // Room for 10 bytes more: the line is written in part, then refused.
        const rlimit size{rlim_t(6 + 10), RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &size);
        QString reason;
        if (log.AppendLine(QStringLiteral("a line longer than the disk has room for"), m_now, &reason))
            return QStringLiteral("the line was written");
        return reason == QStringLiteral("File too large") ? QString() : reason;
    });
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
    const QByteArray bytes = ReadTextFile(file);
    EXPECT_TRUE(bytes.startsWith("first\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("another program's line\n")) << bytes.toStdString();
}
