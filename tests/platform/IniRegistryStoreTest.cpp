#include "IniRegistryStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using ReadResult = RegistryStore::ReadResult;

class IniRegistryStoreTest : public ::testing::Test
{
protected:
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(IniRegistryStoreTest, UserFileIsInTheConfigFolder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(IniRegistryStore().filePath(), config + QStringLiteral("/Brontica/Tarsivel.conf"));
}

TEST_F(IniRegistryStoreTest, ValuesReadBackThroughAnotherStoreOnTheFile)
{
    IniRegistryStore writer(file(QStringLiteral("settings.conf")));
    ASSERT_TRUE(writer.writeString(QString(), QStringLiteral("Locale"), QStringLiteral("LOCALE_POLISH")));
    ASSERT_TRUE(writer.writeString(QString(), QStringLiteral("AutomationDirInputFiles"),
                                   QStringLiteral("/data/in, new;@x")));
    ASSERT_TRUE(writer.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), -20));

    IniRegistryStore reader(file(QStringLiteral("settings.conf")));
    QString text;
    EXPECT_EQ(reader.readString(QString(), QStringLiteral("Locale"), &text), ReadResult::Ok);
    EXPECT_EQ(text, QStringLiteral("LOCALE_POLISH"));
    EXPECT_EQ(reader.readString(QString(), QStringLiteral("AutomationDirInputFiles"), &text),
              ReadResult::Ok);
    EXPECT_EQ(text, QStringLiteral("/data/in, new;@x"));
    int number = 0;
    EXPECT_EQ(reader.readInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), &number),
              ReadResult::Ok);
    EXPECT_EQ(number, -20);
    // The position is in its own group, not among the program's own values.
    EXPECT_EQ(reader.readInteger(QString(), QStringLiteral("frmMainX"), &number),
              ReadResult::Missing);
}

TEST_F(IniRegistryStoreTest, MissingAndWrongTypeAreTold)
{
    QFile settings(file(QStringLiteral("settings.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[2.71]\nfrmMainX=left\nfrmMainY=a, b\n");
    settings.close();

    IniRegistryStore store(settings.fileName());
    int number = 0;
    QString text;
    EXPECT_EQ(store.readInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), &number),
              ReadResult::WrongType);
    EXPECT_EQ(store.readString(QStringLiteral("2.71"), QStringLiteral("frmMainY"), &text),
              ReadResult::WrongType);
    EXPECT_EQ(store.readString(QStringLiteral("2.71"), QStringLiteral("frmPrintX"), &text),
              ReadResult::Missing);
    EXPECT_EQ(IniRegistryStore(file(QStringLiteral("absent.conf")))
                  .readString(QString(), QStringLiteral("Locale"), &text),
              ReadResult::Missing);
}

TEST_F(IniRegistryStoreTest, WriteThatCannotBeSavedFails)
{
    // A folder cannot be made below a plain file, whoever runs the test.
    QFile blocker(file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    IniRegistryStore store(file(QStringLiteral("blocker/Brontica/Tarsivel.conf")));
    EXPECT_FALSE(store.writeString(QString(), QStringLiteral("Locale"), QStringLiteral("LOCALE_GERMAN")));
    EXPECT_FALSE(store.writeInteger(QStringLiteral("2.71"), QStringLiteral("frmMainX"), 1));
}
}
