/*
 * Credits the payments of a bank statement to a firm's invoices, then renames the statement file
 * so that it is not credited twice. `nacti` leads the way: it finishes earlier renames, lets the
 * user choose a file, has `ZBanky` read it into rows, and passes them to `credit`. A rename cannot
 * belong to a database transaction, so `credit` stores a claim on the file together with the
 * invoices, and `finishPendingRenames` later renames the file and drops the claim. A claim that
 * outlives a failed rename or a crash keeps the file from being credited again. The rest compares
 * currencies, lists importable accounts and shows the rows as a cursor.
 */
#include "dormant/bank/statement_import.h"

#include "app/core/context.h"
#include "data/data_session.h"
#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"

#include <QFileInfo>

#include <atomic>

namespace kovanta::bank {
namespace {

constexpr auto title = "Upozornění ... ";
/// Values bound to one statement at most, well inside what either engine takes.
constexpr qsizetype boundAtOnce = 500;

// The currency in one spelling, trimmed and in capitals. "CZK", "Kč" and an empty text all give
// the empty text, so "eur " becomes "EUR" while " kč" becomes "".
QString code(const QString& currency)
{
    const QString trimmed = currency.trimmed().toUpper();
    return trimmed == u"CZK" || trimmed == u"KČ" ? QString() : trimmed;
}

// Claims are stored and looked up by this form of the path, so both sides of a comparison must go
// through it.
QString absolute(const QString& file)
{
    return QFileInfo(file).absoluteFilePath();
}

/// Hundredths of a stored amount of a field with two decimals, which holds no other.
qint64 hundredthsOf(const Decimal& amount)
{
    // `units(2)` gives the number of hundredths, and the way back proves that nothing was lost:
    // 12.50 gives 1250 and returns as 12.50, while 12.505 cannot return and throws. Sums and
    // comparisons of invoices can then be done on whole numbers.
    const qint64 hundredths = amount.units(2);
    if (Decimal::fromUnits(hundredths, 2) != amount)
        throw Error(ErrorCode::Internal, "Částka " + amount.toString() + " nemá nejvýš dvě desetinná místa.");
    return hundredths;
}

/// The invoice as the crediting needs it, and no more: a statement of many payments reads as many invoices.
struct Invoice
{
    Id id = 0;
    // The invoice number, which a payment names by its variable symbol `vs`.
    qint64 cislo = 0;
    qint64 castka = 0; ///< hundredths
    qint64 paid = 0;   ///< hundredths
    QDate dat_uhr;
    quint16 currency = 0; ///< in the invoices' list of currencies
    bool uhrazeno = false;
    // Set by `apply`; an invoice without it is neither written back nor counted.
    bool changed = false;
};

/// The invoices of the firm that are no credit notes and whose number is one of the numbers, read in parts, with the
/// currencies that they are in; in order of number and of id.
class Invoices
{
public:
    // The numbers should be distinct: a number repeated in two parts would bring its invoices in
    // twice.
    Invoices(Database& db, const QList<Id>& numbers, Id firm)
    {
        // Mostly one invoice a number.
        all.reserve(size_t(numbers.size()));
        // 1200 numbers take three queries, of 500, 500 and 200 numbers; `mid` cuts the last part
        // short by itself.
        for (qsizetype start = 0; start < numbers.size(); start += boundAtOnce) {
            const Rows rows =
                db.fetch(Query("faktury")
                             .columns({"id", "cislo", "mena", "castka", "castka_uhr", "uhrazeno", "dat_uhr"})
                             .filter(whereIn("cislo", numbers.mid(start, boundAtOnce))
                                     && where("id_firma = ? and not je_storno", firm)));
            for (int index = 0; index < rows.size(); ++index) {
                const Row row = rows[index];
                all.push_back({row.integer("id"), row.integer("cislo"), hundredthsOf(row.decimal("castka")),
                               hundredthsOf(row.decimal("castka_uhr")), row.date("dat_uhr"),
                               currencyIndex(row.text("mena")), row.flag("uhrazeno")});
            }
        }
        // `find` searches by halving and needs the order of numbers across all the parts. The id
        // as the second key settles which of several invoices of one number is found.
        std::ranges::sort(all, {}, [](const Invoice& invoice) { return std::pair(invoice.cislo, invoice.id); });
    }

    /// The first invoice of the number in the currency.
    Invoice* find(qint64 cislo, const QString& currency, const QString& home)
    {
        // Goes to the first invoice of the number and on through its equals until the currency
        // agrees, so the lowest id wins; null when none agrees. The pointer leads into `all`,
        // which must not grow or be sorted while it is in use.
        auto candidate = std::ranges::lower_bound(all, cislo, {}, &Invoice::cislo);
        for (; candidate != all.end() && candidate->cislo == cislo; ++candidate)
            if (sameCurrency(currencies[candidate->currency], currency, home))
                return &*candidate;
        return nullptr;
    }

    std::vector<Invoice> all;

private:
    // Gives a currency its place in `currencies`, adding it when it is new, so that an invoice
    // carries two bytes and not a text of its own. Places are handed out in order of appearance
    // and stay put, because nothing is removed from the list.
    quint16 currencyIndex(const QString& currency)
    {
        const auto known = std::ranges::find(currencies, currency);
        if (known != currencies.end())
            return quint16(known - currencies.begin());
        // The last place that a `quint16` can tell is 65535; with 65536 currencies in the list,
        // one more would wrap round to 0 and pass for the first.
        if (currencies.size() > std::numeric_limits<quint16>::max())
            throw Error(ErrorCode::Internal, "Příliš mnoho měn faktur.");
        currencies.push_back(currency);
        return quint16(currencies.size() - 1);
    }

    std::vector<QString> currencies;
};

/// The payment as it changes the invoice: a paid tick that the import gave is taken back by a payment that leaves
/// the invoice short again, one that the user gave by hand is left alone.
void apply(Invoice& invoice, const StatementRow& payment)
{
    const qint64 amount = payment.castka.hundredths();
    // Taken before the amount is added, since the tick is withdrawn only where the payment itself
    // takes the invoice from covered to short. An invoice that was short already and is ticked was
    // ticked by hand.
    const bool covered = invoice.paid >= invoice.castka;
    invoice.paid += amount;
    // A payment without a date leaves the date that the invoice has.
    if (payment.d_vypisu.isValid())
        invoice.dat_uhr = payment.d_vypisu;
    // With 1000.00 due and 400.00 paid, a payment of 600.00 makes the two equal and sets the tick.
    // A reversal of -600.00 after it finds the invoice covered, brings it back to 400.00 and
    // clears the tick.
    if (invoice.paid == invoice.castka)
        invoice.uhrazeno = true;
    else if (amount < 0 && covered && invoice.paid < invoice.castka)
        invoice.uhrazeno = false;
    invoice.changed = true;
}

QString amountText(const Decimal& amount)
{
    return amount.toString(2).replace(u'.', u',');
}

/// Why the paid amount has no room for the payment; empty when it has.
QString overflowOf(const Invoice& invoice, const StatementRow& payment)
{
    // Expects the invoice after `apply`, so `paid` already contains the payment. Both the payment
    // and the new sum must fit the column, because two amounts that fit can have a sum that does
    // not.
    const Field& paid = FakturyRow::table().field("castka_uhr");
    const Decimal amount = payment.castka, sum = Decimal::fromUnits(invoice.paid, 2);
    if (paid.holds(amount) && paid.holds(sum))
        return {};
    // The message names the amount at fault: the payment when it is too large by itself, otherwise
    // the sum.
    const Decimal& tooLarge = paid.holds(amount) ? sum : amount;
    return "Platbu " + amountText(amount) + " s variabilním symbolem " + QString::number(payment.vs)
           + (payment.d_vypisu.isValid() ? " ze dne " + payment.d_vypisu.toString("dd.MM.yyyy") : QString())
           + " nelze připsat k faktuře " + QString::number(invoice.cislo) + ": částka " + amountText(tooLarge)
           + " se nevejde do položky " + paid.heading() + ".";
}

// A SHA-256 digest of 32 bytes becomes 64 characters, the width of the claim's `digest` column.
QString hex(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString homeCurrency(Context& context, Id firm)
{
    const std::optional<DodRow> settings = context.db.find<DodRow>(firm);
    // A firm without settings counts in crowns, which `code` turns into the empty text.
    return settings ? settings->mena : QString("Kč");
}

} // namespace

// Whether two currencies are the same for a firm whose own currency is `home`. An empty currency
// stands for the home one: with a home of "EUR", "" and "eur" agree, and with a home of "Kč", ""
// and "CZK" do.
bool sameCurrency(const QString& left, const QString& right, const QString& home)
{
    const QString homeCode = code(home);
    const auto normal = [&](const QString& currency) {
        const QString given = code(currency);
        return given == homeCode ? QString() : given;
    };
    return normal(left) == normal(right);
}

Ucet::Ucet(Context& context, Id id) : m_context(context)
{
    // The list of types is filled even without an account, as `importAccounts` needs nothing else
    // of the object.
    NaplnTypyImportu();
    if (id != 0)
        Nacti(id);
}

// Loads the account into `row`. When the id is not found, the user is told and `row` keeps what it
// held; the constructor does not pass this result on, so its caller sees no failure there.
bool Ucet::Nacti(Id id)
{
    const std::optional<UctyRow> account = m_context.db.find<UctyRow>(id);
    if (!account) {
        m_context.prompts.stop("Účet ID = " + QString::number(id) + " nebyl nalezen v seznamu účtů.", title);
        return false;
    }
    row = *account;
    return true;
}

bool Ucet::NaplnTypyImportu()
{
    // Two labels share `NoImport`, one of them empty. `labelOf` passes over the empty one, so the
    // value reads as "Bez výběru".
    laImpTyp = {{"Bez výběru", NoImport},
                {"", NoImport},
                {"Česká spořitelna (DAT)", DatStatement},
                {"Česká spořitelna (CSV)", CsvStatement}};
    return true;
}

// The first label that is not empty and has the value; nothing for a value outside the list.
std::optional<QString> Ucet::labelOf(int value) const
{
    for (const ImportType& type : laImpTyp)
        if (!type.label.isEmpty() && type.value == value)
            return type.label;
    return std::nullopt;
}

std::vector<ImportAccount> importAccounts(Context& context)
{
    const Ucet types(context);
    std::vector<ImportAccount> accounts;
    // An account whose type has no label in the list is left out.
    for (const UctyRow& account : context.db.select<UctyRow>(where("imp_typ <> 0")))
        if (const std::optional<QString> label = types.labelOf(int(account.imp_typ)))
            accounts.push_back({*label, account.id});
    return accounts;
}

namespace {

/// The cursor's rows read from the statement's own, so that the cursor keeps no second copy of them. Its columns are
/// those of `openStatementCursor`, in their order.
class StatementSource : public RowSource
{
public:
    // The copy shares the bytes of the rows, and it keeps the cursor's content apart from later
    // changes of the statement.
    explicit StatementSource(StatementRows rows) : m_rows(std::move(rows)) {}

    int size() const override { return static_cast<int>(m_rows.size()); }

    Value value(int at, int column) const override
    {
        // A grid or a copy reads a row's values one after another, so the row last read is kept; a search reads rows
        // on several threads at once, so each thread keeps its own.
        struct LastRead
        {
            // Serials start at 1, so 0 belongs to no source and the first call on a thread always
            // reads its row.
            quint64 source = 0;
            int at = -1;
            StatementRow row;
        };
        thread_local LastRead last;
        // Sources are told apart by serial, not by address: a new source may be placed where a
        // destroyed one was, and a thread would then answer from the old one's row.
        if (last.source != m_serial || last.at != at) {
            last.row = m_rows[size_t(at)];
            last.source = m_serial;
            last.at = at;
        }
        const StatementRow& row = last.row;
        // The integers of a row leave as decimals without places, as their columns are numeric
        // fields.
        const auto number = [](qint64 value) { return Decimal::fromUnits(value, 0); };
        // The case numbers are places in the field list of `openStatementCursor`: `castka` is its
        // seventeenth field and so case 16. A field added or moved there needs the same change
        // here, or the values appear under wrong headings.
        switch (column) {
        case 0:
            return row.hlavicka;
        case 1:
            return row.pocatek.decimal();
        case 2:
            return row.konec.decimal();
        case 3:
            return row.menauctu.toString();
        case 4:
            return row.kl_nazev.toString();
        case 5:
            return number(row.kl_predc);
        case 6:
            return number(row.kl_nucet);
        case 7:
            return number(row.kl_banka);
        case 8:
            return row.kl_ucet.toString();
        case 9:
            return number(row.c_vypisu);
        case 10:
            return row.d_vypisu;
        case 11:
            return number(row.ps_predc);
        case 12:
            return number(row.ps_nucet);
        case 13:
            return number(row.ps_banka);
        case 14:
            return row.ps_ucet.toString();
        case 15:
            return row.mena.toString();
        case 16:
            return row.castka.decimal();
        case 17:
            return row.storno;
        case 18:
            return number(row.vs);
        case 19:
            return number(row.ks);
        case 20:
            return number(row.ss);
        case 21:
            return row.text1.toString();
        case 22:
            return row.text2.toString();
        default:
            throw Error(ErrorCode::Internal, "Sloupec " + QString::number(column) + " výpisu neexistuje.");
        }
    }

private:
    /// Tells the sources apart for the rows that threads keep, also one made where another has been.
    static quint64 nextSerial()
    {
        // Atomic, so that sources made on different threads cannot get the same serial.
        static std::atomic<quint64> serials = 0;
        return ++serials;
    }

    StatementRows m_rows;
    const quint64 m_serial = nextSerial();
};

} // namespace

// Shows the rows as the cursor `z_banky` without copying them into it: the field list gives names
// and widths, and `StatementSource` supplies the values on demand. The session takes over the
// cursor, and the caller gets a reference to it.
Cursor& openStatementCursor(DataSession& session, const StatementRows& rows)
{
    Rows cursor({Field::logical("hlavicka"),
                 Field::number("pocatek", 14, 2),
                 Field::number("konec", 14, 2),
                 Field::text("menauctu", width::menauctu),
                 Field::text("kl_nazev", width::kl_nazev),
                 Field::number("kl_predc", width::predc),
                 Field::number("kl_nucet", width::nucet),
                 Field::number("kl_banka", width::banka),
                 Field::text("kl_ucet", width::kl_ucet),
                 Field::number("c_vypisu", width::c_vypisu),
                 Field::date("d_vypisu"),
                 Field::number("ps_predc", width::predc),
                 Field::number("ps_nucet", width::nucet),
                 Field::number("ps_banka", width::banka),
                 Field::text("ps_ucet", width::ps_ucet),
                 Field::text("mena", width::mena),
                 Field::number("castka", 14, 2),
                 Field::logical("storno"),
                 Field::number("vs", width::symbol),
                 Field::number("ks", width::ks),
                 Field::number("ss", width::symbol),
                 Field::text("text1", width::text),
                 Field::text("text2", width::text)},
                std::make_shared<StatementSource>(rows));
    return session.adopt(std::make_unique<Cursor>(std::move(cursor)), "z_banky");
}

// The table of claims, registered at the first call. A row stands for a statement that is credited
// but perhaps not renamed yet: `soubor` is its absolute path, `cil` the name planned for it, and
// `digest` tells its content from that of another file put under the same name.
const Table& pendingRenames()
{
    static const Table& table = registerTable(describeTable(
        "vyp_prejm", {Field::integer("id"), Field::memo("soubor"), Field::memo("cil"), Field::text("digest", 64)}));
    return table;
}

StatementImport::StatementImport(Context& context) : m_context(context) {}

QString StatementImport::backupName(const QString& file)
{
    const QFileInfo info(file);
    const QString name = info.fileName();
    // Takes off three characters, the usual length of an extension, and leaves the point:
    // "VYPIS.DAT" gives "VYPIS.". A name shorter than that is kept whole and gets a point, so "ab"
    // becomes "ab.BAK".
    const QString stem = name.size() >= 3 ? name.chopped(3) : name + u'.';
    const QDir folder = info.absoluteDir();
    QString target = stem + "BAK";
    // An older backup is never overwritten: VYPIS.BAK, then VYPIS_1.BAK and on.
    const QString numbered = stem.endsWith(u'.') ? stem.chopped(1) : stem;
    // The number goes before the point, hence the stem without it. The name is free only at this
    // moment, so `rename` looks again before it uses it.
    for (int number = 1; folder.exists(target); ++number)
        target = numbered + u'_' + QString::number(number) + (stem.endsWith(u'.') ? ".BAK" : "BAK");
    return folder.filePath(target);
}

// Makes the table of claims, or adds the column that an older one lacks. Both steps may collide
// with another workstation doing the same, so an error counts only if the table or column is still
// absent afterwards.
void StatementImport::ensurePendingTable()
{
    SqlConnection& connection = m_context.db.connection();
    const Table& table = pendingRenames();
    // Asks the database anew at each call, which the check after a failed `addColumn` depends on.
    const auto hasDigest = [&] {
        return std::ranges::any_of(connection.columnsOf(table.name),
                                   [](const Field& column) { return column.name == u"digest"; });
    };
    if (!connection.tableNames().contains(table.name)) {
        try {
            createTable(connection, table);
        } catch (const Error&) {
            // Another workstation may have made it in the meantime.
            if (!connection.tableNames().contains(table.name))
                throw;
        }
    }
    // A table of an older version has no digests: its claims cannot be told from another file of their name.
    if (hasDigest())
        return;
    try {
        connection.addColumn(table.name, table.field("digest"));
    } catch (const Error&) {
        if (!hasDigest())
            throw;
    }
}

// An early check by path alone, which spares reading the file. `claimRefusal` decides again inside
// the transaction, where the content counts as well.
bool StatementImport::isPending(const QString& file)
{
    for (const Row row : m_context.db.fetch(Query(pendingRenames().name)))
        if (row.text("soubor") == absolute(file))
            return true;
    return false;
}

// Why the statement must not be credited now; empty when it may be. It is asked inside the
// transaction of `credit`, as another workstation may have credited the file between the reading
// and the lock.
QString StatementImport::claimRefusal(const ZBanky& statement)
{
    const QString file = absolute(statement.imp_soubor);
    const QString digest = hex(statement.digest);
    // The digest also finds a copy of a claimed statement under another name or in another folder.
    // An empty digest is not compared, since claims without one would all match it.
    for (const Row row : m_context.db.fetch(Query(pendingRenames().name)))
        if (row.text("soubor") == file || (!digest.isEmpty() && row.text("digest") == digest))
            return "Výpis " + file + " už byl zaúčtován a čeká na přejmenování.\nNebyla zaúčtována žádná platba.";
    // A workstation that has renamed the file has dropped its claim too, so the missing file is
    // the remaining sign of it.
    if (!QFileInfo(file).isFile())
        return "Výpis " + file
               + " mezitím zmizel, nejspíš jej zaúčtovala jiná stanice.\nNebyla zaúčtována žádná platba.";
    // The rows in memory must be those of the file that is going to be renamed. A file that cannot
    // be read now gives no digest, which differs from any digest and so refuses as well.
    if (ZBanky::digestOf(file) != statement.digest)
        return "Výpis " + file + " se od načtení změnil, nejspíš jej zaúčtovala jiná stanice."
               + "\nNebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.";
    return {};
}

// Moves a credited file to its backup name and drops its claim; false leaves the claim for another
// attempt. The file goes first: if the program ends between the two steps, `finishPendingRenames`
// finds the target without the file and drops the claim then.
bool StatementImport::rename(Id pending, const QString& file, const QString& target)
{
    QString free = target;
    // The planned name may have been taken since the claim was stored, and `QFile::rename` does
    // not overwrite a file.
    if (QFileInfo::exists(free))
        free = backupName(file);
    if (!QFile::rename(file, free)) {
        // Another workstation has just finished it.
        if (!QFileInfo::exists(file)) {
            m_context.db.remove(pendingRenames(), Database::whereKey(pendingRenames(), pending));
            return true;
        }
        m_context.prompts.stop("Výpis " + file + " byl zaúčtován, ale nepodařilo se jej přejmenovat na " + free
                                   + ".\nPřejmenuje se při příštím importu.",
                               title);
        return false;
    }
    m_context.db.remove(pendingRenames(), Database::whereKey(pendingRenames(), pending));
    return true;
}

// Settles the claims that can be settled from this computer. `nacti` calls it before choosing a
// file, for what earlier imports left behind, and again after crediting, for the claim just
// stored.
void StatementImport::finishPendingRenames()
{
    ensurePendingTable();
    for (const Row row : m_context.db.fetch(Query(pendingRenames().name))) {
        const Id pending = row.integer("id");
        const QString file = row.text("soubor");
        const QString target = row.text("cil");
        const QByteArray digest = QByteArray::fromHex(row.text("digest").toLatin1());
        if (QFileInfo::exists(file)) {
            // Only the statement that was credited; another file of its name is no business of the claim. A file
            // that cannot be read now keeps its claim for the next time.
            // A claim of an earlier version holds the digest of the file's bytes.
            const std::optional<QByteArray> now = ZBanky::digestOf(file);
            // The bytes are read only if the digest of the lines differs. A claim without a digest
            // renames nothing: it is dropped once the file can be read, as there is no telling
            // whose file it is.
            if (now && !digest.isEmpty() && (*now == digest || ZBanky::bytesDigestOf(file) == digest))
                rename(pending, file, target);
            else if (now || !QFileInfo::exists(file))
                m_context.db.remove(pendingRenames(), Database::whereKey(pendingRenames(), pending));
        } else if (QFileInfo::exists(target)) {
            // The file is gone and its target is there, so the rename was done and only the claim
            // was left.
            m_context.db.remove(pendingRenames(), Database::whereKey(pendingRenames(), pending));
        }
        // Neither of them: a file of another computer's disk, which that computer finishes.
    }
}

// Credits the statement in one transaction and returns the number of invoices changed, which may
// be 0. Nothing is returned when the transaction was not obtained or the statement was refused;
// only a refusal shows a message here.
std::optional<int> StatementImport::credit(const UctyRow& account, const ZBanky& statement)
{
    ensurePendingTable();
    const QString file = statement.imp_soubor;
    const QString home = homeCurrency(m_context, account.id_firma);
    QString refusal;
    int written = 0;
    {
        // Covers the claims as well as the invoices, so that the check for a claim and the storing
        // of a new one cannot be split by another workstation. Leaving the block without `commit`
        // gives up everything written in it.
        Transaction transaction = m_context.tq.flock({"faktury", pendingRenames().name});
        if (!transaction)
            return std::nullopt;
        refusal = claimRefusal(statement);
        if (refusal.isEmpty())
            refusal = creditInvoices(account, statement.rows, home, written);
        if (refusal.isEmpty()) {
            // Stored in the same transaction as the invoices, so there is no credited statement
            // without a claim and no claim without the crediting. The file itself is renamed after
            // the commit.
            m_context.db.insert(
                pendingRenames(),
                {{"soubor", absolute(file)}, {"cil", backupName(file)}, {"digest", hex(statement.digest)}});
            transaction.commit();
        }
    }
    // Told once everything has been rolled back.
    if (!refusal.isEmpty()) {
        m_context.prompts.stop(refusal, title);
        return std::nullopt;
    }
    return written;
}

// Works in two passes: the payments are first added up on invoices in memory, then the changed
// invoices are written. Payments of 60.00 and 40.00 with one symbol take an invoice of 100.00 from
// 0 to fully paid with a single update, and `written` grows by 1. Returns the reason for a
// refusal, empty on success.
QString StatementImport::creditInvoices(const UctyRow& account, const StatementRows& rows, const QString& home,
                                        int& written)
{
    QList<Id> numbers;
    for (const StatementRow& row : rows)
        if (row.vs != 0)
            numbers.append(row.vs);
    std::ranges::sort(numbers);
    // `std::unique` removes neighbours only, hence the sorting before it.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    // Read once, inside the transaction: the stored invoices decide.
    Invoices invoices(m_context.db, numbers, account.id_firma);
    for (const StatementRow& row : rows) {
        if (row.vs == 0)
            continue;
        Invoice* invoice = invoices.find(row.vs, row.mena, home);
        // A payment whose number and currency match no invoice of the firm is passed over and does
        // not stop the others.
        if (!invoice)
            continue;
        // Must come before `overflowOf`, which judges the sum that already includes this payment.
        apply(*invoice, row);
        // Before any row is written.
        if (const QString overflow = overflowOf(*invoice, row); !overflow.isEmpty())
            return overflow + "\nNebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.";
    }
    for (const Invoice& invoice : invoices.all) {
        if (!invoice.changed)
            continue;
        m_context.db.update<FakturyRow>(invoice.id, {{"castka_uhr", Decimal::fromUnits(invoice.paid, 2)},
                                                     {"dat_uhr", invoice.dat_uhr},
                                                     {"uhrazeno", invoice.uhrazeno}});
        ++written;
    }
    return {};
}

QString StatementImport::readingRefusal(const QString& extension) const
{
    const QString file = m_statement->imp_soubor;
    const QString cannot = "Soubor " + file + " nelze načíst jako bankovní výpis (" + extension + ")";
    if (!QFileInfo(file).isFile())
        return cannot + ": soubor neexistuje.\nNebyla zaúčtována žádná platba.";
    const QString kept = "\nNebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.";
    if (const std::optional<Refusal>& refusal = m_statement->refusal)
        return cannot + (refusal->line > 0 ? ": řádek " + QString::number(refusal->line) : QString(": soubor")) + " "
               + refusal->reason + "." + kept;
    return cannot + "." + kept;
}

// Imports one statement for the account and returns the number of invoices changed. An unknown
// account, a cancelled choice and a refusal all return 0 too.
int StatementImport::nacti(Id accountId)
{
    finishPendingRenames();
    const std::optional<UctyRow> account = m_context.db.find<UctyRow>(accountId);
    if (!account)
        return 0;
    // Any type other than `CsvStatement` is read as DAT.
    const bool csv = account->imp_typ == CsvStatement;
    const QString extension = csv ? "CSV" : "DAT";
    const QString folder = m_context.paths.resolve(account->imp_adr.trimmed());
    // Without a usable folder of the account, the choice starts in the working folder.
    const bool hasFolder = !account->imp_adr.trimmed().isEmpty() && QFileInfo(folder).isDir();
    const QString file = m_context.prompts.chooseFile({FileRequest::Purpose::Open, "Vyberte soubor",
                                                       hasFolder ? folder : m_context.paths.working,
                                                       "Výpisy (*." + extension + " *." + extension.toLower() + ")"});
    if (file.isEmpty())
        return 0;
    // Pending renames have just been tried, so a claim still standing here means that the file
    // could not be renamed or read.
    if (isPending(file)) {
        m_context.prompts.stop("Výpis " + file + " už byl zaúčtován a čeká na přejmenování.", title);
        return 0;
    }

    // A new reader for each import, as readers append to `rows` and would otherwise add to the
    // previous statement.
    m_statement = std::make_unique<ZBanky>();
    m_statement->imp_soubor = file;
    const bool read = csv ? m_statement->cs_csv() : m_statement->cs_dat();
    // A file with heads but no movement is refused too, so it is neither claimed nor renamed.
    if (!read || !m_statement->hasMovement()) {
        m_context.prompts.stop(readingRefusal(extension), title);
        return 0;
    }
    const std::optional<int> written = credit(*account, *m_statement);
    if (!written)
        return 0;
    // The crediting is committed by now, so a rename that fails here does not change the result;
    // the claim waits for the next import.
    finishPendingRenames();
    return *written;
}

} // namespace kovanta::bank
