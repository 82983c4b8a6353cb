// Loading a language brings the toolkit's own translation of it along, where
// the system has one, and takes the one of the language before away.
#include "LocaleLoading.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace {

// The first entry of a line edit's menu, without its key.
QString UndoEntry()
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return menu->actions().value(0) ? menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0) : QString();
}

class ToolkitTranslation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            GTEST_SKIP() << "the system has no German translation of the toolkit";
    }
    void TearDown() override { LoadOfferedLocale(kEnglishLocale); }
};

// German, as the start-up and the language dialog load it and as the hot key
// switches to it; away again for English and for Greek (which the system
// has no translation of), and kept when a language fails to load.
TEST_F(ToolkitTranslation, FollowsTheLanguageLoadedAndSwitched)
{
    const QString english = UndoEntry();
    ASSERT_EQ(english, QStringLiteral("&Undo"));

    LoadOfferedLocale(QStringLiteral("LOCALE_GERMAN"));
    const QString german = UndoEntry();
    EXPECT_EQ(german, QStringLiteral("&Rückgängig"));

    LoadOfferedLocale(kEnglishLocale);
    EXPECT_EQ(UndoEntry(), english);

    LoadLocaleOrKeepCurrent(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(UndoEntry(), german);
    EXPECT_THROW(LoadLocaleOrKeepCurrent(QStringLiteral("LOCALE_KLINGON")), std::exception);
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(UndoEntry(), german);

    LoadLocaleOrKeepCurrent(QStringLiteral("LOCALE_GREEK"));
    EXPECT_NE(UndoEntry(), german);
}

}
