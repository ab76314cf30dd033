#pragma once

#include "app/core/code_list.h"
#include "data/data_session.h"
#include "dormant/tq/tq_spare.h"
#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_proc {

/// What the code that opens a keyed list lends it: a card over one row, help, a print. Each may be empty.
struct ListRoutines
{
    /// `cform`: edits the current row of the rows it is given, and stores it itself.
    std::function<void(Cursor& rows)> card;
    /// The help routine, given the topic `chelp`.
    std::function<void(const QString& topic)> help;
    /// `ctisk`: prints the list while it is the selected table.
    std::function<void()> print;
};

/// A table keyed by its first column, in a grid with a key box that seeks a key and offers to add a new one:
/// the pick list `fm_vyber`, or the code-list editor `tq_cis`, which also edits, deletes and prints.
class KeyedList : public Dialog
{
public:
    enum class Purpose { Pick, Edit };

    /// The rows must know their table; the first column added is the key.
    KeyedList(Context& context, Cursor& rows, Purpose purpose, ListRoutines routines = {});

    /// `pridejsl`: a column at the end. A mask "CHECK" shows a tick; a width of 0 leaves the grid's own.
    void pridejsl(const QString& field, const QString& caption = {}, const QString& mask = {}, int width = 0);
    /// The help topic; empty: no help.
    QString chelp;
    /// No cell can be edited in place.
    bool readOnly = false;
    /// Lays the window out; then `exec` shows it. For the pick list `exec` is true when the user chose a row.
    void spusti();

    /// `k_ean13` of `tq`: the EAN-13 code with its check digit, or an empty text for a code whose number is 0. When
    /// the code had to be completed or its check digit was wrong, it says so in a note.
    static QString k_ean13(Prompts& prompts, const QString& code);

protected:
    /// The pick list stands at the right edge of the screen, the editor in its middle; both as high as the screen
    /// less 50 pixels, 10 pixels from its top.
    void place(const QRect& room) override;

private:
    bool picks() const { return m_purpose == Purpose::Pick; }
    const Field& keyField() const;
    Item buttons();
    void openKeyBox();
    void lookUp();
    void closeKeyBox();
    /// An added key is stored at once; another user may have stored it meanwhile.
    void addKey(const Value& key);
    void edit();
    void removeRow();
    void printList();
    QString keyText(const Value& key) const;

    Cursor& m_rows;
    Purpose m_purpose;
    ListRoutines m_routines;
    CodeList m_list;
    Columns m_columns;
    Grid* m_grid = nullptr;
    Editor* m_keyBox = nullptr;
    Value m_key;
    bool m_keyOpen = false;
};

/// The pick list that `vyber` of `tq` shows: `TqSpare::vyber(session, alias, pickList(context))`.
dormant::PickList pickList(Context& context, ListRoutines routines = {});

/// The code-list editor over the session's table, with the first field as its code and the next text field as its
/// name: what the code that opens `tq_cis` does in most cases.
void editCodeList(Context& context, DataSession& session, const QString& alias, ListRoutines routines = {});

} // namespace kovanta::tq_proc
