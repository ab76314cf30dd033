#pragma once

#include "dormant/designer/saved_filter.h"

namespace kovanta::tq_forms {

/// The lines of a `vyber` or `tridit` memo of two or more characters, trimmed, in memo order.
QStringList memoLines(const QString& memo);

/// What a query run shows: its rows, and the fields of its columns in the order of the grid.
struct DesignerResult
{
    Rows rows;
    std::vector<DesignerField> columns;
    /// The name of a column in `rows`.
    QStringList names;
};

/// A column view run with a condition over one table (`gen_pohl`, `gen_trid`, `sloz_from` and the run itself). The
/// view's tables are joined along the queried table's declared relations, by an inner join. Columns and sort lines
/// are fields of the table's field list, else the run is refused with an `Error`.
class DesignerRun
{
public:
    /// At most this many columns and sort fields are taken.
    static constexpr int maximumEntries = 50;

    DesignerRun(const DesignerAccess& access, const Table& table);

    const std::vector<DesignerField>& fields() const { return m_fields; }
    /// `vyber` and `tridit` checked against the field list, at most 50 of each.
    std::vector<DesignerField> columnsOf(const QString& vyber) const;
    std::vector<DesignerField> sortOf(const QString& tridit) const;

    DesignerResult run(const QString& vyber, const QString& tridit, const DesignerCondition& condition) const;

private:
    std::vector<DesignerField> checked(const QString& memo, const char* what) const;

    const DesignerAccess& m_access;
    const Table& m_table;
    std::vector<DesignerField> m_fields;
};

} // namespace kovanta::tq_forms
