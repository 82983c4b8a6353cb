#pragma once

#include <QString>

// One offered language: the name shown in the language list, the name of its
// catalogue resource and the name of its licence text resource.
struct TBronticaLocale
{
    QString DisplayName;
    QString LocaleResName;
    QString EulaResName;
};
