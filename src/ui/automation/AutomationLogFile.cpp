#include "AutomationLogFile.h"

#include "NumberText.h"
#include "PathDelimiter.h"

#include <QFile>

void AutomationLogFile::SetFolder(const QString& folder)
{
    m_folder = folder;
}

QString AutomationLogFile::GetLogFileName(const QDateTime& now)
{
    if (m_fileName.isEmpty()) {
        // "dd-mmm-yyyyhhmmss" with the regional short month name.
        const QString stamp = now.toString(QStringLiteral("dd")) + QLatin1Char('-')
                              + ShortMonthName(now.date().month()) + QLatin1Char('-')
                              + now.toString(QStringLiteral("yyyyHHmmss"));
        m_fileName = IncludeTrailingPathDelimiter(m_folder) + QStringLiteral("Tarsivel") + stamp
                     + QStringLiteral(".log");
    }
    return m_fileName;
}

bool AutomationLogFile::AppendLine(const QString& line, const QDateTime& now, QString* error)
{
    // A line at a time at the end: a crash loses at most the line being
    // written, never the lines before it.
    QFile file(GetLogFileName(now));
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    return true;
}
