#include "CatalogueGetters.h"
#include "CatalogueTestSupport.h"
#include "FolderLayout.h"
#include "LoadStartupLocale.h"
#include "PageControl.h"
#include "TLanguageSelectionOrrinPlusFrm.h"
#include "TBronticaData.h"
#include "TAboutBox.h"
#include "TAutomationHost.h"
#include "TAutomationProcess.h"
#include "TProgramStartup.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

const QString kGreek = QStringLiteral("LOCALE_GREEK");

// How the user leaves the language dialog.
enum class Answer { Ok, Cancel, Close };

struct LocaleCase
{
    const char* Name;
    const char* Stored;        // nullptr: no value stored
    Answer Leave;
    const char* Choose;        // the language picked before OK; nullptr keeps the preselection
    const char* Preselected;   // the language the dialog opens with
    const char* Loaded;        // the language loaded after the dialog
    const char* StoredAfter;   // nullptr: no value stored afterwards
    bool CarryOn;
};

void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class StartupLocale : public UiTest, public ::testing::WithParamInterface<LocaleCase>
{
protected:
    // Answers the language dialog as the case says and notes what it showed.
    void AnswerDialog(const LocaleCase& c)
    {
        SetModalRunner([this, c](QDialog& dialog) {
            auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cmbLanugageSelect"));
            m_preselected = list->currentData().toString();
            m_shown = true;
            if (c.Choose)
                list->setCurrentIndex(list->findData(QString::fromLatin1(c.Choose)));
            if (c.Leave == Answer::Ok)
                dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            else if (c.Leave == Answer::Cancel)
                dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            else
                dialog.close();
            return dialog.result();
        });
    }

    QString m_preselected;
    bool m_shown = false;
};

TEST_P(StartupLocale, StoredLanguageDialogAnswerAndResult)
{
    const LocaleCase& c = GetParam();
    if (c.Stored)
        GetConfigManager()->WriteLocaleSetting(QString::fromLatin1(c.Stored));
    AnswerDialog(c);

    TProgramStartup startup;
    EXPECT_EQ(startup.Prepare(), c.CarryOn);

    EXPECT_TRUE(m_shown);
    EXPECT_EQ(m_preselected, QString::fromLatin1(c.Preselected));
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QString::fromLatin1(c.Loaded));
    EXPECT_EQ(Store().contains(QString(), QStringLiteral("Locale")), c.StoredAfter != nullptr);
    if (c.StoredAfter) {
        EXPECT_EQ(Stored(QString(), QStringLiteral("Locale")), QString::fromLatin1(c.StoredAfter));
    }
    // Leaving the dialog other than with OK still makes the main window and
    // the working folders; the program then ends without its loop.
    ASSERT_NE(startup.MainForm(), nullptr);
    EXPECT_EQ(GetConfigManager()->GetMainForm(), startup.MainForm());
    EXPECT_FALSE(startup.MainForm()->isVisible());
    for (const QString& folder : {GetFormatFolder(), GetSaveFolder(), GetPdfFolder(), GetInputFolder(),
                                  GetBackupFolder(), GetErrorsFolder()})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(TBronticaData::HasLayoutFileReader());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupLocale,
    ::testing::Values(
        LocaleCase{"FirstStartOkStoresEnglish", nullptr, Answer::Ok, nullptr, "LOCALE_ENGLISH", "LOCALE_ENGLISH",
                   "LOCALE_ENGLISH", true},
        LocaleCase{"StoredJapaneseGivesEnglishSilently", "LOCALE_JAPANESE", Answer::Ok, nullptr, "LOCALE_ENGLISH",
                   "LOCALE_ENGLISH", "LOCALE_ENGLISH", true},
        LocaleCase{"UnknownNameGivesEnglishSilently", "LOCALE_KLINGON", Answer::Ok, nullptr, "LOCALE_ENGLISH",
                   "LOCALE_ENGLISH", "LOCALE_ENGLISH", true},
        LocaleCase{"StoredLanguagePreselected", "LOCALE_FRENCH", Answer::Ok, nullptr, "LOCALE_FRENCH",
                   "LOCALE_FRENCH", "LOCALE_FRENCH", true},
        LocaleCase{"OkStoresAndLoadsTheChoice", nullptr, Answer::Ok, "LOCALE_POLISH", "LOCALE_ENGLISH",
                   "LOCALE_POLISH", "LOCALE_POLISH", true},
        LocaleCase{"CancelEndsAndKeepsTheStoredLanguage", "LOCALE_SPANISH", Answer::Cancel, "LOCALE_GERMAN",
                   "LOCALE_SPANISH", "LOCALE_SPANISH", "LOCALE_SPANISH", false},
        LocaleCase{"CancelOnFirstStartStoresNothing", nullptr, Answer::Cancel, nullptr, "LOCALE_ENGLISH",
                   "LOCALE_ENGLISH", nullptr, false},
        LocaleCase{"ClosingTheDialogEnds", nullptr, Answer::Close, nullptr, "LOCALE_ENGLISH", "LOCALE_ENGLISH",
                   nullptr, false}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.Name); });

// Greek chosen with OK: the Greek catalogue is loaded and the main window
// made afterwards is captioned from it, with the Greek charset.
TEST_F(StartupLocale, GreekChosenCaptionsTheMainWindowInGreek)
{
    AnswerDialog(LocaleCase{"", nullptr, Answer::Ok, "LOCALE_GREEK", "", "", "", true});
    TProgramStartup startup;
    ASSERT_TRUE(startup.Prepare());

    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), kGreek);
    EXPECT_EQ(GetTranslationFrm()->GetLocaleCharset(), 161);
    TfrmMainCombinedOrrinPlus* form = startup.MainForm();
    EXPECT_EQ(Control<QPushButton>(*form, "closepb")->text(), TxtClose());
    EXPECT_EQ(form->Pages()->tabText(0), TxtRunDetails());
    EXPECT_EQ(Control<QLabel>(*form, "runNumberLa")->text(), TxtRunNumber());
    EXPECT_EQ(Control<QPushButton>(*form, "closepb")->property("fontCharset").toInt(), 161);
    EXPECT_EQ(Control<QWidget>(*form, "runDetailsSheet")->property("fontCharset").toInt(), 161);

    // The same captions are not the English ones.
    GetTranslationFrm()->LoadLocale(kEnglishLocale);
    EXPECT_NE(Control<QPushButton>(*form, "closepb")->text(), TxtClose());
    EXPECT_NE(Control<QLabel>(*form, "runNumberLa")->text(), TxtRunNumber());
}

// The About window is made on first need; the About button shows it and a
// language key re-captions it with the main window.
TEST_F(StartupLocale, AboutButtonShowsTheAboutWindowWhichFollowsTheLanguage)
{
    AnswerDialog(LocaleCase{"", nullptr, Answer::Ok, nullptr, "", "", "", true});
    TProgramStartup startup;
    ASSERT_TRUE(startup.Prepare());
    QStringList shown;
    SetModalRunner([&shown](QDialog& dialog) {
        shown.append(dialog.metaObject()->className());
        return int(QDialog::Accepted);
    });
    TfrmMainCombinedOrrinPlus* form = startup.MainForm();
    Control<QPushButton>(*form, "aboutPb")->click();
    EXPECT_EQ(shown, QStringList{QStringLiteral("TAboutBox")});
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();

    form->SwitchLanguage(QStringLiteral("LOCALE_GREEK"));
    ASSERT_NE(GetAboutBox(), nullptr);
    EXPECT_EQ(GetAboutBox()->VersionLa->text(), TxtVersion());
}

// The start-up's About window comes in the language chosen at the start and
// is freed with the other windows.
TEST_F(StartupLocale, StartupMakesItInTheChosenLanguage)
{
    SetModalRunner([](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("cmbLanugageSelect"));
        list->setCurrentIndex(list->findData(QStringLiteral("LOCALE_GREEK")));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return dialog.result();
    });
    {
        TProgramStartup startup;
        ASSERT_TRUE(startup.Prepare());
        ASSERT_NE(GetAboutBox(), nullptr);
        EXPECT_EQ(GetAboutBox()->VersionLa->text(), QStringLiteral(u"\u0388\u03BA\u03B4\u03BF\u03C3\u03B7"));
        EXPECT_EQ(GetAboutBox()->VersionLa->property("fontCharset").toInt(), 161);
    }
    EXPECT_EQ(GetAboutBox(), nullptr);
}


// The start makes neither the About window nor the automation process with
// its window; made later, the process works through the main window, and
// the start-up's end frees both.
TEST_F(StartupLocale, ToolWindowsAreMadeOnFirstNeed)
{
    AnswerDialog(LocaleCase{"", nullptr, Answer::Ok, nullptr, "", "", "", true});
    {
        TProgramStartup startup;
        ASSERT_TRUE(startup.Prepare());
        EXPECT_EQ(AboutBoxIfMade(), nullptr);
        EXPECT_EQ(AutomationProcessIfCreated(), nullptr);

        TAutomationProcess* process = GetAutomationProcess();
        ASSERT_NE(process, nullptr);
        EXPECT_NE(process->Host(), nullptr);
        process->Host()->SetRunNumber(QStringLiteral("R-77"));
        EXPECT_EQ(Control<QLineEdit>(*startup.MainForm(), "runNoEdNormal")->text(), QStringLiteral("R-77"));
        TAboutBox* about = GetAboutBox();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(AboutBoxIfMade(), about);
        EXPECT_EQ(GetAboutBox(), about) << "made once";
    }
    EXPECT_EQ(AboutBoxIfMade(), nullptr);
    EXPECT_EQ(AutomationProcessIfCreated(), nullptr);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
}

// An offered language whose catalogue cannot be read: English, after one
// message, and the start goes on.
TEST_F(StartupLocale, UnreadableStoredLanguageFallsBackToEnglishWithOneMessage)
{
    CatalogueOverride broken(QStringLiteral("LOCALE_GERMAN"), {"x=not a catalogue line"});
    GetConfigManager()->WriteLocaleSetting(QStringLiteral("LOCALE_GERMAN"));
    AnswerDialog(LocaleCase{"", nullptr, Answer::Ok, nullptr, "", "", "", true});

    TProgramStartup startup;
    EXPECT_TRUE(startup.Prepare());

    EXPECT_EQ(Errors(), QStringList{QStringLiteral("Invalid Locale LOCALE_GERMAN. Defaulting to English.")});
    EXPECT_EQ(m_preselected, kEnglishLocale);
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), kEnglishLocale);
    EXPECT_EQ(Stored(QString(), QStringLiteral("Locale")), kEnglishLocale);
}

// Started with the control dump switch: the language dialog and the main
// window write their controls' lines, the chart and the format toolbar
// (otherwise made when first needed) among them.
TEST_F(StartupLocale, ControlDumpOfTheDialogAndTheMainWindow)
{
    QTemporaryDir folder;
    const QString dump = folder.filePath(QStringLiteral("controls.txt"));
    SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(),
                                                              QStringList{QStringLiteral("WriteControlsToFile=") + dump}));
    AnswerDialog(LocaleCase{"", nullptr, Answer::Ok, nullptr, "", "", "", true});
    TProgramStartup startup;
    ASSERT_TRUE(startup.Prepare());

    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        keys.append(line.section(QLatin1Char('='), 0, 0));
    for (const char* key : {"LanguageSelectLanguageSelectionOrrinPlusFrm", "LanguageSelectcmbLanugageSelect",
                            "LanguageSelectbtnOk", "MainfrmMainCombinedOrrinPlus", "ApplicationHandle",
                            "MainPageControl1", "MainrawDataGd", "MainrunNoEdNormal", "MainkitBatchNoEdNormal",
                            "MainoperatorEdNormal", "MainprintPb", "MainbtnManualDataEntry", "MainbtnManualFormat",
                            "MainChart1", "ManualFormatfrmManulFormatToolbar"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
}

// The dialog is shown once whatever happens and freed afterwards.
TEST_F(StartupLocale, LoadStartupLocaleFreesTheDialog)
{
    QPointer<QDialog> shown;
    int shows = 0;
    SetModalRunner([&](QDialog& dialog) {
        shown = &dialog;
        ++shows;
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(LoadStartupLocale(TLanguageSelectionOrrinPlusFrm::Create()));
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(shown.isNull());
}

}
