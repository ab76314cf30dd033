/*
 * Defines emptiness, which spans all the types, and equality, which needs the same type.
 */
#include "platform/values/value.h"

namespace kovanta {

bool Value::isEmpty() const
{
    return text().trimmed().isEmpty() && decimal().isZero() && date().isNull() && !flag();
}

bool Value::operator==(const Value& other) const
{
    return m_value == other.m_value;
}

} // namespace kovanta
