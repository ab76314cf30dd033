#pragma once

#include "app/core/context.h"
#include "data/query.h"

#include <optional>

namespace kovanta::tq_forms {

/// A field that the designer offers for conditions and columns, named with its table as TABLE.FIELD in upper case.
struct DesignerField
{
    QString qualified;
    const Table* table = nullptr;
    Field field;

    /// The table engine's letter of its type: C, M, N, I, L or D.
    QChar type() const { return QChar(static_cast<char>(field.type)); }
};

/// Who may open a table that is not the office's own: given by whoever offers it, such as a fixture.
struct OfferedTable
{
    QString name;
    std::optional<Right> right; ///< none: anyone who may use the designer
};

/// Which tables and fields the logged-in user may query: those whose lists he may open, less the program's own tables
/// and the columns of passwords, rights and saved variables; and the restriction that those lists apply to him.
class DesignerAccess
{
public:
    explicit DesignerAccess(Context& context, std::vector<OfferedTable> more = {});

    Context& context() const { return m_context; }
    /// The tables he may query, in the order of their names.
    std::vector<const Table*> offeredTables() const;
    bool mayQuery(const QString& table) const;
    /// The table by name, in any letter case, when he may query it; else null.
    const Table* offered(const QString& table) const;
    /// The table's own fields in its order, then those of the parents of its declared relations (that he may query)
    /// less their keys and stamps. Hidden columns are never among them.
    std::vector<DesignerField> fieldList(const Table& table) const;
    /// The entry of that qualified name, in any letter case, or null.
    static const DesignerField* find(const std::vector<DesignerField>& fields, const QString& qualified);
    /// Narrows a query over the table, or joined to it under its own name, as the table's list narrows it.
    void restrict(Query& query, const Table& table) const;

    /// Columns that nobody sees through the designer.
    static bool isHidden(const QString& field);

private:
    struct Guard
    {
        std::optional<Right> right;
        bool administrators = false;
    };
    /// Nothing for a table that is never offered.
    std::optional<Guard> guardOf(const QString& table) const;

    Context& m_context;
    std::vector<OfferedTable> m_more;
};

} // namespace kovanta::tq_forms
