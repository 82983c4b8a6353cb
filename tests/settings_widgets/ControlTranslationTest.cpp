/*
 * Checks SetControlText and TranslateControl, which put a text on a widget according to its kind
 * and set a fontCharset property from the current locale. Outside English they also set the
 * English text as tooltip. SetUp loads a small Polish catalogue. Every button, group box and label
 * kind is then driven with the same text, and tab pages, labels with buddies, line breaks, markup
 * and unsupported widgets get tests of their own. StripAccelerators is checked alone.
 */
#include "BronticaError.h"
#include "CatalogueTestSupport.h"
#include "ControlTranslation.h"
#include "RadioGroup.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QString kPolish = QStringLiteral("LOCALE_POLISH");
const QString kPrint = QStringLiteral("&Drukuj ...");   // text 13, "&Print ..." in English

class ControlTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Texts 13 and 237 have English counterparts for tooltips; 215 carries markup-like tags.
        m_catalogue.Set(kPolish, {"13=&Drukuj ...", "131=Tarsivel", "215=<I>M. tuberculosis </I>\\nnie",
                                  "237=Mitogen\\nminus Nil"});
        GetTranslationFrm()->LoadLocale(kPolish);
    }

    CatalogueOverride m_catalogue;
};

// make builds a widget of one kind, shown reads back what it displays, and shownPrint is what that
// must be after kPrint.
struct KindCase
{
    const char* name;
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> shown;
    QString shownPrint;   // what the control shows for kPrint
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ControlKinds : public ControlTexts, public ::testing::WithParamInterface<KindCase>
{
};

QString buttonText(QWidget* w) { return static_cast<QAbstractButton*>(w)->text(); }
QString groupTitle(QWidget* w) { return static_cast<QGroupBox*>(w)->title(); }

const KindCase kKinds[] = {
    {"PushButton", [] { return new QPushButton; }, buttonText, kPrint},
    {"ToolButton", [] { return new QToolButton; }, buttonText, kPrint},
    {"RadioButton", [] { return new QRadioButton; }, buttonText, kPrint},
    {"CheckBox", [] { return new QCheckBox; }, buttonText, kPrint},
    {"GroupBox", [] { return new QGroupBox; }, groupTitle, kPrint},
    {"RadioGroup", [] { return new RadioGroup; }, groupTitle, kPrint},
    // Without a buddy a label would show the "&" itself.
    {"Label", [] { return new QLabel; }, [](QWidget* w) { return static_cast<QLabel*>(w)->text(); },
     QStringLiteral("Drukuj ...")},
};

TEST_P(ControlKinds, TextCharsetAndEnglishTooltip)
{
    const KindCase& c = GetParam();
    // The widget has no parent, so the unique_ptr deletes it.
    const std::unique_ptr<QWidget> control(c.make());
    SetControlText(control.get(), kPrint);
    EXPECT_EQ(c.shown(control.get()), c.shownPrint);
    // Matches the charset the Polish locale gives; in English the test expects 1.
    EXPECT_EQ(control->property("fontCharset").toInt(), 238);
    EXPECT_EQ(control->toolTip(), QStringLiteral("Print"));

    // Read back and put again, as a window does after setting its own caption.
    control->setToolTip(QString());
    // TranslateControl reads the control's current text and applies it again, which must restore
    // the cleared tooltip.
    TranslateControl(control.get());
    EXPECT_EQ(c.shown(control.get()), c.shownPrint);
    EXPECT_EQ(control->toolTip(), QStringLiteral("Print"));

    // In English nothing gets a tooltip, and an old one goes.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    // Switching to English must set charset 1 and also clear the old tooltip.
    SetControlText(control.get(), QStringLiteral("&Print ..."));
    EXPECT_EQ(control->property("fontCharset").toInt(), 1);
    EXPECT_TRUE(control->toolTip().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTexts, TabPage)
{
    QTabWidget tabs;
    auto* page = new QWidget;
    tabs.addTab(new QWidget, QStringLiteral("first"));
    tabs.addTab(page, QStringLiteral("second"));
    // A tab page's text goes to its own tab, found by the page's index, and the first tab stays as
    // it was. Both the page and the tab widget get the charset, and no tooltip is set on the page.
    SetControlText(page, kPrint);
    EXPECT_EQ(tabs.tabText(1), kPrint);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("first"));
    EXPECT_EQ(page->property("fontCharset").toInt(), 238);
    EXPECT_EQ(tabs.property("fontCharset").toInt(), 238);
    EXPECT_TRUE(page->toolTip().isEmpty());
    TranslateControl(page);
    EXPECT_EQ(tabs.tabText(1), kPrint);
}

TEST_F(ControlTexts, OtherKindsRaise)
{
    QLineEdit edit;
    edit.setObjectName(QStringLiteral("edtRunNumber"));
    QWidget plain;   // a widget that is no tab page
    // A line edit, and a plain widget that is not a tab page, are handled by neither call. The
    // message names the object, or its class when it has no object name.
    for (QWidget* control : {static_cast<QWidget*>(&edit), &plain}) {
        for (const bool translate : {false, true}) {
            try {
                translate ? TranslateControl(control) : SetControlText(control, kPrint);
                ADD_FAILURE() << "no exception";
            } catch (const BronticaError& e) {
                const QString name = control == &edit ? QStringLiteral("edtRunNumber") : QStringLiteral("QWidget");
                EXPECT_EQ(e.message(), QStringLiteral("SetControlText(): Control ") + name + QStringLiteral(" not handled."));
            }
        }
    }
}

TEST_F(ControlTexts, LabelWithBuddyKeepsItsAccelerator)
{
    QWidget window;
    auto* label = new QLabel(&window);
    auto* edit = new QLineEdit(&window);
    label->setBuddy(edit);
    SetControlText(label, kPrint);
    // With a buddy, the '&' marks a real shortcut, so it stays.
    EXPECT_EQ(label->text(), kPrint);
}

TEST_F(ControlTexts, LineBreaksAndMarkup)
{
    const QString mitogen = GetTranslationFrm()->GetText(237);   // "Mitogen" CR LF "minus Nil"
    QLabel label;
    QPushButton button;
    QGroupBox group;
    SetControlText(&label, mitogen);
    SetControlText(&button, mitogen);
    SetControlText(&group, mitogen);
    // CR LF becomes LF on a label and a button, but a single space in a group box title.
    EXPECT_EQ(label.text(), QStringLiteral("Mitogen\nminus Nil"));
    EXPECT_EQ(button.text(), QStringLiteral("Mitogen\nminus Nil"));
    EXPECT_EQ(group.title(), QStringLiteral("Mitogen minus Nil"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("Mitogen\nminus Nil"));

    // Catalogue markers are text, not markup, on a label.
    SetControlText(&label, GetTranslationFrm()->GetText(215));
    // Plain text format shows the catalogue's tags as written instead of rendering them.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), QStringLiteral("<I>M. tuberculosis </I>\nnie"));
}

TEST(ControlTextHelpers, StripAccelerators)
{
    // A doubled '&' yields one literal '&', and a lone trailing '&' is dropped. In "&&&x" the pair
    // gives '&' and the third marks x.
    const std::pair<QString, QString> cases[] = {
        {"&Close", "Close"}, {"Results E&xport", "Results Export"}, {"A && B", "A & B"},
        {"end&", "end"}, {"no accelerator", "no accelerator"}, {"&&&x", "&x"},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(StripAccelerators(text), stripped) << qPrintable(text);
}

}
