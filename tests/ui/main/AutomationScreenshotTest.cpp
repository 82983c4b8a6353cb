// Pictures of the automation window at work, for looking at them: written
// only when BRONTICA_SCREENSHOT_DIR names a folder (run under a real display,
// for example Xvfb with QT_QPA_PLATFORM=xcb).
#include "AutomationFolders.h"
#include "CalcCurveFixture.h"
#include "MainWindowAutomationHost.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TAutomationFrm.h"
#include "TAutomationProcess.h"
#include "TStdPanel.h"
#include "TTranslationFrm.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Saves screenshots of the automation window and the main window in three languages, as PNG files
// in the folder named by the environment variable.
class AutomationScreenshots : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_folder = qEnvironmentVariable("BRONTICA_SCREENSHOT_DIR");
        // With no folder set, the whole test is skipped, and nothing is created or written.
        if (m_folder.isEmpty())
            GTEST_SKIP() << "BRONTICA_SCREENSHOT_DIR not set";
        // The folder is created if it does not exist yet; save fails otherwise.
        QDir().mkpath(m_folder);
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        // The automation process is freed so the next test starts with a fresh one.
        FreeAutomationProcess();
        TStdPanel::SetBlockList(0);
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    void Take(QWidget& window, const QString& name)
    {
        window.show();
        window.raise();
        // Gives the window 200 ms to be painted before the screen is grabbed.
        QTest::qWait(200);
        const QRect frame = window.frameGeometry();
        // Grabs the screen area of frameGeometry, so the picture includes the window's frame.
        QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (picture.isNull())
            picture = window.grab();
        EXPECT_TRUE(picture.save(m_folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    QString m_folder;
};

TEST_F(AutomationScreenshots, WindowAtWorkInEachLanguage)
{
    for (const char* locale : {"LOCALE_ENGLISH", "LOCALE_GERMAN", "LOCALE_GREEK"}) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(locale));
        // mid(7) drops the "LOCALE_" prefix, so "LOCALE_GERMAN" becomes "german" and is used as
        // the file name prefix.
        const QString language = QString::fromLatin1(locale).mid(7).toLower();
        QTemporaryDir root;
        const QString input = root.path() + QStringLiteral("/Input/");
        QDir().mkpath(input);
        auto form = TfrmMainCombinedOrrinPlus::Create();
        MainWindowAutomationHost host(*form);
        GetAutomationProcess()->SetHost(&host);
        // The files are whole at once: taken on first sight.
        GetAutomationProcess()->SetSettlingTime(0);
        {
            auto maker = TfrmMainCombinedOrrinPlus::Create();
            FillRunDetails(*maker);
            PastePlate(maker->Session(), CalcCurveFixture::PlateText());
            Control<QPushButton>(*maker, "defFormatPb")->click();
            for (const char* name : {"0412_plate1.tdf", "0412_plate2.tdf", "0412_plate4.tdf"})
                maker->Session().SaveDataFile(input + QLatin1String(name));
            // A name that would forge a log line of its own.
            maker->Session().SaveDataFile(input
                                          + QStringLiteral("0412_evil\n2026-Dec-13 00:00:00 : forged.tdf "
                                                           "successfully processed.\n.tdf"));
            // One padded with blanks that a wrapping view would break there.
            maker->Session().SaveDataFile(input + QStringLiteral("0412_pad") + QString(150, QLatin1Char(' '))
                                          + QStringLiteral("2026-Dec-13 00:00:00 : forged-pad.tdf successfully "
                                                           "processed..tdf"));
        }
        // A folder among the inputs: told once, left where it is.
        QDir().mkpath(input + QStringLiteral("0412_archive"));
        QFile damaged(input + QStringLiteral("0412_plate3.tdf"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // A header with nothing after it, so this file fails and shows up in the error log.
        damaged.write("[GeneralInfo]\n");
        damaged.close();

        TAutomationStartOptions options{input, root.path() + QStringLiteral("/PDF"),
                                        root.path() + QStringLiteral("/Backup"), root.path() + QStringLiteral("/Errors"),
                                        root.path() + QStringLiteral("/Logs"), false};
        form->move(10, 10);
        form->show();
        ASSERT_TRUE(form->btnStartAutomationClick(options));
        TAutomationFrm& window = GetAutomationProcess()->Window();
        window.move(120, 60);
        for (int i = 0; i < 7; ++i)
            GetAutomationProcess()->TimerTick();
        Take(window, language + QStringLiteral("_automation_errors_only"));
        // Each picture is taken once with the errors-only view and once with the full log, so the
        // checkbox click is what switches between them.
        Control<QCheckBox>(window, "cbViewErrorsOnly")->click();
        Take(window, language + QStringLiteral("_automation_full_log"));
        // Long lines go on sideways, each one line: the padded name's end.
        auto* full = Control<QPlainTextEdit>(window, "reInformation");
        // Scrolls past the width of 170 blanks, beyond the 150 that pad the name, so the forged
        // text at its end is in view.
        full->horizontalScrollBar()->setValue(full->fontMetrics().horizontalAdvance(QString(170, QLatin1Char(' '))));
        Take(window, language + QStringLiteral("_automation_full_log_scrolled"));
        Control<QPushButton>(window, "btnStopAutomation")->click();
        Take(window, language + QStringLiteral("_automation_stopped"));
        window.close();

        // A pause for data formatting: the main window reads "Resume AutoCalc".
        QFile::copy(root.path() + QStringLiteral("/Backup/0412_plate1.tdf"), input + QStringLiteral("0412_plate5.tdf"));
        GetAutomationProcess()->Flags = 1 | TAutomationProcess::FlagDataFormatting;
        Control<QPushButton>(window, "btnStopAutomation")->click();
        GetAutomationProcess()->TimerTick();
        Take(*form, language + QStringLiteral("_main_window_paused"));
        // The process is freed at the end of each language, so the next pass sets a new host and a
        // new settling time on a new process.
        FreeAutomationProcess();
    }
}

} // namespace
