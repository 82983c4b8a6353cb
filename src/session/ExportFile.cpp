/*
 * Names export files after the date and a key, and writes export text as a list of CR LF separated
 * lines.
 */
#include "ExportFile.h"

#include "FileOperations.h"
#include "NumberText.h"
#include "TWideLineList.h"

QString MakeExportFileName(const QString& folder, const QDate& today, const QString& key,
                           const QString& extension)
{
    const QString base = today.toString(QStringLiteral("dd")) + ShortMonthName(today.month()) +
                         today.toString(QStringLiteral("yy")) + QLatin1Char('_') + key;
    return UniqueFileName(folder, base, extension);
}

void SaveExportText(const QString& text, const QString& fileName)
{
    const QString lineEnd = QStringLiteral("\r\n");
    TWideLineList list;
    list.Unicode = true;
    // Splitting "a\r\nb\r\n" gives "a", "b" and an empty last entry; that entry is dropped so the
    // file gains no extra empty line.
    list.Lines = text.split(lineEnd);
    // A text that ends with a line end has no further line after it.
    if (text.endsWith(lineEnd))
        list.Lines.removeLast();
    list.SaveToFile(fileName);
}
