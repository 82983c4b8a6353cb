/*
 * Checks where the program keeps its files: a base folder inside the user's documents folder,
 * named subfolders of that base, and a prior-format file in a folder closed to other users. Each
 * test calls the layout getters directly and compares their paths with ones built from
 * QStandardPaths, the home folder or the base folder itself. One test points HOME and
 * XDG_CONFIG_HOME at temporary folders for a single call, then puts them back so that later tests
 * see the real home.
 */
#include "FolderLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <ostream>

namespace {
TEST(FolderLayout, BaseFolderIsTarsivelInTheDocumentsFolder)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location would make both comparisons below pass or fail for the wrong
    // reason.
    ASSERT_FALSE(documents.isEmpty());
    EXPECT_EQ(GetMyDocumentsFolder(), documents);
    EXPECT_EQ(GetBaseFolder(), documents + QStringLiteral("/Tarsivel"));
}

// A home without a documents folder (and no desktop setting naming one):
// the files go to ~/Documents/Tarsivel, made when first needed, not to the
// home folder itself.
TEST(FolderLayout, WithoutADocumentsFolderTheFilesGoToDocumentsUnderHome)
{
    QTemporaryDir home;
    QTemporaryDir config;
    ASSERT_TRUE(home.isValid() && config.isValid());
    // qgetenv returns a null array for an unset variable; the restore below tells that apart from
    // an empty value.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    // Read while the environment points at the empty temporary home, which has no Documents folder
    // and no desktop settings.
    const QString base = GetBaseFolder();

    qputenv("HOME", oldHome);
    // An unset variable is unset again rather than set to an empty string.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(base, home.path() + QStringLiteral("/Documents/Tarsivel"));
}

// One row of the parameterised test: name labels the case, getter is the function under test, and
// folder is the expected subfolder name.
struct SubFolderCase
{
    const char* name;
    QString (*getter)();
    const char* folder;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const SubFolderCase& c, std::ostream* os) { *os << c.name; }

class SubFolderTest : public ::testing::TestWithParam<SubFolderCase>
{
};

TEST_P(SubFolderTest, SubFolderOfTheBaseWithTrailingSeparator)
{
    // For the Pdf case this expects the base folder followed by "/PDF/".
    EXPECT_EQ(GetParam().getter(),
              GetBaseFolder() + QLatin1Char('/') + QString::fromLatin1(GetParam().folder)
                  + QLatin1Char('/'));
}

// Three getters share the "PDF" folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, SubFolderTest,
    ::testing::Values(SubFolderCase{"Save", &GetSaveFolder, "Save"},
                      SubFolderCase{"Format", &GetFormatFolder, "Format"},
                      SubFolderCase{"Pdf", &GetPdfFolder, "PDF"},
                      SubFolderCase{"AutomationPdf", &GetAutomationPdfFolder, "PDF"},
                      SubFolderCase{"Pdf3", &GetPdfFolder3, "PDF"},
                      SubFolderCase{"Input", &GetInputFolder, "Input"},
                      SubFolderCase{"Backup", &GetBackupFolder, "Backup"},
                      SubFolderCase{"Errors", &GetErrorsFolder, "Errors"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderLayout, PriorFormatFileIsInAPrivateFolderOfTheUser)
{
    const QString path = GetPriorFormatPath();
    const QFileInfo file(path);
    EXPECT_EQ(file.fileName(), QStringLiteral("priorFormat"));
    // Under the user's home (the tests' home is itself a temporary folder).
    EXPECT_NE(file.absolutePath(), QDir::tempPath());
    EXPECT_TRUE(path.startsWith(QDir::homePath() + QLatin1Char('/')));

    const QFileInfo folder(file.absolutePath());
    ASSERT_TRUE(folder.isDir());
    // Every group and other permission bit must be cleared for the folder.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(folder.permissions() & others, QFile::Permissions());
    // A second call, made once the folder exists, returns the same path.
    EXPECT_EQ(GetPriorFormatPath(), path);
}
}
