/*
 * Turns a view's memos for columns and sorting, together with a condition, into a read-only query
 * and its rows. Memo lines are checked against the fields that `DesignerAccess` offers, and `run`
 * joins only the parents that are named somewhere. The restriction of each table taken in is
 * applied to the query. Sorting is done on the fetched rows, as is filtering by a condition that
 * names a parent's field.
 */
#include "dormant/designer/designer_query.h"

#include "platform/error.h"

namespace kovanta::tq_forms {
namespace {

bool holds(const std::vector<DesignerField>& fields, const DesignerField& field)
{
    return std::ranges::any_of(fields, [&](const DesignerField& held) { return held.qualified == field.qualified; });
}

void addOnce(std::vector<DesignerField>& fields, const DesignerField& field)
{
    if (!holds(fields, field))
        fields.push_back(field);
}

} // namespace

QStringList memoLines(const QString& memo)
{
    QString text = memo;
    // With a single separator, a CR LF pair yields an empty piece between two lines, which the
    // length test drops.
    text.replace(u'\n', u'\r');
    QStringList lines;
    for (const QString& line : text.split(u'\r'))
        if (line.size() >= 2)
            lines << line.trimmed();
    return lines;
}

// The fields are taken once, at construction; later checks use this list even if the user's rights
// change.
DesignerRun::DesignerRun(const DesignerAccess& access, const Table& table)
    : m_access(access), m_table(table), m_fields(access.fieldList(table))
{
}

std::vector<DesignerField> DesignerRun::checked(const QString& memo, const char* what) const
{
    std::vector<DesignerField> fields;
    for (const QString& line : memoLines(memo)) {
        // A hidden or refused field is missing from the list just like a misspelt one, so each
        // ends in the same error.
        const DesignerField* field = DesignerAccess::find(m_fields, line);
        if (!field) {
            const QString shown = line.simplified();
            throw Error(ErrorCode::Format, QString::fromUtf8(what) + " obsahuje položku „"
                                               + (shown.size() > 40 ? shown.left(40) + "…" : shown)
                                               + "“, kterou nelze použít.");
        }
        // Lines past the limit are still checked, but not added. Repeated fields do not count
        // towards it.
        if (static_cast<int>(fields.size()) < maximumEntries)
            addOnce(fields, *field);
    }
    return fields;
}

std::vector<DesignerField> DesignerRun::columnsOf(const QString& vyber) const
{
    return checked(vyber, "Pohled");
}

std::vector<DesignerField> DesignerRun::sortOf(const QString& tridit) const
{
    return checked(tridit, "Třídění pohledu");
}

DesignerResult DesignerRun::run(const QString& vyber, const QString& tridit, const DesignerCondition& condition) const
{
    const std::vector<DesignerField> chosen = columnsOf(vyber);
    const std::vector<DesignerField> sort = sortOf(tridit);

    // The parents that a column, a sort field or the condition names are joined; a view without columns shows all
    // the fields of the table and of those parents.
    QStringList joined;
    for (const auto* list : {&chosen, &sort, &condition.fields})
        for (const DesignerField& field : *list)
            if (field.table != &m_table && !joined.contains(field.table->name))
                joined << field.table->name;
    std::vector<DesignerField> shown = chosen;
    if (shown.empty())
        for (const DesignerField& field : m_fields)
            if (field.table == &m_table || joined.contains(field.table->name))
                shown.push_back(field);

    // Sorting and filtering can need fields that are not shown, so these are read as well, each
    // one once.
    std::vector<DesignerField> read = shown;
    for (const auto* list : {&sort, &condition.fields})
        for (const DesignerField& field : *list)
            addOnce(read, field);

    Query query(m_table);
    m_access.restrict(query, m_table);
    for (const Relation& relation : m_table.relations) {
        if (!joined.contains(relation.parent))
            continue;
        // The search result is used unchecked, so each joined table needs an entry in `m_fields`.
        // Columns and sort fields come from there; the condition's fields must do so too.
        const Table& parent = *std::ranges::find(m_fields, relation.parent, [](const DesignerField& field) {
                                   return field.table->name;
                               })->table;
        // An inner join drops rows without a parent, so naming a parent's field can shorten the
        // result. The restriction follows the join because it refers to the joined table by name.
        query.joinRelated(parent, Query::JoinKind::Inner);
        m_access.restrict(query, parent);
    }
    QStringList columns;
    for (const DesignerField& field : read)
        columns << (field.table == &m_table
                        ? field.field.name
                        : field.table->name + u'.' + field.field.name + " as " + resultName(field, m_table));
    query.columns(columns).readOnly();

    // Also true for a condition without fields, which therefore takes the first branch.
    const bool onOwnFields =
        std::ranges::all_of(condition.fields, [&](const DesignerField& field) { return field.table == &m_table; });
    Rows rows;
    if (onOwnFields) {
        // The database narrows the rows by the superset first, and the criterion itself is left to
        // `fetchMatching`.
        query.filter(condition.superset);
        rows = fetchMatching(m_access.context().db, query, condition.criterion);
    } else {
        rows = m_access.context().db.fetch(query).filtered(condition.criterion.filter());
    }
    if (!sort.empty()) {
        SortKeys keys;
        for (const DesignerField& field : sort)
            keys.push_back({resultName(field, m_table)});
        rows = rows.sorted(keys);
    }

    // `shown` is copied, not moved, as the loop below still reads it. The rows may hold more
    // columns than `names` lists: those read only for sorting or the condition.
    DesignerResult result{std::move(rows), shown, {}};
    for (const DesignerField& field : shown)
        result.names << resultName(field, m_table);
    return result;
}

} // namespace kovanta::tq_forms
