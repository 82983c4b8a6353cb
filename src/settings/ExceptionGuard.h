#pragma once

#include <QString>

#include <exception>
#include <functional>

// The message of an exception caught as std::exception_ptr, for the error reporter.
QString ExceptionMessage(const std::exception_ptr& error);

// Reports a caught exception through ShowError with its message; should the
// report itself fail, the message goes to stderr. Never throws.
void ReportException(const std::exception_ptr& error);

// Runs work and reports any exception it raises through ShowError instead of
// letting it go on: for slots and event handlers, which no exception may
// leave. Returns false when work raised.
bool GuardExceptions(const std::function<void()>& work);
