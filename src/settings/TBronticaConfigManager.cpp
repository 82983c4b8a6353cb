/*
 * Keeps the program's settings in a RegistryStore and turns the store's results into values and
 * user messages. Every read and write goes to the store first, then tellStoreNotice shows any
 * notice the store has. After that a failure is reported: a failed read each time, a failed write
 * only once per manager. The folder getters cache a folder only once it is known to be in the
 * store, while the setters cache whatever they are given. The single manager lives in a
 * function-local unique_ptr, made lazily by GetConfigManager and replaceable through
 * SetConfigManager.
 */
#include "TBronticaConfigManager.h"

#include "ErrorReporter.h"
#include "FolderLayout.h"
#include "IniRegistryStore.h"
#include "PathDelimiter.h"
#include "ProgramStrings.h"
#include "RegistryStore.h"
#include "SystemLocale.h"

#include <QCoreApplication>

#include <utility>

namespace {
const QString baseGroup;

// The file of "WriteControlsToFile=<file>" as the first parameter, with
// exactly that word before the first "="; empty (the dump stays off) otherwise.
QString controlsFileOf(const QStringList& parameters)
{
    // For example "WriteControlsToFile=out.txt" gives "out.txt", while "WriteControlsToFile"
    // without "=" or "writecontrolstofile=x" (letter case counts) give empty.
    // "WriteControlsToFile=" also gives empty, so the dump stays off.
    if (parameters.isEmpty())
        return {};
    const QString& first = parameters.first();
    const qsizetype equals = first.indexOf(QLatin1Char('='));
    if (equals < 0 || first.left(equals) != QLatin1String("WriteControlsToFile"))
        return {};
    return first.mid(equals + 1);
}

QStringList commandLineParameters()
{
    // Without an application object there is no command line to read, so the control dump stays
    // off.
    if (!QCoreApplication::instance())
        return {};
    // mid(1) drops the program's own name.
    return QCoreApplication::arguments().mid(1);
}

void reportStoreFailure()
{
    ShowError(LoadProgramString(ProgramString::FailedToOpenRegistry));
}

std::unique_ptr<TBronticaConfigManager>& instance()
{
    // Empty until GetConfigManager or SetConfigManager fills it; the manager is destroyed at
    // program exit.
    static std::unique_ptr<TBronticaConfigManager> manager;
    return manager;
}
}

TBronticaConfigManager::TBronticaConfigManager()
    : TBronticaConfigManager(std::make_unique<IniRegistryStore>(), commandLineParameters())
{
}

TBronticaConfigManager::TBronticaConfigManager(std::unique_ptr<RegistryStore> registry,
                                               const QStringList& parameters)
    : PdfDir(GetPdfFolder())
    , ControlsFile(controlsFileOf(parameters))
    , WriteControlsMode(ControlsFile.isEmpty() ? 0 : 1)
    , m_registry(std::move(registry))
{
}

TBronticaConfigManager::~TBronticaConfigManager() = default;

void TBronticaConfigManager::tellStoreNotice()
{
    // The store's notice is shown before any failure message, so the user sees the store's own
    // reason first.
    const QString notice = m_registry->takeNotice();
    if (!notice.isEmpty())
        ShowError(notice);
}

// A store that cannot be written (a settings file an administrator made
// read-only) fails every write alike: the user hears of it once.
void TBronticaConfigManager::reportWriteFailure()
{
    if (m_writeFailureReported)
        return;
    m_writeFailureReported = true;
    reportStoreFailure();
}

bool TBronticaConfigManager::readString(const QString& name, QString* value)
{
    // The value is cleared first, so the caller gets empty text on every outcome except a
    // successful read.
    value->clear();
    const RegistryStore::ReadResult result = m_registry->readString(baseGroup, name, value);
    tellStoreNotice();
    // Only Failed counts as an error. Any other result that is not Ok, such as a missing name, is
    // an ordinary empty read and still returns true.
    if (result == RegistryStore::ReadResult::Failed) {
        reportStoreFailure();
        return false;
    }
    if (result != RegistryStore::ReadResult::Ok)
        value->clear();
    return true;
}

bool TBronticaConfigManager::WriteRegistryString(const QString& name, const QString& text)
{
    // The notice comes before the one-time failure message, in the same order as for reads.
    const bool written = m_registry->writeString(baseGroup, name, text);
    tellStoreNotice();
    if (!written)
        reportWriteFailure();
    return written;
}

QString TBronticaConfigManager::ReadLocaleSetting()
{
    QString name;
    readString(QStringLiteral("Locale"), &name);
    // With nothing stored, or a store that cannot be opened, English is returned but, unlike
    // ReadStringDefault, nothing is written back.
    return name.isEmpty() ? QStringLiteral("LOCALE_ENGLISH") : name;
}

void TBronticaConfigManager::WriteLocaleSetting(const QString& name)
{
    // The language already stored is not written again: a write waits for
    // the disk, and the language dialog usually confirms the stored one.
    QString stored;
    // If the read fails, the comparison is skipped and the write is still tried.
    if (readString(QStringLiteral("Locale"), &stored) && stored == name)
        return;
    WriteRegistryString(QStringLiteral("Locale"), name);
}

QString TBronticaConfigManager::readStringDefault(const QString& name,
                                                  const QString& defaultValue, bool* stored)
{
    QString value;
    // A store that cannot be opened is not written to as well: one message.
    if (!readString(name, &value)) {
        *stored = false;
        return defaultValue;
    }
    // An empty stored text counts as missing, so the default replaces it in the store.
    if (!value.isEmpty()) {
        *stored = true;
        return value;
    }
    *stored = WriteRegistryString(name, defaultValue);
    return defaultValue;
}

QString TBronticaConfigManager::ReadStringDefault(const QString& name,
                                                  const QString& defaultValue)
{
    bool stored = false;
    return readStringDefault(name, defaultValue, &stored);
}

QString TBronticaConfigManager::cachedFolder(QString& field, const QString& name,
                                             const QString& defaultValue)
{
    // The store is asked only while the field is empty. Setting an empty path through storeFolder
    // therefore makes the next getter read the store again.
    if (field.isEmpty()) {
        bool stored = false;
        const QString folder = readStringDefault(name, defaultValue, &stored);
        // Only a folder that is in the store is kept; otherwise the next call
        // asks the store again.
        if (!stored)
            return IncludeTrailingPathDelimiter(folder);
        field = folder;
    }
    return IncludeTrailingPathDelimiter(field);
}

// The folder given is the one used from now on, stored or not: a store that
// cannot be written must not send the automation to an older folder. The
// failed write is told once (WriteRegistryString).
void TBronticaConfigManager::storeFolder(QString& field, const QString& name,
                                         const QString& path)
{
    field = path;
    // The write's result is not used here; the field already holds the new path.
    WriteRegistryString(name, path);
}

QString TBronticaConfigManager::GetAutomationDirInputFiles()
{
    return cachedFolder(AutomationDirInputFiles, QStringLiteral("AutomationDirInputFiles"),
                        GetInputFolder());
}

QString TBronticaConfigManager::GetAutomationDirPDFFiles()
{
    return cachedFolder(AutomationDirPDFFiles, QStringLiteral("AutomationDirPDFFiles"),
                        GetAutomationPdfFolder());
}

QString TBronticaConfigManager::GetAutomationDirBackupFiles()
{
    return cachedFolder(AutomationDirBackupFiles, QStringLiteral("AutomationDirBackupFiles"),
                        GetBackupFolder());
}

void TBronticaConfigManager::SetAutomationDirInputFiles(const QString& path)
{
    storeFolder(AutomationDirInputFiles, QStringLiteral("AutomationDirInputFiles"), path);
}

void TBronticaConfigManager::SetAutomationDirPDFFiles(const QString& path)
{
    storeFolder(AutomationDirPDFFiles, QStringLiteral("AutomationDirPDFFiles"), path);
}

void TBronticaConfigManager::SetAutomationDirBackupFiles(const QString& path)
{
    storeFolder(AutomationDirBackupFiles, QStringLiteral("AutomationDirBackupFiles"), path);
}

void TBronticaConfigManager::SetAutomationDirErrorFiles(const QString& path)
{
    storeFolder(AutomationDirErrorFiles, QStringLiteral("AutomationDirErrorFiles"), path);
}

QString TBronticaConfigManager::GetVersionKey()
{
    return LoadProgramString(ProgramString::Version);
}

void TBronticaConfigManager::SaveWindowPosition(const QString& name, int x, int y)
{
    // Positions are grouped under the program's version, so each version keeps its own.
    const QString group = GetVersionKey();
    // && stops at the first failed write: when X cannot be written, Y is not tried, and the
    // failure is reported once.
    const bool written = m_registry->writeInteger(group, name + QLatin1Char('X'), x)
                         && m_registry->writeInteger(group, name + QLatin1Char('Y'), y);
    tellStoreNotice();
    if (!written)
        reportWriteFailure();
}

QPoint TBronticaConfigManager::LoadWindowPosition(const QString& name)
{
    using ReadResult = RegistryStore::ReadResult;
    const QString group = GetVersionKey();
    int x = 0;
    int y = 0;
    const ReadResult readX = m_registry->readInteger(group, name + QLatin1Char('X'), &x);
    // After a failed X read the Y read is skipped, so a store that cannot be opened brings one
    // message.
    const ReadResult readY = readX == ReadResult::Failed
                                 ? ReadResult::Failed
                                 : m_registry->readInteger(group, name + QLatin1Char('Y'), &y);
    tellStoreNotice();
    // If X is stored but Y is missing, readY is neither Ok nor Failed, so the result is (-1, -1)
    // with no message. A failure of either read brings the message.
    if (readX == ReadResult::Ok && readY == ReadResult::Ok)
        return QPoint(x, y);
    if (readY == ReadResult::Failed)
        reportStoreFailure();
    return QPoint(-1, -1);
}

QChar TBronticaConfigManager::GetSystemDecimalSeparator()
{
    return SystemLocale::decimalSeparator();
}

QChar TBronticaConfigManager::GetSystemDateSeparator()
{
    return SystemLocale::dateSeparator();
}

TBronticaConfigManager* GetConfigManager()
{
    std::unique_ptr<TBronticaConfigManager>& manager = instance();
    // Created lazily with the default constructor, which uses the user's settings file and the
    // real command line.
    if (!manager)
        manager = std::make_unique<TBronticaConfigManager>();
    return manager.get();
}

void SetConfigManager(std::unique_ptr<TBronticaConfigManager> manager)
{
    // The previous manager is destroyed here.
    instance() = std::move(manager);
}
