#pragma once

#include "platform/values/field.h"

// Masks say how a value is shown and typed. In a number mask 9 is a digit, "." the decimal mark (shown as a comma),
// "," the thousands separator (shown as a point), and any other character stands as it is. "@L " in front pads with
// zeros and "@Z " shows 0 as nothing. In a text mask X is any character, ! a capital, 9 a digit and A a letter.
namespace kovanta {

/// The number under the mask, without leading blanks. A number wider than its mask is shown whole.
/// Without a mask it keeps its own decimals and gets no separators.
QString formatNumber(const Decimal& number, QStringView mask = {});

/// A value as the user reads it: a date as dd.mm.yyyy, a logical as Ano or Ne.
QString formatValue(const Value& value, QStringView mask = {});

/// The field's mask, or the one that its type and width imply.
QString maskOf(const Field& field);

/// The number of digits that a number mask has before and after its decimal mark.
int wholeDigitsOf(QStringView mask);
int decimalsOf(QStringView mask);

/// The number of characters that a text mask takes; 0 when it sets no limit.
int placesOf(QStringView mask);

/// Typed text as a text mask takes it (capitals made), or nothing when the mask refuses a character or the length.
std::optional<QString> conformToMask(const QString& text, QStringView mask);

} // namespace kovanta
