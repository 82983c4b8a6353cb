#pragma once

#include "TAutomationHost.h"

class RunSession;

// The report the automation saves for a file, without a window: the grouped
// assay report, or every subject as a report of its own, written as PDF
// files into the automation PDF folder. Printing is not part of the program
// yet: asking for it fails the file. The four-tube window's report always
// shows its own edition, so the sample choice changes nothing.
class AutomationReportScreen : public TAutomationPrintScreen
{
public:
    explicit AutomationReportScreen(RunSession& session);

    void SetPrintAllReports(bool) override {}
    QList<int> SampleBoxTags() const override { return {0, 1, 2}; }
    void SetSampleBoxChecked(int, bool) override {}
    void CheckAssayReport() override { m_individualReports = false; }
    void CheckAllSubjectsReport() override { m_individualReports = true; }
    // Raises BronticaError with the reason when a file could not be written.
    void SaveToPdf() override;
    void Print() override;

private:
    void WritePdf(const QString& name, int firstSubject, int lastSubject, bool assayReport);

    RunSession& m_session;
    bool m_individualReports = false;
};
