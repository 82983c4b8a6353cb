#pragma once

// What the print tests read from a PDF (pdfinfo) and a folder.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A field of the PDF's information ("Pages", "Title"); empty when the file
// cannot be read.
inline QString PdfInfo(const QString& file, const QString& field)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {file});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    const QRegularExpression line(QStringLiteral("^") + field + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).trimmed();
}

// -1 when the file is no PDF.
inline int PdfPages(const QString& file)
{
    const QString pages = PdfInfo(file, QStringLiteral("Pages"));
    return pages.isEmpty() ? -1 : pages.toInt();
}

// Everything in the folder, hidden entries too.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
