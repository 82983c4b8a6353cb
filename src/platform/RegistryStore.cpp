/*
 * Builds integer reads and writes on the subclass's string calls, so every store keeps integers as
 * decimal text.
 */
#include "RegistryStore.h"

RegistryStore::ReadResult RegistryStore::readInteger(const QString& group, const QString& name,
                                                     int* value)
{
    QString text;
    const ReadResult result = readString(group, name, &text);
    if (result != ReadResult::Ok)
        return result;
    bool ok = false;
    // Text with other characters, or a number beyond int's range, fails here, e.g. "12x" or
    // "3000000000", and gives WrongType.
    const int number = text.toInt(&ok);
    if (!ok)
        return ReadResult::WrongType;
    *value = number;
    return ReadResult::Ok;
}

bool RegistryStore::writeInteger(const QString& group, const QString& name, int value)
{
    return writeString(group, name, QString::number(value));
}
