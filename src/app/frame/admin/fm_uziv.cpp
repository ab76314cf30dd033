/*
 * Shows the users in an editable grid and stores each cell as it is edited, through the rules in
 * `Users`. New users are added in two steps: `proposeUser` sets `m_adding` and fills in a number,
 * which enables the number box and the OK button, and `addUser` inserts the user and clears the
 * flag. Rights and passwords work on the full record, read afresh by `currentUser`, as the grid's
 * rows carry only a few columns.
 */
#include "app/frame/admin/fm_uziv.h"

#include "app/core/users/password.h"
#include "app/core/users/rights_print.h"
#include "app/core/users/users.h"
#include "app/core/version.h"
#include "app/frame/admin/frmprava.h"

namespace kovanta {
namespace {

Rows listedUsers(Database& database)
{
    Rows users = database.fetch(Query("uzivatel").columns({"seq", "jm_cislo", "jm_uziv", "admin", "jm_zrusen"}));
    // The stars are the same for everyone, so they do not tell whether a password is set; the
    // column also serves as the place where Del clears one.
    users.addColumn(Field::text("heslo", 10), [](const Row&) { return "**********"; });
    return users;
}

Columns columns()
{
    return {{"jm_cislo", 60, Cell::ReadOnly, "  Číslo"},
            {"jm_uziv", 200, Cell::Editable, "  Jméno uživatele"},
            {"heslo", 90, Cell::ReadOnly, "  Heslo"},
            {"admin", 70, Cell::Editable, "  Správce"},
            {"jm_zrusen", 70, Cell::Editable, "  Vyřazen"}};
}

} // namespace

FmUziv::FmUziv(Context& context)
    : Dialog(context, "fm_uziv", programName),
      m_users([&context] { return listedUsers(context.db); }, &UzivatelRow::table()),
      m_grid(add<Grid>("Tq_grid1", m_users, columns()))
{
    m_grid.onEdit(std::bind_front(&FmUziv::store, this)).onKey("Del", [this] { clearPassword(); });
    setContent(Column{m_grid, commands()});
    setPreferredSize(620, 360);
}

Item FmUziv::commands()
{
    // Reads the member at each call, so the box and the button can follow `m_adding` as it
    // changes.
    const auto adding = [this] { return m_adding; };
    m_numberBox = &field(m_newNumber, Field::number("cislo", 5, 0, "Uživatel:")).enabledIf(adding);
    return Line{
        button("vlož", "list-add-user", [this] { proposeUser(); }).hint("Vložení nového uživatele."),
        *m_numberBox,
        button("OK", {}, [this] { addUser(); }).enabledIf(adding),
        Stretch{},
        button("nastav", "configure", [this] { editRights(); }).hint("Přístupová práva vybraného uživatele."),
        button("tisk", "document-print", [this] { printRights(); }).hint("Tisk přístupových práv."),
        button("konec", "dialog-close", [this] { accept(); }),
    };
}

void FmUziv::store(int position, const QString& field, const Value& value)
{
    // The grid shows the new value only once it is stored; after a refusal the cursor keeps the
    // old one.
    if (Users(context()).change(m_users[position].integer("seq"), {field, value}))
        m_users.show(position, field, value);
}

void FmUziv::proposeUser()
{
    m_adding = prompts().confirm("Vložit nového uživatele ?", Answer::Yes, "Vložení uživatele");
    if (!m_adding)
        return m_grid.focus();
    m_newNumber = Users(context()).nextNumber();
    m_numberBox->focus();
}

void FmUziv::addUser()
{
    const bool added = Users(context()).add(m_newNumber);
    // The new row is not in the cursor until it is queried again, so this has to come before the
    // seek.
    m_users.requery();
    if (added)
        m_users.seek("jm_cislo", m_newNumber);
    m_adding = false;
    m_grid.focusCell("jm_uziv");
}

void FmUziv::clearPassword()
{
    const auto user = currentUser();
    if (user && m_grid.currentField() == "heslo"
        && prompts().confirm("Zrušit heslo u uživatele " + user->jm_uziv + "?", Answer::Yes))
        storePassword(db(), *user, {});
}

void FmUziv::editRights()
{
    if (const auto user = currentUser())
        FrmPrava(context(), *user).exec();
    m_grid.focus();
}

void FmUziv::printRights()
{
    const auto user = currentUser();
    const bool onlyCurrent = prompts().confirm(
        "Chcete přístupová práva tisknout pouze pro uživatele, na kterém je nastaven ukazatel v seznamu uživatelů?");
    PristupovaPravaTisk(context(), onlyCurrent && user ? user->jm_cislo : 0);
}

std::optional<UzivatelRow> FmUziv::currentUser() const
{
    const auto row = m_users.current();
    return row ? db().find<UzivatelRow>(row->integer("seq")) : std::nullopt;
}

void uzivatele(Context& context)
{
    FmUziv(context).exec();
    // The rights just edited may be the logged-in user's own, so the copy in the context is read
    // again.
    context.osecurity.restore_from_memo(context.db, context.prompts);
}

} // namespace kovanta
