#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The folders the automation works with, as given on its options.
struct TAutomationStartOptions
{
    QString InputFilesDir;
    QString OutputPDFsDir;
    QString BackupFilesDir;
    QString ErrorFilesDir;
    QString AutomationLogDir;
    // "Print Data": each file's report is printed.
    bool PrintData = false;
};

// Why the input folder may not be used beside the others (each a pair of
// the message naming the folder's kind, with %1 for the input folder, and
// its path): it is one of them or lies inside one, so that what the
// automation writes there would be taken again as input. Empty when there is
// no such clash.
QString InputFolderClash(const QString& input, const QList<QPair<QString, QString>>& others);

// The main window's start of the automation from its options: the five
// folders made when missing (a failure is shown with ". Automation process
// aborted." and nothing starts), a clash of the input folder refused the same
// way, the input, PDF, backup and error folders stored in the settings, the
// log folder given to the automation window, the printing choice set, and
// the window's start/stop button pressed. True when the automation runs.
bool StartAutomationFromOptions(const TAutomationStartOptions& options);

// The text that ends every refusal to start.
QString AutomationAbortedText();
