#pragma once

#include "data/dictionary.h"
#include "platform/values/rows.h"

#include <memory>

namespace kovanta {

/// SQL written in the source. It cannot be made from a text that was composed at run time.
class SqlLiteral
{
public:
    consteval SqlLiteral(const char* text) : m_text(text) {}
    QString toString() const { return QString::fromUtf8(m_text); }

private:
    const char* m_text;
};

class Condition;
class Criterion;

template <class... Values>
Condition where(SqlLiteral sql, const Values&... values);
/// The column holds one of the ids; no ids let no row through.
Condition whereIn(SqlLiteral column, const QList<Id>& ids);
/// The field of the table holds one of the ids; no ids let no row through.
Condition whereIn(const Table& table, const QString& field, const QList<Id>& ids);
/// The field of the table holds the value; for a field that is chosen at run time.
Condition whereEqual(const Table& table, const QString& field, const Value& value);
/// The date field lies between the two days, both included; without `from`, on or before `to`, the empty date too.
Condition whereDateBetween(const Table& table, const QString& field, QDate from, QDate to);
/// The text field holds one of the pieces, as they are written; `%` and `_` in a piece are plain characters. No pieces
/// let every row through.
Condition whereHoldsAny(const Table& table, const QString& field, const QStringList& pieces);
Condition operator&&(const Condition& left, const Condition& right);
/// Every one of the conditions holds; empty ones let every row through, and so do none. They are joined as a balanced
/// tree, so that an engine nests them only as deep as the logarithm of their number.
Condition allOf(const std::vector<Condition>& conditions);
/// One of the conditions holds; an empty one lets every row through, and none let no row through. Joined as `allOf`.
Condition anyOf(const std::vector<Condition>& conditions);

/// What lets a condition be made from text: only the functions of this layer that compose it from a literal or from
/// the dictionary's names hold one.
class ConditionKey
{
    ConditionKey() = default;

    template <class... Values>
    friend Condition where(SqlLiteral sql, const Values&... values);
    friend Condition whereIn(SqlLiteral column, const QList<Id>& ids);
    friend Condition whereIn(const Table& table, const QString& field, const QList<Id>& ids);
    friend Condition whereEqual(const Table& table, const QString& field, const Value& value);
    friend Condition whereDateBetween(const Table& table, const QString& field, QDate from, QDate to);
    friend Condition whereHoldsAny(const Table& table, const QString& field, const QStringList& pieces);
    friend Condition operator&&(const Condition& left, const Condition& right);
    friend Condition allOf(const std::vector<Condition>& conditions);
    friend Condition anyOf(const std::vector<Condition>& conditions);
    friend class Criterion;
};

/// Which rows a statement is about. The empty condition lets every row through.
class Condition
{
public:
    Condition() = default;
    Condition(ConditionKey, QString sql, std::vector<Value> values) : m_sql(std::move(sql)), m_values(std::move(values))
    {
    }

    const QString& sql() const { return m_sql; }
    const std::vector<Value>& values() const { return m_values; }
    /// The same statement text with the same values.
    bool operator==(const Condition& other) const { return m_sql == other.m_sql && m_values == other.m_values; }

private:
    QString m_sql;
    std::vector<Value> m_values;
};

/// `where("id_obj = ? and not storno", id)`: SQL that both engines understand, with a ? for each value.
/// The empty date is NULL there, so test for it with "is null". Texts compare exactly; fold and search in C++.
template <class... Values>
Condition where(SqlLiteral sql, const Values&... values)
{
    return {ConditionKey(), sql.toString(), {Value(values)...}};
}

/// One SELECT over a table and the tables joined to it. Its columns take type, caption and mask from the dictionary.
///
///     Query("objedn")
///         .join("zakaz", "dopr", "dopr.id = objedn.id_dopr")
///         .columns({"id", "cislo", "dopr.nazev1 as nazev_d"})
///         .filter(where("objedn.datum between ? and ?", from, to))
///         .orderBy({{"nazev_d"}, {"cislo", Qt::DescendingOrder}})
class Query
{
public:
    explicit Query(const QString& table);
    /// Over a table that is handed in: it must outlive the query and the cursors over it.
    explicit Query(const Table& table);

    enum class JoinKind { Inner, Outer };
    /// Joins a table along the first table's relation to it, under the parent's own name as the alias. A table that it
    /// has no relation to throws. An outer join gives empty values where no parent row is found.
    Query& joinRelated(const Table& parent, JoinKind kind = JoinKind::Outer);
    Query& joinRelated(const QString& parent, JoinKind kind = JoinKind::Outer);

    /// A left outer join: where it finds no row, its columns hold empty values.
    Query& join(const QString& table, SqlLiteral alias, SqlLiteral on);
    /// Each is "field", "alias.field" or "*" (all fields of the first table, and its hidden key), optionally followed
    /// by " as name". A query without columns has "*". Names are checked against the dictionary.
    Query& columns(const QStringList& columns);
    /// One more column, which no table has: a SQL expression, or without one an empty work column.
    Query& computed(const Field& field, SqlLiteral expression = "null");
    /// A cursor over this query commits nothing.
    Query& readOnly();
    /// Several filters must all hold.
    Query& filter(const Condition& condition);
    /// By result columns, text in Czech order. Without it, and among equal rows, the first table's stored order holds.
    Query& orderBy(SortKeys keys);
    /// Only the first rows in stored order.
    Query& limit(int rows);

    const Table& table() const { return *m_table; }
    std::vector<Field> fields() const;
    /// The result columns that are the first table's own fields under their own names; none when read-only.
    QStringList writableColumns() const;
    QString sql() const;
    const std::vector<Value>& values() const { return m_condition.values(); }
    const SortKeys& order() const { return m_order; }

private:
    struct Join
    {
        const Table* table;
        QString alias;
        QString on;
        bool inner;
    };

    struct Column
    {
        Field field;
        QString sql;
        bool writable;
    };

    std::vector<Column> resolve(const QString& column) const;
    /// Worked out once for the query and for its copies, until a column or a join is added.
    const std::vector<Column>& resultColumns() const;

    const Table* m_table;
    std::vector<Join> m_joins;
    std::vector<std::variant<QString, Column>> m_columns;
    Condition m_condition;
    SortKeys m_order;
    int m_limit = 0;
    bool m_readOnly = false;
    mutable std::shared_ptr<const std::vector<Column>> m_resultColumns;
};

} // namespace kovanta
