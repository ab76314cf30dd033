/*
 * Builds the table descriptions from the declarations in all.def and answers lookups by name. The
 * declaration words are macros that describeTables() defines before including that file, so each
 * word becomes code that fills the current Table: the key and fields first, then the tags that
 * refer to them. The vectors fields and offsets run in parallel, and fieldByName holds positions
 * in both. Lookups lower the name they are given, so declared field names must be lower case.
 */
#include "data/dictionary.h"

#include "data/records.h"
#include "data/table_registry.h"
#include "platform/error.h"

// Records are plain structs, but some of their members' types make offsetof only conditionally supported.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace kovanta {
namespace {

using namespace declaration;

/// One optional property of a field declaration. Plain data, so that five hundred declarations compile quickly.
struct Property
{
    // Names the text member of Field to fill; null marks an initial value instead.
    QString Field::*text = nullptr;
    const char* content = nullptr;
    qint64 number = 0;
};

// On a date field, initial(workingDate) is a mark and not a value; on a numeric field it would be
// a plain 1.
constexpr int workingDate = 1;

// clang-format off
constexpr Property caption(const char* text) { return {&Field::caption, text}; }
constexpr Property mask(const char* text)    { return {&Field::mask, text}; }
constexpr Property format(const char* text)  { return {&Field::format, text}; }
constexpr Property comment(const char* text) { return {&Field::comment, text}; }
constexpr Property initial(const char* text) { return {nullptr, text}; }
constexpr Property initial(int number)       { return {nullptr, nullptr, number}; }
// clang-format on

void apply(const Property& property, Field& field)
{
    // An initial value is read by the field's type: initial(1) gives true on a logical field, the
    // number 1 on a numeric one and the working date on a date.
    if (property.text)
        field.*property.text = property.content;
    else if (field.type == FieldType::Date)
        field.startsAtWorkingDate = property.number == workingDate;
    else if (field.type == FieldType::Logical)
        field.initial = property.number != 0;
    else
        field.initial = property.content ? Value(property.content) : Value(property.number);
}

template <class T>
[[gnu::noinline]] void addField(Table& table, const char* member, size_t offset, Type<T> type,
                                std::initializer_list<Property> properties)
{
    Field field{member, type.type, type.width, type.decimals};
    // Lets a member avoid a C++ keyword: default_ becomes the column default. One underscore is
    // removed.
    if (field.name.endsWith(u'_'))
        field.name.chop(1);
    for (const Property& property : properties)
        apply(property, field);
    if (field.name == u"id") {
        // This is a copy, so the marks that addTag() sets later reach only the entry in fields.
        table.key = field;
        table.keyOffset = offset;
    }
    // The size before push_back() is the new field's position.
    table.fieldByName.insert(field.name, static_cast<int>(table.fields.size()));
    table.fields.push_back(field);
    table.offsets.push_back(offset);
}

// Needs at least one field, and has to follow the key and the fields: indexOf() throws for a
// single field that is not yet declared.
[[gnu::noinline]] void addTag(Table& table, const char* name, Collation collation,
                              std::initializer_list<const char*> fields)
{
    table.tags.push_back({name, collation, QStringList(fields.begin(), fields.end())});
    if (*fields.begin() != table.key.name)
        table.indexes.push_back(table.tags.back().fields);
    if (fields.size() == 1) {
        Field& field = table.fields[table.indexOf(*fields.begin())];
        field.tagged = true;
        // When several tags have this field alone, the last one decides.
        field.tagByCodes = collation == Collation::Machine && field.isText();
    }
}

std::vector<Table> describeTables()
{
    std::vector<Table> tables;
// The reference holds only until the next emplace_back(), so each table's block must end before
// another begins.
#define TABLE(Type, name, firstId, comment)                                                                            \
    {                                                                                                                  \
        using Record = Type;                                                                                           \
        Table& table = tables.emplace_back(Table{name, firstId, comment});
// One name gives both the column and the offset, so the two cannot drift apart.
#define FIELD(name, type, ...) addField(table, #name, offsetof(Record, name), type, {__VA_ARGS__});
// Unlike id, seq does not enter fields, so indexOf() does not find it.
#define HIDDEN_KEY()                                                                                                   \
    table.key = Field::integer("seq");                                                                                 \
    table.keyOffset = offsetof(Record, seq);
#define TAG(name, collation, ...) addTag(table, name, Collation::collation, {__VA_ARGS__});
#define INDEX(name) table.indexes.push_back({name});
#define END_TABLE() }
#include "data/tables/all.def"
    return tables;
}

} // namespace

SortKeys orderOf(const Table& table, const Tag& tag, Qt::SortOrder order)
{
    SortKeys keys;
    for (const QString& name : tag.fields) {
        const Field& field = table.field(name);
        // For a tag of a text and a number, machine collation compares both by codes, Czech only
        // the number. A number that is the whole tag is not compared by codes.
        const bool byCodes =
            field.isText() ? tag.collation == Collation::Machine : field.isNumeric() && tag.fields.size() > 1;
        keys.push_back({field.name, order, byCodes});
    }
    return keys;
}

SortKeys tagOrder(const Table& table, const QString& tagName, Qt::SortOrder order)
{
    for (const Tag& tag : table.tags)
        if (tag.name.compare(tagName, Qt::CaseInsensitive) == 0)
            return orderOf(table, tag, order);
    throw Error(ErrorCode::Internal, "Tabulka " + table.name + " nemá značku " + tagName + ".");
}

bool Table::hasField(const QString& fieldName) const
{
    return fieldByName.contains(fieldName.toLower()) || fieldName.toLower() == key.name;
}

const Field& Table::field(const QString& fieldName) const
{
    // A hidden key exists only in key. An id is taken from fields, whose entry carries the tag
    // marks.
    return !hasId() && fieldName.toLower() == key.name ? key : fields[indexOf(fieldName)];
}

int Table::indexOf(const QString& fieldName) const
{
    const int index = fieldByName.value(fieldName.toLower(), -1);
    if (index < 0)
        throw Error(ErrorCode::Internal, "Tabulka " + name + " nemá položku " + fieldName + ".");
    return index;
}

const Relation* Table::relationTo(const QString& parent) const
{
    const auto found = std::ranges::find_if(
        relations, [&](const Relation& relation) { return relation.parent.compare(parent, Qt::CaseInsensitive) == 0; });
    // Points into relations, so it holds only while that vector is unchanged.
    return found == relations.end() ? nullptr : &*found;
}

const std::vector<Table>& dictionary()
{
    // Built at the first call and kept until the program ends, so references to its tables stay
    // valid.
    static const std::vector<Table> tables = describeTables();
    return tables;
}

const Table& tableNamed(const QString& name)
{
    // The dictionary is searched first, so a registered table of the same name is not reached.
    for (const Table& table : dictionary())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    if (const Table* registered = registeredTable(name))
        return *registered;
    throw Error(ErrorCode::Internal, "Tabulka " + name + " neexistuje.");
}

} // namespace kovanta
