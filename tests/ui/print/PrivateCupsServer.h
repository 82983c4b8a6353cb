#pragma once

// A CUPS server of the test's own, started and stopped by the test: its
// configuration, spool, cache, state, logs and socket in a temporary folder,
// cupsd run in the foreground as a child process. Each of its queues writes
// what it prints, byte for byte, into a file of its own there. It works as
// root (cupsd then runs its filters as its own user) and as any other user.
// Every wait is bounded.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

class PrivateCupsServer
{
public:
    PrivateCupsServer() { Start(); }
    ~PrivateCupsServer() { Stop(); }
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // Empty while the server runs; otherwise why it does not.
    const QString& Failure() const { return m_failure; }
    // Where clients reach it (cupsSetServer, lpadmin -h).
    QString Socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    // The file the queue writes what it prints into.
    QString OutputOf(const QString& queue) const { return m_dir.filePath(queue + QStringLiteral(".out")); }

    // Adds a queue that accepts jobs and prints them into its file. Empty
    // when done; otherwise what lpadmin said.
    QString AddQueue(const QString& queue)
    {
        return Command(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                                   QStringLiteral("file://") + OutputOf(queue), QStringLiteral("-P"),
                                                   m_dir.filePath(QStringLiteral("copy.ppd"))});
    }

    // Runs a client command of CUPS (lpadmin, cupsreject, cupsdisable, ...)
    // on this server. Empty when it succeeded; otherwise what went wrong.
    QString Command(const QString& program, const QStringList& arguments) const
    {
        const QString path = FindProgram(program);
        if (path.isEmpty())
            return program + QStringLiteral(" is not installed");
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path, QStringList{QStringLiteral("-h"), Socket()} + arguments);
        if (!process.waitForFinished(kWaitMs))
            return program + QStringLiteral(" did not finish");
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
        return QString();
    }

    // The states of every job the queue was given, done ones too.
    QList<ipp_jstate_t> JobStates(const QString& queue) const
    {
        QList<ipp_jstate_t> states;
        http_t* http = Connect();
        if (!http)
            return states;
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(http, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < count; ++i)
            states.append(jobs[i].state);
        if (count > 0)
            cupsFreeJobs(count, jobs);
        httpClose(http);
        return states;
    }

    // Waits until no job of the queue is pending or printing (a few
    // seconds at most); false when one still is.
    bool WaitUntilPrinted(const QString& queue) const
    {
        QElapsedTimer clock;
        clock.start();
        while (true) {
            bool busy = false;
            for (const ipp_jstate_t state : JobStates(queue))
                busy = busy || state == IPP_JSTATE_PENDING || state == IPP_JSTATE_PROCESSING;
            if (!busy)
                return true;
            if (clock.elapsed() > kWaitMs)
                return false;
            QThread::msleep(kPollMs);
        }
    }

private:
    static constexpr int kWaitMs = 10000;
    static constexpr int kPollMs = 20;

    static QString FindProgram(const QString& name)
    {
        QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                         QStringLiteral("/usr/local/sbin")});
        return path;
    }

    http_t* Connect() const
    {
        return httpConnect2(Socket().toUtf8().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1,
                            1000, nullptr);
    }

    bool Write(const QString& name, const QByteArray& text)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    void Start()
    {
        const QString cupsd = FindProgram(QStringLiteral("cupsd"));
        if (cupsd.isEmpty()) {
            m_failure = QStringLiteral("cupsd is not installed");
            return;
        }
        if (!m_dir.isValid()) {
            m_failure = QStringLiteral("no temporary folder");
            return;
        }
        // Started as root, cupsd runs its filters as its own user: they
        // must reach the spool below this folder.
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
        const QByteArray root = m_dir.path().toUtf8();
        const group* own = ::getgrgid(::getgid());
        const QByteArray systemGroup = own ? QByteArray(own->gr_name) : QByteArray("root");
        for (const char* folder : {"spool", "cache", "state", "tmp", "log"})
            QDir(m_dir.path()).mkdir(QString::fromLatin1(folder));
        // The queues' only filter copies the document as it is: a queue
        // with no filter at all writes nothing into a file.
        const bool written =
            Write(QStringLiteral("cupsd.conf"), "Listen " + Socket().toUtf8() +
                                                    "\nBrowsing No\nWebInterface No\nLogLevel info\n"
                                                    "DefaultAuthType None\n<Policy default>\n<Limit All>\n"
                                                    "Order allow,deny\nAllow all\n</Limit>\n</Policy>\n") &&
            Write(QStringLiteral("cups-files.conf"),
                  "FileDevice Yes\nServerRoot " + root + "\nRequestRoot " + root + "/spool\nCacheDir " + root +
                      "/cache\nStateDir " + root + "/state\nTempDir " + root + "/tmp\nAccessLog " + root +
                      "/log/access_log\nErrorLog " + root + "/log/error_log\nPageLog " + root +
                      "/log/page_log\nPrintcap " + root + "/printcap\nSystemGroup " + systemGroup + "\n") &&
            Write(QStringLiteral("copy.ppd"),
                  "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                  "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"COPY.PPD\"\n"
                  "*Manufacturer: \"Test\"\n*Product: \"(Copy)\"\n*ModelName: \"Copy\"\n"
                  "*ShortNickName: \"Copy\"\n*NickName: \"Copy\"\n*PSVersion: \"(3010.000) 0\"\n"
                  "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
                  "*FileSystem: False\n*Throughput: \"1\"\n*cupsFilter: \"application/pdf 0 gziptoany\"\n"
                  "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n"
                  "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
                  "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
                  "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n");
        if (!written) {
            m_failure = QStringLiteral("the configuration could not be written");
            return;
        }
        m_cupsd.setStandardOutputFile(m_dir.filePath(QStringLiteral("log/cupsd.out")));
        m_cupsd.setStandardErrorFile(m_dir.filePath(QStringLiteral("log/cupsd.out")));
        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("cupsd.conf")),
                              QStringLiteral("-s"), m_dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_cupsd.waitForStarted(kWaitMs)) {
            m_failure = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
            return;
        }
        // Ready once it answers on its socket.
        QElapsedTimer clock;
        clock.start();
        while (true) {
            if (QFileInfo::exists(Socket())) {
                if (http_t* http = Connect()) {
                    httpClose(http);
                    return;
                }
            }
            if (m_cupsd.waitForFinished(kPollMs)) {
                m_failure = QStringLiteral("cupsd ended at once: ") + LogTail();
                return;
            }
            if (clock.elapsed() > kWaitMs) {
                m_failure = QStringLiteral("cupsd did not answer on its socket: ") + LogTail();
                Stop();
                return;
            }
        }
    }

    void Stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(kWaitMs)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(kWaitMs);
        }
    }

    // The last lines cupsd wrote, to say why it did not run.
    QString LogTail() const
    {
        QString text;
        for (const char* name : {"log/cupsd.out", "log/error_log"}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromLocal8Bit(file.readAll().right(600));
        }
        return text.trimmed();
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_failure;
};
