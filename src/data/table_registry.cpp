/*
 * Keeps one process-wide list of tables described at run time and answers lookups over it and the
 * fixed dictionary together. A description is built by describeTable, checked and stored by
 * registerTable, and then found by findTable, which asks the dictionary first. A mutex guards the
 * list, and entries are only appended, so the references and pointers handed out stay valid after
 * the lock is released.
 */
#include "data/table_registry.h"

#include "platform/error.h"

#include <QMutex>

#include <deque>

namespace kovanta {
namespace {

struct Registered
{
    Table table;
    TableScope scope;
};

struct Registry
{
    QMutex mutex;
    std::deque<Registered> tables; ///< a deque, so that a registered table never moves
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool sameFields(const std::vector<Field>& left, const std::vector<Field>& right)
{
    // Order counts: the same fields in another sequence are a different structure. Captions, masks
    // and tags are not compared.
    return std::ranges::equal(left, right, [](const Field& a, const Field& b) {
        return a.name == b.name && a.type == b.type && a.width == b.width && a.decimals == b.decimals;
    });
}

const Table* inDictionary(const QString& name)
{
    for (const Table& table : dictionary())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

} // namespace

Table describeTable(QString name, std::vector<Field> fields, std::vector<Tag> tags, Id firstId)
{
    Table table{name.toLower(), firstId};
    // The sequence column is the key until a field `id` turns up in the loop and replaces it.
    table.key = Field::integer("seq");
    for (Field& field : fields) {
        field.name = field.name.toLower();
        if (field.name == u"id") {
            field.type = FieldType::Integer;
            table.key = field;
        }
        // The position is taken before the push, when the size still equals the index that the
        // field is about to get.
        table.fieldByName.insert(field.name, static_cast<int>(table.fields.size()));
        table.fields.push_back(std::move(field));
    }
    for (Tag& tag : tags) {
        for (QString& tagField : tag.fields)
            tagField = tagField.toLower();
        // A tag that begins with the key adds no lookup index. With the key `id`, a tag on `id` is
        // left out and one on `popis, id` is kept.
        if (tag.fields.value(0) != table.key.name)
            table.indexes.push_back(tag.fields);
        if (tag.fields.size() == 1 && table.fieldByName.contains(tag.fields[0])) {
            Field& field = table.fields[table.indexOf(tag.fields[0])];
            field.tagged = true;
            // Comparison by character codes matters for text alone, so a machine-collated tag on a
            // number leaves this off.
            field.tagByCodes = tag.collation == Collation::Machine && field.isText();
        }
        table.tags.push_back(std::move(tag));
    }
    return table;
}

const Table& registerTable(Table table, TableScope scope)
{
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    table.name = table.name.toLower();
    // At most one relation may lead to any one parent, compared without letter case.
    for (const Relation& relation : table.relations)
        if (std::ranges::count_if(
                table.relations,
                [&](const Relation& other) { return other.parent.compare(relation.parent, Qt::CaseInsensitive) == 0; })
            > 1)
            throw Error(ErrorCode::Internal,
                        "Tabulka " + table.name + " má víc vazeb na tabulku " + relation.parent + ".");
    if (inDictionary(table.name))
        throw Error(ErrorCode::Internal, "Tabulka " + table.name + " je již v datovém slovníku.");
    for (const Registered& known : all.tables) {
        if (known.table.name != table.name)
            continue;
        if (known.scope != scope || !sameFields(known.table.fields, table.fields)
            || known.table.key.name != table.key.name)
            throw Error(ErrorCode::Internal, "Tabulka " + table.name + " je již popsána jinak.");
        // The new description is dropped and the first one stays in force, so repeated
        // registration is harmless to holders of the earlier reference.
        return known.table;
    }
    return all.tables.emplace_back(Registered{std::move(table), scope}).table;
}

const Table* registeredTable(const QString& name)
{
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    for (const Registered& known : all.tables)
        if (known.table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &known.table;
    return nullptr;
}

const Table* findTable(const QString& name)
{
    const Table* known = inDictionary(name);
    return known ? known : registeredTable(name);
}

std::vector<const Table*> officeTables()
{
    std::vector<const Table*> tables;
    for (const Table& table : dictionary())
        tables.push_back(&table);
    Registry& all = registry();
    const QMutexLocker lock(&all.mutex);
    for (const Registered& known : all.tables)
        if (known.scope == TableScope::OfficeData)
            tables.push_back(&known.table);
    return tables;
}

qint64 tableNumber(const Table& table)
{
    const std::vector<Table>& tables = dictionary();
    // A reference into the dictionary itself gives its number by position, counted from 1. A copy
    // of a dictionary table fails this test and is matched by name below, with the same result.
    if (&table >= tables.data() && &table < tables.data() + tables.size())
        return &table - tables.data() + 1;
    if (const Table* known = inDictionary(table.name))
        return known - tables.data() + 1;
    // Beyond the dictionary the number follows from the name alone, so that every program finds the same one.
    constexpr quint32 offset = 2166136261u, prime = 16777619u, spread = 1u << 19;
    quint32 hash = offset;
    for (const QChar letter : table.name.toLower())
        hash = (hash ^ letter.unicode()) * prime;
    // The remainder runs from 0 to 524287, so these numbers lie between 4096 and 528383.
    return 4096 + hash % spread;
}

} // namespace kovanta
