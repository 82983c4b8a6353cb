/*
 * Builds the exception, keeping the message and a UTF-8 copy for what().
 */
#include "BronticaError.h"

#include <utility>

BronticaError::BronticaError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}
