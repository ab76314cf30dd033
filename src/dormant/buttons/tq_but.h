#pragma once

#include "data/data_session.h"
#include "ui/base/dialog.h"

namespace kovanta::tq_but {

/// What a button that ends a dialog hands back in `nVolba` or `volba`.
enum Volba { Ano = 1, Ne = 2 };

/// `tq_uloz` and `tq_zrus`: end the dialog with `nVolba` 1 (saved) or 2 (cancelled, also Esc).
Button& tq_uloz(Dialog& form, int& nVolba);
Button& tq_zrus(Dialog& form, int& nVolba);
/// `tq_konec`: closes the window, also by Esc.
Button& tq_konec(Window& form);
/// `ano_ne` and `tisk_k`: a pair of buttons "tisk" and "konec" that end the dialog with `volba` 1 or 2 (Esc).
Item ano_ne(Dialog& form, int& volba);
Item tisk_k(Dialog& form, int& volba);

/// Where the buttons over a table work: the table open under `tq_alias` in the form's data session, or the
/// selected one when that is empty; and the control that gets the focus back, `tq_object`.
struct OverTable
{
    DataSession& session;
    QString tq_alias;
    Control* tq_object = nullptr;
};

/// An edit form `tq_form`: it edits the record's values and answers `nVolba`, 1 to store them.
using EditForm = std::function<int(NamedValues& record)>;

/// `tq_opis`: prints the table from its first row through `tq_sestava`, the report, and returns to the row.
Button& tq_opis(Window& form, OverTable table, std::function<void(Cursor& rows)> tq_sestava);
/// `tq_vymaz`: deletes the current record under its lock after the question `tq_text`.
Button& tq_vymaz(Window& form, OverTable table, QString tq_text = "Opravdu chcete smazat aktuální záznam ?");
/// `tq_oprav`: edits the current record in `tq_form` under its lock, storing the fields that the form changed.
Button& tq_oprav(Window& form, OverTable table, EditForm tq_form);

/// The help routines: `whelp` with a topic, `phelp` reading the topic from `qq_form`.
struct HelpRoutines
{
    std::function<void(const QString& topic)> whelp;
    std::function<void(const QString& qq_form)> phelp;
};
/// `tq_help`: shows the topic `tq_help` through `whelp` when `tq_typ`, else through `phelp`.
Button& tq_help(Window& form, Control* tq_object, QString topic, bool tq_typ, HelpRoutines routines);

/// `tq_vloz`: "Vlož / Hledej" and the key box `ncislo`. A key that the table lacks is offered for insertion: the
/// table is locked against other inserts while the edit form is open, and the key is sought again inside the
/// transaction that stores the row, so that of two users inserting one key only the first stores it.
class tq_vloz : public Compound<tq_vloz>
{
public:
    tq_vloz(Window& window, DataSession& session, Value& ncislo);

    QString tq_klic; ///< the key field
    QString tq_alias;
    Control* tq_object = nullptr;
    QString tq_maska;
    QString tq_text; ///< the question before inserting
    Value tq_hodnota;
    EditForm tq_form;

private:
    Item content() override;
    QString labelText() const override { return {}; }
    void open();
    void lookUp();
    void insert(Cursor& rows, const Value& key);
    void backToObject();

    DataSession& m_session;
    Value& m_ncislo;
    Editor* m_box = nullptr;
    bool m_open = false;
};

/// `tq_abcd`: 26 letter buttons `tq_aaa1` to `tq_aaa26`, A to Z with CH after H and without Q; a click hands its
/// letter to `stisk`.
class tq_abcd : public Compound<tq_abcd>
{
public:
    tq_abcd(Window& window, std::function<void(const QString& letter)> stisk);

    static const QStringList& letters();

private:
    Item content() override;
    QString labelText() const override { return {}; }

    std::function<void(const QString&)> m_stisk;
};

/// The record navigators: `tq_navigv` (a column of eight buttons) and `tq_navigh` (a line of six). Buttons 1 to 4 move
/// in the table open under `nalias` (the selected one when empty); `tq_navigv`'s button 6 deletes the current row
/// after a question. The form gives the others their actions.
class Navigator : public Compound<Navigator>
{
public:
    enum class Kind { Vertical, Horizontal };

    Navigator(Window& window, Kind kind, DataSession& session);

    QString nalias;
    /// Actions of buttons 5 to 8; empty ones do nothing.
    std::array<Action, 4> more;

private:
    Item content() override;
    QString labelText() const override { return {}; }
    void move(int button);
    void removeCurrent();

    Kind m_kind;
    DataSession& m_session;
};

} // namespace kovanta::tq_but
