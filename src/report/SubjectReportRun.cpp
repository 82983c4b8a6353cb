/*
 * Runs a numbered step over subjects 1 to count and checks a progress callback before each one. On
 * top of that run it builds a per-subject PDF export, whose step names each file and saves a
 * report limited to that one subject.
 */
#include "SubjectReportRun.h"

#include "KTCellBlockBase.h"
#include "ReportPdf.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TTextGrid.h"

#include <algorithm>

TSubjectRunOutcome RunEverySubject(int count, const SubjectRunStep& step, const SubjectRunProgress& progress)
{
    TSubjectRunOutcome outcome;
    // A negative count gives an empty run, which reports Complete.
    outcome.Count = std::max(count, 0);
    for (int subject = 1; subject <= outcome.Count; ++subject) {
        // Checked before the step, so a stop leaves that subject untouched and Done counts only
        // the subjects before it.
        if (progress && !progress(subject, outcome.Count)) {
            outcome.Stopped = true;
            break;
        }
        if (!step(subject)) {
            outcome.Failed = true;
            break;
        }
        ++outcome.Done;
    }
    return outcome;
}

TSubjectPdfsOutcome SaveEverySubjectReportPdf(RunSession& session, const QString& folder, const QDate& today,
                                              const SubjectRunProgress& progress, int columnStep)
{
    TSubjectPdfsOutcome outcome;
    auto saveOne = [&](int subject) {
        const QString fileName = MakeReportPdfFileName(folder, today, ReportSubjectName(session, subject));
        QString error;
        if (!SaveReportPdf(session, fileName, {subject, subject, false}, &error, columnStep)) {
            outcome.FailedFile = fileName;
            outcome.Error = error;
            return false;
        }
        outcome.Files.append(fileName);
        return true;
    };
    // Assigns only the base part, so the Files, FailedFile and Error that saveOne filled in are
    // kept.
    static_cast<TSubjectRunOutcome&>(outcome) = RunEverySubject(ReportSubjectCount(session), saveOne, progress);
    return outcome;
}

int ReportSubjectCount(RunSession& session)
{
    // One row is left out of the count: 5 rows give 4 subjects, and 0 or 1 row gives 0.
    return std::max(session.SubjectResults().RowCount() - 1, 0);
}

QString ReportSubjectName(RunSession& session, int subject)
{
    // Blocks are indexed from 0, and a missing block gives an empty name.
    const KTCellBlockBase* block = session.Data().GetCurrentCriteria()->Samples().GetItem(subject - 1);
    return block ? block->GetName() : QString();
}
