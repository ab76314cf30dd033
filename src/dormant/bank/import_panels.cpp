/*
 * Builds two forms around the import of bank statements. The first edits the caller's account row
 * through a reference, so its choices land in that row at once and the row must outlive the panel.
 * The second takes its list of accounts once, at construction, and hands the chosen id to the
 * importer on a button press. The imported rows then go to the session, if there is one, and a
 * signal follows when payments were credited.
 */
#include "dormant/bank/import_panels.h"

#include "app/core/context.h"
#include "data/data_session.h"

#include <QDir>

namespace kovanta::bank {

AccountImportPanel::AccountImportPanel(Window& window, UctyRow& account)
    : Compound(window), m_account(account), m_types(context())
{
    named("import_uctu");
}

Item AccountImportPanel::content()
{
    bind(m_account);
    Options types;
    // A type with an empty label becomes a separator line in the list, so its value is not
    // offered.
    for (const ImportType& type : m_types.laImpTyp)
        types.push_back(type.label.isEmpty() ? Option::separator() : Option{type.label, type.value});
    m_folderBox = &field(m_account.imp_adr)
                       .named("txtImpAdr")
                       .label("Adresář pro načtení datových souborů")
                       .lines(1)
                       .chars(40)
                       .readOnly()
                       .hint("Adresář, ve kterém jsou výpisy tohoto účtu.");
    return Form{
        choice(m_account.imp_typ, types)
            .named("cmbImpTyp")
            .label("Typ importu datových výpisů")
            .hint("Formát souborů s výpisy tohoto účtu."),
        Line{*m_folderBox, button(" Vyhledat", "folder-open", [this] { chooseFolder(); })
                               .named("cmdImpAdr")
                               .hint("Vyhledání adresáře s výpisy.")},
    };
}

void AccountImportPanel::chooseFolder()
{
    const QString folder = prompts().chooseFile(
        {FileRequest::Purpose::Folder, "Vyberte adresář", context().paths.resolve(m_account.imp_adr.trimmed())});
    // An empty answer leaves the stored folder as it was.
    if (folder.isEmpty())
        return;
    // Kept with this platform's separator at its end; a value that ends with a backslash, as older settings keep it,
    // still names its folder when it is read.
    const QString kept = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    m_account.imp_adr = QDir::toNativeSeparators(kept.endsWith(u'/') ? kept : kept + u'/');
}

StatementImportPanel::StatementImportPanel(Window& window, DataSession* session)
    : Compound(window), m_session(session), m_accounts(importAccounts(context())), m_import(context())
{
    named("import_banka");
    // With no account to offer, m_chosen stays 0, which importStatement takes as nothing to do.
    if (!m_accounts.empty())
        m_chosen = m_accounts.front().id;
}

Item StatementImportPanel::content()
{
    Options accounts;
    for (const ImportAccount& account : m_accounts)
        accounts.push_back({account.label, account.id});
    return Form{
        Line{choice(m_chosen, accounts)
                 .named("cmbImportBanka")
                 .label("Import bankovních výpisů")
                 .hint("Účet, jehož výpis se načte."),
             button(" Načíst", "document-import", [this] { importStatement(); })
                 .named("cmdImportBanka")
                 .hint("Načtení výpisu a zaúčtování plateb k vydaným fakturám.")},
    };
}

void StatementImportPanel::importStatement()
{
    if (m_chosen == 0)
        return;
    const int credited = m_import.nacti(m_chosen);
    // The cursor is opened even when no invoice was credited, and before the signal, so that its
    // receivers already find the new rows in the session.
    if (m_session && m_import.lastStatement())
        openStatementCursor(*m_session, m_import.lastStatement()->rows);
    if (credited > 0)
        emit invoicesCredited(credited);
}

} // namespace kovanta::bank
