#pragma once

#include "app/frame/window/main_toolbar.h"
#include "dormant/assets/application.h"
#include "dormant/forms/tq_forms.h"
#include "ui/base/child_window.h"
#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_zpt {

/// `fm_modal`: the library's modal dialog, whose subclass gives Ctrl+Enter, Ctrl+P and Esc an action each; an empty
/// one leaves the key to its usual handling. Ctrl+F searches the focused grid's column and does nothing elsewhere.
class fm_modal : public Dialog
{
public:
    fm_modal(Context& context, const QString& name, const QString& caption);

    Action ctrl_enter;
    Action ctrl_p;
    Action esc;

protected:
    void escape() override;
};

/// The topic of the help at which the library's toolbar opens the help for a window; 0: the help's start page.
struct HelpContext
{
    int HelpContextID = 0;
};

/// `fm_child`: the library's list window. Ctrl+F without a grid in focus says so; Esc closes it while
/// `lpovol_escape` is true. It works in a data session of its own unless it is given one to share; once it is
/// released and no other window works there, everything open in that session is closed.
class fm_child : public ChildWindow, public tq_forms::WithDataSession, public HelpContext
{
public:
    fm_child(Workspace& workspace, const QString& name, std::shared_ptr<DataSession> session = {});

    bool lpovol_escape = true;

protected:
    void escape() override;
    void uklid() override { closeUnlessShared(workspace()); }
};

/// `fm_edit`: the library's record card, the program's card with the library's captions of its two buttons. Its data
/// session is cleaned up as that of `fm_child`.
class fm_edit : public CardWindow, public tq_forms::WithDataSession, public HelpContext
{
public:
    fm_edit(Workspace& workspace, const QString& name, std::shared_ptr<DataSession> session = {})
        : CardWindow(workspace, name), WithDataSession(workspace.context(), std::move(session))
    {
    }

protected:
    /// `Buttons1`: " Zapsat změny" (also Ctrl+S) and " Konec bez uložení".
    Item Buttons1() { return cardButtons(" Zapsat změny", " Konec bez uložení"); }
    void uklid() override { closeUnlessShared(workspace()); }
};

/// One column of `laData`, as a form fills it before it calls `nastav_data`.
struct ColumnData
{
    QString field;
    QString alias;
    int width = 80;
    bool readOnly = true;
    /// The table and field of the database whose caption and input mask the column takes; empty: the column's own.
    QString table;
    QString tableField;
};

/// `nastav_data` of the library's grid: the columns of `laData` over the session's aliases, headed by the database's
/// captions, a number with its input mask, a text as wide as its field, a date "99.99.9999"; a column that an index
/// tag of its alias orders by can be sorted, and its caption ends in five blanks.
Columns nastav_data(Context& context, const DataSession& session, const std::vector<ColumnData>& laData);
/// The register's font and highlight for the grid, and its headings: the font, and the arrow after the caption of a
/// column that can be sorted. Its rows keep the height that the grid's font needs. Unlike the program's grids it
/// keeps no layout of its columns in the user's settings. Before the grid is placed.
void styleGrid(Grid& grid, const AssetSettings& settings);

/// Shows the help at a topic; 0: at its start page.
using HelpAt = std::function<void(int helpContextId)>;

/// `tlbhlavni` of the library: the window commands and help of the program's toolbar, then " Seznam majetku" and
/// " Tiskové sestavy", which open the register's windows `FMMAJ_PROFI` and `FMTISK_PROFI`. The developer's buttons
/// are there only when the working folder holds ZPT.PJX. Help opens at the active window's `HelpContextID`, or at the
/// start page when there is no active window or it has none.
class tlbhlavni : public TlbHlavni
{
public:
    tlbhlavni(Workspace& workspace, HelpAt help);
};

} // namespace kovanta::tq_zpt
