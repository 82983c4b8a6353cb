#pragma once

#include <QString>

// The per-user store of the program's settings: named string and integer
// values in groups. The empty group is the program's own key; a group such as
// "2.71" is a key below it. A missing group is created by its first write.
// Values are kept as text; an integer is its decimal text.
class RegistryStore
{
public:
    enum class ReadResult {
        Ok,
        Missing,    // no value of that name
        WrongType,  // a value that is not of the type asked for
        Failed      // the store could not be opened or read
    };

    virtual ~RegistryStore() = default;

    virtual ReadResult readString(const QString& group, const QString& name, QString* value) = 0;
    // A value that is not a whole number gives WrongType.
    ReadResult readInteger(const QString& group, const QString& name, int* value);

    // False when the store could not be opened or the value was not stored.
    virtual bool writeString(const QString& group, const QString& name, const QString& value) = 0;
    bool writeInteger(const QString& group, const QString& name, int value);

    // A message for the user that the store has not given yet (empty when
    // none): something about the store that the user should hear of once.
    // Giving it clears it.
    virtual QString takeNotice() { return QString(); }
};
