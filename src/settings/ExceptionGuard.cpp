#include "ExceptionGuard.h"

#include "BronticaError.h"
#include "ErrorReporter.h"

#include <QTextStream>

QString ExceptionMessage(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const BronticaError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception.");
    }
}

void ReportException(const std::exception_ptr& error)
{
    const QString message = ExceptionMessage(error);
    // Reporting may itself fail (no memory, a presenter that raises): the
    // text then goes to stderr so that nothing escapes.
    try {
        ShowError(message);
    } catch (...) {
        QTextStream(stderr) << message << Qt::endl;
    }
}

bool GuardExceptions(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}
