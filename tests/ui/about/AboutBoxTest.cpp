#include "AboutTestSupport.h"
#include "EditionPicture.h"
#include "TAboutBox.h"
#include "TCombinedShowEULAFrm.h"
#include "TLinkLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {

// What the About window shows in one language.
struct LanguageCase
{
    const char* Locale;
    const char* Caption;
    const char* Version;
    const char* Gtin;
    const char* ContactStart;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.Locale;
}

class AboutBoxLanguage : public WindowTest, public ::testing::WithParamInterface<LanguageCase>
{
};

// Made in English, then re-captioned as after a change of language: the
// texts of the new language, the version unchanged, and the version and
// number lines placed about the window's middle by the width of their texts.
TEST_P(AboutBoxLanguage, RecaptionShowsTheNewLanguage)
{
    const LanguageCase& c = GetParam();
    const std::unique_ptr<TAboutBox> about = TAboutBox::Create();
    LoadLocale(c.Locale);
    about->TranslateForm();

    EXPECT_EQ(about->windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(about->VersionLa->text(), QString::fromUtf8(c.Version));
    EXPECT_EQ(about->lblCatalogueNoHeader->text(), QString::fromUtf8(c.Gtin));
    EXPECT_TRUE(about->moreInfoLa->text().startsWith(QString::fromUtf8(c.ContactStart)))
        << qPrintable(about->moreInfoLa->text());
    // The catalogue's line break is a line break on the label.
    EXPECT_TRUE(about->moreInfoLa->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(about->moreInfoLa->text().endsWith(QStringLiteral("support@example.com")));
    EXPECT_FALSE(about->moreInfoLa->text().contains(QLatin1Char('\r')));
    EXPECT_EQ(about->versionDataLa->text(), QStringLiteral("2.71 Build 08"));
    EXPECT_EQ(about->lblCatalogueNo->text(), QStringLiteral("09990000000017"));
    EXPECT_EQ(about->appNameLa->text(), QStringLiteral(u"Tarsivel\u00AE-TB Orrin Dava"));
    EXPECT_EQ(about->bronticaNameLa->text(), QStringLiteral("www.example.com/tarsivel"));

    const int charset = GetTranslationFrm()->GetLocaleCharset();
    for (QWidget* control : {static_cast<QWidget*>(about->VersionLa), static_cast<QWidget*>(about->moreInfoLa),
                             static_cast<QWidget*>(about->lblCatalogueNoHeader),
                             static_cast<QWidget*>(about->lblCatalogueNo)})
        EXPECT_EQ(control->property("fontCharset").toInt(), charset) << qPrintable(control->objectName());

    const int mid = 242;   // half of 485, the tie going to the even side
    EXPECT_EQ(about->VersionLa->geometry().right() + 1, mid - 2);
    EXPECT_EQ(about->versionDataLa->x(), mid);
    // These labels take the width of their text, so the text ends or starts
    // where the label does.
    for (QLabel* label : {about->VersionLa, about->versionDataLa, about->lblCatalogueNoHeader, about->lblCatalogueNo})
        EXPECT_EQ(label->width(), label->sizeHint().width()) << qPrintable(label->objectName());
    EXPECT_LT(about->lblCatalogueNoHeader->geometry().right(), about->lblCatalogueNo->x());
    EXPECT_EQ(about->appNameLa->x() + about->appNameLa->width() / 2, mid);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AboutBoxLanguage,
    ::testing::Values(
        LanguageCase{"LOCALE_ENGLISH", "About", "Version", "GTIN:", "For further information"},
        LanguageCase{"LOCALE_GERMAN", "Info", "Version", "GTIN:", "Für weitere Informationen"},
        LanguageCase{"LOCALE_FRENCH", "À propos", "Version", "GTIN :", "Pour toute information"},
        LanguageCase{"LOCALE_SPANISH", "Acerca de", "Versión", "GTIN:", "Para más información"},
        LanguageCase{"LOCALE_ITALIAN", "Informazioni", "Versione", "GTIN:", "Per ulteriori informazioni"},
        LanguageCase{"LOCALE_GREEK", "Πληροφορίες", "Έκδοση", "GTIN:", "Για περισσότερες πληροφορίες"},
        LanguageCase{"LOCALE_PORTUGUESE", "Acerca de", "Versão", "GTIN:", "Para mais informações"},
        LanguageCase{"LOCALE_POLISH", "O programie", "Wersja", "GTIN:", "Aby uzyskać więcej informacji"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return std::string(info.param.Locale).substr(7);
    });

class AboutBox : public WindowTest
{
protected:
    // Shows the About window as the user sees it and notes which of its
    // parts are visible; leaves with OK.
    void AnswerByLooking()
    {
        SetModalRunner([this](QDialog& dialog) {
            dialog.show();
            m_shown = &dialog;
            for (QWidget* child : dialog.findChildren<QWidget*>())
                m_visible.insert(child->objectName(), child->isVisible());
            dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
            const int result = dialog.result();
            m_closedByOk = !dialog.isVisible();
            return result;
        });
    }

    QDialog* m_shown = nullptr;
    QHash<QString, bool> m_visible;
    bool m_closedByOk = false;
};

// Shown in English and again after a change to Greek: the edition picture in
// the logo's place and the texts visible, the parts of other editions never.
TEST_F(AboutBox, OtherEditionsPartsAreNeverVisible)
{
    const std::unique_ptr<TAboutBox> about = TAboutBox::Create();
    AnswerByLooking();
    for (const char* locale : {"LOCALE_ENGLISH", "LOCALE_GREEK"}) {
        LoadLocale(locale);
        about->TranslateForm();
        m_visible.clear();
        ShowAboutBox();
        ASSERT_EQ(m_shown, about.get());
        for (const char* hidden : {"Image1", "imgCMVIcon", "ProgramIcon", "lblBronticaLogoFooter", "lblEULA",
                                   "usaCustLa", "usaEmailLa", "usaTelLa", "intCustLa", "intEmailLa", "intTelLa"}) {
            ASSERT_TRUE(m_visible.contains(QLatin1String(hidden))) << hidden;
            EXPECT_FALSE(m_visible.value(QLatin1String(hidden))) << locale << " " << hidden;
        }
        for (const char* shown : {"imgRVN520Icon", "appNameLa", "VersionLa", "versionDataLa", "moreInfoLa",
                                  "lblCatalogueNoHeader", "lblCatalogueNo", "bronticaNameLa", "OKButton"})
            EXPECT_TRUE(m_visible.value(QLatin1String(shown))) << locale << " " << shown;
        EXPECT_TRUE(m_closedByOk);
    }
    EXPECT_EQ(about->imgRVN520Icon->pos(), about->Image1->pos());
    EXPECT_EQ(about->imgRVN520Icon->pixmap().size(), QSize(300, 90));
    EXPECT_EQ(about->size(), QSize(485, 351));
    EXPECT_TRUE(Errors().isEmpty()) << qPrintable(Errors().join(QLatin1Char('|')));
}

TEST_F(AboutBox, OkButtonClosesWithOk)
{
    const std::unique_ptr<TAboutBox> about = TAboutBox::Create();
    AnswerByLooking();
    about->setResult(QDialog::Rejected);
    ShowAboutBox();
    EXPECT_EQ(about->result(), QDialog::Accepted);
}

TEST_F(AboutBox, ShowingWithoutTheWindowRaises)
{
    ASSERT_EQ(GetAboutBox(), nullptr);
    EXPECT_THROW(ShowAboutBox(), std::exception);
}

// A picture that cannot be decoded is reported; the window is made all the
// same, without it.
TEST_F(AboutBox, DamagedEditionPictureIsReportedAndLeftOut)
{
    QByteArray jpeg;
    ASSERT_TRUE(ProgramResources::load(kEditionPictureName, &jpeg));
    ProgramResources::setOverride(kEditionPictureName, jpeg.left(jpeg.size() / 3));
    const std::unique_ptr<TAboutBox> about = TAboutBox::Create();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().startsWith(QStringLiteral("LoadEditionPicture(): EDITIONPICTURE: "))) <<
        qPrintable(Errors().first());
    EXPECT_TRUE(about->imgRVN520Icon->pixmap().isNull());
    EXPECT_EQ(about->VersionLa->text(), QStringLiteral("Version"));
}

// The licence link (hidden in this edition) opens the licence window with OK
// only, the hand pointer over it.
TEST_F(AboutBox, LicenceLinkOpensTheLicenceText)
{
    const std::unique_ptr<TAboutBox> about = TAboutBox::Create();
    QString shownClass;
    SetModalRunner([&](QDialog& dialog) {
        shownClass = QString::fromLatin1(dialog.metaObject()->className());
        return int(QDialog::Accepted);
    });
    Q_EMIT about->lblEULA->Clicked();
    EXPECT_EQ(shownClass, QStringLiteral("TCombinedShowEULAFrm"));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(about->lblEULA, &enter);
    EXPECT_EQ(about->lblEULA->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(about->lblEULA, &leave);
    EXPECT_EQ(about->lblEULA->cursor().shape(), Qt::ArrowCursor);
}

}
