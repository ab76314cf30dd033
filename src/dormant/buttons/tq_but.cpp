/*
 * Supplies ready-made buttons and compound controls for dialogs and table windows. Dialog buttons
 * write their answer into the caller's variable and then end the dialog. Buttons over a table look
 * their cursor up by alias at each click, so they work on whatever is open then, and they write in
 * a short transaction followed by a requery. `tq_vymaz` and `tq_oprav` hold the record's advisory
 * lock while the user decides, whereas `tq_vloz` locks the whole table while its edit form is
 * open. Scope guards bring the refresh and the focus back on early returns as well.
 */
#include "dormant/buttons/tq_but.h"

#include <QScopeGuard>

namespace kovanta::tq_but {
namespace {

constexpr char tryLater[] = "Pravděpodobně s ním pracuje jiný uživatel. Zkuste za chvíli.";

// A null object is allowed: the form is refreshed and the focus stays where it is.
void backTo(Window& form, Control* object)
{
    form.refresh();
    if (object)
        object->focus();
}

// Needs a current row; callers test `current()` before they ask for the key.
Id keyOf(const Cursor& rows)
{
    return rows.current()->integer(rows.table()->key.name);
}

/// Deletes the stored row in a transaction of its own and shows the rows as they are stored now.
void removeStored(Context& context, Cursor& rows, Id key)
{
    const Table& table = *rows.table();
    // Only the deletion depends on the transaction. When `flock` yields none, nothing is removed,
    // yet the requery below still runs.
    if (auto transaction = context.tq.flock({table.name})) {
        context.db.remove(table, Database::whereKey(table, key));
        transaction.commit();
    }
    rows.requery();
}

// The button keeps references to the form and to `result`, so the caller's variable must live as
// long as the button can be clicked.
Button& ending(Dialog& form, int& result, int value, const QString& caption, const QString& icon)
{
    return form.button(caption, icon, [&form, &result, value] {
        // Written before the dialog ends, so the caller finds the answer as soon as control
        // returns: `Ano` stores 1 and accepts, `Ne` stores 2 and rejects.
        result = value;
        value == Ano ? form.accept() : form.reject();
    });
}

} // namespace

Button& tq_uloz(Dialog& form, int& nVolba)
{
    return ending(form, nVolba, Ano, "Uložit", "document-save").named("tq_uloz");
}

Button& tq_zrus(Dialog& form, int& nVolba)
{
    return ending(form, nVolba, Ne, "Zrušit", "dialog-cancel").named("tq_zrus").key("Esc").skipsRules();
}

Button& tq_konec(Window& form)
{
    return form.button("K O N E C", "application-exit", [&form] { form.close(); })
        .named("tq_konec")
        .hint("Návrat do hlavního menu.")
        .key("Esc")
        .skipsRules();
}

Item ano_ne(Dialog& form, int& volba)
{
    return Line{ending(form, volba, Ano, "ano", "dialog-ok").named("tisk").hint("Souhlas s volbou"),
                ending(form, volba, Ne, "ne", "dialog-cancel").named("konec").hint("Nesouhlas s volbou").key("Esc")};
}

Item tisk_k(Dialog& form, int& volba)
{
    return Line{ending(form, volba, Ano, "tisk", "document-print").named("tisk").hint("Vytiskne vybranou sestavu"),
                ending(form, volba, Ne, "konec", "go-previous").named("konec").hint("Zpět bez tisku").key("Esc")};
}

Button& tq_opis(Window& form, OverTable table, std::function<void(Cursor& rows)> tq_sestava)
{
    return form
        .button("Opis", "document-print",
                [&form, table, tq_sestava] {
                    // Guards run in reverse order of creation: the window and the row are restored
                    // by the later guard first, then this one refreshes and returns the focus. It
                    // also covers the return for an empty table.
                    const auto back = qScopeGuard([&] { backTo(form, table.tq_object); });
                    Cursor* rows = table.session.find(table.tq_alias);
                    if (!rows || !rows->current())
                        return form.context().tq.oznam("Tabulka neobsahuje žádné záznamy.");
                    const int before = rows->position();
                    rows->setPosition(0);
                    // Qt hides a window whose flags change, so this change and the one in the
                    // guard are each followed by a call that shows the window again.
                    form.setWindowFlag(Qt::WindowStaysOnTopHint, false);
                    form.showMinimized();
                    // As a guard, this also restores the window when the report leaves by an
                    // exception.
                    const auto restore = qScopeGuard([&] {
                        form.setWindowFlag(Qt::WindowStaysOnTopHint, true);
                        form.showNormal();
                        // The report may leave fewer rows than there were: with `before` 7 and 5
                        // rows left, the cursor stays where the report put it.
                        if (before < rows->size())
                            rows->setPosition(before);
                    });
                    tq_sestava(*rows);
                })
        .named("tq_opis")
        .hint("Opíše číselník na tiskárnu.");
}

Button& tq_vymaz(Window& form, OverTable table, QString tq_text)
{
    return form
        .button("Vymaž", "edit-delete",
                [&form, table, tq_text] {
                    const auto back = qScopeGuard([&] { backTo(form, table.tq_object); });
                    Cursor* rows = table.session.find(table.tq_alias);
                    if (!rows || !rows->current())
                        return form.context().tq.oznam("Tabulka neobsahuje žádné záznamy.");
                    // Read before the question, so the deletion hits the row that the user was
                    // asked about even if the cursor moves meanwhile.
                    const Id key = keyOf(*rows);
                    // Its own lock only, which ends with this click; what other windows hold stays held.
                    const AdvisoryLock lock = form.context().tq.rlock(*rows->table(), key);
                    // The question is asked only once the lock is held, and the lock lasts until
                    // the click ends, so it covers the deletion too.
                    if (lock && form.context().tq.jistota(tq_text, false))
                        removeStored(form.context(), *rows, key);
                })
        .named("tq_vymaz")
        .hint("Vymaže aktuální záznam.");
}

Button& tq_oprav(Window& form, OverTable table, EditForm tq_form)
{
    return form
        .button("Oprav", "document-edit",
                [&form, table, tq_form] {
                    // Runs on every way out of the click, including a refused lock, a cancelled
                    // form and an edit without changes.
                    const auto back = qScopeGuard([&] { backTo(form, table.tq_object); });
                    Cursor* rows = table.session.find(table.tq_alias);
                    if (!rows || !rows->current())
                        return form.context().tq.oznam("Tabulka neobsahuje záznamy.");
                    const Table& stored = *rows->table();
                    const Id key = keyOf(*rows);
                    const AdvisoryLock lock = form.context().tq.rlock(stored, key);
                    if (!lock)
                        return;
                    // Kept as the measure of what the form changes; `tq_form` works on a second
                    // copy, so cancelling leaves nothing to undo.
                    const NamedValues before = rows->current()->values();
                    NamedValues record = before;
                    if (tq_form(record) != Ano)
                        return;
                    NamedValues changed;
                    // Old and new values are paired by position, so `tq_form` must keep the number
                    // and order of the values. Names that the table has no field for are passed
                    // over. If two fields hold 1 and 2 and the form turns the 2 into 3, only the
                    // second is stored.
                    for (std::size_t field = 0; field < record.size(); ++field)
                        if (stored.hasField(record[field].name) && !(record[field].value == before[field].value))
                            changed.push_back(record[field]);
                    if (changed.empty())
                        return;
                    // The transaction spans the update alone; while the form was open, only the
                    // advisory lock was held.
                    if (auto transaction = form.context().tq.flock({stored.name})) {
                        form.db().update(stored, changed, Database::whereKey(stored, key));
                        transaction.commit();
                    }
                    rows->requery();
                })
        .named("tq_oprav")
        .hint("Umožní opravu položek záznamu.");
}

Button& tq_help(Window& form, Control* tq_object, QString topic, bool tq_typ, HelpRoutines routines)
{
    return form
        .button({}, "help-contents",
                [&form, tq_object, topic, tq_typ, routines] {
                    // `whelp` gets the topic as given, `phelp` gets it trimmed. If the chosen
                    // routine is not set, the click merely refreshes and returns the focus.
                    if (tq_typ && routines.whelp)
                        routines.whelp(topic);
                    else if (!tq_typ && routines.phelp)
                        routines.phelp(topic.trimmed());
                    backTo(form, tq_object);
                })
        .named("tq_help")
        .hint("Zobrazí nápovědu.")
        .notInTabOrder();
}

// `ncislo` is kept by reference and written as the user types, so the caller's value must outlive
// the control.
tq_vloz::tq_vloz(Window& window, DataSession& session, Value& ncislo)
    : Compound(window), m_session(session), m_ncislo(ncislo)
{
    named("tq_vloz");
}

Item tq_vloz::content()
{
    const Cursor* rows = m_session.find(tq_alias);
    // Alias, key name and mask are read here, so they must be set before the content is built.
    // Without a table or key name a plain text field stands in, at least ten wide: a mask of 4
    // gives 10, a mask of 15 gives 15.
    Field key = rows && !tq_klic.isEmpty() ? rows->field(tq_klic) : Field::text({}, qMax(tq_maska.size(), 10));
    m_box = &field(key.named("ncislo").masked(tq_maska).captioned({}),
                   {[this] { return m_ncislo; }, [this](const Value& typed) { m_ncislo = typed; }})
                 .label("")
                 .enabledIf([this] { return m_open; })
                 .onLeave([this] { lookUp(); });
    return Line{button("Vlož / Hledej", "edit-find", [this] { open(); }).named("tq_commandbutton1"), *m_box};
}

void tq_vloz::open()
{
    m_ncislo = tq_hodnota;
    // The order matters: the box is enabled by `m_open` at the refresh, and a disabled box could
    // not take the focus.
    m_open = true;
    host().refresh();
    m_box->focus();
}

void tq_vloz::backToObject()
{
    // Cleared before the refresh, which thereby switches the box off again.
    m_open = false;
    backTo(host(), tq_object);
}

void tq_vloz::lookUp()
{
    // Leaving the box counts only after `open()`; otherwise a focus change would start a search.
    if (!m_open)
        return;
    // Whatever the outcome, the box is closed and the focus goes back. After a successful seek the
    // cursor stays on the row found.
    const auto back = qScopeGuard([this] { backToObject(); });
    Cursor* rows = m_session.find(tq_alias);
    const Value key = m_ncislo;
    // An empty or blank key means that the user gave up: no search and no question.
    if (!rows || key == Value() || (key.isText() && key.text().trimmed().isEmpty()))
        return;
    // A failed seek may move the cursor, so the old row is remembered for the case that the user
    // declines to insert.
    const int before = rows->position();
    if (rows->seek(tq_klic, rows->field(tq_klic).normalized(key)))
        return;
    if (!context().tq.jistota(tq_text, true)) {
        if (before >= 0 && before < rows->size())
            rows->setPosition(before);
        return;
    }
    insert(*rows, rows->field(tq_klic).normalized(key));
}

void tq_vloz::insert(Cursor& rows, const Value& key)
{
    const Table& table = *rows.table();
    // Held while the form is open and no longer; it is never an open transaction.
    const AdvisoryLock tableLock = db().lockTable(table);
    if (!tableLock)
        return context().tq.oznam("TQ.FLOCK: Soubor " + table.name.toUpper() + " se nepodařilo uzamknout.#" + tryLater);
    // The new record holds every field except the table's own key: the sought field gets the typed
    // key, the others their empty values.
    NamedValues record;
    for (const Field& field : table.fields)
        if (field.name != table.key.name)
            record.push_back({field.name, field.name == tq_klic ? key : field.emptyValue()});
    if (!tq_form || tq_form(record) != Ano)
        return;
    // The form may have altered the key, so the check for duplicates and the final seek use the
    // value it returned, not the typed one.
    Value inserted;
    for (const NamedValue& value : record)
        if (value.name == tq_klic)
            inserted = value.value;
    // Set inside the transaction but reported after it has ended, so that no message box waits
    // while a transaction is open. A duplicate leaves the transaction without a commit.
    bool known = false;
    if (auto transaction = context().tq.flock({table.name})) {
        known = db().count(table, whereEqual(table, tq_klic, inserted)) > 0;
        if (!known) {
            db().insert(table, record);
            transaction.commit();
        }
    }
    if (known)
        context().tq.oznam("Tento klíč již byl vložen.");
    // Also reached after a duplicate, so the seek then looks for the row that already has this
    // key.
    rows.requery();
    rows.seek(tq_klic, inserted);
}

const QStringList& tq_abcd::letters()
{
    // Split at blanks, not into characters, because CH is one entry of two characters.
    static const QStringList all = QString("A B C D E F G H CH I J K L M N O P R S T U V W X Y Z").split(u' ');
    return all;
}

tq_abcd::tq_abcd(Window& window, std::function<void(const QString&)> stisk)
    : Compound(window), m_stisk(std::move(stisk))
{
    named("tq_abcd");
}

Item tq_abcd::content()
{
    Items buttons;
    for (int place = 0; place < letters().size(); ++place) {
        // A copy for the click, which comes long after the loop has ended. Numbering starts at 1:
        // CH has place 8 and becomes `tq_aaa9`.
        const QString letter = letters()[place];
        buttons.push_back(
            button(letter, {}, [this, letter] { m_stisk(letter); }).named(QString("tq_aaa%1").arg(place + 1)));
    }
    return Line(buttons);
}

Navigator::Navigator(Window& window, Kind kind, DataSession& session)
    : Compound(window), m_kind(kind), m_session(session)
{
    named(kind == Kind::Vertical ? "tq_navigv" : "tq_navigh");
}

Item Navigator::content()
{
    struct Entry
    {
        const char* icon;
        const char* vertical;
        const char* horizontal;
    };
    // One table serves both kinds. The horizontal one stops after six entries, so it never reads
    // the null hints, and it swaps the icons of places 4 and 5 below.
    static const Entry entries[] = {
        {"go-first", "Skok na první řádek", "Skok na první řádek"},
        {"go-up", "Skok o řádek nahoru", "Skok o jeden nahoru"},
        {"go-down", "Skok o řádek dolů", "Skok o jeden dolů"},
        {"go-last", "Skok na poslední řádek", "Skok na poslední řádek."},
        {"list-add", "Vložit novou položku", "Zavřít"},
        {"edit-delete", "Zrušit aktuální položku", "Nápověda"},
        {"document-print", "Tisk sestavy", nullptr},
        {"help-hint", "Zobrazit pomůcku", nullptr},
    };
    const bool vertical = m_kind == Kind::Vertical;
    Items buttons;
    for (int place = 0; place < (vertical ? 8 : 6); ++place) {
        const Entry& entry = entries[place];
        QString icon = entry.icon;
        if (!vertical && place == 4)
            icon = "window-close";
        if (!vertical && place == 5)
            icon = "help-contents";
        Button& button = this->button({}, icon,
                                      [this, place] {
                                          // Places 0 to 3 become buttons 1 to 4 of `move`. From
                                          // place 4 on, the index into `more` is the place less 4,
                                          // so place 7 runs `more[3]`.
                                          if (place < 4)
                                              return move(place + 1);
                                          // The vertical navigator deletes here by itself, so its
                                          // `more[1]` is never called; in the horizontal one the
                                          // same place runs it.
                                          if (place == 5 && m_kind == Kind::Vertical)
                                              return removeCurrent();
                                          // Looked up at the click, so the form can set its
                                          // actions after the buttons are built.
                                          if (more[place - 4])
                                              more[place - 4]();
                                      })
                             .named(QString("Command%1").arg(place + 1))
                             .hint(vertical ? entry.vertical : entry.horizontal)
                             .notInTabOrder();
        if (!vertical && place == 4)
            button.key("Esc");
        buttons.push_back(button);
    }
    return vertical ? Item(Column(buttons)) : Item(Line(buttons));
}

void Navigator::move(int button)
{
    Cursor* rows = m_session.find(nalias);
    if (!rows || rows->isEmpty())
        return;
    const int last = rows->size() - 1;
    const int now = rows->position();
    // Steps are held within the table: with 5 rows, button 2 on row 0 stays at 0, button 3 on row
    // 4 stays at 4, and button 4 goes to 4.
    const int next = button == 1 ? 0 : button == 2 ? qMax(now - 1, 0) : button == 3 ? qMin(now + 1, last) : last;
    rows->setPosition(next);
    host().refresh();
}

void Navigator::removeCurrent()
{
    Cursor* rows = m_session.find(nalias);
    if (!rows || !rows->current())
        return;
    // Taken before the question, so the answer applies to the row that was current when it was
    // asked.
    const Id key = keyOf(*rows);
    if (context().tq.jistota("Vymazat aktuální položku ?", false))
        removeStored(context(), *rows, key);
    host().refresh();
}

} // namespace kovanta::tq_but
