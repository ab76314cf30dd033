#pragma once

#include "platform/values/mask.h"

#include <gmock/gmock.h>

// How GoogleTest shows our values when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    PrintTo(kovanta::formatValue(date), out);
}

namespace kovanta {

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    ::PrintTo(formatValue(value), out);
}

/// Matches a QString that contains the text.
MATCHER_P(HasText, text, "")
{
    return arg.contains(text);
}

} // namespace kovanta
