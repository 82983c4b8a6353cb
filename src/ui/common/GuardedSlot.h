#pragma once

#include "ExceptionGuard.h"

#include <functional>
#include <utility>

// A slot that runs work under the exception guard: an exception it raises is
// reported to the user and never reaches Qt. The signal's arguments, if any,
// are not passed on.
template <class Work>
auto GuardedSlot(Work work)
{
    return [work = std::move(work)]() { GuardExceptions(work); };
}
