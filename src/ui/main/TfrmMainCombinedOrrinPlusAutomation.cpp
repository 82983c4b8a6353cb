// The main window's part in the batch automation: its start from the
// automation options.
#include "TfrmMainCombinedOrrinPlus.h"

#include "AutomationFolders.h"

bool TfrmMainCombinedOrrinPlus::btnStartAutomationClick(const TAutomationStartOptions& options)
{
    return StartAutomationFromOptions(options);
}
