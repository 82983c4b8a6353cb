#pragma once

// A stand-in for the main window that works on real files in a temporary
// folder, a file system whose move can be made to fail, and a fixture with
// the automation's folders, a fixed clock and the process made afresh.

#include "BronticaError.h"
#include "ErrorReporter.h"
#include "FileOperations.h"
#include "TAutomationFileSystem.h"
#include "TAutomationFrm.h"
#include "TAutomationHost.h"
#include "TAutomationProcess.h"
#include "UiTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <functional>
#include <memory>

inline void WriteTextFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadTextFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in a folder, sorted; folders marked with a trailing "/".
inline QStringList Listing(const QString& folder)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        names.append(entry.fileName() + (entry.isDir() ? QStringLiteral("/") : QString()));
    return names;
}

// How a report step fails: not at all, by raising, or by showing an error as
// the print screen does when the printer refuses a job.
enum class ReportFailure { None, Raise, ShowError };

class FakePrintScreen : public TAutomationPrintScreen
{
public:
    void SetPrintAllReports(bool checked) override { PrintAllReports = checked; }
    QList<int> SampleBoxTags() const override { return {0, 1, 2}; }
    void SetSampleBoxChecked(int tag, bool checked) override { SampleChecked[tag] = checked; }
    void CheckAssayReport() override { ReportType = 0; }
    void CheckAllSubjectsReport() override { ReportType = 1; }
    void SaveToPdf() override
    {
        fail(PdfFailure, QStringLiteral("The PDF could not be written."));
        const QString path = UniqueFileName(PdfFolder, PdfBaseName, QStringLiteral("pdf"));
        WriteTextFile(path, "%PDF-1.4\n");
    }
    void Print() override
    {
        fail(PrintFailure, QStringLiteral("Printer is not currently printing"));
        ++Printed;
    }

    ReportFailure PdfFailure = ReportFailure::None;
    ReportFailure PrintFailure = ReportFailure::None;
    QString PdfFolder;
    QString PdfBaseName;
    bool PrintAllReports = true;
    bool SampleChecked[3] = {false, false, false};
    int ReportType = -1;
    int Printed = 0;

private:
    static void fail(ReportFailure failure, const QString& text)
    {
        if (failure == ReportFailure::Raise)
            throw BronticaError(text);
        if (failure == ReportFailure::ShowError)
            ShowError(text);
    }
};

// The main window's part: a data file is any file whose text does not start
// with "damaged" and is not empty; the saved data file is a copy of it.
class FakeAutomationHost : public TAutomationHost
{
public:
    void LoadDataFile(const QString& fileName) override
    {
        Calls.append(QStringLiteral("load ") + QFileInfo(fileName).fileName());
        if (BeforeLoad)
            BeforeLoad(fileName);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw BronticaError(QStringLiteral("Cannot open file \"") + fileName + QStringLiteral("\"."));
        const QByteArray bytes = file.readAll();
        if (bytes.isEmpty())
            throw BronticaError(QStringLiteral("The data file is empty."));
        if (bytes.startsWith("damaged"))
            throw BronticaError(QStringLiteral("The data file is damaged."));
        Loaded = bytes;
    }
    void SetRunNumber(const QString& text) override { RunNumber = text; }
    void CalcCurve() override
    {
        Calls.append(QStringLiteral("calc ") + RunNumber);
        if (DuringCalc)
            DuringCalc();
    }
    QString MakeDefaultFileName() override { return QStringLiteral("13Dec26_") + RunNumber; }
    void SaveDataFile(const QString& fileName) override
    {
        Calls.append(QStringLiteral("save ") + QFileInfo(fileName).fileName());
        WriteTextFile(fileName, Loaded);
    }
    TAutomationPrintScreen* OpenPrintScreen() override
    {
        ++Opened;
        Screen = std::make_unique<FakePrintScreen>();
        Screen->PdfFolder = PdfFolder;
        Screen->PdfBaseName = MakeDefaultFileName();
        Screen->PdfFailure = PdfFailure;
        Screen->PrintFailure = PrintFailure;
        return Screen.get();
    }
    void ClosePrintScreen() override
    {
        if (Screen)
            ++Closed;
        // Kept for a look after the file.
        if (Screen)
            LastScreen = std::move(Screen);
    }
    bool HasSamples(int criteriaType) override { return criteriaType == 2; }
    void ClearFormat() override { ++FormatsCleared; }
    void SetCalcCurveCaption(const QString& caption) override { CalcCurveCaption = caption; }
    void SetMainWindowEnabled(bool enabled) override { Enabled = enabled; }

    QStringList Calls;
    QByteArray Loaded;
    QString RunNumber;
    QString PdfFolder;
    ReportFailure PdfFailure = ReportFailure::None;
    ReportFailure PrintFailure = ReportFailure::None;
    std::unique_ptr<FakePrintScreen> Screen;
    std::unique_ptr<FakePrintScreen> LastScreen;
    int Opened = 0;
    int Closed = 0;
    int FormatsCleared = 0;
    QString CalcCurveCaption;
    bool Enabled = true;
    std::function<void(const QString&)> BeforeLoad;
    std::function<void()> DuringCalc;
};

// Moves as the program does, except the files named in FailingMoves, whose
// move fails as a full disk or a lost network share would make it fail.
// Counts the listings of a folder. The kernel's watch of the input folder
// for writers of another user is had only where a test asks for it
// (KernelWatch): its limits are shared by every program of the user, and a
// watch refused when they are reached adds its line to the log of a test
// that is not about that watch (a writer of this user is seen by the lease).
class FailingFileSystem : public TAutomationFileSystem
{
public:
    bool WatchForWriters(const QString& folder, QString* reason) override
    {
        return !KernelWatch || TAutomationFileSystem::WatchForWriters(folder, reason);
    }
    bool WatchingForWriters() override { return !KernelWatch || TAutomationFileSystem::WatchingForWriters(); }
    QStringList ListFiles(const QString& folder, QStringList* unreadableNames, QStringList* notFiles) override
    {
        ++Listings;
        return TAutomationFileSystem::ListFiles(folder, unreadableNames, notFiles);
    }
    MoveResult MoveFile(const QString& source, const QString& target, const TakenFile& taken,
                        QString* error) override
    {
        ++MoveAttempts[QFileInfo(source).fileName()];
        if (BeforeMove)
            BeforeMove(source);
        if (FailingMoves.contains(QFileInfo(source).fileName())) {
            *error = QStringLiteral("Input/output error");
            return MoveResult::Failed;
        }
        return TAutomationFileSystem::MoveFile(source, target, taken, error);
    }

    QSet<QString> FailingMoves;
    QHash<QString, int> MoveAttempts;
    std::function<void(const QString&)> BeforeMove;
    int Listings = 0;
    bool KernelWatch = false;
};

class AutomationTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_root.isValid());
        for (const char* folder : {"Input", "PDF", "Backup", "Errors", "Logs"})
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QLatin1String(folder)));
        GetConfigManager()->SetAutomationDirInputFiles(Folder("Input"));
        GetConfigManager()->SetAutomationDirPDFFiles(Folder("PDF"));
        GetConfigManager()->SetAutomationDirBackupFiles(Folder("Backup"));
        GetConfigManager()->SetAutomationDirErrorFiles(Folder("Errors"));
        m_host.PdfFolder = Folder("PDF");
        auto fileSystem = std::make_unique<FailingFileSystem>();
        m_fileSystem = fileSystem.get();
        Process().SetFileSystem(std::move(fileSystem));
        Process().SetHost(&m_host);
        // The files the tests write are whole at once: taken on first sight.
        if (m_settleAtOnce)
            Process().SetSettlingTime(0);
        Process().SetSettlingClock([this] { return m_settlingNow; });
        Window().SetLogFolder(Folder("Logs"));
        Window().SetClock([this] { return m_now; });
    }

    void TearDown() override
    {
        FreeAutomationProcess();
        UiTest::TearDown();
    }

    // The folder under the temporary root, with a trailing "/".
    QString Folder(const char* name) const { return m_root.path() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/'); }
    TAutomationProcess& Process() { return *GetAutomationProcess(); }
    TAutomationFrm& Window() { return Process().Window(); }
    QStringList Lines(const char* view) { return Control<QPlainTextEdit>(Window(), view)->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The log lines without their time stamps.
    QStringList Texts(const char* view)
    {
        QStringList texts;
        for (const QString& line : Lines(view))
            texts.append(line.mid(line.indexOf(QStringLiteral(" : ")) + 3));
        return texts;
    }
    QString Counter(const char* name) { return Control<QLineEdit>(Window(), name)->text(); }
    void Input(const char* name, const QByteArray& bytes) { WriteTextFile(Folder("Input") + QLatin1String(name), bytes); }
    // Ticks until the input folder has no file left to take (at most limit ticks).
    int TickUntilIdle(int limit = 50)
    {
        int ticks = 0;
        while (ticks < limit) {
            const int before = Window().SucceededCount() + Window().FailedCount();
            Process().TimerTick();
            ++ticks;
            if (Window().SucceededCount() + Window().FailedCount() == before)
                break;
        }
        return ticks;
    }

    QTemporaryDir m_root;
    FakeAutomationHost m_host;
    FailingFileSystem* m_fileSystem = nullptr;
    QDateTime m_now = QDateTime(QDate(2026, 12, 13), QTime(10, 20, 30));
    // The settling clock, in ms.
    qint64 m_settlingNow = 0;
    // False: the program's own settling time.
    bool m_settleAtOnce = true;
};

// The automation on the program's own settling time.
class AutomationSettlingTest : public AutomationTest
{
protected:
    AutomationSettlingTest() { m_settleAtOnce = false; }
};
