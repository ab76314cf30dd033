/*
 * Lists the bank accounts of one chosen firm and edits a single account on a card of its own. The
 * list keeps the id of the chosen firm in m_firm, which both the row filter and each newly added
 * row take as their firm. Opening a row sends its id in an AccountCard request. The card then
 * holds two copies of the record, one as loaded and one being edited, and hands over both when it
 * stores.
 */
#include "partners/windows/code_lists/fmucty.h"

#include "partners/controls/firm_options.h"

namespace kovanta {

FmUcty::FmUcty(Workspace& workspace)
    : ChildWindow(workspace, "fmucty"), m_list(context(), "ucty", tagOrder(UctyRow::table(), "banka")),
      m_grid(add<Grid>("Tq_grid1", m_list.rows(), Columns{{"banka", 250}, {"ucet", 195}}))
{
    const Options firms = firmOptions(db(), FirmOrder::Stored);
    m_firm = idOrFirst(firms, 0);
    const auto addAccount = [this] {
        // Zero means that no firm is chosen. A row added then would carry id_firma 0 and belong to
        // no firm, so the user is sent to the settings instead.
        if (m_firm == 0)
            return prompts().warn("Nejprve zadejte firmu v menu Nastavení - Nastavení programu.");
        m_list.add({{"id_firma", m_firm}});
        m_grid.focus();
    };
    setContent(Column{
        Line{
            button(" Nový", "list-add", addAccount).hint("CTRL + N: Vložení nového bankovního účtu.").key("Ctrl+N"),
            button(" Smazat", "edit-delete", [this] { removeAccount(); })
                .hint("DEL: Smazání bankovního účtu.")
                .key("Del"),
            button(" Tisk", "document-print", [this] { printOwnAccounts(context()); })
                .hint("CTRL+P: Tiskové sestavy.")
                .key("Ctrl+P"),
            button(" Oprava", "document-edit", [this] { openCard(); })
                .hint("CTRL + O: Oprava údajů o bankovním účtu.")
                .key("Ctrl+O"),
        },
        choice(m_firm, firms).named("firma").label("Firma").onChange([this] {
            showFirm();
            m_grid.focus();
        }),
        m_grid.storesAtOnce().onActivate([this] { openCard(); }),
    });
    showFirm();
    startIn(m_grid);
}

void FmUcty::showFirm()
{
    // The id is captured by value, so a later change of m_firm does not reach a filter already
    // set; showFirm() has to run after each change.
    m_list.rows().setFilter([firm = m_firm](const Row& account) { return account.integer("id_firma") == firm; });
}

void FmUcty::openCard()
{
    m_grid.focus();
    const auto account = m_list.rows().current();
    // With no current row the request carries the id 0.
    workspace().open(AccountCard{account ? account->integer("id") : 0});
}

void FmUcty::removeAccount()
{
    const auto account = m_list.rows().current();
    if (!account)
        return;
    const QString question = "Opravdu chcete smazat účet " + account->text("ucet").trimmed() + " z banky "
                             + account->text("banka").trimmed() + " ze seznamu ?";
    if (prompts().confirm(question, Answer::No, "Dotaz ... "))
        m_list.remove();
    m_grid.focus();
}

// The members are built in the order they are declared: m_loaded needs m_id, and m_account starts
// as a copy of m_loaded, so an untouched card has no changes.
FmUcty1::FmUcty1(Workspace& workspace, const AccountCard& request)
    : CardWindow(workspace, "fmucty1"), m_id(request.account), m_loaded(db().find<UctyRow>(m_id).value_or(UctyRow())),
      m_account(m_loaded)
{
    bind(m_account);
    setContent(Column{
        Form{field(m_account.banka), field(m_account.ucet), field(m_account.iban), field(m_account.swift),
             field(m_account.kod_banka)},
        field(m_account.mena_fa)
            .label("Automaticky nastavit tento účet při vystavení faktury v měně")
            .mask("!!!!")
            .hint("Měna částky od zákazníka."),
        Stretch(),
        cardButtons(),
    });
}

bool FmUcty1::Init()
{
    if (m_loaded.id == 0)
        reportMissing();
    return m_loaded.id != 0;
}

bool FmUcty1::store()
{
    // Only the result Stored counts as success; Missing also brings up the same message as Init().
    const AccountStored stored = storeOwnAccount(context().tq, db(), m_loaded, m_account);
    if (stored == AccountStored::Missing)
        reportMissing();
    return stored == AccountStored::Stored;
}

void FmUcty1::reportMissing()
{
    prompts().stop("Účet ID = " + QString::number(m_id) + " nebyl nalezen v seznamu účtů.", "Upozornění ... ");
}

} // namespace kovanta
