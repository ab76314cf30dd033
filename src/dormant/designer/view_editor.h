#pragma once

#include "dormant/designer/access.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_forms {

/// `fmpohl1`: the columns and sort fields of one saved view, picked from its table's field list.
class ViewEditor : public ChildWindow
{
public:
    ViewEditor(Workspace& workspace, Id id, std::vector<OfferedTable> more = {});

    bool Init() override;

private:
    static Rows listed(const QStringList& names);
    void addTo(QStringList& list, Cursor& rows, const QString& name);
    void addColumn();
    void addSort();
    void removeColumn();
    void removeSort();
    void move(QStringList& list, Cursor& rows, int by);
    void save();

    Id m_id;
    DesignerAccess m_access;
    QStringList m_fields;
    QStringList m_columns;
    QStringList m_sort;
    QString m_name;
    QString m_type;
    int m_mode = 1; ///< "Třídit" or "Součtovat", which nothing reads
    Cursor m_fieldList;
    Cursor m_columnList;
    Cursor m_sortList;
    Grid* m_fieldGrid = nullptr;
    Grid* m_columnGrid = nullptr;
    Grid* m_sortGrid = nullptr;
};

} // namespace kovanta::tq_forms
