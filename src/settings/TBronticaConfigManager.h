#pragma once

#include "TBronticaAppModeList.h"

#include <QChar>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class RegistryStore;
class TAutomationProcess;

// The single settings object: the user's stored settings (language, automation
// folders, window positions), the run-time flags the windows share, the
// edition switches, the two pictures the printed report takes from the screen
// and the switch of the control dump.
class TBronticaConfigManager
{
public:
    // The user's settings file and the program's command line.
    TBronticaConfigManager();
    // The given store and command-line parameters (those after the program's
    // own name).
    TBronticaConfigManager(std::unique_ptr<RegistryStore> registry, const QStringList& parameters);
    ~TBronticaConfigManager();

    TBronticaConfigManager(const TBronticaConfigManager&) = delete;
    TBronticaConfigManager& operator=(const TBronticaConfigManager&) = delete;

    // Edition switches: constants of this program.
    static constexpr bool IsCmvEdition() { return false; }
    static constexpr bool IsKeystelEdition() { return false; }
    static constexpr bool UseOwnCombinedData() { return false; }
    static constexpr bool IsJapaneseEdition() { return false; }
    static constexpr bool IsOrrinPlusEdition() { return true; }
    static constexpr bool IsPlateWashingCheckEnabled() { return true; }

    // The main window uses one fixed criteria type (the four-tube window sets
    // 1 and type 2).
    std::uint8_t CriteriaFixed = 0;
    std::uint8_t FixedCriteriaType = 8;
    // Folder of the last PDF saved through the dialog.
    QString PdfDir;
    // Flag of the current application mode (see AppModes).
    std::uint8_t AppMode = 0;
    const TBronticaAppModeList AppModes;
    // Set and freed by the automation; not owned here.
    TAutomationProcess* AutomationProcess = nullptr;
    // Set while the automation runs: user-facing messages go to its log.
    std::uint8_t AutomationActive = 0;
    // The file of the control dump asked for on the command line (empty when
    // it was not), and whether it was.
    const QString ControlsFile;
    const std::uint8_t WriteControlsMode;
    // The plate grid and the standard-curve chart as the report prints them.
    QImage PlateBMP;
    QImage ChartBMP;

    // The catalogue name of the chosen language; "LOCALE_ENGLISH" when none is
    // stored (nothing is written then).
    QString ReadLocaleSetting();
    // Stores the language unless the store already holds it.
    void WriteLocaleSetting(const QString& name);

    // The automation folders, each ending in "/". The first call reads the
    // stored folder, storing the default folder when there is none.
    QString GetAutomationDirInputFiles();
    QString GetAutomationDirPDFFiles();
    QString GetAutomationDirBackupFiles();
    // Each setter stores the folder at once; the getters give the folder set
    // for the rest of the session, whether the store took it or not.
    void SetAutomationDirInputFiles(const QString& path);
    void SetAutomationDirPDFFiles(const QString& path);
    void SetAutomationDirBackupFiles(const QString& path);
    void SetAutomationDirErrorFiles(const QString& path);

    // The stored text, or, when it is empty or missing, the default (which is
    // then stored).
    QString ReadStringDefault(const QString& name, const QString& defaultValue);
    // True when the text was stored. A failed write is reported ("Failed to
    // open registry.") the first time only: a store that cannot be written
    // fails every write alike. It changes nothing else: reads go on reading
    // the store.
    bool WriteRegistryString(const QString& name, const QString& text);

    // The group of the window positions: the program's version, "2.71".
    static QString GetVersionKey();
    void SaveWindowPosition(const QString& name, int x, int y);
    // The stored position, or (-1, -1) when either coordinate is missing or
    // not a whole number.
    QPoint LoadWindowPosition(const QString& name);

    static QChar GetSystemDecimalSeparator();
    static QChar GetSystemDateSeparator();

    // The application's main window, set by that window.
    QObject* GetMainForm() const { return m_mainForm; }
    void SetMainForm(QObject* form) { m_mainForm = form; }

private:
    QString cachedFolder(QString& field, const QString& name, const QString& defaultValue);
    void storeFolder(QString& field, const QString& name, const QString& path);
    QString readStringDefault(const QString& name, const QString& defaultValue, bool* stored);
    // False, after telling the user, when the store could not be opened;
    // value is left empty unless a text was stored under that name.
    bool readString(const QString& name, QString* value);
    // Shows what the store has to tell the user (once), if anything.
    void tellStoreNotice();
    void reportWriteFailure();

    std::unique_ptr<RegistryStore> m_registry;
    QString AutomationDirInputFiles;
    QString AutomationDirPDFFiles;
    QString AutomationDirBackupFiles;
    QString AutomationDirErrorFiles;
    QPointer<QObject> m_mainForm;
    bool m_writeFailureReported = false;
};

// The single instance, created on first use.
TBronticaConfigManager* GetConfigManager();

// Replaces the single instance (tests install one with a store of their own).
// Pointers to the old instance are no longer valid.
void SetConfigManager(std::unique_ptr<TBronticaConfigManager> manager);
