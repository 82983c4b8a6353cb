/*
 * Writes reports for the session as PDF files, with no window. CheckAssayReport and
 * CheckAllSubjectsReport choose between one grouped file and one file for each subject.
 */
#include "AutomationReportScreen.h"

#include "BronticaError.h"
#include "ReportPdf.h"
#include "RunSession.h"
#include "TBronticaConfigManager.h"

#include <QDate>

AutomationReportScreen::AutomationReportScreen(RunSession& session)
    : m_session(session)
{
}

void AutomationReportScreen::SaveToPdf()
{
    // Subjects are the result rows after the heading row.
    const int subjects = m_session.SubjectResults().RowCount() - 1;
    if (!m_individualReports) {
        WritePdf(m_session.Details().RunNumber, 1, subjects, true);
        return;
    }
    for (int subject = 1; subject <= subjects; ++subject)
        WritePdf(m_session.SubjectResults().Cell(0, subject), subject, subject, false);
}

void AutomationReportScreen::WritePdf(const QString& name, int firstSubject, int lastSubject, bool assayReport)
{
    TBronticaConfigManager* settings = GetConfigManager();
    const QString folder = settings->GetAutomationDirPDFFiles();
    const QString fileName = MakeReportPdfFileName(folder, QDate::currentDate(), name);
    QString error;
    // The first failure throws, so later subjects get no file.
    if (!SaveReportPdf(m_session, fileName, {firstSubject, lastSubject, assayReport}, &error))
        throw BronticaError(error);
    // The PDF folder is stored only after a file was written.
    settings->PdfDir = folder;
}

void AutomationReportScreen::Print()
{
    throw EInternalError(QStringLiteral("Print(): no printing in this program yet"));
}
