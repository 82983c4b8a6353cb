#pragma once

#include "TAutomationHost.h"

#include <memory>

class QCheckBox;
class TScreenPrintFormCombined;

// The print screen as the automation drives it: the screen opened without
// waiting for it, its choices set, its Save As PDF and Print commands. The
// screen is freed with this object.
class AutomationPrintScreen : public TAutomationPrintScreen
{
public:
    explicit AutomationPrintScreen(std::unique_ptr<TScreenPrintFormCombined> screen);
    ~AutomationPrintScreen() override;

    void SetPrintAllReports(bool checked) override;
    QList<int> SampleBoxTags() const override;
    void SetSampleBoxChecked(int tag, bool checked) override;
    void CheckAssayReport() override;
    void CheckAllSubjectsReport() override;
    void SaveToPdf() override;
    void Print() override;

private:
    QList<QCheckBox*> SampleBoxes() const;

    std::unique_ptr<TScreenPrintFormCombined> m_screen;
};
