#pragma once

#include "dormant/bank/statement_import.h"
#include "ui/form/builder.h"

namespace kovanta::bank {

/// The statement-import settings of an own account, for its card: the import type and the folder of the statements.
/// They are written into the card's account row, and saved with the rest of it.
class AccountImportPanel : public Compound<AccountImportPanel>
{
public:
    AccountImportPanel(Window& window, UctyRow& account);

private:
    Item content() override;
    void chooseFolder();

    UctyRow& m_account;
    Ucet m_types;
    Editor* m_folderBox = nullptr;
};

/// The archive's import of bank statements: an own account with an import type, and the button that reads its
/// statement and credits the payments.
class StatementImportPanel : public Compound<StatementImportPanel>
{
    Q_OBJECT

public:
    /// The statement that was read last stays open in the session, when one is given, as the cursor `z_banky`.
    explicit StatementImportPanel(Window& window, DataSession* session = nullptr);

    /// The statement of the last import, kept until the next one or the window's end.
    const ZBanky* lastStatement() const { return m_import.lastStatement(); }

signals:
    /// Invoices were credited: the archive must read its list again.
    void invoicesCredited(int count);

private:
    Item content() override;
    void importStatement();

    DataSession* m_session;
    std::vector<ImportAccount> m_accounts;
    Id m_chosen = 0;
    StatementImport m_import;
};

} // namespace kovanta::bank
