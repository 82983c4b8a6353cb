#pragma once

#include "TScreenPrintForm.h"

#include <QList>

#include <functional>

class QCheckBox;
class QLabel;

// The print screen of the combined data set: the report type with labels,
// a check box per assay edition (sample type) and "Print All Reports", and
// the print option that adds the standard curve and the plate as a last page.
class TScreenPrintFormCombined : public TScreenPrintForm
{
    Q_OBJECT

public:
    static std::unique_ptr<TScreenPrintFormCombined> Create();

    void FormCreate() override;
    void SetReportData(RunSession* session, int columnStep) override;

    // Shows the edition's results in the main window: the window that opens
    // the print screen sets it.
    std::function<void(int criteriaType)> SwitchCriteria;

    // Each sample box enabled when the run has subjects of its edition.
    virtual void EnableSampleBoxes();
    virtual void CheckFirstEnabledBox();
    virtual void CheckAvailableBoxes();
    // With the edition fixed by the settings, its box alone stays, disabled,
    // in the place of "Print All Reports"; raises when no box has it.
    virtual void SetupCriteriaType();

    void cbPrintAllReportsClick();
    // A sample box was clicked: checked, its edition is shown and the
    // subject list refilled; unchecking the shown edition's box moves to the
    // first other checked box.
    void cbVialonTwoSampleClick(QCheckBox* sender);
    void cbPrintStdCurveAndPlateFormatClick();
    // False, with the reason in message, when the sample choice does not fit
    // the report chosen.
    bool ValidateSampleSelection(QString& message) const;

    void printPbClick() override;
    void btnSaveToFileClick() override;
    bool SaveReportPdf(int subject) override;

    // Refills the subject combo from the results grid, first item chosen.
    void FillSubjectList();

    QLabel* lblReportType;
    QLabel* lblSampleType;
    QLabel* lblPrintOptions;
    QCheckBox* cbVialonTwoSample;
    QCheckBox* cbVialon3Sample;
    QCheckBox* cbOrrinSample;
    QCheckBox* cbPrintAllReports;
    QCheckBox* cbPrintStdCurveAndPlateFormat;

protected:
    TScreenPrintFormCombined();

    // The sample boxes in edition order.
    QList<QCheckBox*> SampleBoxes;

private:
    // The checked sample boxes, or none to act for when no box is checked
    // (a run without subjects): then the shown edition once.
    QList<QCheckBox*> BoxesToActFor() const;
    void ActFor(QCheckBox* box, bool switchEdition);
};
