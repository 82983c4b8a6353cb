/*
 * Tests the settings object TBronticaConfigManager against an in-memory store and against a
 * settings file. The in-memory fixture builds the manager lazily and keeps a raw pointer to the
 * store it hands over. It routes every error message into a list, so tests can count them while
 * the store is switched to failing. Parameterised suites cover the automation folders through
 * member-function pointers, window positions under the version group, and the switch for writing
 * controls. File tests run in a child process that returns a report text, empty when every check
 * held.
 */
#include "TBronticaConfigManager.h"

#include "ChildProcess.h"
#include "ErrorReporter.h"
#include "FolderLayout.h"
#include "IniRegistryStore.h"
#include "MemoryRegistryStore.h"
#include "SystemLocale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include <sys/stat.h>

namespace {
// Comparing messages against copies of this text counts how many failures were shown.
const QString failedToOpen = QStringLiteral("Failed to open registry.");

// A settings object on an in-memory store; the messages it shows are kept.
class ConfigManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The presenter captures this, so TearDown installs an empty one to leave nothing pointing
        // at a destroyed fixture.
        SetErrorPresenter([this](const QString& text) { messages.append(text); });
    }
    void TearDown() override { SetErrorPresenter({}); }

    TBronticaConfigManager& settings()
    {
        if (!manager) {
            // The manager takes ownership of the store, so the raw pointer is taken before the
            // move; it stays valid as long as manager lives.
            auto owned = std::make_unique<MemoryRegistryStore>();
            store = owned.get();
            // An empty parameter list leaves the controls switch off.
            manager = std::make_unique<TBronticaConfigManager>(std::move(owned), QStringList());
        }
        return *manager;
    }
    MemoryRegistryStore& registry()
    {
        // Forces creation so that store is set before it is dereferenced.
        settings();
        return *store;
    }
    QString stored(const QString& group, const QString& name)
    {
        QString value;
        // The read's own result is ignored; callers compare only the text.
        registry().readString(group, name, &value);
        return value;
    }

    std::unique_ptr<TBronticaConfigManager> manager;
    MemoryRegistryStore* store = nullptr;
    QStringList messages;
};

TEST_F(ConfigManagerTest, EmptyStoreReadsEnglishWithoutWritingIt)
{
    // An empty store reads as English but nothing is written: no Locale value and a write count of
    // zero.
    EXPECT_EQ(settings().ReadLocaleSetting(), QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_FALSE(registry().contains(QString(), QStringLiteral("Locale")));
    EXPECT_EQ(registry().writeCount(), 0);

    settings().WriteLocaleSetting(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(settings().ReadLocaleSetting(), QStringLiteral("LOCALE_GERMAN"));
    // Writing an empty value falls back to English on the next read.
    settings().WriteLocaleSetting(QString());
    EXPECT_EQ(settings().ReadLocaleSetting(), QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ConfigManagerTest, StartValues)
{
    EXPECT_EQ(settings().CriteriaFixed, 0);
    EXPECT_EQ(settings().FixedCriteriaType, 8);
    EXPECT_EQ(settings().AppMode, 0);
    EXPECT_EQ(settings().AutomationActive, 0);
    EXPECT_EQ(settings().PdfDir, GetPdfFolder());
    EXPECT_TRUE(settings().PlateBMP.isNull());
    EXPECT_TRUE(settings().ChartBMP.isNull());
    EXPECT_EQ(settings().GetMainForm(), nullptr);

    // AppModes holds exactly two entries, Manual with flag 0 and Auto Calc with flag 1.
    ASSERT_EQ(settings().AppModes.Count(), 2);
    EXPECT_EQ(settings().AppModes.Item(0).Name, QStringLiteral("Manual"));
    EXPECT_EQ(settings().AppModes.Item(0).Flag, 0);
    EXPECT_EQ(settings().AppModes.Item(1).Name, QStringLiteral("Auto Calc"));
    EXPECT_EQ(settings().AppModes.Item(1).Flag, 1);
}

TEST_F(ConfigManagerTest, SystemSeparatorsFollowTheRegionalSettings)
{
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    // The separators are static and follow the region in force, so no manager is built.
    EXPECT_EQ(TBronticaConfigManager::GetSystemDecimalSeparator(), QChar(','));
    EXPECT_EQ(TBronticaConfigManager::GetSystemDateSeparator(), QChar('.'));
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(TBronticaConfigManager::GetSystemDecimalSeparator(), QChar('.'));
    EXPECT_EQ(TBronticaConfigManager::GetSystemDateSeparator(), QChar('/'));
    SystemLocale::clearOverride();
}

// The three automation folders with a getter: value name, getter, setter and
// default folder.
struct FolderCase
{
    // Used as the test name and as the value name in the root group, which is the empty group.
    const char* name;
    QString (TBronticaConfigManager::*get)();
    void (TBronticaConfigManager::*set)(const QString&);
    // A free function giving the folder expected when nothing is stored.
    QString (*defaultFolder)();
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class AutomationFolderTest : public ConfigManagerTest,
                             public ::testing::WithParamInterface<FolderCase>
{
protected:
    // Calls the case's getter or setter on the lazily built manager through its member pointer.
    QString get() { return (settings().*GetParam().get)(); }
    void set(const QString& path) { (settings().*GetParam().set)(path); }
    QString valueName() const { return QString::fromLatin1(GetParam().name); }
};

TEST_P(AutomationFolderTest, FirstCallStoresTheDefaultFolder)
{
    const QString folder = GetParam().defaultFolder();
    // Defaults end with '/', the form the getters return.
    ASSERT_TRUE(folder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(get(), folder);
    EXPECT_EQ(stored(QString(), valueName()), folder);
    // Later calls are served from the cache.
    const int writes = registry().writeCount();
    // A value changed in the store behind the manager is not seen by the next get; the only extra
    // write counted is this one.
    registry().writeString(QString(), valueName(), QStringLiteral("/elsewhere"));
    EXPECT_EQ(get(), folder);
    EXPECT_EQ(registry().writeCount(), writes + 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(AutomationFolderTest, StoredFolderGetsATrailingSeparator)
{
    registry().writeString(QString(), valueName(), QStringLiteral("/data/run"));
    // A stored folder without a trailing '/' is returned with one, while the store keeps the text
    // as written.
    EXPECT_EQ(get(), QStringLiteral("/data/run/"));
    EXPECT_EQ(stored(QString(), valueName()), QStringLiteral("/data/run"));
}

TEST_P(AutomationFolderTest, SetterStoresAtOnce)
{
    set(QStringLiteral("/data/new/"));
    // The setter writes the exact text, trailing '/' included, at once.
    EXPECT_EQ(stored(QString(), valueName()), QStringLiteral("/data/new/"));
    EXPECT_EQ(get(), QStringLiteral("/data/new/"));
}

// A store that cannot be written: the folder set is the one used for the
// rest of the session all the same (the store keeps the old one), and the
// failure is told once.
TEST_P(AutomationFolderTest, FolderSetIsUsedWhenItCannotBeStored)
{
    registry().writeString(QString(), valueName(), QStringLiteral("/data/in"));
    EXPECT_EQ(get(), QStringLiteral("/data/in/"));
    registry().setFailing(true);
    set(QStringLiteral("/data/other"));
    EXPECT_EQ(get(), QStringLiteral("/data/other/"));
    set(QStringLiteral("/data/third/"));
    EXPECT_EQ(get(), QStringLiteral("/data/third/"));
    EXPECT_EQ(messages, QStringList{failedToOpen});
    registry().setFailing(false);
    // The store still holds /data/in, while get keeps the session's /data/third/.
    EXPECT_EQ(stored(QString(), valueName()), QStringLiteral("/data/in"));
    EXPECT_EQ(get(), QStringLiteral("/data/third/"));
}

TEST_P(AutomationFolderTest, DefaultThatWasNotStoredIsNotCached)
{
    registry().setFailing(true);
    // The failed read gives the default and one message, but the default is not kept.
    EXPECT_EQ(get(), GetParam().defaultFolder());
    EXPECT_EQ(messages, QStringList{failedToOpen});
    registry().setFailing(false);
    registry().writeString(QString(), valueName(), QStringLiteral("/data/in"));
    // Once the store works again, the value written behind the manager is read and given a
    // trailing '/'.
    EXPECT_EQ(get(), QStringLiteral("/data/in/"));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AutomationFolderTest,
    ::testing::Values(FolderCase{"AutomationDirInputFiles",
                                 &TBronticaConfigManager::GetAutomationDirInputFiles,
                                 &TBronticaConfigManager::SetAutomationDirInputFiles,
                                 &GetInputFolder},
                      FolderCase{"AutomationDirPDFFiles",
                                 &TBronticaConfigManager::GetAutomationDirPDFFiles,
                                 &TBronticaConfigManager::SetAutomationDirPDFFiles,
                                 &GetAutomationPdfFolder},
                      FolderCase{"AutomationDirBackupFiles",
                                 &TBronticaConfigManager::GetAutomationDirBackupFiles,
                                 &TBronticaConfigManager::SetAutomationDirBackupFiles,
                                 &GetBackupFolder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigManagerTest, ErrorFolderIsStoredOnly)
{
    // This folder has a setter only, and the value is written as given, without an added '/'.
    settings().SetAutomationDirErrorFiles(QStringLiteral("/data/errors"));
    EXPECT_EQ(stored(QString(), QStringLiteral("AutomationDirErrorFiles")),
              QStringLiteral("/data/errors"));
}

TEST_F(ConfigManagerTest, ReadStringDefaultWritesTheDefaultBackOnlyWhenEmpty)
{
    const QString name = QStringLiteral("Value");
    // An absent value gets the default, which is also written back.
    EXPECT_EQ(settings().ReadStringDefault(name, QStringLiteral("first")), QStringLiteral("first"));
    EXPECT_EQ(stored(QString(), name), QStringLiteral("first"));
    EXPECT_EQ(settings().ReadStringDefault(name, QStringLiteral("second")), QStringLiteral("first"));
    registry().writeString(QString(), name, QString());
    // An empty stored value counts as absent: the new default is returned and stored, while a
    // non-empty value beats any default.
    EXPECT_EQ(settings().ReadStringDefault(name, QStringLiteral("third")), QStringLiteral("third"));
    EXPECT_EQ(stored(QString(), name), QStringLiteral("third"));
}

// Every read that fails is told; a store that cannot be written fails every
// write alike, so only the first failed write is.
TEST_F(ConfigManagerTest, FailingStoreShowsOneMessagePerReadAndOneForItsWrites)
{
    registry().setFailing(true);
    // Each failed read shows one message, and the failing writes show one in all. Here the two
    // reads and the save give three messages, and WriteRegistryString returns false without a
    // fourth.
    EXPECT_EQ(settings().ReadLocaleSetting(), QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_EQ(settings().LoadWindowPosition(QStringLiteral("frmMain")), QPoint(-1, -1));
    settings().SaveWindowPosition(QStringLiteral("frmMain"), 10, 20);
    EXPECT_FALSE(settings().WriteRegistryString(QStringLiteral("Locale"), QStringLiteral("x")));
    EXPECT_EQ(messages, QStringList(3, failedToOpen));
    // A further failed read adds the fourth message.
    EXPECT_EQ(settings().LoadWindowPosition(QStringLiteral("frmMain")), QPoint(-1, -1));
    EXPECT_EQ(messages, QStringList(4, failedToOpen));
}

TEST_F(ConfigManagerTest, WindowPositionsGoUnderTheVersionGroup)
{
    EXPECT_EQ(TBronticaConfigManager::GetVersionKey(), QStringLiteral("2.71"));
    // X and Y are stored under group 2.71 as separate decimal values named by the form name plus X
    // or Y; negative coordinates are kept.
    settings().SaveWindowPosition(QStringLiteral("frmMain"), -5, 120);
    EXPECT_EQ(stored(QStringLiteral("2.71"), QStringLiteral("frmMainX")), QStringLiteral("-5"));
    EXPECT_EQ(stored(QStringLiteral("2.71"), QStringLiteral("frmMainY")), QStringLiteral("120"));
    EXPECT_EQ(settings().LoadWindowPosition(QStringLiteral("frmMain")), QPoint(-5, 120));
}

struct PositionCase
{
    const char* name;
    // With a nullptr the coordinate is not written.
    const char* x;  // nullptr: not stored
    const char* y;
    QPoint expected;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class WindowPositionTest : public ConfigManagerTest,
                           public ::testing::WithParamInterface<PositionCase>
{
};

TEST_P(WindowPositionTest, UnreadableCoordinateGivesMinusOneForBoth)
{
    const PositionCase c = GetParam();
    const QString group = TBronticaConfigManager::GetVersionKey();
    if (c.x)
        registry().writeString(group, QStringLiteral("frmPrintX"), QString::fromLatin1(c.x));
    if (c.y)
        registry().writeString(group, QStringLiteral("frmPrintY"), QString::fromLatin1(c.y));
    // A missing, non-integer or empty coordinate gives (-1, -1) for both. This is not treated as
    // an error, so no message is shown.
    EXPECT_EQ(settings().LoadWindowPosition(QStringLiteral("frmPrint")), c.expected);
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, WindowPositionTest,
    ::testing::Values(PositionCase{"Both", "30", "40", QPoint(30, 40)},
                      PositionCase{"Neither", nullptr, nullptr, QPoint(-1, -1)},
                      PositionCase{"XMissing", nullptr, "40", QPoint(-1, -1)},
                      PositionCase{"YMissing", "30", nullptr, QPoint(-1, -1)},
                      PositionCase{"XNotANumber", "left", "40", QPoint(-1, -1)},
                      PositionCase{"YFraction", "30", "4.5", QPoint(-1, -1)},
                      PositionCase{"YEmpty", "30", "", QPoint(-1, -1)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase
{
    const char* name;
    QStringList parameters;
    bool on;
    QString file;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class ControlsSwitchTest : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(ControlsSwitchTest, OnlyTheExactWordAsFirstParameterWithAPath)
{
    const SwitchCase c = GetParam();
    // Each case builds its own manager from its parameter list, on a fresh store.
    const TBronticaConfigManager settings(std::make_unique<MemoryRegistryStore>(), c.parameters);
    EXPECT_EQ(settings.WriteControlsMode, c.on ? 1 : 0);
    // The file is compared only when the switch is on.
    if (c.on) {
        EXPECT_EQ(settings.ControlsFile, c.file);
    }
}

// The switch counts only as the first parameter, with exact case, the exact word and a non-empty
// path; the text after the first '=' is the path, later '=' included.
INSTANTIATE_TEST_SUITE_P(
    Parameters, ControlsSwitchTest,
    ::testing::Values(
        SwitchCase{"ExactWord", {QStringLiteral("WriteControlsToFile=/data/dump.txt")}, true,
                   QStringLiteral("/data/dump.txt")},
        SwitchCase{"PathHoldsEquals", {QStringLiteral("WriteControlsToFile=/data/a=b.txt")}, true,
                   QStringLiteral("/data/a=b.txt")},
        SwitchCase{"FollowedByMore",
                   {QStringLiteral("WriteControlsToFile=/data/d.txt"), QStringLiteral("-x")}, true,
                   QStringLiteral("/data/d.txt")},
        SwitchCase{"OtherCase", {QStringLiteral("writecontrolstofile=/data/dump.txt")}, false, {}},
        SwitchCase{"SecondParameter",
                   {QStringLiteral("-x"), QStringLiteral("WriteControlsToFile=/data/dump.txt")},
                   false, {}},
        SwitchCase{"EmptyPath", {QStringLiteral("WriteControlsToFile=")}, false, {}},
        SwitchCase{"NoEquals", {QStringLiteral("WriteControlsToFile")}, false, {}},
        SwitchCase{"LongerWord", {QStringLiteral("WriteControlsToFiles=/data/d.txt")}, false, {}},
        SwitchCase{"NoParameters", {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigManagerInstance, SingleInstanceUntilReplaced)
{
    TBronticaConfigManager* first = GetConfigManager();
    // Repeated calls give the same object until it is replaced.
    EXPECT_EQ(GetConfigManager(), first);
    SetConfigManager(std::make_unique<TBronticaConfigManager>(
        std::make_unique<MemoryRegistryStore>(),
        QStringList{QStringLiteral("WriteControlsToFile=/data/d.txt")}));
    EXPECT_EQ(GetConfigManager()->WriteControlsMode, 1);
    // After nullptr the next call still gives an object, one whose WriteControlsMode is 0.
    SetConfigManager(nullptr);
    EXPECT_EQ(GetConfigManager()->WriteControlsMode, 0);
}

// The settings object on a settings file in a throw-away folder.
class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetErrorPresenter([this](const QString& text) { messages.append(text); });
    }
    void TearDown() override { SetErrorPresenter({}); }

    std::unique_ptr<TBronticaConfigManager> OnFile()
    {
        // Each call builds a new manager on the same path, so values pass between managers only
        // through the file.
        return std::make_unique<TBronticaConfigManager>(std::make_unique<IniRegistryStore>(path), QStringList());
    }
    static QByteArray ReadBytes(const QString& file)
    {
        QFile in(file);
        // An unreadable file gives an empty array.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Declared after dir, so the folder exists when its path is taken; the file itself is not yet
    // created.
    const QString path = dir.filePath(QStringLiteral("Tarsivel.conf"));
    QStringList messages;
};

// Settings that cannot be written (a file pinned by an administrator, a full
// disk): the first failed write is told, the others not, and the settings
// still read from the file as it is.
TEST_F(SettingsFileTest, SettingsThatCannotBeWrittenStillRead)
{
    {
        const auto settings = OnFile();
        settings->WriteLocaleSetting(QStringLiteral("LOCALE_GERMAN"));
        settings->SaveWindowPosition(QStringLiteral("frmMain"), 30, 40);
    }
    const QByteArray before = ReadBytes(path);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    // The child may not grow the file beyond its present size; the text the lambda returns comes
    // back as the report.
    const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(before.size(), [&] {
        const auto settings = OnFile();
        settings->SetAutomationDirErrorFiles(QStringLiteral("/data/errors"));
        settings->SaveWindowPosition(QStringLiteral("frmPrint"), 1, 2);
        // Three writes that cannot be stored, but only one message is expected.
        settings->WriteLocaleSetting(QStringLiteral("LOCALE_FRENCH"));
        QString report;
        if (settings->ReadLocaleSetting() != QStringLiteral("LOCALE_GERMAN"))
            report += QStringLiteral("language: ") + settings->ReadLocaleSetting() + QStringLiteral("; ");
        if (settings->LoadWindowPosition(QStringLiteral("frmMain")) != QPoint(30, 40))
            report += QStringLiteral("the window position is lost; ");
        if (messages != QStringList{QStringLiteral("Failed to open registry.")})
            report += QStringLiteral("messages: ") + messages.join(QStringLiteral(" | "));
        return report;
    });
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
    // The file's bytes must be exactly as before.
    EXPECT_EQ(ReadBytes(path), before);
}

// A folder where the lock of the settings file goes, or a pipe in the file's
// place, would make the program wait for ever: it says so once and runs on
// defaults kept in memory.
TEST_F(SettingsFileTest, SettingsThatWouldBlockAreKeptInMemory)
{
    for (const bool pipe : {false, true}) {
        // Emptying and recreating the folder keeps the first pass's blocker out of the second.
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        const QString blocker = pipe ? path : path + QStringLiteral(".lock");
        // Either a named pipe in place of the settings file, or a folder where the lock file goes.
        if (pipe)
            ASSERT_EQ(::mkfifo(QFile::encodeName(blocker).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkdir(blocker));
        // Running in a child keeps a wait from stopping this process; Finished tells whether the
        // child ended.
        const ChildProcess::Outcome outcome = ChildProcess::Run([&] {
            const auto settings = OnFile();
            QString report;
            if (settings->ReadLocaleSetting() != QStringLiteral("LOCALE_ENGLISH"))
                report += QStringLiteral("a language was read; ");
            settings->WriteLocaleSetting(QStringLiteral("LOCALE_GREEK"));
            settings->SaveWindowPosition(QStringLiteral("frmMain"), 5, 6);
            if (settings->ReadLocaleSetting() != QStringLiteral("LOCALE_GREEK")
                || settings->LoadWindowPosition(QStringLiteral("frmMain")) != QPoint(5, 6))
                report += QStringLiteral("the settings were not kept; ");
            // The single message must name the blocker's path.
            if (messages.size() != 1 || !messages.first().contains(blocker))
                report += QStringLiteral("messages: ") + messages.join(QStringLiteral(" | "));
            return report;
        });
        EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << pipe << ": " << outcome.Report.toStdString();
        // Afterwards the folder holds only the blocker, so no settings or lock file was made
        // beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QFileInfo(blocker).fileName()});
    }
}
}
