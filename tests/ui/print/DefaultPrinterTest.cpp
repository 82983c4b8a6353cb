// The print job on its own: drawn whole before anything of it goes, thrown
// away when given up; and the printers of the computer the tests run on out
// of their reach.
#include "FakePrintSystem.h"
#include "PrintTestSupport.h"

#include "BronticaError.h"
#include "TDefaultPrinter.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

namespace {

// However a job of two pages ends, its document is gone afterwards; only a
// job ended whole reaches the print system, once, with both pages, its
// title and its printer, and nothing reaches it while the job is drawn.
TEST(DefaultPrinter, OnlyAJobEndedWholeReachesThePrintSystem)
{
    enum class Ending { Ended, Aborted, Dropped };
    const struct
    {
        Ending ending;
        int jobs;
    } cases[] = {{Ending::Ended, 1}, {Ending::Aborted, 0}, {Ending::Dropped, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ending));
        QTemporaryDir drafts;
        QTemporaryDir kept;
        auto system = std::make_shared<FakePrintSystem>();
        system->Folder = kept.path();
        JobPrinter target = TestJobPrinter(system, 300, QStringLiteral("Lab"));
        target.DraftFolder = drafts.path();
        {
            TDefaultPrinter printer(target);
            printer.SetTitle(QStringLiteral("Two pages"));
            printer.BeginDoc();
            printer.Canvas().drawText(100, 100, QStringLiteral("one"));
            printer.NewPage();
            printer.Canvas().drawText(100, 100, QStringLiteral("two"));
            EXPECT_EQ(Entries(drafts.path()).size(), 1);
            EXPECT_TRUE(system->Titles.isEmpty());
            if (c.ending == Ending::Ended)
                printer.EndDoc();
            if (c.ending == Ending::Aborted) {
                printer.Abort();
                EXPECT_FALSE(printer.Printing());
                EXPECT_THROW(printer.NewPage(), BronticaError);
                EXPECT_THROW(printer.EndDoc(), BronticaError);
            }
        }
        EXPECT_TRUE(Entries(drafts.path()).isEmpty());
        EXPECT_EQ(system->Jobs, c.jobs);
        EXPECT_EQ(system->Titles.size(), c.jobs);
        if (c.jobs == 1) {
            EXPECT_EQ(system->Titles.first(), QStringLiteral("Two pages"));
            EXPECT_EQ(system->Destinations.first(), QStringLiteral("Lab"));
            EXPECT_EQ(PdfPages(system->JobFile(1)), 2);
        }
    }
}

// The test main leaves the computer's printers out of reach of every test
// program: the toolkit sees no printer, libcups no destination, and a job
// never finds a printer of its own.
TEST(DefaultPrinter, TheComputersPrintersAreOutOfReach)
{
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty()) << QPrinterInfo::availablePrinterNames().join(',');
    EXPECT_TRUE(QPrinterInfo::defaultPrinter().isNull()) << QPrinterInfo::defaultPrinter().printerName();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cupsFreeDests(count, dests);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(MakeJobPrinter().has_value());
}

}
