#include "CupsPrintSystem.h"

#include <QByteArray>
#include <QFile>

#include <cups/cups.h>

namespace {
// The print system's reason for the last call that failed.
QString LastReason()
{
    const char* text = cupsLastErrorString();
    if (text && *text)
        return QString::fromUtf8(text);
    return QString::fromUtf8(ippErrorString(cupsLastError()));
}
}

PrintSubmission CupsPrintSystem::Submit(const QString& destination, const QString& file, const QString& title)
{
    const qsizetype slash = destination.indexOf(QLatin1Char('/'));
    const QByteArray name = destination.left(slash).toUtf8();
    const QByteArray instance = slash < 0 ? QByteArray() : destination.mid(slash + 1).toUtf8();

    // The destination with its own options; one the print system does not
    // know (a printer removed) takes no job, and its answer says why.
    PrintSubmission answer;
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        answer.Reason = LastReason();
        return answer;
    }
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(file).constData(),
                                   title.toUtf8().constData(), dest->num_options, dest->options);
    if (job > 0)
        answer.JobId = job;
    else
        answer.Reason = LastReason();
    cupsFreeDests(1, dest);
    return answer;
}
