#pragma once

#include "TScreenPrintFormCombined.h"

#include <functional>
#include <memory>

class RunSession;

// The print screen of the four-tube edition, the one the program makes: the
// edition is fixed, so the sample choice is not shown; the report type, the
// print option and the buttons are.
class TScreenPrintFormCombinedOrrinPlus : public TScreenPrintFormCombined
{
    Q_OBJECT

public:
    static std::unique_ptr<TScreenPrintFormCombinedOrrinPlus> Create();

    void FormCreate() override;

protected:
    TScreenPrintFormCombinedOrrinPlus() = default;
};

// The Print command of the main window: makes the print screen of the
// edition, fills the subject list, shows the report of the run, enables the
// report radios only when the run has subject blocks, and shows the window
// modally, freeing it afterwards. While the automation runs the window is
// shown without waiting and handed to the caller, who frees it.
std::unique_ptr<TScreenPrintFormCombined> ShowPrintScreen(QWidget* owner, RunSession& session, int columnStep,
                                                          bool hasSubjectBlocks,
                                                          std::function<void(int criteriaType)> switchCriteria);
