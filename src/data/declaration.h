#pragma once

#include "platform/values/field.h"

// The words of the table declarations in tables/*.def.
namespace kovanta::declaration {

/// A field's type in the database together with the C++ type of its member in the record.
template <class T>
struct Type
{
    using Member = T;
    FieldType type;
    int width = 0;
    int decimals = 0;
};

// clang-format off
constexpr Type<QString> Text(int width)                 { return {FieldType::Text, width}; }
constexpr Type<QString> Memo()                          { return {FieldType::Memo}; }
constexpr Type<qint64>  Integer()                       { return {FieldType::Integer, 10}; }
constexpr Type<qint64>  Number(int width)               { return {FieldType::Number, width}; }
constexpr Type<Decimal> Number(int width, int decimals) { return {FieldType::Number, width, decimals}; }
constexpr Type<bool>    Logical()                       { return {FieldType::Logical, 1}; }
constexpr Type<QDate>   Date()                          { return {FieldType::Date, 10}; }
// clang-format on

} // namespace kovanta::declaration
