#pragma once

#include "platform/values/decimal.h"

#include <QDate>
#include <QString>

#include <variant>

namespace kovanta {

/// The key of a stored row; 0 means "none".
using Id = qint64;

/// The value of one field, for code that works on any table: a text, a number, a date or a logical.
class Value
{
public:
    Value() = default;
    Value(QString text) : m_value(std::move(text)) {}
    Value(const char* text) : m_value(QString::fromUtf8(text)) {}
    Value(Decimal number) : m_value(number) {}
    Value(int number) : m_value(Decimal(number)) {}
    Value(qint64 number) : m_value(Decimal(number)) {}
    Value(QDate date) : m_value(date) {}
    Value(bool flag) : m_value(flag) {}
    Value(double) = delete;
    Value(const void*) = delete;

    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isNumber() const { return std::holds_alternative<Decimal>(m_value); }
    bool isDate() const { return std::holds_alternative<QDate>(m_value); }
    bool isFlag() const { return std::holds_alternative<bool>(m_value); }
    /// No value at all, a blank text, 0, the empty date or false.
    bool isEmpty() const;

    // Each gives the empty value of its type when the value is of another.
    QString text() const { return as<QString>(); }
    Decimal decimal() const { return as<Decimal>(); }
    qint64 integer() const { return decimal().toInteger(); }
    QDate date() const { return as<QDate>(); }
    bool flag() const { return as<bool>(); }

    /// The value as one of the five types that records have: QString, Decimal, qint64, QDate, bool.
    template <class T>
    T as() const
    {
        if constexpr (std::integral<T> && !std::same_as<T, bool>)
            return static_cast<T>(integer());
        else
            return std::holds_alternative<T>(m_value) ? std::get<T>(m_value) : T();
    }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, QString, Decimal, QDate, bool> m_value;
};

/// A value with the name of the field it belongs to.
struct NamedValue
{
    QString name;
    Value value;
};
using NamedValues = std::vector<NamedValue>;

} // namespace kovanta
