#pragma once

#include "TAutomationHost.h"

#include <memory>

class TfrmMainCombinedOrrinPlus;

// The main window as the automation works through it: each step of a file is
// the window's own command or its run's.
class MainWindowAutomationHost : public TAutomationHost
{
public:
    explicit MainWindowAutomationHost(TfrmMainCombinedOrrinPlus& form);
    ~MainWindowAutomationHost() override;

    void LoadDataFile(const QString& fileName) override;
    void SetRunNumber(const QString& text) override;
    void CalcCurve() override;
    QString MakeDefaultFileName() override;
    void SaveDataFile(const QString& fileName) override;
    TAutomationPrintScreen* OpenPrintScreen() override;
    void ClosePrintScreen() override;
    bool HasSamples(int criteriaType) override;
    void ClearFormat() override;
    void SetCalcCurveCaption(const QString& caption) override;
    void SetMainWindowEnabled(bool enabled) override;

private:
    TfrmMainCombinedOrrinPlus& m_form;
    std::unique_ptr<TAutomationPrintScreen> m_printScreen;
};
