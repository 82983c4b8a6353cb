// Printing through a real print system: a CUPS server of the test's own
// (PrivateCupsServer), the print screen's jobs handed to it by the program's
// own CupsPrintSystem. Skipped where cupsd cannot be started.
#include "../../report/ReportTestSupport.h"

#include "CupsPrintSystem.h"
#include "MessageDialogs.h"
#include "PrintTestSupport.h"
#include "PrivateCupsServer.h"
#include "TDefaultPrinter.h"
#include "TScreenPrintFormCombinedOrrinPlus.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>

#include <cups/cups.h>

namespace {

class PrintSystemServerTest : public ReportTest::ReportFixture
{
protected:
    static void SetUpTestSuite() { server = new PrivateCupsServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ReportFixture::SetUp();
        if (!server->Failure().isEmpty())
            GTEST_SKIP() << "cupsd cannot be started here, printing to a print system is not tested: "
                         << server->Failure();
        cupsSetServer(server->Socket().toUtf8().constData());
        ReportTest::Calculate(*session, ReportTest::MarkedPlate());
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            Dialogs.append(request.Text);
            return Answers.isEmpty() ? mrOk : Answers.takeFirst();
        });
    }
    void TearDown() override
    {
        form.reset();
        SetPrinterFactory({});
        SetMessageDialogPresenter(nullptr);
        // Back to the server of the test main: none.
        cupsSetServer(nullptr);
        ReportFixture::TearDown();
    }

    // The print screen printing the assay report with the standard curve
    // and the plate (three pages) on the queue.
    void MakeScreenFor(const QString& queue)
    {
        SetPrinterFactory([queue] {
            JobPrinter printer;
            printer.System = std::make_shared<CupsPrintSystem>();
            printer.Destination = queue;
            printer.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4),
                                         QPageLayout::Millimeter);
            printer.Resolution = 300;
            return std::optional<JobPrinter>(printer);
        });
        form = TScreenPrintFormCombinedOrrinPlus::Create();
        form->SetReportData(session.get(), 12);
        form->FillSubjectList();
    }

    static PrivateCupsServer* server;
    std::unique_ptr<TScreenPrintFormCombined> form;
    QStringList Dialogs;
    QList<TModalResult> Answers;
};

PrivateCupsServer* PrintSystemServerTest::server = nullptr;

// A queue that takes the job prints it whole: all three pages arrive, under
// the job's title. One that refuses jobs or is gone gets nothing, and the
// user is told, with the print system's reason. A job given up while drawn
// (Esc, "Cancel Printing?" Yes) leaves the queue empty. A paused queue keeps
// the job waiting, which is no failure.
TEST_F(PrintSystemServerTest, AJobReachesTheQueueWholeOrNotAtAll)
{
    enum class Queue { Accepting, Refusing, Removed, Paused };
    const struct
    {
        const char* name;
        Queue queue;
        bool escape;
        const char* reason;  // in the message; none: no message
    } cases[] = {
        {"accepting", Queue::Accepting, false, nullptr},
        {"refusing", Queue::Refusing, false, "accepting jobs"},
        {"removed", Queue::Removed, false, "does not exist"},
        {"paused", Queue::Paused, false, nullptr},
        {"given_up", Queue::Accepting, true, nullptr},
    };
    for (const auto& c : cases) {
        const QString queue = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        Messages.clear();
        Dialogs.clear();
        ASSERT_EQ(server->AddQueue(queue), QString());
        const QStringList change = c.queue == Queue::Refusing ? QStringList{QStringLiteral("cupsreject"), queue}
                                   : c.queue == Queue::Removed
                                       ? QStringList{QStringLiteral("lpadmin"), QStringLiteral("-x"), queue}
                                   : c.queue == Queue::Paused ? QStringList{QStringLiteral("cupsdisable"), queue}
                                                              : QStringList();
        if (!change.isEmpty()) {
            ASSERT_EQ(server->Command(change.first(), change.mid(1)), QString());
        }
        MakeScreenFor(queue);
        if (c.escape) {
            // The key waits until the first page is drawn.
            QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            Answers = {mrYes, mrOk};
        }
        form->printPb->click();
        if (c.queue != Queue::Paused) {
            ASSERT_TRUE(server->WaitUntilPrinted(queue));
        }
        const QList<ipp_jstate_t> jobs = server->JobStates(queue);

        if (c.reason) {
            ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1Char('|'));
            EXPECT_TRUE(Messages.first().startsWith(QStringLiteral("The printer ") + queue +
                                                    QStringLiteral(" did not accept the job: nothing of it was printed.")))
                << Messages.first();
            EXPECT_TRUE(Messages.first().contains(QLatin1String(c.reason))) << Messages.first();
            EXPECT_TRUE(jobs.isEmpty());
        } else if (c.escape) {
            EXPECT_EQ(Dialogs, (QStringList{QStringLiteral("Cancel Printing?"), TxtPrintingAborted()}));
            EXPECT_EQ(Messages, QStringList{TxtPrinterIsNotCurrentlyPrinting()});
            EXPECT_TRUE(jobs.isEmpty()) << jobs.size() << " jobs";
        } else {
            EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|'));
            ASSERT_EQ(jobs.size(), 1);
            EXPECT_EQ(jobs.first(), c.queue == Queue::Paused ? IPP_JSTATE_PENDING : IPP_JSTATE_COMPLETED);
        }
        if (c.queue == Queue::Accepting && !c.escape) {
            EXPECT_EQ(PdfPages(server->OutputOf(queue)), 2);
            EXPECT_EQ(PdfInfo(server->OutputOf(queue), QStringLiteral("Title")),
                      QStringLiteral("Brontica Grouped Data Run Number:R17."));
        } else {
            EXPECT_FALSE(QFileInfo::exists(server->OutputOf(queue)));
        }
    }
}

}
