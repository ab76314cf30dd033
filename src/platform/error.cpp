/*
 * Keeps the message in UTF-8 as well, so that the pointer given by `what` lives as long as the
 * error.
 */
#include "platform/error.h"

namespace kovanta {

// `m_utf8` is made from the member, as the parameter is already moved from; this needs `m_message`
// declared before it.
Error::Error(ErrorCode code, QString message, std::source_location place)
    : m_code(code), m_message(std::move(message)), m_utf8(m_message.toUtf8()), m_place(place)
{
}

QString Error::place() const
{
    return QString::fromUtf8(m_place.file_name()).section('/', -1);
}

} // namespace kovanta
