#include "TReportDevice.h"

QColor TReportDevice::ToQColor(quint32 color)
{
    // 0x00BBGGRR: red in the lowest byte.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
