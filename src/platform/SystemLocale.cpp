#include "SystemLocale.h"

#include <optional>

namespace {
// What the rest of the program asks for, read from the locale once.
struct KeptLocale
{
    QLocale Locale;
    QChar Decimal;
    QChar Date;
};

std::optional<QLocale>& overrideLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

QChar decimalSeparatorOf(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    return separator.isEmpty() ? QChar('.') : separator.at(0);
}

QChar dateSeparatorOf(const QLocale& locale)
{
    // The short date format names the separator between its fields: the first
    // character that is not a format letter, a quote or a blank.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace())
            return c;
    }
    return QChar('/');
}

KeptLocale read()
{
    QLocale locale = overrideLocale() ? *overrideLocale() : QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return {locale, decimalSeparatorOf(locale), dateSeparatorOf(locale)};
}

KeptLocale& kept()
{
    static KeptLocale locale = read();
    return locale;
}
}

QLocale SystemLocale::current()
{
    return kept().Locale;
}

void SystemLocale::setOverride(const QLocale& locale)
{
    overrideLocale() = locale;
    refresh();
}

void SystemLocale::clearOverride()
{
    overrideLocale().reset();
    refresh();
}

namespace {
quint64& readings()
{
    static quint64 count = 0;
    return count;
}
}

void SystemLocale::refresh()
{
    kept() = read();
    ++readings();
}

quint64 SystemLocale::generation()
{
    return readings();
}

QChar SystemLocale::decimalSeparator()
{
    return kept().Decimal;
}

QChar SystemLocale::dateSeparator()
{
    return kept().Date;
}
