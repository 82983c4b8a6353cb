/*
 * Reads the steady clock's time since its epoch, truncated to whole milliseconds.
 */
#include "SteadyMilliseconds.h"

#include <chrono>

qint64 SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
