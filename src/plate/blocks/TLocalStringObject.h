#pragma once

#include <QString>

// A text attached to a list item that needs one.
struct TLocalStringObject
{
    explicit TLocalStringObject(QString text) : Text(std::move(text)) {}
    QString Text;
};
