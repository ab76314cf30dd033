/*
 * Reads and writes the members of any record struct through the offsets that its table description
 * holds. `withMember` picks the C++ type from the field, and both `value` and `set` go through it,
 * so a field's description must agree with the type of the member at its offset. Fields are
 * addressed by their index in the table, while the key has an offset of its own because it may be
 * hidden.
 */
#include "data/record.h"

namespace kovanta {
namespace {

/// Calls `use` with the member at `address` in the C++ type that the field's declaration gave it.
template <class Use>
auto withMember(const Field& field, const void* address, Use use)
{
    // One helper serves reading and writing; `RecordView` takes the member as const in its
    // callback.
    void* member = const_cast<void*>(address);
    if (field.isText())
        return use(*static_cast<QString*>(member));
    if (field.type == FieldType::Date)
        return use(*static_cast<QDate*>(member));
    if (field.type == FieldType::Logical)
        return use(*static_cast<bool*>(member));
    // A numeric field with 2 decimals is a Decimal, one with 0 is a qint64.
    return field.decimals > 0 ? use(*static_cast<Decimal*>(member)) : use(*static_cast<qint64*>(member));
}

} // namespace

Id RecordView::key() const
{
    return *static_cast<const Id*>(address(m_table->keyOffset));
}

Value RecordView::value(int field) const
{
    return withMember(m_table->fields[field], address(m_table->offsets[field]),
                      [](const auto& member) { return Value(member); });
}

NamedValues RecordView::values() const
{
    NamedValues values;
    for (int field = 0; field < std::ssize(m_table->fields); ++field)
        values.push_back({m_table->fields[field].name, value(field)});
    return values;
}

NamedValues RecordView::changesSince(RecordView loaded) const
{
    NamedValues changes;
    for (int index = 0; index < std::ssize(m_table->fields); ++index) {
        const Field& field = m_table->fields[index];
        // Both sides are normalized first, so values that the field treats as equal are no change.
        // The value reported is the one in the record, not the normalized one.
        if (field.name != m_table->key.name && field.normalized(value(index)) != field.normalized(loaded.value(index)))
            changes.push_back({field.name, value(index)});
    }
    return changes;
}

int RecordView::fieldAt(const void* member) const
{
    for (int field = 0; field < std::ssize(m_table->offsets); ++field)
        if (address(m_table->offsets[field]) == member)
            return field;
    return -1;
}

void RecordRef::setKey(Id key) const
{
    *static_cast<Id*>(const_cast<void*>(address(table().keyOffset))) = key;
}

void RecordRef::set(int field, const Value& value) const
{
    withMember(table().fields[field], address(table().offsets[field]),
               [&]<class T>(T& member) { member = value.as<T>(); });
}

void RecordRef::assign(const NamedValues& values) const
{
    for (const auto& [name, value] : values) {
        // Tested first, because a hidden key is not among the fields.
        if (name == table().key.name)
            setKey(value.integer());
        else if (table().hasField(name))
            set(name, value);
    }
}

void RecordRef::load(const Row& row) const
{
    const int fields = static_cast<int>(table().fields.size());
    for (int field = 0; field < fields; ++field)
        set(field, row.value(field));
    // In a row of "*" the hidden key follows the last field, so its index equals the number of
    // fields.
    if (!table().hasId())
        setKey(row.value(fields).integer());
}

void RecordRef::applyDefaults(QDate workingDate) const
{
    for (int field = 0; field < std::ssize(table().fields); ++field)
        set(field, table().fields[field].initialValue(workingDate));
}

} // namespace kovanta
