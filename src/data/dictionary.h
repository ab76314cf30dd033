#pragma once

#include "platform/values/rows.h"

#include <QHash>
#include <QStringList>

namespace kovanta {

enum class Collation { Machine, Czech };

/// An order of a table's rows.
struct Tag
{
    QString name;
    Collation collation;
    QStringList fields;
};

/// A field of a table leads to a row of another table, the parent, by the parent's field (its `id` unless named).
struct Relation
{
    QString field;
    QString parent;
    QString parentField = "id";
};

/// The description of one table, and of where its fields lie in its record type.
struct Table
{
    QString name; ///< lower case
    Id firstId = 1;
    QString comment;
    std::vector<Field> fields; ///< the declared ones, without the hidden sequence column
    std::vector<Tag> tags;
    std::vector<QStringList> indexes; ///< the columns that rows are looked up by
    Field key;                        ///< `id`, or the hidden sequence column `seq`; it gives the stored order
    std::vector<Relation> relations;  ///< at most one per parent; the office's tables declare none

    std::vector<size_t> offsets;
    size_t keyOffset = 0;
    QHash<QString, int> fieldByName;

    bool hasId() const { return key.name == u"id"; }
    /// Names are not case-sensitive. The hidden key counts as a field for `hasField` and `field`.
    bool hasField(const QString& fieldName) const;
    /// An unknown name throws.
    const Field& field(const QString& fieldName) const;
    int indexOf(const QString& fieldName) const;
    /// The relation to that parent, or null.
    const Relation* relationTo(const QString& parent) const;
};

/// The order of a tag, as `orderBy` and `setOrder` take it: text of machine collation by its codes, and the numbers of
/// a key of several fields, which it writes as text, by their digits (the partner with id 12 before the one with 3).
SortKeys orderOf(const Table& table, const Tag& tag, Qt::SortOrder order = Qt::AscendingOrder);
/// The same of the table's tag of that name, in any letter case. An unknown name throws.
SortKeys tagOrder(const Table& table, const QString& tagName, Qt::SortOrder order = Qt::AscendingOrder);

/// All tables, in the order of creation.
const std::vector<Table>& dictionary();

/// The table of that name, in any letter case: of the dictionary, or one registered beside it. An unknown name throws.
const Table& tableNamed(const QString& name);

} // namespace kovanta
