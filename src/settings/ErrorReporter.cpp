/*
 * Routes each user-facing error, chosen anew per call: while automation is active, to the
 * registered log sink or else stderr; otherwise to the registered presenter or else a message box.
 * Function-local statics hold both hooks, so registering works before any other use.
 */
#include "ErrorReporter.h"

#include "CatalogueGetters.h"
#include "MessageDialogs.h"
#include "TBronticaConfigManager.h"

#include <QTextStream>

#include <utility>

namespace {
ErrorPresenter& presenter()
{
    static ErrorPresenter instance;
    return instance;
}

AutomationLogSink& logSink()
{
    static AutomationLogSink instance;
    return instance;
}
}

void SetErrorPresenter(ErrorPresenter p)
{
    presenter() = std::move(p);
}

void SetAutomationLogSink(AutomationLogSink sink)
{
    logSink() = std::move(sink);
}

void ShowError(const QString& text)
{
    if (GetConfigManager()->AutomationActive != 0) {
        if (logSink())
            logSink()(text);
        else
            QTextStream(stderr) << text << Qt::endl;
        return;
    }
    if (presenter()) {
        presenter()(text);
        return;
    }
    MessageDlgWithCaption(text, mtCustom, TMsgDlgButtons{mbOK}, TxtTarsivel());
}
