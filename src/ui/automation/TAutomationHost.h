#pragma once

#include <QList>
#include <QString>

class TAutomationPrintScreen;

// What the automation asks of the main window for one file: every step it
// takes on a file goes through here, so that the process runs against the
// real window or against a stand-in. A step that fails raises.
class TAutomationHost
{
public:
    virtual ~TAutomationHost() = default;

    // Loads the data file (full path) into the window.
    virtual void LoadDataFile(const QString& fileName) = 0;
    // The run number edit's text.
    virtual void SetRunNumber(const QString& text) = 0;
    // The Calc Curve command.
    virtual void CalcCurve() = 0;
    // The proposed name of a saved run: run date "ddmmmyy", "_", run number.
    virtual QString MakeDefaultFileName() = 0;
    // Saves the run as a data file (full path).
    virtual void SaveDataFile(const QString& fileName) = 0;
    // The Print command while the automation runs: opens the print screen
    // without waiting for it and returns it (kept until ClosePrintScreen).
    virtual TAutomationPrintScreen* OpenPrintScreen() = 0;
    // Frees the print screen opened for the file, if any; safe to call when
    // none is open.
    virtual void ClosePrintScreen() = 0;
    // The run holds subjects of the criteria type.
    virtual bool HasSamples(int criteriaType) = 0;
    // Removes every block of the plate format (the data stay).
    virtual void ClearFormat() = 0;
    // The Calc Curve button's caption.
    virtual void SetCalcCurveCaption(const QString& caption) = 0;
    // The main window takes input or not.
    virtual void SetMainWindowEnabled(bool enabled) = 0;
};

// The print screen as the automation uses it: the choices it sets before
// saving or printing the report, and the two commands.
class TAutomationPrintScreen
{
public:
    virtual ~TAutomationPrintScreen() = default;

    virtual void SetPrintAllReports(bool checked) = 0;
    // The criteria types (the Tags) of the sample boxes, in their order.
    virtual QList<int> SampleBoxTags() const = 0;
    virtual void SetSampleBoxChecked(int tag, bool checked) = 0;
    // The grouped assay report, or every subject as a report of its own.
    virtual void CheckAssayReport() = 0;
    virtual void CheckAllSubjectsReport() = 0;
    // Save As PDF and Print.
    virtual void SaveToPdf() = 0;
    virtual void Print() = 0;
};
