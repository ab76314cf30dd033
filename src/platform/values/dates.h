#pragma once

#include <QDate>

#include <optional>

// The empty date is the null QDate: it equals itself and sorts before every other date.
namespace kovanta {

/// "31.12.2009"; the empty date gives an empty text.
QString dateText(QDate date);

/// Reads what a user types: "5.3.2024", "5.3.24", "050324", or "5.3." and "0503" in the year of `today`.
/// A text without digits is the empty date; an impossible date gives nothing.
std::optional<QDate> parseDate(const QString& text, QDate today);

} // namespace kovanta
