#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

// Starts the Qt application the parsers run in (offscreen platform, C
// locale, UTC, a throw-away home) and sends every user-facing error to
// nowhere. Call once, from LLVMFuzzerInitialize.
void StartApplication();

// A folder for the files a target writes: in memory (/dev/shm) where there
// is one, as a save's flush to the disk would make each input take
// milliseconds; the system's temporary folder otherwise.
QString FastTemporaryFolder();

// The input bytes without a copy, so that a read past them is caught.
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}
