#include "SubjectNameRule.h"

#include "CatalogueGetters.h"
#include "WideStringTools.h"

QString SubjectNameRule::Fault(const QString& name)
{
    if (name.size() > kMaxLength || WideTrim(name).isEmpty())
        return TxtASubjectIDMustHave();
    return QString();
}
