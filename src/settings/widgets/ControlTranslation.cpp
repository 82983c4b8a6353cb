/*
 * Sets and re-reads control captions from catalogue texts. SetControlText picks the setter by
 * control kind, converts CR LF, and records the catalogue text and the caption it became as
 * properties; it also sets the font charset property and the English tooltip. TranslateControl
 * reads the present caption, maps it back to its catalogue text through those properties, and sets
 * it again. Unsupported kinds throw a BronticaError naming the control.
 */
#include "ControlTranslation.h"

#include "BronticaError.h"
#include "TTranslationFrm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QVariant>

namespace {

// The catalogue text last put on a control and the caption it became, so
// that TranslateControl finds the catalogue text again.
const char* const kCatalogueText = "catalogueText";
const char* const kShownText = "catalogueShownText";
// Set on the control and, for a tab page, also on its tab widget.
const char* const kFontCharset = "fontCharset";

QString multiLine(QString text)
{
    // A lone CR or LF is left as it is.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString singleLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// The tab widget whose page the control is, or null.
QTabWidget* tabWidgetOf(QWidget* control)
{
    // A tab page's parent is the tab widget's inner stack, and the indexOf check accepts only its
    // own pages.
    QWidget* stack = qobject_cast<QStackedWidget*>(control->parentWidget());
    if (!stack)
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(control) >= 0 ? tabs : nullptr;
}

[[noreturn]] void notHandled(const QWidget* control)
{
    QString name = control->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(control->metaObject()->className());
    throw BronticaError(QStringLiteral("SetControlText(): Control ") + name + QStringLiteral(" not handled."));
}

void setToolTip(QWidget* control, const QString& text)
{
    QString english;
    // When no English text is found, any earlier tooltip is cleared.
    if (!GetTranslationFrm()->FindToolTip(text, &english)) {
        control->setToolTip(QString());
        return;
    }
    english = multiLine(english);
    // A tooltip that looks like markup would be drawn as rich text.
    if (Qt::mightBeRichText(english))
        english = Qt::convertFromPlainText(english, Qt::WhiteSpaceNormal);
    control->setToolTip(english);
}

void remember(QWidget* control, const QString& text, const QString& shown)
{
    control->setProperty(kCatalogueText, text);
    control->setProperty(kShownText, shown);
}

// The caption shown now, as its catalogue text when it was set here.
QString catalogueTextOf(const QWidget* control, const QString& shown)
{
    // A caption changed elsewhere since no longer equals the recorded one, and is itself taken as
    // the catalogue text.
    if (control->property(kShownText).toString() == shown && control->property(kCatalogueText).isValid())
        return control->property(kCatalogueText).toString();
    return shown;
}

}

QString StripAccelerators(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Example: "Save && &Quit" gives "Save & Quit"; a lone "&" at the end is dropped.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            result += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            result += QLatin1Char('&');
            ++i;
        }
    }
    return result;
}

void SetControlText(QWidget* control, const QString& text)
{
    if (!control)
        throw BronticaError(QStringLiteral("SetControlText(): Control  not handled."));
    TTranslationFrm* translation = GetTranslationFrm();
    const int charset = translation->GetLocaleCharset();

    // QAbstractButton covers push, tool, radio and check buttons. The kinds are tried in this
    // order, so a group box that is also a tab page gets its title, not its tab text.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QString shown = multiLine(text);
        button->setText(shown);
        remember(control, text, shown);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // Catalogue texts are plain: "<I>" markers are shown as they are.
        label->setTextFormat(Qt::PlainText);
        // With a buddy, the label shows the accelerator as an underline, so the "&" stays.
        const QString shown = label->buddy() ? multiLine(text) : StripAccelerators(multiLine(text));
        label->setText(shown);
        remember(control, text, shown);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        const QString shown = singleLine(text);
        group->setTitle(shown);
        remember(control, text, shown);
    } else if (QTabWidget* tabs = tabWidgetOf(control)) {
        tabs->setProperty(kFontCharset, charset);
        control->setProperty(kFontCharset, charset);
        const QString shown = singleLine(text);
        tabs->setTabText(tabs->indexOf(control), shown);
        remember(control, text, shown);
        // A tab page gets no tooltip, and its charset was already set above.
        return;
    } else {
        notHandled(control);
    }
    control->setProperty(kFontCharset, charset);
    setToolTip(control, text);
}

void TranslateControl(QWidget* control)
{
    if (!control)
        throw BronticaError(QStringLiteral("SetControlText(): Control  not handled."));
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        shown = group->title();
    else if (QTabWidget* tabs = tabWidgetOf(control))
        shown = tabs->tabText(tabs->indexOf(control));
    else
        notHandled(control);
    // A caption still as SetControlText left it yields its catalogue text, so CR LF lost in
    // conversion is restored before converting again.
    SetControlText(control, catalogueTextOf(control, shown));
}
