#pragma once

// Runs a piece of a test in a child process, under limits no test may set on
// itself: a largest file size (RLIMIT_FSIZE, with SIGXFSZ ignored, so that
// every write past it fails as on a full disk, for root too) and a time
// after which the child is stopped (for calls that could wait for ever). The
// child reports through a pipe, which no file-size limit touches, and ends
// with _exit: it writes nothing else, and nothing of the test is torn down
// twice.

#include <QByteArray>
#include <QString>

#include <functional>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcess {

struct Limits
{
    // Bytes a file may grow to; negative: no limit.
    long long FileSize = -1;
    // Seconds before the child is stopped.
    unsigned Seconds = 20;
};

struct Outcome
{
    // The child ran to its end; otherwise it was stopped or crashed.
    bool Finished = false;
    // Stopped by the time limit.
    bool TimedOut = false;
    // What the child reported: empty when all went as it expected.
    QString Report;
};

// Runs work in a child process; work returns an empty text when all went as
// it expected, otherwise what went wrong.
inline Outcome Run(const std::function<QString()>& work, const Limits& limits = Limits())
{
    Outcome outcome;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        outcome.Report = QStringLiteral("no pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        outcome.Report = QStringLiteral("no child process: ") + QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        ::alarm(limits.Seconds);
        if (limits.FileSize >= 0) {
            const rlimit size{rlim_t(limits.FileSize), rlim_t(limits.FileSize)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        QByteArray report;
        try {
            report = work().toUtf8();
        } catch (const std::exception& error) {
            report = QByteArray("exception: ") + error.what();
        } catch (...) {
            report = "unknown exception";
        }
        // "+" marks the end of a report: a child that dies first sends none.
        report += '+';
        const char* at = report.constData();
        qsizetype left = report.size();
        while (left > 0) {
            const ssize_t sent = ::write(pipeFds[1], at, size_t(left));
            if (sent <= 0)
                break;
            at += sent;
            left -= sent;
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(pipeFds[0], buffer, sizeof buffer);
        if (count > 0) {
            received.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.TimedOut = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    outcome.Finished = WIFEXITED(status) && received.endsWith('+');
    if (outcome.Finished)
        outcome.Report = QString::fromUtf8(received.chopped(1));
    else if (outcome.TimedOut)
        outcome.Report = QStringLiteral("the child was still waiting after %1 s").arg(limits.Seconds);
    else
        outcome.Report = QStringLiteral("the child ended without its report (status %1)").arg(status);
    return outcome;
}

// Runs work in a child process that may write no file beyond fileSize bytes.
inline Outcome RunWithFileSizeLimit(long long fileSize, const std::function<QString()>& work)
{
    Limits limits;
    limits.FileSize = fileSize;
    return Run(work, limits);
}

}
