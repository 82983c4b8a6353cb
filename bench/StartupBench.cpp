// The program's start, from starting the process to the main window's first
// drawn frame, with the language dialog answered at once (the program's
// start-up probe, switched on by TARSIVEL_STARTUP_PROBE=1), side by side with
// a bare QApplication + QMainWindow (startup_bare_window) started in the same
// iteration. Argument 0 runs both on the offscreen platform, argument 1 on
// the X server of DISPLAY (skipped without one; scripts/bench.sh starts an
// Xvfb when it can).
//
// BRONTICA_STARTUP_PROGRAM, when set, names another build of the program to
// start (to compare two builds in one run of the same reference).
//
// The time is the program's (manual time); the counters give the bare
// window's time, their ratio and the ratio of their resident memory at the
// first frame. Each child runs with a HOME of its own, so no saved setting of
// the user's is read or changed.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Start
{
    double Seconds = 0.0;
    long ResidentKb = 0;
    bool Ok = false;
};

Start startOnce(const QString& program, const QString& platform, const QString& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("TARSIVEL_STARTUP_PROBE"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    Start start;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(20000))
        output += process.readAllStandardOutput();
    start.Seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    process.waitForFinished(20000);
    const qsizetype at = output.indexOf("first-frame rss-kb=");
    if (at >= 0) {
        start.Ok = true;
        start.ResidentKb = output.mid(at + 19).trimmed().split('\n').value(0).toLong();
    }
    return start;
}

void BM_StartupToFirstFrame(benchmark::State& state)
{
    const bool onX = state.range(0) == 1;
    if (onX && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no DISPLAY for the X platform");
        return;
    }
    const QString platform = onX ? QStringLiteral("xcb") : QStringLiteral("offscreen");
    const QString programPath = qEnvironmentVariableIsEmpty("BRONTICA_STARTUP_PROGRAM")
        ? QStringLiteral(BRONTICA_PROGRAM)
        : qEnvironmentVariable("BRONTICA_STARTUP_PROGRAM");
    QTemporaryDir programHome;
    QTemporaryDir bareHome;
    double program = 0.0;
    double bare = 0.0;
    double programKb = 0.0;
    double bareKb = 0.0;
    for (auto _ : state) {
        const Start b = startOnce(QStringLiteral(BRONTICA_BARE_WINDOW), platform, bareHome.path());
        const Start p = startOnce(programPath, platform, programHome.path());
        if (!b.Ok || !p.Ok) {
            state.SkipWithError(!p.Ok ? "the program drew no first frame" : "the bare window drew no first frame");
            return;
        }
        state.SetIterationTime(p.Seconds);
        program += p.Seconds;
        bare += b.Seconds;
        programKb += static_cast<double>(p.ResidentKb);
        bareKb += static_cast<double>(b.ResidentKb);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["ratio"] = program / bare;
    state.counters["rss_mb"] = programKb / n / 1024.0;
    state.counters["rss_ratio"] = programKb / bareKb;
}
BENCHMARK(BM_StartupToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
