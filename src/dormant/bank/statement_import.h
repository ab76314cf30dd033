#pragma once

#include "data/records.h"
#include "dormant/bank/statement.h"

#include <memory>
#include <optional>

namespace kovanta {
struct Context;
class Cursor;
class DataSession;
} // namespace kovanta

namespace kovanta::bank {

/// One import type of the list `laImpTyp`; a row without a label is a separator that cannot be chosen.
struct ImportType
{
    QString label;
    int value = 0;
};

/// `UCET`: an own bank account, and the import types that its statements may have.
class Ucet
{
public:
    /// Loads the account when an id is given.
    explicit Ucet(Context& context, Id id = 0);

    /// Loads every field of the account. False, after telling the user, when there is no such account; the
    /// properties then keep their values.
    bool Nacti(Id id);
    bool NaplnTypyImportu();
    /// The label of the import type, or nothing when the list has no such type.
    std::optional<QString> labelOf(int value) const;

    UctyRow row;
    std::vector<ImportType> laImpTyp;

private:
    Context& m_context;
};

/// The import types: 1 the fixed-width DAT statement, 2 the CSV statement of Česká spořitelna.
enum ImportKind { NoImport = 0, DatStatement = 1, CsvStatement = 2 };

/// A row of the archive's list `laImportBanka`.
struct ImportAccount
{
    QString label;
    Id id = 0;
};

/// Every own account with an import type of the list, of all own firms, in stored order.
std::vector<ImportAccount> importAccounts(Context& context);

/// Reads an own account's statement and credits its payments to the issued invoices of the account's firm whose
/// number is the payment's variable symbol. A statement that has been credited is renamed to a backup name, and
/// this happens exactly once even when the program ends half-way: the credit and the rename that it is owed (the
/// claim, with the digest of what was read) are one transaction, and the rename is finished before anything else the
/// next time. A statement is credited once whatever another workstation does meanwhile: the crediting transaction
/// refuses a statement that is claimed already or whose file no longer holds what was read.
class StatementImport
{
public:
    explicit StatementImport(Context& context);

    /// The button " Načíst" for the account: the number of invoices written.
    int nacti(Id accountId);

    /// Renames the statements that were credited and are not yet renamed, each only while its file holds what was
    /// credited: a claim whose file holds something else is dropped and the file left alone. Tells the user of those
    /// that cannot be renamed.
    void finishPendingRenames();
    /// Credits the payments of the statement that was read and owes its file the rename, in one transaction: each
    /// movement with a variable symbol to the first invoice of the account's firm of that number in the movement's
    /// currency that is no credit note, as the invoices are stored then. The
    /// number of invoices written, or nothing, after telling the user, when the transaction could not be made or the
    /// statement was refused: claimed already, changed since it was read, or with a payment that the paid amount
    /// has no room for. Then nothing is written.
    std::optional<int> credit(const UctyRow& account, const ZBanky& statement);

    /// The statement of the last import, as it was read.
    const ZBanky* lastStatement() const { return m_statement.get(); }

    /// The name that a statement gets when it has been credited: its last three characters become "BAK", and a
    /// number is added when that file exists already.
    static QString backupName(const QString& file);

private:
    void ensurePendingTable();
    /// Whether the file owes a rename still.
    bool isPending(const QString& file);
    /// Why the statement cannot be credited now, inside the crediting transaction; empty when it can.
    QString claimRefusal(const ZBanky& statement);
    /// Adds the payments to the stored invoices and writes them, counting them in `written`; or, before any row is
    /// written, the reason why a payment does not fit.
    QString creditInvoices(const UctyRow& account, const StatementRows& rows, const QString& home, int& written);
    /// False when the rename is not done, after telling the user.
    bool rename(Id pending, const QString& file, const QString& target);
    /// The reason for refusing a statement that the reader did not take.
    QString readingRefusal(const QString& extension) const;

    Context& m_context;
    std::unique_ptr<ZBanky> m_statement;
};

/// The cursor `z_banky` of a statement's rows, opened in the session under that alias; an open one of that name is
/// replaced.
Cursor& openStatementCursor(DataSession& session, const StatementRows& rows);

/// The table of statements that were credited and are owed their backup name.
const Table& pendingRenames();

/// Whether two currency codes name one currency for the firm whose home currency is `home`: trimmed and without
/// case, and an empty code, "CZK", "Kč" and the home currency are the same.
bool sameCurrency(const QString& left, const QString& right, const QString& home);

} // namespace kovanta::bank
