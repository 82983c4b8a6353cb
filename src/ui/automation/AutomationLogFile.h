#pragma once

#include <QDateTime>
#include <QString>

// The log file of one automation run: named when the first line is written,
// by the time of that moment, and kept until Forget (a stop by the button),
// so that every start writes a file of its own.
class AutomationLogFile
{
public:
    // The folder the log files go to, with a trailing delimiter.
    void SetFolder(const QString& folder);
    const QString& Folder() const { return m_folder; }

    // The file's name: the remembered one, or, when none is, folder +
    // "Tarsivel" + "dd-mmm-yyyyhhmmss" of now + ".log".
    QString GetLogFileName(const QDateTime& now);
    // The next line goes to a new file.
    void Forget() { m_fileName.clear(); }

    // Adds the line and a line end at the end of the file (made when it is
    // not there yet). False, with the reason in *error, when it could not be
    // written whole: the system's reason in words ("No space left on
    // device"), or, when a folder, a pipe or a device (or a link to one) has
    // the file's name, that it is no file (refused at once, never waited
    // on). What was written of the line is then taken away again, unless
    // another program has appended after it (its lines are kept).
    bool AppendLine(const QString& line, const QDateTime& now, QString* error);

private:
    QString m_folder;
    QString m_fileName;
};
