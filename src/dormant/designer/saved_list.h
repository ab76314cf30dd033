#pragma once

#include "dormant/designer/access.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_forms {

/// What tells the filter list from the view list: its table, texts and the memos that a copy takes along.
struct SavedListKind
{
    QString name;
    QString caption;
    const Table& (*table)();
    QString nameHeading;
    QString openHint, newHint, newQuestion, newName;
    QString refreshHint;
    QString deleteHint, foreignRefusal, deleteQuestion;
    QString copyHint, copyQuestion;
    QStringList copied;
};

const SavedListKind& filterListKind();
const SavedListKind& viewListKind();

/// Opens the editor of a saved row, given its id and its name (the editor's caption).
using EditorOpener = std::function<void(Id id, const QString& name)>;

/// `fmfiltry` and `fmpohledy`: the saved filters or views of one table that the user may see, with new, copy, delete
/// and the editor that the caller's opener brings up.
class SavedList : public ChildWindow
{
public:
    SavedList(Workspace& workspace, const SavedListKind& kind, std::vector<OfferedTable> more, EditorOpener opener);

    bool Init() override;
    /// Reloads the chosen table's rows, on the row of that id when it is listed, else on the first.
    void vyber(Id id);
    const QString& table() const { return m_table; }

protected:
    void activated() override;

private:
    Rows load() const;
    Id currentId() const;
    QString tableDescription() const;
    void open();
    void addNew();
    void remove();
    void copy();

    const SavedListKind& m_kind;
    DesignerAccess m_access;
    EditorOpener m_opener;
    QString m_table;
    Cursor m_rows;
    Grid* m_grid = nullptr;
};

} // namespace kovanta::tq_forms
