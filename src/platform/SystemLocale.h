#pragma once

#include <QLocale>

// The locale whose number and date formats the program reads and writes with
// (the user's regional settings). Every number text of the program, on screen
// and in files, goes through this one source, so a file records the separators
// its values were really written with.
//
// The locale and its separators are read once and kept: numbers are read and
// written by the hundred per plate. refresh() reads them again; the
// application calls it when the system announces a change of its regional
// settings, and setOverride/clearOverride do it themselves.
class SystemLocale
{
public:
    // The regional settings in use: QLocale::system() unless overridden,
    // always without group separators.
    static QLocale current();

    // Replaces the regional settings (tests pin the locale they depend on).
    static void setOverride(const QLocale& locale);
    static void clearOverride();

    // Reads the regional settings again.
    static void refresh();

    // Counts the readings: what was made from the regional settings under
    // one generation may be kept until it changes.
    static quint64 generation();

    static QChar decimalSeparator();
    static QChar dateSeparator();
};
