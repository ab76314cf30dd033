/*
 * Runs bank statement imports from file to database and checks what they leave behind. A test adds
 * invoices, writes a statement into the account's folder, queues its name as the answer to the
 * file dialog and calls `nacti`. It then compares the paid amounts and ticks, the file's name, the
 * message shown and the claims in `pendingRenames()`. Tests of interrupted or competing imports
 * use child processes that work on the same office, and the two-workstation tests keep them in
 * step through empty signal files. Signals, backups and paid amounts outlive a round, so the
 * looping tests reset what they reuse.
 */
#include "data/record.h"
#include "dormant/bank/statement_import.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/child_process.h"
#include "support/memory.h"
#include "support/office.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QThread>

namespace kovanta::bank {
namespace {

/// One movement of a CSV statement.
struct Movement
{
    // Written in decimal as the statement's symbol, which the import compares with an invoice's
    // `cislo`. It is ignored when `vsText` is set.
    qint64 vs;
    const char* amount;
    const char* currency = "CZK";
    const char* date = "20240315";
    const char* vsText = nullptr; ///< the symbol as the bank wrote it, when it is not `vs`
};

// Gives each test two firms at home in crowns and one CSV account, which belongs to `firm`.
// Invoices of `otherFirm` therefore show whether an import reaches beyond the account's owner.
class StatementImportTest : public OfficeTest
{
protected:
    StatementImportTest()
    {
        firm = addFirm("Kč");
        otherFirm = addFirm("Kč");
        makeFolder(folder());
        // The path is stored with a trailing slash, while `folder()` has none. The dialog test
        // relies on this difference when it expects the proposal without the slash.
        account = addAccount(firm, CsvStatement, folder() + "/");
    }

    /// Credits the statement file as an import does, and ends before the file has its new name.
    void creditWithoutRenaming()
    {
        // Calls the reading and crediting steps directly, so the claim of the rename stays in the
        // database with nobody to carry it out. The statement on disk must credit exactly one
        // invoice. A failed ASSERT only leaves this helper, so a caller that must stop too wraps
        // the call in ASSERT_NO_FATAL_FAILURE.
        StatementImport first(context);
        ZBanky statement;
        statement.imp_soubor = statementFile();
        ASSERT_TRUE(statement.cs_csv());
        ASSERT_EQ(first.credit(*db.find<UctyRow>(account), statement), 1);
    }

    Id addFirm(const QString& currency)
    {
        DodRow settings = withDefaults<DodRow>();
        settings.mena = currency;
        return db.insert(settings);
    }

    Id addAccount(Id owner, int type, const QString& path = {})
    {
        UctyRow row;
        row.id_firma = owner;
        row.imp_typ = type;
        row.imp_adr = path;
        row.banka = "Česká spořitelna";
        return db.insert(row);
    }

    // `changes` is applied last, by column name, and so overrides the values set here. The payment
    // date starts as 31 January 2024 rather than empty, which lets a test see whether an import
    // replaced it.
    Id addInvoice(Id owner, qint64 number, const Decimal& total, const QString& currency = "Kč",
                  const NamedValues& changes = {})
    {
        FakturyRow invoice;
        invoice.id_firma = owner;
        invoice.cislo = number;
        invoice.castka = total;
        invoice.mena = currency;
        invoice.dat_uhr = QDate(2024, 1, 31);
        RecordRef(invoice).assign(changes);
        return db.insert(invoice);
    }

    // Reads the row anew on each call, so a check sees what an import or another process has
    // written. The result of `find` is dereferenced at once: the id must exist.
    FakturyRow invoice(Id id) { return *db.find<FakturyRow>(id); }

    QString folder() const { return office.folder() + "/VYPISY"; }
    QString statementFile() const { return folder() + "/VYPIS.CSV"; }

    void writeStatement(const std::vector<Movement>& movements, const QString& file = {})
    {
        QString text = "\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\";\"Typ\"\r\n";
        for (const Movement& movement : movements)
            text += QString("\"%1\";\"Platba\";\"\";\"%2\";\"%3\";\"\";\"\";\"\";\"%4\"\r\n")
                        .arg(movement.date, movement.amount, movement.currency,
                             movement.vsText ? QString(movement.vsText) : QString::number(movement.vs));
        // The headings contain Czech letters, so the bytes must be Windows-1250, as opposed to the
        // UTF-8 of this source.
        writeFile(file.isEmpty() ? statementFile() : file, encode(text, CodePage::Windows1250));
    }

    /// The button " Načíst", with the file chosen in the dialog.
    int import(const QString& file)
    {
        // The answer has to be queued before `nacti` asks for it. An empty name stands for a
        // cancelled dialog. The result is the number of invoices written, not of movements read.
        prompts.files.push_back(file);
        return StatementImport(context).nacti(account);
    }

    Id firm = 0;
    Id otherFirm = 0;
    Id account = 0;
};

TEST_F(StatementImportTest, CreditsOnlyTheInvoicesOfTheAccountsFirmInTheMovementsCurrency)
{
    // Four invoices carry the number 100. The credit note, the other firm's invoice and the later
    // twin must all stay at zero, so the payment has to go to the first ordinary invoice that was
    // added for the account's firm.
    const Id creditNote = addInvoice(firm, 100, -1000_d, "Kč", {{"je_storno", true}});
    const Id ofOtherFirm = addInvoice(otherFirm, 100, 1000_d);
    const Id paid = addInvoice(firm, 100, 1000_d);
    const Id later = addInvoice(firm, 100, 1000_d);
    const Id inEuro = addInvoice(firm, 200, 50_d, "EUR");
    const Id reversed = addInvoice(firm, 300, 500_d, "Kč", {{"castka_uhr", 500_d}, {"uhrazeno", true}});
    // Ticked although nothing is paid on it, unlike the invoice before it, whose 500 paid covers
    // its total of 500. That is how a tick set by hand differs from one that a payment earned.
    const Id ticked = addInvoice(firm, 400, 800_d, "Kč", {{"uhrazeno", true}});
    const Id withoutDate = addInvoice(firm, 500, 300_d, "Kč");
    // Neither the blanks and small letters in the currency nor the `stornovano` flag may keep a
    // payment from this invoice.
    const Id cancelled = addInvoice(firm, 600, 200_d, " kč ", {{"stornovano", true}});
    const Id inParts = addInvoice(firm, 700, 1000_d);
    // Amounts may have a blank between the thousands. The crown payment for 200 finds only a euro
    // invoice and is passed over, and the last symbol merely ends in 100, which must not count as
    // a match.
    writeStatement({
        {100, "1 000,00"},
        {200, "50,00", "CZK"},
        {200, "50,00", "eur"},
        {300, "-500,00"},
        {400, "-100,00"},
        {500, "300,00", "", "not a date"},
        {600, "200,00", "Kč"},
        {700, "400,00"},
        {700, "600,00", "CZK", "20240316"},
        {0, "1 000,00", "CZK", "20240315", "990000000100"},
    });

    // Eight of the ten movements find an invoice, but the two parts for 700 go to the same one, so
    // seven invoices are written.
    EXPECT_EQ(import(statementFile()), 7);
    EXPECT_EQ(invoice(paid).castka_uhr, 1000_d);
    EXPECT_TRUE(invoice(paid).uhrazeno);
    EXPECT_EQ(invoice(paid).dat_uhr, QDate(2024, 3, 15));
    for (const Id untouched : {creditNote, ofOtherFirm, later})
        EXPECT_EQ(invoice(untouched).castka_uhr, Decimal()) << untouched;
    EXPECT_EQ(invoice(inEuro).castka_uhr, 50_d);
    EXPECT_TRUE(invoice(inEuro).uhrazeno);
    // A reversal takes back the paid tick that the import gave; a tick set by hand stays.
    EXPECT_EQ(invoice(reversed).castka_uhr, Decimal());
    EXPECT_FALSE(invoice(reversed).uhrazeno);
    EXPECT_EQ(invoice(ticked).castka_uhr, -100_d);
    EXPECT_TRUE(invoice(ticked).uhrazeno);
    // The movement's date cannot be read, so the payment counts and the invoice keeps the date it
    // had.
    EXPECT_EQ(invoice(withoutDate).dat_uhr, QDate(2024, 1, 31));
    EXPECT_TRUE(invoice(withoutDate).uhrazeno);
    EXPECT_TRUE(invoice(cancelled).uhrazeno);
    EXPECT_EQ(invoice(inParts).castka_uhr, 1000_d);
    EXPECT_TRUE(invoice(inParts).uhrazeno);
    // With several parts the date of the last one stands: 400 on 15 March and 600 on 16 March give
    // 16 March.
    EXPECT_EQ(invoice(inParts).dat_uhr, QDate(2024, 3, 16));

    EXPECT_FALSE(QFile::exists(statementFile()));
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK"));
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(StatementImportTest, KeepsAndReportsAFileThatIsNoStatement)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    // Three ways to be no statement: an empty file, text without the CSV headings, and a name that
    // does not exist. Each must give the same message and leave the disk as it was.
    writeFile(statementFile(), {});
    const QString other = folder() + "/JINY.CSV";
    writeFile(other, "0000190000123456 Platba                  0000001000,00\r\n");
    for (const QString& file : {statementFile(), other, folder() + "/NENI.CSV"}) {
        EXPECT_EQ(import(file), 0);
        EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr("nelze načíst jako bankovní výpis"));
    }
    EXPECT_TRUE(QFile::exists(statementFile()));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(invoice(open).castka_uhr, Decimal());

    // A cancelled dialog does nothing at all.
    EXPECT_EQ(import(""), 0);
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(StatementImportTest, StartsTheDialogInTheAccountsFolderOrTheWorkingOne)
{
    // The dialog is given a folder to start in. This must not be done by changing the current
    // directory of the process, which the last line checks.
    const QString before = QDir::currentPath();
    import("");
    EXPECT_EQ(prompts.fileAsked.proposal, folder());
    EXPECT_EQ(prompts.fileAsked.prompt, "Vyberte soubor");
    EXPECT_EQ(prompts.fileAsked.kinds, "Výpisy (*.CSV *.csv)");
    // An account without a path and one whose folder does not exist both fall back to the working
    // folder. The import type is changed along with the path to show that the file filter follows
    // the account.
    for (const QString missing : {"", "NIKDE\\"}) {
        db.update<UctyRow>(account, {{"imp_adr", missing}, {"imp_typ", DatStatement}});
        import("");
        EXPECT_EQ(prompts.fileAsked.proposal, context.paths.working);
        EXPECT_EQ(prompts.fileAsked.kinds, "Výpisy (*.DAT *.dat)");
    }
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(StatementImportTest, NeverOverwritesAnOlderBackup)
{
    // With `VYPIS.BAK` and `VYPIS_1.BAK` taken, the next free name is `VYPIS_2.BAK`.
    writeFile(folder() + "/VYPIS.BAK", "older");
    writeFile(folder() + "/VYPIS_1.BAK", "older still");
    writeStatement({{100, "10,00"}});
    // No invoice has the number 100 here, so nothing is credited. The statement was still read in
    // full and counts as done, hence it is renamed all the same.
    EXPECT_EQ(import(statementFile()), 0);
    EXPECT_EQ(readFile(folder() + "/VYPIS.BAK"), "older");
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS_2.BAK"));
    EXPECT_FALSE(QFile::exists(statementFile()));
}

TEST_F(StatementImportTest, ReadsTheFixedWidthStatementForTypeOne)
{
    db.update<UctyRow>(account, {{"imp_typ", DatStatement}});
    const Id open = addInvoice(firm, 2024001, 12345.67_d);
    // A DAT record is read by position, counted here from 0: 13 bytes of amount at 54, a date as
    // dd.mm.yy at 83 and 10 bytes of symbol at 111. Every replacement has exactly the length it
    // overwrites, as a shorter or longer one would shift the fields after it.
    QByteArray line(230, ' ');
    line.replace(54, 13, "0000012345,67");
    line.replace(83, 8, "05.03.24");
    line.replace(111, 10, "2024001   ");
    writeFile(folder() + "/VYPIS.DAT", line + "\r\n");
    EXPECT_EQ(import(folder() + "/VYPIS.DAT"), 1);
    EXPECT_TRUE(invoice(open).uhrazeno);
    EXPECT_EQ(invoice(open).dat_uhr, QDate(2024, 3, 5));
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK"));
}

// Byte 0x1A after the last line is the DOS end of file. It must not be taken for one more,
// malformed record, in either format.
TEST_F(StatementImportTest, CreditsAStatementThatEndsWithTheDosEndOfFileAsOneWithout)
{
    const Id dat = addInvoice(firm, 2024001, 12345.67_d);
    const Id csv = addInvoice(firm, 2024002, 100_d);
    QByteArray line(230, ' ');
    line.replace(54, 13, "0000012345,67");
    line.replace(83, 8, "05.03.24");
    line.replace(111, 10, "2024001   ");
    db.update<UctyRow>(account, {{"imp_typ", DatStatement}});
    writeFile(folder() + "/VYPIS.DAT", line + "\r\n\x1a");
    EXPECT_EQ(import(folder() + "/VYPIS.DAT"), 1);
    EXPECT_EQ(prompts.takeSaid(), "");

    db.update<UctyRow>(account, {{"imp_typ", CsvStatement}});
    writeStatement({{2024002, "100,00"}});
    writeFile(statementFile(), readFile(statementFile()) + "\x1a");
    EXPECT_EQ(import(statementFile()), 1);
    EXPECT_EQ(prompts.takeSaid(), "");

    for (const Id paid : {dat, csv})
        EXPECT_TRUE(invoice(paid).uhrazeno) << paid;
    // Renamed as the claim of the credited file has it, its digest being that of the whole file.
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK"));
    // Both statements have the base name VYPIS. The DAT file took `VYPIS.BAK` first, so the CSV
    // file gets the numbered name.
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS_1.BAK"));
    EXPECT_EQ(db.count(pendingRenames()), 0);
}

// Accounts of both firms are listed, but only those of the CSV and DAT types: `NoImport` and the
// unknown type 5 are left out, which makes two of four.
TEST_F(StatementImportTest, ListsTheAccountsWithAKnownImportType)
{
    addAccount(otherFirm, DatStatement);
    addAccount(otherFirm, NoImport);
    addAccount(firm, 5);
    const std::vector<ImportAccount> accounts = importAccounts(context);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(std::pair(accounts[0].label, accounts[0].id), std::pair(QString("Česká spořitelna (CSV)"), account));
    EXPECT_EQ(accounts[1].label, "Česká spořitelna (DAT)");

    // An id that is not found is reported, yet the object is built and its list of import types is
    // filled.
    const Ucet types(context, 99);
    EXPECT_EQ(prompts.takeSaid(), "Účet ID = 99 nebyl nalezen v seznamu účtů.");
    ASSERT_EQ(types.laImpTyp.size(), 4u);
    EXPECT_EQ(types.laImpTyp[1].label, "");
    EXPECT_EQ(Ucet(context, account).row.imp_adr, folder() + "/");
}

// Wherever the program ends, the next import finishes what the first began: each payment counts once.
TEST_F(StatementImportTest, CreditsEachMovementOnceWhereverAnImportIsKilled)
{
    // Kills an import at its first statement, then at its second and so on, and after each kill
    // runs a whole import in this process. The loop ends with the round in which the child gets
    // through before its count reaches `crashAt`.
    const Id open = addInvoice(firm, 100, 1000_d);
    const Id other = addInvoice(firm, 200, 500_d);
    for (int crashAt = 1;; ++crashAt) {
        // Each round starts from unpaid invoices and a free backup name. Otherwise the amounts of
        // the round before would hide a payment that was lost or counted twice.
        db.update<FakturyRow>(open, {{"castka_uhr", Decimal()}, {"uhrazeno", false}});
        db.update<FakturyRow>(other, {{"castka_uhr", Decimal()}, {"uhrazeno", false}});
        QFile::remove(folder() + "/VYPIS.BAK");
        // One invoice is paid in two parts, so a credit cut off between them would show as 600,
        // and a part repeated as 1400 or 1600, instead of 1000.
        writeStatement({{100, "600,00"}, {100, "400,00"}, {200, "500,00"}});

        const ChildProcess child([&] {
            // The child opens a workstation of its own, so that its death ends only its own
            // connection and leaves the test's `db` usable.
            Workstation killed(office);
            int counted = 0;
            killed.context.db.watchStatements([&](const QString&) {
                if (++counted == crashAt)
                    ChildProcess::crash();
            });
            killed.prompts.files.push_back(statementFile());
            StatementImport(killed.context).nacti(account);
        });
        const ChildProcess::End end = child.wait();
        // The server notices a little later that a connection has gone.
        if (onPostgreSql())
            QThread::msleep(100);
        import(statementFile());
        // The count and the message depend on where the child died: after a finished import the
        // file is already gone and there is nothing left to read. Only the final state is
        // compared, so both are dropped.
        prompts.takeSaid();
        EXPECT_EQ(invoice(open).castka_uhr, 1000_d) << crashAt;
        EXPECT_TRUE(invoice(open).uhrazeno) << crashAt;
        EXPECT_EQ(invoice(other).castka_uhr, 500_d) << crashAt;
        EXPECT_FALSE(QFile::exists(statementFile())) << crashAt;
        EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK")) << crashAt;
        // A second backup would mean that the rename was done twice or that its target was chosen
        // anew after the kill.
        EXPECT_FALSE(QFile::exists(folder() + "/VYPIS_1.BAK")) << crashAt;
        if (end == ChildProcess::End::Done) {
            // It was killed at every statement of an import, of the credit's transaction and of the rename.
            EXPECT_GT(crashAt, 10);
            break;
        }
        // Any end other than the planned kill stops the test, and the limit of 200 keeps it from
        // running on if the child never finishes.
        ASSERT_EQ(end, ChildProcess::End::Killed) << crashAt;
        ASSERT_LT(crashAt, 200);
    }
}

// Killed right after the credit was committed, before the file had its new name.
TEST_F(StatementImportTest, FinishesARenameThatACreditOwesBeforeAnythingElse)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    writeStatement({{100, "1000,00"}});
    creditWithoutRenaming();
    ASSERT_TRUE(QFile::exists(statementFile()));
    // The user chooses the same file again: it is renamed before the dialog, so it is not there to read.
    EXPECT_EQ(import(statementFile()), 0);
    // Had the owed claim been overlooked, the second import would have credited the payment again
    // and made this 2000.
    EXPECT_EQ(invoice(open).castka_uhr, 1000_d);
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK"));
    EXPECT_EQ(db.count(pendingRenames()), 0);
}

TEST_F(StatementImportTest, RefusesAFileOfAnotherFormatAndNamesItsLine)
{
    // A statement of Komerční banka's compatible medium, chosen for an account of the DAT import type.
    db.update<UctyRow>(account, {{"imp_typ", DatStatement}});
    const Id open = addInvoice(firm, 20, 1000_d);
    // Builds a line of 128 blanks and puts texts at positions counted from 1, hence the `position
    // - 1`. The DAT test above counts from 0.
    const auto at = [](std::initializer_list<std::pair<int, QByteArray>> values) {
        QByteArray line(128, ' ');
        for (const auto& [position, text] : values)
            line.replace(position - 1, text.size(), text);
        return line;
    };
    const QString file = folder() + "/VYPIS.DAT";
    writeFile(file, at({{1, "074"},
                        {4, "0896123457000019"},
                        {20, "Doprava"},
                        {46, "00000591300600"},
                        {60, "+"},
                        {61, "00000591300700"},
                        {75, "+"},
                        {106, "012"},
                        {109, "150324"}})
                        + "\r\n"
                        + at({{1, "075"},
                              {4, "0896123457000019"},
                              {20, "0000000123000000"},
                              {49, "000000000100"},
                              {61, "2"},
                              {62, "0000000020"},
                              {74, "0800"},
                              {98, "Úhrada faktury 20"}})
                        + "\r\n");
    // The head's balance is signed inside what the DAT format reads as its amount.
    EXPECT_EQ(import(file), 0);
    EXPECT_EQ(prompts.takeSaid(), "Soubor " + file
                                      + " nelze načíst jako bankovní výpis (DAT): řádek 1 není ve formátu výpisu.\n"
                                        "Nebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.");
    EXPECT_EQ(invoice(open).castka_uhr, Decimal());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(db.count(pendingRenames()), 0);
}

TEST_F(StatementImportTest, RefusesALineLongerThanAnyStatementHas)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    const QByteArray head = "\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\"\r\n";
    const QByteArray payment = "\"20240315\";\"Platba\";\"\";\"500,00\";\"CZK\";\"\";\"\";\"";
    const QByteArray close = "\";\"100\"";
    // Pads the 8th column with x until the whole line has `bytes` bytes, line end not counted. The
    // symbol comes after the padding, so a line that was cut short instead of refused would lose
    // it. `bytes` must be at least the length of the two fixed parts.
    const auto lineOf = [&](int bytes) {
        return payment + QByteArray(bytes - payment.size() - close.size(), 'x') + close;
    };
    // Ties `ZBanky::longestLine` to the 4096 that is written out in the lengths and the message
    // below.
    ASSERT_EQ(lineOf(ZBanky::longestLine).size(), 4096);

    writeFile(statementFile(), head + lineOf(4097) + "\r\n");
    EXPECT_EQ(import(statementFile()), 0);
    EXPECT_EQ(prompts.takeSaid(), "Soubor " + statementFile()
                                      + " nelze načíst jako bankovní výpis (CSV): řádek 3 je delší než 4096 znaků.\n"
                                        "Nebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.");
    EXPECT_EQ(invoice(open).castka_uhr, Decimal());
    EXPECT_TRUE(QFile::exists(statementFile()));

    // Exactly 4096 bytes are still accepted; the CR LF is not counted towards the limit.
    writeFile(statementFile(), head + lineOf(4096) + "\r\n");
    EXPECT_EQ(import(statementFile()), 1);
    EXPECT_EQ(invoice(open).castka_uhr, 500_d);
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(StatementImportTest, RefusesAFileLargerThanAnyStatementIsWithoutReadingIt)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    // A valid statement that would pay 500 on the open invoice, so its size is the only ground for
    // refusing it.
    writeFile(statementFile(), "\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\"\r\n"
                               "\"20240315\";\"Platba\";\"\";\"500,00\";\"CZK\";\"\";\"\";\"\";\"100\"\r\n");
    // Blank to its end, which the file system need not store.
    QFile file(statementFile());
    // One byte above the limit. Growing the file with `resize` avoids writing that much data.
    ASSERT_TRUE(file.resize(ZBanky::largestFile + 1));
    file.close();
    EXPECT_EQ(import(statementFile()), 0);
    EXPECT_EQ(prompts.takeSaid(), "Soubor " + statementFile()
                                      + " nelze načíst jako bankovní výpis (CSV): soubor je větší než 64 MB.\n"
                                        "Nebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.");
    EXPECT_EQ(invoice(open).castka_uhr, Decimal());
    EXPECT_TRUE(QFile::exists(statementFile()));
}

TEST_F(StatementImportTest, HoldsNoMoreThanALineOfAHugeFile)
{
    // 32 MiB, which is below the 64 MB limit, so the file is refused while it is read and not for
    // its size. It has no line break and is therefore a single line.
    constexpr qint64 size = 32 << 20;
    {
        QFile file(statementFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray piece(1 << 20, '"');
        for (qint64 written = 0; written < size; written += piece.size())
            file.write(piece);
    }
    // The first call discards the peak reached while the file was being written; the second gives
    // the level from which the import is measured.
    peakMemorySinceLastCall();
    const qint64 before = peakMemorySinceLastCall();
    EXPECT_EQ(import(statementFile()), 0);
    // Reading the file whole would add at least 32 MiB. The allowance of 4 MiB leaves room for
    // everything else an import needs.
    EXPECT_LT(peakMemorySinceLastCall() - before, 4 << 20);
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr("řádek 1 je delší než 4096 znaků"));
}

TEST_F(StatementImportTest, RefusesAPaymentThatThePaidAmountHasNoRoomFor)
{
    // The first payment is too large by itself. The other two fail on the sum with what is already
    // paid: 1 + 9999999999,99 = 10000000000,99 and -1 - 999999999,99 = -1000000000,99. Both sums
    // are 14 characters long, the minus sign taking the place of a digit, so the negative limit is
    // reached sooner.
    const struct
    {
        Decimal paid;
        const char* amount;
        const char* said;
    } cases[] = {
        {Decimal(), "99999999999,99",
         "Platbu 99999999999,99 s variabilním symbolem 100 ze dne 15.03.2024 nelze "
         "připsat k faktuře 100: částka 99999999999,99 se nevejde do položky Částka úhrady."},
        {1_d, "9999999999,99",
         "Platbu 9999999999,99 s variabilním symbolem 100 ze dne 15.03.2024 nelze připsat k "
         "faktuře 100: částka 10000000000,99 se nevejde do položky Částka úhrady."},
        {-1_d, "-999999999,99",
         "Platbu -999999999,99 s variabilním symbolem 100 ze dne 15.03.2024 nelze připsat "
         "k faktuře 100: částka -1000000000,99 se nevejde do položky Částka úhrady."},
    };
    for (const auto& test : cases) {
        db.remove<FakturyRow>(where("1 = 1"));
        // This payment comes first in the statement and is faultless. It must be undone with the
        // refused one, as a statement is credited as a whole or not at all.
        const Id before = addInvoice(firm, 90, 500_d);
        const Id open = addInvoice(firm, 100, 1000_d, "Kč", {{"castka_uhr", test.paid}});
        writeStatement({{90, "500,00"}, {100, test.amount}});
        EXPECT_EQ(import(statementFile()), 0) << test.amount;
        EXPECT_EQ(prompts.takeSaid(),
                  QString(test.said) + "\nNebyla zaúčtována žádná platba a soubor zůstává pod svým jménem.");
        EXPECT_EQ(invoice(before).castka_uhr, Decimal()) << test.amount;
        EXPECT_FALSE(invoice(before).uhrazeno) << test.amount;
        EXPECT_EQ(invoice(open).castka_uhr, test.paid) << test.amount;
        EXPECT_TRUE(QFile::exists(statementFile())) << test.amount;
        // A claim left behind would make the next import rename a file whose payments were never
        // credited.
        EXPECT_EQ(db.count(pendingRenames()), 0) << test.amount;
    }
}

/// Two workstations, each a process of its own, that choose the same statement.
class TwoWorkstationsTest : public StatementImportTest
{
protected:
    TwoWorkstationsTest() { StatementImport(context).finishPendingRenames(); }

    /// Waits for a file that another process makes.
    static void await(const QString& file)
    {
        // There is no time limit, so wait only for a file that the other process is bound to make.
        while (!QFile::exists(file))
            QThread::msleep(1);
    }

    // The file's existence is the whole signal; its content is never read.
    static void touch(const QString& file) { writeFile(file, {}); }

    /// An import by a workstation process, which notes in `done` how many invoices it wrote and what it said.
    ChildProcess importer(const QString& ready, const QString& start, const QString& done,
                          const std::function<void(Database&)>& prepare = {})
    {
        // The names and `prepare` are captured by value, because the child's work must not depend
        // on parameters that end with this call.
        return ChildProcess([=, this] {
            Workstation station(office);
            // Runs before `ready` is given, so a watcher set here is in place before the import
            // sends its first statement.
            if (prepare)
                prepare(station.context.db);
            station.prompts.files.push_back(statementFile());
            // The slow setup is done by now. Waiting for `start` from here lets two importers
            // begin almost together.
            touch(ready);
            await(start);
            const int written = StatementImport(station.context).nacti(account);
            // The count goes on the first line and the message, which may have several lines
            // itself, after it. `outcome` splits at the first line break only, so the message
            // comes back whole.
            writeFile(done, QString(QString::number(written) + u'\n' + station.prompts.takeSaid()).toUtf8());
        });
    }

    /// How many invoices the import wrote, and what it said.
    static std::pair<int, QString> outcome(const QString& done)
    {
        const QString text = QString::fromUtf8(readFile(done));
        return {text.section(u'\n', 0, 0).toInt(), text.section(u'\n', 1)};
    }

    void expectCreditedOnceAndRenamed(Id invoiceId, const std::string& trace)
    {
        EXPECT_EQ(invoice(invoiceId).castka_uhr, 1000_d) << trace;
        EXPECT_TRUE(invoice(invoiceId).uhrazeno) << trace;
        EXPECT_FALSE(QFile::exists(statementFile())) << trace;
        EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK")) << trace;
        EXPECT_FALSE(QFile::exists(folder() + "/VYPIS_1.BAK")) << trace;
        EXPECT_EQ(db.count(pendingRenames()), 0) << trace;
    }

    // Signals lie in the office folder, beside the statement folder and not in it.
    QString signal(const QString& name) const { return office.folder() + u'/' + name; }
};

TEST_F(TwoWorkstationsTest, CreditAStatementOnceWhenBothImportItAtOnce)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    // Which process wins, and at what step they meet, is left to chance, so the race is repeated
    // to cover more of the possible orders.
    constexpr int rounds = 30;
    for (int round = 1; round <= rounds; ++round) {
        const std::string trace = "round " + std::to_string(round);
        db.update<FakturyRow>(open, {{"castka_uhr", Decimal()}, {"uhrazeno", false}});
        QFile::remove(folder() + "/VYPIS.BAK");
        // A `start` left from the round before would let the importers go at once, and an old
        // `done1` could be read as this round's result.
        for (const QString name : {"ready1", "ready2", "start", "done1", "done2"})
            QFile::remove(signal(name));
        writeStatement({{100, "1000,00"}});

        const ChildProcess first = importer(signal("ready1"), signal("start"), signal("done1"));
        const ChildProcess second = importer(signal("ready2"), signal("start"), signal("done2"));
        await(signal("ready1"));
        await(signal("ready2"));
        touch(signal("start"));
        ASSERT_EQ(first.wait(), ChildProcess::End::Done) << trace;
        ASSERT_EQ(second.wait(), ChildProcess::End::Done) << trace;

        const auto [written1, said1] = outcome(signal("done1"));
        const auto [written2, said2] = outcome(signal("done2"));
        // Either process may be the one that credits. The sum is 1 in both cases, while 2 would be
        // a double credit and 0 a lost statement.
        EXPECT_EQ(written1 + written2, 1) << trace;
        // The one that credited nothing says so, and does not say that a file is kept that is gone.
        const QString& refused = written1 == 0 ? said1 : said2;
        EXPECT_EQ((written1 == 0 ? said2 : said1), "") << trace;
        EXPECT_FALSE(refused.isEmpty()) << trace;
        EXPECT_FALSE(refused.contains("zůstává pod svým jménem")) << trace << ' ' << refused.toStdString();
        expectCreditedOnceAndRenamed(open, trace);
    }
}

// The second import runs while the first is between reading the file and starting its transaction.
TEST_F(TwoWorkstationsTest, RefuseAStatementThatChangedOrWasCreditedWhileItWasRead)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    const Id other = addInvoice(firm, 200, 1000_d);
    const auto pauseBeforeWriting = [this](Database& db) {
        db.watchStatements([this, paused = false](const QString& sql) mutable {
            // Recognises the statement with which writing begins: `begin immediate` on SQLite, the
            // advisory lock on PostgreSQL. The pause has to come before that lock is taken, or the
            // second importer would wait for the first, which itself waits for `resume`.
            const bool writing = sql.startsWith("begin immediate") || sql.contains("pg_advisory_xact_lock(-1)");
            // The order of the conditions matters: `paused` is set only by a writing statement, so
            // earlier reads do not use up the one pause, and later writes pass without stopping.
            if (!writing || std::exchange(paused, true))
                return;
            touch(signal("paused"));
            await(signal("resume"));
        });
    };

    for (const bool creditedElsewhere : {true, false}) {
        const std::string trace = creditedElsewhere ? "credited by another workstation" : "overwritten";
        for (const QString name : {"ready", "start", "paused", "resume", "done", "ready2", "done2"})
            QFile::remove(signal(name));
        // Given in advance, as the importers need no common start here. The order is set by
        // `paused` and `resume`.
        touch(signal("start"));
        writeStatement({{100, "1000,00"}});

        const ChildProcess first = importer(signal("ready"), signal("start"), signal("done"), pauseBeforeWriting);
        // From here on the first importer has read the statement and written nothing.
        await(signal("paused"));
        if (creditedElsewhere) {
            const ChildProcess second = importer(signal("ready2"), signal("start"), signal("done2"));
            // The second importer has to finish completely, rename included, while the first is
            // still held.
            ASSERT_EQ(second.wait(), ChildProcess::End::Done);
            EXPECT_EQ(outcome(signal("done2")), std::pair(1, QString())) << trace;
        } else {
            // The same name now holds a different payment, so what the first importer has in
            // memory no longer matches the disk.
            writeStatement({{200, "1000,00"}});
        }
        touch(signal("resume"));
        ASSERT_EQ(first.wait(), ChildProcess::End::Done) << trace;

        const auto [written, said] = outcome(signal("done"));
        EXPECT_EQ(written, 0) << trace;
        EXPECT_THAT(said.toStdString(), testing::HasSubstr("Nebyla zaúčtována žádná platba")) << trace;
        if (creditedElsewhere) {
            EXPECT_FALSE(said.contains("zůstává pod svým jménem")) << said.toStdString();
            expectCreditedOnceAndRenamed(open, trace);
        } else {
            EXPECT_THAT(said.toStdString(), testing::HasSubstr("se od načtení změnil")) << trace;
            // The new content must not be credited either, since the importer never read it. It
            // stays in place for a later import.
            EXPECT_EQ(invoice(other).castka_uhr, Decimal());
            EXPECT_TRUE(QFile::exists(statementFile()));
            EXPECT_EQ(db.count(pendingRenames()), 0);
        }
    }
    // The invoice is not reset between the two cases, so 2000 here would mean that the first
    // importer credited the overwritten statement from memory.
    EXPECT_EQ(invoice(open).castka_uhr, 1000_d);
}

TEST_F(StatementImportTest, RenamesOnlyTheFileThatWasCredited)
{
    const Id march = addInvoice(firm, 100, 1000_d);
    const Id april = addInvoice(firm, 200, 700_d);
    writeStatement({{100, "1000,00"}});
    // Credited, and the program ended before the file had its new name.
    ASSERT_NO_FATAL_FAILURE(creditWithoutRenaming());
    // A claim of a file on another computer's disk: neither the file nor its backup is here.
    db.insert(pendingRenames(), {{"soubor", "/elsewhere/VYPIS.CSV"}, {"cil", "/elsewhere/VYPIS.BAK"}});

    // Next month's statement is saved under the same name before the next import.
    writeStatement({{200, "700,00"}});
    // The owed rename must not touch April's file, although it bears the claimed name. Renaming it
    // would put it away unread and lose its 700.
    EXPECT_EQ(import(statementFile()), 1);
    EXPECT_EQ(prompts.takeSaid(), "");
    EXPECT_EQ(invoice(march).castka_uhr, 1000_d);
    EXPECT_EQ(invoice(april).castka_uhr, 700_d);
    // March's rename never took place, so the plain backup name is still free for April's
    // statement.
    EXPECT_TRUE(QFile::exists(folder() + "/VYPIS.BAK"));
    EXPECT_FALSE(QFile::exists(statementFile()));
    // Only the claim under `/elsewhere` remains. Finding no file here does not settle it, as the
    // computer that has the file may still have to rename it.
    EXPECT_EQ(db.count(pendingRenames()), 1);
}

// Credited, and the program ended before the file had its new name; then an editor or a copy gave the file, or took
// from it, a DOS end of file. It reads as the same rows, so it is the statement that was credited.
TEST_F(StatementImportTest, CreditsAClaimedStatementOnceWhateverEndOfFileItGainsOrLoses)
{
    const Id open = addInvoice(firm, 100, 1000_d);
    writeStatement({{100, "1000,00"}});
    const QByteArray plain = readFile(statementFile());
    // Each pair is the file as credited and as found later. `chopped(2)` removes the last CR LF,
    // and the final case also changes every line end from CR LF to LF, so comparing raw bytes
    // would not recognise the statement.
    const struct
    {
        QByteArray credited;
        QByteArray then;
    } cases[] = {
        {plain, plain + "\x1a"},
        {plain, plain + "\r\n\x1a"},
        {plain.chopped(2), plain.chopped(2) + "\r\n\x1a"},
        {plain + "\x1a", plain},
        {plain + "\r\n\x1a", plain},
        {plain.chopped(2) + "\x1a", plain},
        {QByteArray(plain).replace("\r\n", "\n"), plain + "\x1a"},
    };
    for (const auto& test : cases) {
        // Names the case by the last six bytes of both files, the only part in which most pairs
        // differ. `plain`, which ends in `100"` and CR LF, gives `31 30 30 22 0d 0a`.
        const std::string variant =
            test.credited.right(6).toHex(' ').toStdString() + " then " + test.then.right(6).toHex(' ').toStdString();
        db.update<FakturyRow>(open, {{"castka_uhr", Decimal()}, {"uhrazeno", false}});
        QFile::remove(folder() + "/VYPIS.BAK");
        writeFile(statementFile(), test.credited);
        ASSERT_NO_FATAL_FAILURE(creditWithoutRenaming()) << variant;
        writeFile(statementFile(), test.then);

        EXPECT_EQ(import(statementFile()), 0) << variant;
        prompts.takeSaid();
        EXPECT_EQ(invoice(open).castka_uhr, 1000_d) << variant;
        EXPECT_FALSE(QFile::exists(statementFile())) << variant;
        // The backup holds the bytes found at the time of the rename: the file is moved as it is,
        // not written back in its credited form.
        EXPECT_EQ(readFile(folder() + "/VYPIS.BAK"), test.then) << variant;
        EXPECT_EQ(db.count(pendingRenames()), 0) << variant;
    }
}

// The third argument is the firm's home currency, which a blank stands for. EUR therefore equals a
// blank for a firm at home in EUR but not for one at home in Kč, while CZK equals a blank for
// both.
TEST(Currencies, AreTheSameTrimmedWithoutCaseAndTheHomeOneByAnyName)
{
    EXPECT_TRUE(sameCurrency("", "CZK", "Kč"));
    EXPECT_TRUE(sameCurrency(" kč", "czk ", "Kč"));
    EXPECT_TRUE(sameCurrency("EUR", "eur", "Kč"));
    EXPECT_FALSE(sameCurrency("EUR", "", "Kč"));
    // A firm at home in euro.
    EXPECT_TRUE(sameCurrency("EUR", "", "EUR"));
    EXPECT_TRUE(sameCurrency("CZK", "", "EUR"));
    EXPECT_FALSE(sameCurrency("USD", "EUR", "EUR"));
}

} // namespace
} // namespace kovanta::bank
