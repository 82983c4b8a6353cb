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

bool GuardExceptions(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        const QString message = ExceptionMessage(std::current_exception());
        // Reporting may itself fail (no memory, a presenter that raises): the
        // text then goes to stderr so that nothing escapes.
        try {
            ShowError(message);
        } catch (...) {
            QTextStream(stderr) << message << Qt::endl;
        }
        return false;
    }
}
