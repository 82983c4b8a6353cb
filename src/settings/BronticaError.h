#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The program's general exception: failures are reported by throwing it (or a
// kind derived from it) with a message that the error reporter can show.
class BronticaError : public std::exception
{
public:
    explicit BronticaError(QString message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a valid number or date.
class EConvertError : public BronticaError
{
public:
    using BronticaError::BronticaError;
};

// A fault of the program itself (an impossible argument value).
class EInternalError : public BronticaError
{
public:
    using BronticaError::BronticaError;
};

// An exception that carries its message as wide text of its own.
class TMBCharException : public BronticaError
{
public:
    using BronticaError::BronticaError;
};
