/*
 * Builds the SQL that creates and alters tables and indexes, and hands it to `changeStructure`.
 * Names pass through `sqlName`, and `columnDefinition` joins a name with its type and default, so
 * a column comes out alike in a new table and in an added one. The key's definition and the
 * setting of its first number are left to the engine's connection.
 */
#include "platform/sql/connection.h"

namespace kovanta {
namespace {

QString defaultOf(const Field& field)
{
    const Value value = field.initialValue();
    // A quote inside the text is doubled, so it's becomes 'it''s'.
    if (field.isText())
        return u'\'' + value.text().replace(u'\'', "''") + u'\'';
    if (field.isNumeric())
        return value.decimal().toString();
    // Only logicals get here, since `columnDefinition` asks for no default of a date.
    return value.flag() ? "true" : "false";
}

QString columnDefinition(const Field& field)
{
    const QString column = sqlName(field.name) + u' ' + SqlConnection::columnType(field);
    // An empty date is stored as NULL, so its column allows it. Other columns need their default
    // also for `addColumn`: existing rows must get a value when the column is not null.
    return field.type == FieldType::Date ? column : column + " not null default " + defaultOf(field);
}

} // namespace

// The record layer enforces the widths; the types state them for a person with a SQL client.
QString SqlConnection::columnType(const Field& field)
{
    switch (field.type) {
    case FieldType::Text:
        return QString("varchar(%1)").arg(field.width);
    case FieldType::Memo:
        return "text";
    case FieldType::Logical:
        return "boolean";
    case FieldType::Date:
        return "date";
    default:
        // One place of the width goes to the decimal point: width 10 with 2 decimals gives
        // numeric(9,2).
        return field.decimals > 0 ? QString("numeric(%1,%2)").arg(field.width - 1).arg(field.decimals) : "bigint";
    }
}

void SqlConnection::createTable(const QString& name, const Field& key, Id firstKey, const std::vector<Field>& fields)
{
    QStringList columns;
    const QString keyColumn = sqlName(key.name) + u' ' + keyDefinition();
    // The key keeps its place among the fields, but with the engine's definition; if it is not
    // among them, it is added at the end.
    for (const Field& field : fields)
        columns << (field.name == key.name ? keyColumn : columnDefinition(field));
    if (!columns.contains(keyColumn))
        columns << keyColumn;
    changeStructure("create table " + sqlName(name) + " (" + columns.join(", ") + ")");
    // Has to follow the creation: in SQLite the table of sequences appears only with the first
    // autoincrement table.
    setNextKey(name, key.name, firstKey);
}

namespace {

QString columnList(const QStringList& columns)
{
    QStringList names;
    for (const QString& column : columns)
        names << sqlName(column);
    return " (" + names.join(", ") + ")";
}

} // namespace

void SqlConnection::createIndex(const QString& table, const QStringList& columns)
{
    // May be repeated without harm, because the name follows from the table and the columns.
    changeStructure("create index if not exists " + sqlName(indexName(table, columns)) + " on " + sqlName(table)
                    + columnList(columns));
}

void SqlConnection::createIndex(const QString& table, const QString& name, const QStringList& columns, bool unique)
{
    // Here an index that already has this name is an error.
    changeStructure(QString(unique ? "create unique index " : "create index ") + sqlName(name) + " on " + sqlName(table)
                    + columnList(columns));
}

void SqlConnection::dropIndex(const QString& name)
{
    changeStructure("drop index if exists " + sqlName(name));
}

QString SqlConnection::indexName(const QString& table, const QStringList& columns)
{
    // For table "orders" and columns "customer" and "day" this gives "orders_by_customer_day".
    return table + "_by_" + columns.join(u'_');
}

void SqlConnection::addColumn(const QString& table, const Field& field)
{
    changeStructure("alter table " + sqlName(table) + " add column " + columnDefinition(field));
}

} // namespace kovanta
