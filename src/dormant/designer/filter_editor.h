/*
 * Declares the window that keeps the conditions of a filter as a list in memory and shows them
 * through cursors whose rows are built from that list.
 */
#pragma once

#include "dormant/designer/saved_filter.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_forms {

/// `fmfiltr1`: the conditions of one saved filter, picked from its table's field list, with the filter's name and type.
class FilterEditor : public ChildWindow
{
public:
    FilterEditor(Workspace& workspace, Id id, std::vector<OfferedTable> more = {});

    bool Init() override;
    /// `vrat_podminky`.
    static QString vrat_podminky(int code, QChar type) { return relationText(code, type); }

private:
    struct Condition
    {
        FilterLine line;
        // Null when the field is not in the table's field list.
        QChar type;
    };

    Rows fieldRows() const;
    Rows conditionRows() const;
    void show(int position);
    void addCondition();
    void removeCondition();
    void move(int by);
    void settleFirst();
    void edit(int position, const QString& column, const Value& value);
    void save();

    Id m_id;
    DesignerAccess m_access;
    const Table* m_table = nullptr;
    std::vector<DesignerField> m_fields;
    std::vector<Condition> m_conditions;
    QString m_name;
    QString m_type = "Soukromý";
    // Declared after `m_fields` and `m_conditions`, which the loaders read: members are built in
    // this order and destroyed in reverse, so the lists outlive the cursors.
    Cursor m_fieldList;
    Cursor m_rows;
    Grid* m_fieldGrid = nullptr;
    Grid* m_grid = nullptr;
};

} // namespace kovanta::tq_forms
