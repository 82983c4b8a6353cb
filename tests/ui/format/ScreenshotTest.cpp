// Pictures of the toolbar and the dialogs for looking at them: written only
// when BRONTICA_SCREENSHOT_DIR names a folder (run under a real display, for
// example Xvfb with QT_QPA_PLATFORM=xcb).
#include "FormatTestSupport.h"
#include "KTCellBlockRectCombined.h"
#include "KTCells.h"
#include "TBlockClickActionCombinedFrm.h"
#include "TBlockTypeForm.h"
#include "TChangeNamesForm.h"
#include "TSubjectNameForm.h"
#include "TfrmManulFormatToolbar.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// Saves pictures of the toolbar and dialogs as PNG files, each test skipped when the folder
// variable is empty.
class Screenshots : public FormatTest
{
protected:
    void SetUp() override
    {
        FormatTest::SetUp();
        m_folder = qEnvironmentVariable("BRONTICA_SCREENSHOT_DIR");
        // Skipping in SetUp ends each test of this fixture before it takes any picture.
        if (m_folder.isEmpty())
            GTEST_SKIP() << "BRONTICA_SCREENSHOT_DIR not set";
        // Creates the folder with any missing parents; an existing folder is kept.
        QDir().mkpath(m_folder);
    }

    // The window as the screen shows it.
    void Take(QWidget& window, const QString& name)
    {
        window.show();
        window.raise();
        // The wait lets the window manager map and paint the window before it is grabbed.
        QTest::qWait(150);
        const QRect frame = window.frameGeometry();
        // Grabs the screen area of the frame, title bar included; window id 0 means the whole
        // screen.
        QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        // Where the screen grab comes back null, the widget's own rendering, without the frame, is
        // saved instead.
        if (picture.isNull())
            picture = window.grab();
        // The file is <folder>/<name>.png, and a failed save fails the test.
        EXPECT_TRUE(picture.save(m_folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Takes every dialog shown, then cancels it.
    void TakeDialogs(const QString& name)
    {
        // All dialogs shown under one runner save under the same name, so a later one overwrites
        // an earlier one.
        SetModalRunner([this, name](QDialog& dialog) {
            Take(dialog, name);
            dialog.reject();
            return int(QDialog::Rejected);
        });
    }

    QString m_folder;
};

TEST_F(Screenshots, ToolbarAndDialogsInEachLanguage)
{
    KTCells subjects;
    // Six subject blocks with fixed IDs 1 to 6, each named from the sample counter, which
    // IncSampleCounter advances after each name.
    for (int i = 1; i <= 6; ++i) {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->SetName(NextSampleName(), false);
        block->SetFixedID(i);
        IncSampleCounter();
        block->GetColour();
        subjects.Add(std::move(block));
    }
    for (const char* locale : {"LOCALE_ENGLISH", "LOCALE_GERMAN", "LOCALE_GREEK"}) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(locale));
        // mid(7) drops the "LOCALE_" prefix, so "LOCALE_GERMAN" gives "german".
        const QString language = QString::fromLatin1(locale).mid(7).toLower();
        {
            // The inner scope destroys the toolbar before any dialog is pictured.
            std::unique_ptr<TfrmManulFormatToolbar> toolbar = TfrmManulFormatToolbar::Create();
            toolbar->move(20, 20);
            Take(*toolbar, language + QStringLiteral("_toolbar_standards"));
            toolbar->rbRandomO->click();
            Take(*toolbar, language + QStringLiteral("_toolbar_standards_random"));
            toolbar->rbSubjectSamples->click();
            Take(*toolbar, language + QStringLiteral("_toolbar_samples"));
            // Block list 1 gives the eight-standard set; it goes back to 0 so the next language
            // starts from the same list.
            TStdPanel::SetBlockList(1);
            toolbar->rbStandards->click();
            toolbar->CreateAndDrawStandardBoxes();
            toolbar->ShowStandardsLayout();
            Take(*toolbar, language + QStringLiteral("_toolbar_eight_standards"));
            TStdPanel::SetBlockList(0);
        }
        KTCellBlockRectCombined block;
        block.SetName(QStringLiteral("ID 3"), false);
        TakeDialogs(language + QStringLiteral("_block_type"));
        ExecuteBlockType(block, true, true, true, true);
        TakeDialogs(language + QStringLiteral("_click_action"));
        ExecuteBlockClickActionCombined(nullptr, block);
        TakeDialogs(language + QStringLiteral("_subject_name"));
        QString name = QStringLiteral("ID 3");
        ExecuteSubjectName(name, true);
        TakeDialogs(language + QStringLiteral("_change_names"));
        ExecuteChangeNames(subjects);
    }
}

}
