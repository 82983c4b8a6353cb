#pragma once

// A print system of the test's own: every document handed to it is kept as
// a file of its own in a folder (job1.pdf, job2.pdf, ...), or every job is
// refused with the reason the test gives.
#include "PrintSystem.h"
#include "TDefaultPrinter.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

#include <memory>

class FakePrintSystem : public PrintSystem
{
public:
    // Where the documents go.
    QString Folder;
    // Not empty: every job is refused with it.
    QString Refusal;
    // What each job was handed with, accepted or not.
    QStringList Destinations;
    QStringList Titles;
    // The jobs accepted.
    int Jobs = 0;

    QString JobFile(int job) const { return QDir(Folder).filePath(QStringLiteral("job%1.pdf").arg(job)); }

    PrintSubmission Submit(const QString& destination, const QString& file, const QString& title) override
    {
        Destinations.append(destination);
        Titles.append(title);
        PrintSubmission answer;
        if (!Refusal.isEmpty()) {
            answer.Reason = Refusal;
            return answer;
        }
        if (!QFile::copy(file, JobFile(Jobs + 1))) {
            answer.Reason = QStringLiteral("the test could not keep the document");
            return answer;
        }
        answer.JobId = ++Jobs;
        return answer;
    }
};

// A printer of the print system: A4 with margins of 10 points at the
// resolution given, as the toolkit's PDF printer has them.
inline JobPrinter TestJobPrinter(std::shared_ptr<PrintSystem> system, int resolution = 1200,
                                 const QString& destination = QStringLiteral("TestPrinter"))
{
    JobPrinter printer;
    printer.System = std::move(system);
    printer.Destination = destination;
    printer.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Point);
    printer.Resolution = resolution;
    return printer;
}
