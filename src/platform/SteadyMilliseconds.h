#pragma once

#include <QtGlobal>

// Milliseconds on the system's steady clock, which no change of the date or
// time moves: for measuring how long something has gone, never for a time of
// day. Its start is arbitrary.
qint64 SteadyMilliseconds();
