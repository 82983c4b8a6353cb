#include "SystemLocale.h"

#include <optional>

namespace {
std::optional<QLocale>& overrideLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}
}

QLocale SystemLocale::current()
{
    QLocale locale = overrideLocale() ? *overrideLocale() : QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

void SystemLocale::setOverride(const QLocale& locale)
{
    overrideLocale() = locale;
}

void SystemLocale::clearOverride()
{
    overrideLocale().reset();
}

QChar SystemLocale::decimalSeparator()
{
    const QString separator = current().decimalPoint();
    return separator.isEmpty() ? QChar('.') : separator.at(0);
}

QChar SystemLocale::dateSeparator()
{
    // The short date format names the separator between its fields: the first
    // character that is not a format letter, a quote or a blank.
    const QString format = current().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
            return c;
    }
    return QChar('/');
}
