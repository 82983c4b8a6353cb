// A run through every subject's report without a window: the progress it
// tells before each subject, a stop between two subjects, a failure that
// ends it; and every subject's PDF saved through it, where a stop after the
// k-th file leaves exactly k whole files.
#include "SubjectReportRun.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

int PdfPages(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {file});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    const QRegularExpression pages(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A step and a progress that note what they were asked, stop before
// subject stopBefore and fail at subject failAt (0: never).
struct RunCase
{
    int count;
    int stopBefore;
    int failAt;
    int done;
    bool stopped;
    bool failed;
};

} // namespace

TEST(SubjectReportRun, ProgressBeforeEachSubjectStopAndFailure)
{
    const RunCase cases[] = {
        {4, 0, 0, 4, false, false}, // whole
        {4, 3, 0, 2, true, false},  // stopped after the second
        {4, 1, 0, 0, true, false},  // stopped before anything
        {4, 0, 3, 2, false, true},  // the third failed
        {0, 0, 0, 0, false, false}, // no subjects
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " stop " << c.stopBefore << " fail " << c.failAt);
        std::vector<std::pair<int, int>> asked;
        std::vector<int> worked;
        const TSubjectRunOutcome outcome = RunEverySubject(
            c.count,
            [&](int subject) {
                worked.push_back(subject);
                return subject != c.failAt;
            },
            [&](int subject, int count) {
                asked.emplace_back(subject, count);
                return subject != c.stopBefore;
            });
        EXPECT_EQ(outcome.Count, c.count);
        EXPECT_EQ(outcome.Done, c.done);
        EXPECT_EQ(outcome.Stopped, c.stopped);
        EXPECT_EQ(outcome.Failed, c.failed);
        EXPECT_EQ(outcome.Complete(), !c.stopped && !c.failed);
        // Asked before every subject begun, in order, with the count.
        const int begun = c.done + (c.failed ? 1 : 0);
        ASSERT_EQ(int(worked.size()), begun);
        ASSERT_EQ(int(asked.size()), begun + (c.stopped ? 1 : 0));
        for (int i = 0; i < int(asked.size()); ++i)
            EXPECT_EQ(asked[i], std::make_pair(i + 1, c.count));
    }
    // No progress function: the run is never stopped.
    EXPECT_TRUE(RunEverySubject(3, [](int) { return true; }, {}).Complete());
}

class SubjectPdfsTest : public ReportTest::ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    }
    const QDate day{2026, 12, 5};
    QTemporaryDir dir;
};

// Every subject in a file of its own, named after it; the progress names
// each subject of the count before it is saved.
TEST_F(SubjectPdfsTest, EverySubjectSavedWithItsProgress)
{
    const int count = ReportSubjectCount(*session);
    ASSERT_EQ(count, 22);
    std::vector<std::pair<int, int>> asked;
    const TSubjectPdfsOutcome outcome = SaveEverySubjectReportPdf(*session, dir.path(), day, [&](int s, int n) {
        // The files of the subjects before this one are there already.
        EXPECT_EQ(Entries(dir.path()).size(), s - 1);
        asked.emplace_back(s, n);
        return true;
    });
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.Done, 22);
    ASSERT_EQ(asked.size(), 22u);
    EXPECT_EQ(asked.back(), std::make_pair(22, 22));
    ASSERT_EQ(outcome.Files.size(), 22);
    EXPECT_EQ(outcome.Files.first(),
              QDir(dir.path()).filePath(QStringLiteral("05Dec26_") + ReportSubjectName(*session, 1) +
                                        QStringLiteral("a.pdf")));
    EXPECT_EQ(Entries(dir.path()).size(), 22);
}

// A stop before subject k + 1 leaves exactly the k files before it, each a
// whole PDF, and nothing half written.
TEST_F(SubjectPdfsTest, StopAfterTheKthFileLeavesKWholeFiles)
{
    for (const int k : {1, 3}) {
        SCOPED_TRACE(k);
        QTemporaryDir folder;
        const TSubjectPdfsOutcome outcome = SaveEverySubjectReportPdf(
            *session, folder.path(), day, [k](int subject, int) { return subject <= k; });
        EXPECT_TRUE(outcome.Stopped);
        EXPECT_FALSE(outcome.Failed);
        EXPECT_EQ(outcome.Done, k);
        EXPECT_EQ(outcome.Count, 22);
        ASSERT_EQ(outcome.Files.size(), k);
        EXPECT_EQ(Entries(folder.path()).size(), k);
        for (const QString& file : outcome.Files)
            EXPECT_EQ(PdfPages(file), 1) << qPrintable(file);
    }
}

// A file that cannot be written ends the run with its name and reason; the
// run has written nothing of it.
TEST_F(SubjectPdfsTest, AFailedFileEndsTheRun)
{
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const TSubjectPdfsOutcome outcome = SaveEverySubjectReportPdf(*session, missing, day, {});
    EXPECT_TRUE(outcome.Failed);
    EXPECT_EQ(outcome.Done, 0);
    EXPECT_TRUE(outcome.Files.isEmpty());
    EXPECT_TRUE(outcome.FailedFile.startsWith(missing + QLatin1Char('/'))) << qPrintable(outcome.FailedFile);
    EXPECT_FALSE(outcome.Error.isEmpty());
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}
