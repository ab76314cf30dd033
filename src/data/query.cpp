/*
 * Builds the text of a SELECT and, beside it, the values for its ? marks. The free functions make
 * conditions from literals or dictionary names and join them, keeping the values in the order of
 * the marks. A query gathers joins, columns and one merged condition; `resolve` turns each named
 * column into a dictionary field and its SQL, and `resultColumns` keeps that list for `fields`,
 * `writableColumns` and `sql`. Names are looked up only when the list is needed, so a column may
 * be named before its join is added.
 */
#include "data/query.h"

#include "platform/sql/connection.h"

namespace kovanta {

Condition whereIn(SqlLiteral column, const QList<Id>& ids)
{
    // Without this case the text below would still hold one ? with no value for it. Three ids give
    // "in (?,?,?)".
    if (ids.isEmpty())
        return where("false");
    return {ConditionKey(),
            column.toString() + " in (?" + QString(",?").repeated(ids.size() - 1) + ")",
            {ids.begin(), ids.end()}};
}

Condition whereIn(const Table& table, const QString& field, const QList<Id>& ids)
{
    if (ids.isEmpty())
        return where("false");
    // The dictionary's names need no quotes, and a list's reading of some rows is known by "id in (".
    const QString column = sqlName(table.name) + u'.' + table.field(field).name;
    return {ConditionKey(), column + " in (?" + QString(",?").repeated(ids.size() - 1) + ")", {ids.begin(), ids.end()}};
}

Condition whereEqual(const Table& table, const QString& field, const Value& value)
{
    const Field& described = table.field(field);
    const QString column = sqlName(table.name) + u'.' + sqlName(described.name);
    // The empty date is stored as NULL, and "= NULL" is true for no row.
    if (described.type == FieldType::Date && value.date().isNull())
        return {ConditionKey(), column + " is null", {}};
    return {ConditionKey(), column + " = ?", {described.normalized(value)}};
}

Condition whereDateBetween(const Table& table, const QString& field, QDate from, QDate to)
{
    const QString column = sqlName(table.name) + u'.' + sqlName(table.field(field).name);
    if (from.isValid())
        return {ConditionKey(), column + " between ? and ?", {from, to}};
    // The `or` stands without brackets here; `&&` and `appendBalanced` put them around each part
    // that they join.
    return {ConditionKey(), column + " is null or " + column + " <= ?", {to}};
}

Condition whereHoldsAny(const Table& table, const QString& field, const QStringList& pieces)
{
    if (pieces.isEmpty())
        return {};
    const QString column = sqlName(table.name) + u'.' + sqlName(table.field(field).name);
    QStringList tests;
    std::vector<Value> values;
    for (const QString& piece : pieces) {
        QString pattern;
        for (const QChar character : piece) {
            // The escape character itself is escaped too. The piece "5%" becomes the value
            // "%5\%%", which finds a literal "5%" anywhere in the text.
            if (character == u'%' || character == u'_' || character == u'\\')
                pattern += u'\\';
            pattern += character;
        }
        tests << column + " like ? escape '\\'";
        values.push_back(Value(u'%' + pattern + u'%'));
    }
    return {ConditionKey(), "(" + tests.join(" or ") + ")", std::move(values)};
}

Condition operator&&(const Condition& left, const Condition& right)
{
    // An empty side is neutral, and joining it would write "()", which is not valid SQL.
    if (left.sql().isEmpty() || right.sql().isEmpty())
        return left.sql().isEmpty() ? right : left;
    std::vector<Value> values = left.values();
    // Left before right, as the ? marks stand in the joined text.
    values.insert(values.end(), right.values().begin(), right.values().end());
    return {ConditionKey(), "(" + left.sql() + ") and (" + right.sql() + ")", std::move(values)};
}

namespace {

/// Writes the conditions of [from, to) as "(left half) word (right half)", halving again within each half, so that the
/// nesting grows with the logarithm of their number where a chain of them would nest one level for each.
void appendBalanced(const std::vector<const Condition*>& conditions, size_t from, size_t to, const QString& word,
                    QString& sql, std::vector<Value>& values)
{
    // The range must not be empty, or the halving would never end; `allOf` and `anyOf` see to
    // that. Five conditions split at 2 and then at 3, giving "((a) and (b)) and ((c) and ((d) and
    // (e)))".
    if (to - from == 1) {
        sql += conditions[from]->sql();
        values.insert(values.end(), conditions[from]->values().begin(), conditions[from]->values().end());
        return;
    }
    const size_t middle = from + (to - from) / 2;
    sql += u'(';
    appendBalanced(conditions, from, middle, word, sql, values);
    sql += ") " + word + " (";
    appendBalanced(conditions, middle, to, word, sql, values);
    sql += u')';
}

Condition balanced(ConditionKey key, const std::vector<const Condition*>& conditions, const QString& word)
{
    // A lone condition keeps its exact text, without added brackets.
    if (conditions.size() == 1)
        return *conditions.front();
    QString sql;
    std::vector<Value> values;
    appendBalanced(conditions, 0, conditions.size(), word, sql, values);
    return {key, sql, std::move(values)};
}

} // namespace

Condition allOf(const std::vector<Condition>& conditions)
{
    // Points into the caller's vector, which outlives this call; the conditions are not copied
    // before they are joined.
    std::vector<const Condition*> parts;
    for (const Condition& condition : conditions)
        if (!condition.sql().isEmpty())
            parts.push_back(&condition);
    return parts.empty() ? Condition() : balanced(ConditionKey(), parts, "and");
}

Condition anyOf(const std::vector<Condition>& conditions)
{
    std::vector<const Condition*> parts;
    for (const Condition& condition : conditions) {
        // One condition that lets every row through decides the whole `or`, whatever the others
        // say.
        if (condition.sql().isEmpty())
            return {};
        parts.push_back(&condition);
    }
    return parts.empty() ? where("false") : balanced(ConditionKey(), parts, "or");
}

Query::Query(const QString& table) : m_table(&tableNamed(table)) {}

Query::Query(const Table& table) : m_table(&table) {}

Query& Query::joinRelated(const QString& parent, JoinKind kind)
{
    return joinRelated(tableNamed(parent), kind);
}

Query& Query::joinRelated(const Table& parent, JoinKind kind)
{
    const Relation* relation = m_table->relationTo(parent.name);
    if (!relation)
        throw Error(ErrorCode::Internal, "Tabulka " + m_table->name + " nemá vazbu na tabulku " + parent.name + ".");
    const QString alias = parent.name;
    const QString on = sqlName(alias) + u'.' + sqlName(parent.field(relation->parentField).name) + " = "
                       + sqlName(m_table->name) + u'.' + sqlName(m_table->field(relation->field).name);
    m_joins.push_back({&parent, alias, on, kind == JoinKind::Inner});
    // Drops only this query's hold on the resolved list; copies that share it keep theirs.
    m_resultColumns.reset();
    return *this;
}

Query& Query::join(const QString& table, SqlLiteral alias, SqlLiteral on)
{
    // The alias is lower-cased because `columns` lower-cases the names that `resolve` compares
    // with it.
    m_joins.push_back({&tableNamed(table), alias.toString().toLower(), on.toString(), false});
    m_resultColumns.reset();
    return *this;
}

Query& Query::columns(const QStringList& columns)
{
    for (const QString& column : columns)
        m_columns.emplace_back(column.simplified().toLower());
    m_resultColumns.reset();
    return *this;
}

Query& Query::computed(const Field& field, SqlLiteral expression)
{
    // Never writable, as no field of a table stands behind the expression.
    m_columns.emplace_back(Column{field, expression.toString(), false});
    m_resultColumns.reset();
    return *this;
}

Query& Query::readOnly()
{
    m_readOnly = true;
    return *this;
}

Query& Query::filter(const Condition& condition)
{
    m_condition = m_condition && condition;
    return *this;
}

Query& Query::orderBy(SortKeys keys)
{
    m_order = std::move(keys);
    return *this;
}

Query& Query::limit(int rows)
{
    m_limit = rows;
    return *this;
}

std::vector<Query::Column> Query::resolve(const QString& column) const
{
    // "dopr.nazev1 as nazev_d" gives the alias "dopr", the name "nazev1" and the new name
    // "nazev_d". Without a dot the column belongs to the first table.
    const QString source = column.section(" as ", 0, 0);
    const QString newName = column.section(" as ", 1);
    const QString name = source.section(u'.', -1);
    const QString alias = source.contains(u'.') ? source.section(u'.', 0, 0) : m_table->name;
    const bool own = alias == m_table->name;
    const auto join = std::ranges::find(m_joins, alias, &Join::alias);
    if (!own && join == m_joins.end())
        throw Error(ErrorCode::Internal, "Dotaz nemá tabulku " + alias + ".");

    // `join` is dereferenced only when the alias is not the first table's, and then it was found
    // above.
    const Table& table = own ? *m_table : *join->table;
    const QString qualifier = sqlName(alias) + u'.';
    std::vector<Column> columns;
    const auto add = [&](const Field& field) {
        // A joined or renamed column is read-only, since `PendingEdits::write` uses the result
        // name as the column name in the first table. "cislo as cislo" stays writable.
        columns.push_back({newName.isEmpty() ? field : field.named(newName), qualifier + sqlName(field.name),
                           own && (newName.isEmpty() || newName == field.name)});
    };
    if (name != u"*") {
        add(table.field(name));
        return columns;
    }
    std::ranges::for_each(table.fields, add);
    // The hidden key goes after all the fields; `RecordRef::load` reads it at that index.
    if (!table.hasId())
        add(table.key);
    return columns;
}

// The returned reference is meant for immediate use: adding a column or a join resets the list.
const std::vector<Query::Column>& Query::resultColumns() const
{
    if (m_resultColumns)
        return *m_resultColumns;
    std::vector<Column> columns;
    if (m_columns.empty())
        columns = resolve("*");
    for (const auto& column : m_columns) {
        if (const QString* named = std::get_if<QString>(&column))
            std::ranges::move(resolve(*named), std::back_inserter(columns));
        else
            columns.push_back(std::get<Column>(column));
    }
    m_resultColumns = std::make_shared<const std::vector<Column>>(std::move(columns));
    return *m_resultColumns;
}

std::vector<Field> Query::fields() const
{
    std::vector<Field> fields;
    for (const Column& column : resultColumns())
        fields.push_back(column.field);
    return fields;
}

QStringList Query::writableColumns() const
{
    QStringList names;
    for (const Column& column : resultColumns())
        if (column.writable && !m_readOnly)
            names << column.field.name;
    return names;
}

// Only the condition brings values, so a ? in a join or in a computed expression would have none.
// The keys from `orderBy` do not enter the text either.
QString Query::sql() const
{
    QStringList columns;
    for (const Column& column : resultColumns())
        columns << column.sql;
    QString sql = "select " + columns.join(", ") + " from " + sqlName(m_table->name);
    for (const Join& join : m_joins)
        sql += (join.inner ? " join " : " left join ") + sqlName(join.table->name) + u' ' + sqlName(join.alias) + " on "
               + join.on;
    if (!m_condition.sql().isEmpty())
        sql += " where " + m_condition.sql();
    // The key fixes the stored order, so a limit cuts the rows by key and not by the `orderBy`
    // keys.
    sql += " order by " + sqlName(m_table->name) + u'.' + sqlName(m_table->key.name);
    // Zero or a negative limit means no limit.
    return m_limit > 0 ? sql + " limit " + QString::number(m_limit) : sql;
}

} // namespace kovanta
