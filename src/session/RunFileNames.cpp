#include "RunFileNames.h"

#include "FileNameRules.h"
#include "FileOperations.h"
#include "NumberText.h"

namespace {
// Characters of the operator's name at the start of a format file's name.
constexpr int kOperatorLetters = 3;

QString shortRunDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd")) + ShortMonthName(date.month()) + date.toString(QStringLiteral("yy"));
}
}

QString FileNamePart(const QString& typed)
{
    return StripInvalidFileNameChars(typed);
}

QString MakeDefaultFileName(const RunDetails& details, const QString& folder, const QString& extension)
{
    const QString name = FileNamePart(shortRunDate(details.RunDate) + QLatin1Char('_') + details.RunNumber);
    return FitFileName(folder, name, QLatin1Char('.') + extension);
}

QString MakeFormatFileName(const QString& folder, const RunDetails& details, const QString& extension)
{
    // The letters are taken from the cleaned name, so that a refused
    // character does not shorten the operator's part.
    const QString operatorPart = FileNamePart(details.Operator).left(kOperatorLetters);
    const QString base = operatorPart + FileNamePart(shortRunDate(details.RunDate)) + QLatin1Char('_');
    return UniqueFileName(folder, base, extension);
}
