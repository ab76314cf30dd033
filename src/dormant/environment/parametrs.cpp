/*
 * Keeps an array of value pairs per user and name in the parametry table, so that it can be
 * restored later with its types intact. The caller sets cApplication, logged_user and size, then
 * calls save_to_mem() or restore_from_memo(). Both first pass readyFor(), find the row through
 * rowOf() and fit the array with sized().
 */
#include "dormant/environment/parametrs.h"

#include "app/core/context.h"
#include "data/record.h"
#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/files/saved_variables.h"
#include "platform/sql/connection.h"

#include <QJsonArray>

namespace kovanta::dormant {
namespace {

constexpr auto variableName = "aparametrs";

// Each value becomes an object with a single key that tells its type to decode(). Numbers travel
// as text because a JSON number may be held as a double and lose decimal digits; a null date
// becomes an empty string.
QJsonValue encode(const Value& value)
{
    if (value.isText())
        return QJsonObject{{"C", value.text()}};
    if (value.isNumber())
        return QJsonObject{{"N", value.decimal().toString()}};
    if (value.isDate())
        return QJsonObject{{"D", value.date().isNull() ? QString() : value.date().toString(Qt::ISODate)}};
    return QJsonObject{{"L", value.flag()}};
}

// Unreadable input does not fail: a bad number gives a default Decimal, a bad or empty date a null
// date, and a missing value false.
Value decode(const QJsonValue& saved)
{
    const QJsonObject typed = saved.toObject();
    if (typed.contains("C"))
        return typed["C"].toString();
    if (typed.contains("N"))
        return Decimal::parse(typed["N"].toString()).value_or(Decimal());
    if (typed.contains("D"))
        return QDate::fromString(typed["D"].toString(), Qt::ISODate);
    return typed["L"].toBool();
}

/// The name under which the array is kept: trimmed, and in any letter case the same.
QString keyOf(const QString& name)
{
    return name.trimmed().toLower();
}

// Saving and restoring both go through keyOf(), so " Abc" and "abc" reach the same row.
Condition rowOf(qint64 user, const QString& name)
{
    return where("jm_cislo = ? and nazev = ?", user, keyOf(name));
}

void makeTable(Database& database)
{
    if (!database.connection().tableNames().contains(Parametrs::table().name))
        createTable(database.connection(), Parametrs::table());
}

} // namespace

const Table& Parametrs::table()
{
    static const Table& table = registerTable(
        describeTable("parametry", {Field::integer("id"), Field::number("jm_cislo", 5, 0, "Číslo uživatele"),
                                    Field::memo("nazev", "Název"), Field::memo("aparametrs", "Parametry")}),
        TableScope::OfficeData);
    return table;
}

// Makes the array exactly `size` rows long, a negative size counting as 0. With size 3, one row
// gains two rows of false and five rows lose the last two; cells of no known type become false as
// well.
std::vector<std::array<Value, 2>> Parametrs::sized(std::vector<std::array<Value, 2>> rows) const
{
    rows.resize(size_t(std::max(size, 0)), {Value(false), Value(false)});
    for (auto& row : rows)
        for (Value& cell : row)
            if (!cell.isText() && !cell.isNumber() && !cell.isDate() && !cell.isFlag())
                cell = false;
    return rows;
}

// Checks the name, then the user number, then that the user exists, and reports the first failure.
// The table is created only after all of them pass.
bool Parametrs::readyFor(const QString& missingName)
{
    Prompts& prompts = m_context.prompts;
    if (cApplication.trimmed().isEmpty()) {
        prompts.inform(missingName);
        return false;
    }
    if (logged_user == 0) {
        prompts.inform("Parametrs : není nastaven uživatel");
        return false;
    }
    if (m_context.db.count<UzivatelRow>(whereEqual(UzivatelRow::table(), "jm_cislo", logged_user)) == 0) {
        prompts.inform("Parametrs : specifikovaný uživatel nenalezen v tabulce uživatelů");
        return false;
    }
    makeTable(m_context.db);
    return true;
}

void Parametrs::save_to_mem()
{
    if (!readyFor("Parametrs : není uveden název pole pro uložení"))
        return;
    QJsonArray rows;
    for (const auto& [first, second] : sized(aparametrs))
        rows.append(QJsonArray{encode(first), encode(second)});
    const QString text = variablesText({{variableName, rows}});

    Database& database = m_context.db;
    auto transaction = database.begin({table().name});
    const Condition row = rowOf(logged_user, cApplication);
    // An update that touches no row means nothing is stored yet under this user and name, so the
    // row is inserted.
    if (database.update(table(), {{"aparametrs", text}}, row) == 0)
        database.insert(table(), {{"jm_cislo", logged_user}, {"nazev", keyOf(cApplication)}, {"aparametrs", text}});
    transaction.commit();
}

void Parametrs::restore_from_memo()
{
    if (!readyFor("Parametrs : není uveden název pole pro načtení"))
        return;
    const Rows stored = m_context.db.fetch(Query(table().name).filter(rowOf(logged_user, cApplication)));
    // Without a stored row this stays empty, and sized() then fills aparametrs with false; the
    // former contents are replaced either way.
    std::vector<std::array<Value, 2>> rows;
    if (!stored.isEmpty())
        for (const QJsonValue row : parseVariables(stored[0].text("aparametrs")).value(variableName).toArray())
            rows.push_back({decode(row.toArray().at(0)), decode(row.toArray().at(1))});
    aparametrs = sized(std::move(rows));
}

} // namespace kovanta::dormant
