#pragma once

#include <QByteArray>
#include <QString>

// The data resources built into the program (catalogues, licence texts,
// pictures), found by name as ":/rcdata/<name>".
class ProgramResources
{
public:
    // Reads the resource of that name into data; false when the program has none.
    static bool load(const QString& name, QByteArray* data);

    // Puts data in place of a resource of that name, or adds one (tests).
    static void setOverride(const QString& name, const QByteArray& data);
    static void clearOverrides();
};
