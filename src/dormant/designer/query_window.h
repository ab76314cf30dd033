#pragma once

#include "dormant/designer/designer_query.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_forms {

/// `fmzpr_pohl`: runs a saved view with a saved filter and shows the result in a grid that exports.
class QueryWindow : public ChildWindow
{
public:
    explicit QueryWindow(Workspace& workspace, std::vector<OfferedTable> more = {});

    bool Init() override;
    /// Refills the filter list for the chosen view's table.
    void vyber_tab();
    /// "Provést výběr".
    void run();
    const QString& tabulka() const { return m_table; }
    /// The grid of the latest result, or null before a run that found rows.
    Grid* resultGrid() const { return m_shown; }

private:
    struct Result
    {
        std::unique_ptr<Cursor> rows;
        Grid* grid;
        std::vector<Field> fields;
        QStringList names;
    };

    Options views() const { return m_views; }
    Options filters() const { return m_filters; }
    void clearResult();
    void show(DesignerResult result);
    void exportResult();

    DesignerAccess m_access;
    Options m_views;
    Options m_filters;
    QHash<Id, QString> m_viewTables;
    Id m_view = 0;
    Id m_filter = 0;
    QString m_table;
    QWidget* m_resultArea = nullptr;
    std::vector<Result> m_results; ///< the latest last; those before it are emptied
    Grid* m_shown = nullptr;
};

} // namespace kovanta::tq_forms
