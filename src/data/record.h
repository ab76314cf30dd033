#pragma once

#include "data/records.h"
#include "platform/values/rows.h"

namespace kovanta {

/// A record struct, or a business object derived from one.
template <class T>
concept RecordType = std::derived_from<T, typename T::Record>;

/// Reads any record by field name. It refers to the record and must not outlive it.
class RecordView
{
public:
    template <RecordType R>
    RecordView(const R& record) : m_table(&R::table()), m_data(static_cast<const typename R::Record*>(&record))
    {
    }

    const Table& table() const { return *m_table; }
    Id key() const;
    Value value(int field) const;
    Value value(const QString& field) const { return value(m_table->indexOf(field)); }
    NamedValues values() const;
    /// The values that differ from those of `loaded`, a record of the same table; the key is never among them.
    NamedValues changesSince(RecordView loaded) const;
    /// The index of the field that the member at this address is, or -1.
    int fieldAt(const void* member) const;

protected:
    const void* address(size_t offset) const { return static_cast<const char*>(m_data) + offset; }

private:
    const Table* m_table;
    const void* m_data;
};

/// Reads and writes any record by field name.
class RecordRef : public RecordView
{
public:
    template <RecordType R>
    RecordRef(R& record) requires(!std::is_const_v<R>) : RecordView(record)
    {
    }

    void setKey(Id key) const;
    void set(int field, const Value& value) const;
    void set(const QString& field, const Value& value) const { set(table().indexOf(field), value); }
    /// Takes the values whose names are fields of the record, the hidden key included, and ignores the rest.
    void assign(const NamedValues& values) const;
    /// Takes a row of a query without columns, whose values lie in the order of the fields.
    void load(const Row& row) const;
    void applyDefaults(QDate workingDate) const;
};

/// A new record with the defaults that the dictionary declares.
template <RecordType R>
R withDefaults(QDate workingDate = {})
{
    R record;
    RecordRef(record).applyDefaults(workingDate);
    return record;
}

/// The record made of a row's columns of the same names.
template <RecordType R>
R recordOf(const Row& row)
{
    R record;
    RecordRef(record).assign(row.values());
    return record;
}

} // namespace kovanta
