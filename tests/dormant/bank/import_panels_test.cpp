/*
 * Drives the bank import panels through real windows: a small account card and a small archive
 * window host them, and the tests click, choose and then read back the database, the folder and
 * the open cursor. The fixture registers both windows under the names the workspace opens them by,
 * and its helpers insert the accounts and invoices a test needs. Dialogs are scripted, so a file
 * or an answer has to be queued in prompts before the click that asks for it. The archive tests
 * write a CSV statement to disk, click the import button, and compare what the panel signals with
 * the rows left in the session's "z_banky" cursor.
 */
#include "data/data_session.h"
#include "dormant/bank/import_panels.h"
#include "driver/window_test.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/memory.h"

#include <gmock/gmock.h>

namespace kovanta::bank {
namespace {

/// The own account's card as it would carry the import settings.
class AccountCard : public CardWindow
{
public:
    // The id has to name a stored row, as the result of find is dereferenced at once. The row is
    // read once and then copied, so both members start equal and the card opens without changes.
    AccountCard(Workspace& workspace, Id id)
        : CardWindow(workspace, "fmucty1"), loaded(*db().find<UctyRow>(id)), account(loaded)
    {
        // Only account is bound to the fields and given to the panel; loaded stays as it was read,
        // which is what lets hasChanges see an edit made through either.
        bind(account);
        setContent(Column{
            Form{field(account.banka), field(account.ucet), field(account.iban), field(account.swift),
                 field(account.kod_banka)},
            add<AccountImportPanel>(account),
            Stretch(),
            cardButtons(),
        });
    }

    bool hasChanges() override { return account != loaded; }
    bool store() override { return db().update(loaded, account); }

    // The order matters: account is initialised from loaded, and members are initialised in the
    // order of their declaration.
    UctyRow loaded, account;
};

/// The archive as it would carry the import controls, and what it hears of them.
class Archive : public ChildWindow
{
public:
    explicit Archive(Workspace& workspace) : ChildWindow(workspace, "fmfaktury")
    {
        panel = &add<StatementImportPanel>(&session);
        // Each signal adds one element, so heard tells both how often the panel reported and with
        // what count: {1} is one report of one invoice, and an empty vector is no report at all.
        QObject::connect(panel, &StatementImportPanel::invoicesCredited, [this](int count) { heard.push_back(count); });
        setContent(Column{Group{"Import", *panel}, Stretch()});
    }

    const ZBanky* lastStatement() const { return panel->lastStatement(); }

    // Being a member, the session is constructed before the constructor's body hands its address
    // to the panel. The tests read the imported rows from it.
    DataSession session{db()};
    StatementImportPanel* panel = nullptr;
    std::vector<int> heard;
};

/// What opens the card of one account.
struct AccountRequest
{
    Id account = 0;

    Id record() const { return account; }
    bool operator==(const AccountRequest&) const = default;
};

class ImportPanelsTest : public WindowTest
{
protected:
    ImportPanelsTest()
        : WindowTest({requestedBy<AccountRequest>(
                          "KARTA_UCTU", [](auto&) { return "Karta účtu"; },
                          [](Workspace& in, const AccountRequest& request) {
                              return std::make_unique<AccountCard>(in, request.account);
                          }),
                      {"ARCHIV", [](auto&) { return "Archiv faktur"; },
                       [](Workspace& in, auto&) { return std::make_unique<Archive>(in); }}})
    {
    }

    // Every account gets the same bank and number, so accounts within a test differ only by import
    // type and folder.
    Id addAccount(int type, const QString& folder = {})
    {
        UctyRow row;
        row.id_firma = firm;
        row.banka = "Česká spořitelna";
        row.ucet = "19-123456789/0800";
        row.imp_typ = type;
        row.imp_adr = folder;
        return db.insert(row);
    }

    /// An issued invoice of the firm in crowns, unpaid.
    Id addInvoice(qint64 cislo, const Decimal& castka)
    {
        FakturyRow invoice;
        invoice.id_firma = firm;
        invoice.cislo = cislo;
        invoice.castka = castka;
        invoice.mena = "Kč";
        return db.insert(invoice);
    }

    // Runs after the base class is constructed, so db is ready, and before any test body, so the
    // helpers can refer to the firm. GoogleTest builds a new fixture for each test, and with it a
    // new firm row.
    const Id firm = db.insert(withDefaults<DodRow>());
};

TEST_F(ImportPanelsTest, TheAccountPanelWritesTheTypeAndFolderIntoTheCardsRow)
{
    const Id id = addAccount(NoImport);
    const Driver card = workspace.open(AccountRequest{id});
    EXPECT_EQ(card.text("cmbImpTyp"), "Bez výběru");
    EXPECT_EQ(card.entries("cmbImpTyp"),
              QStringList({"Bez výběru", "", "Česká spořitelna (DAT)", "Česká spořitelna (CSV)"}));

    card.choose("cmbImpTyp", "Česká spořitelna (CSV)");
    prompts.files.push_back(office.folder() + "/VYPISY/");
    card.click("cmdImpAdr");
    EXPECT_EQ(card.text("txtImpAdr"), QDir::toNativeSeparators(office.folder() + "/VYPISY/"));
    card.screenshot("bank-account-import-settings");
    // The choice so far lives in the card's row only; the database changes when the card is saved.
    EXPECT_EQ(db.find<UctyRow>(id)->imp_typ, NoImport);
    prompts.answers.push_back(Answer::Yes);
    card.click("Uložit změny");
    const UctyRow stored = *db.find<UctyRow>(id);
    EXPECT_EQ(stored.imp_typ, CsvStatement);
    EXPECT_EQ(stored.imp_adr, QDir::toNativeSeparators(office.folder() + "/VYPISY/"));

    const Driver again = workspace.open(AccountRequest{id});
    EXPECT_EQ(again.text("cmbImpTyp"), "Česká spořitelna (CSV)");
}

TEST_F(ImportPanelsTest, TheArchivePanelCreditsTheChosenAccountsStatementAndSaysSo)
{
    addAccount(NoImport);
    makeFolder(office.folder() + "/VYPISY");
    addAccount(DatStatement, office.folder() + "/VYPISY\\");
    addAccount(CsvStatement, office.folder() + "/VYPISY\\");
    const Id invoiceId = addInvoice(2024001, 1210_d);
    const QString file = office.folder() + "/VYPISY/VYPIS.CSV";
    writeFile(file, encode(QString("\"Datum splatnosti\"\r\n"
                                   "\"20240315\";\"Platba\";\"\";\"1 210,00\";\"CZK\";\"\";\"\";\"\";\"2024001\"\r\n"),
                           CodePage::Windows1250));

    const Driver archive = workspace.open("ARCHIV");
    // Three accounts exist but two are offered: the one with NoImport is left out.
    EXPECT_EQ(archive.entries("cmbImportBanka"), QStringList({"Česká spořitelna (DAT)", "Česká spořitelna (CSV)"}));
    archive.screenshot("bank-statement-import");
    // The cast holds because the fixture's "ARCHIV" entry creates an Archive.
    Archive& window = static_cast<Archive&>(archive.window());

    // A cancelled dialog.
    archive.click("cmdImportBanka");
    EXPECT_TRUE(window.heard.empty());

    archive.choose("cmbImportBanka", "Česká spořitelna (CSV)");
    prompts.files.push_back(file);
    archive.click("cmdImportBanka");
    EXPECT_EQ(window.heard, std::vector<int>{1});
    // The payment finds its invoice by the ninth field, 2024001, which equals the invoice's cislo,
    // and its amount of 1 210,00 covers the whole castka. The invoice says "Kč" where the
    // statement says "CZK", and the two still have to match.
    EXPECT_TRUE(db.find<FakturyRow>(invoiceId)->uhrazeno);
    EXPECT_TRUE(QFile::exists(office.folder() + "/VYPISY/VYPIS.BAK"));
    const Cursor& read = window.session.cursor("z_banky");
    // Asserted rather than expected, since the lines below index row 1. The two rows are the
    // "Datum splatnosti" heading and the payment.
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.all()[1].decimal("castka"), 1210_d);
    EXPECT_EQ(read.all()[1].integer("vs"), 2024001);
    ASSERT_NE(window.findChild<QWidget*>("import_banka"), nullptr);
}

// The cursor that the button leaves open shows every row of the statement, its empty lines included, as the reader
// read them; it reads them from the statement's own rows, of which it keeps no copy.
TEST_F(ImportPanelsTest, TheArchivePanelLeavesEveryRowOfTheStatementOpenInItsPlace)
{
    makeFolder(office.folder() + "/VYPISY");
    addAccount(CsvStatement, office.folder() + "/VYPISY/");
    // Twice the amount of one payment, so the invoice is settled only if both payments in the file
    // are counted; the panel still reports one invoice, not two payments.
    const Id invoiceId = addInvoice(7, 2420_d);
    const QString file = office.folder() + "/VYPISY/VYPIS.CSV";
    const QString payment = "\"20240315\";\"Platba\";\"\";\"1 210,00\";\"CZK\";\"\";\"\";\"\";\"7\"\r\n";
    // Line ends are mixed on purpose: between the payments stand one CRLF and one bare LF, each of
    // which has to give an empty row. The account number line gives no row of its own, but its
    // number appears in every row that follows.
    writeFile(file, encode("\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\"\r\n\r\n\r\n\r\n" + payment
                               + "\r\n\n" + payment,
                           CodePage::Windows1250));

    const Driver archive = workspace.open("ARCHIV");
    Archive& window = static_cast<Archive&>(archive.window());
    prompts.files.push_back(file);
    // Nothing is chosen in the list first: with a single importable account the panel already has
    // it selected.
    archive.click("cmdImportBanka");
    EXPECT_EQ(window.heard, std::vector<int>{1});
    EXPECT_TRUE(db.find<FakturyRow>(invoiceId)->uhrazeno);

    const Cursor& read = window.session.cursor("z_banky");
    using Shown = std::tuple<bool, QString, qint64, qint64, qint64, Decimal, qint64, QDate, QString, QString>;
    // Gathers ten columns into one tuple, so that a single comparison checks a row whole.
    const auto shown = [](const Row& row) {
        return Shown(row.flag("hlavicka"), row.text("kl_ucet"), row.integer("kl_predc"), row.integer("kl_nucet"),
                     row.integer("kl_banka"), row.decimal("castka"), row.integer("vs"), row.date("d_vypisu"),
                     row.text("text2"), row.text("mena"));
    };
    // The number 19-123456789/0800 is split into 19, 123456789 and 800, the bank code losing its
    // leading zero as an integer. A blank row differs from the head by the flag alone.
    const Shown head(true, "19-123456789/0800", 19, 123456789, 800, 0_d, 0, QDate(), "", "");
    const Shown blank(false, "19-123456789/0800", 19, 123456789, 800, 0_d, 0, QDate(), "", "");
    const Shown paid(false, "19-123456789/0800", 19, 123456789, 800, 1210_d, 7, QDate(2024, 3, 15), "Platba", "CZK");
    const std::vector<Shown> expected = {head, blank, blank, blank, paid, blank, blank, paid};
    ASSERT_EQ(read.size(), int(expected.size()));
    std::vector<Shown> rows;
    // The rows are read twice, by position here and by iterating all() below, as both ways have to
    // give the same result.
    for (int position = 0; position < read.size(); ++position)
        rows.push_back(shown(read[position]));
    EXPECT_EQ(rows, expected);
    rows.clear();
    for (const Row row : read.all())
        rows.push_back(shown(row));
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(read.shown().isReadThroughSource());
    // The head, a blank row and a paid one.
    EXPECT_EQ(window.lastStatement()->rows.keptRows(), 3u);

    // Ordered as a grid orders it, the cursor still shows the same rows.
    Cursor& ordered = window.session.cursor("z_banky");
    ordered.setOrder({{"vs", Qt::DescendingOrder}});
    EXPECT_EQ(shown(ordered[0]), paid);
    EXPECT_EQ(shown(ordered[1]), paid);
    // Both payments have vs 7 and come first; the other six rows tie at 0 and keep their order in
    // the file, so the head, row 0 before, is now row 2 and a blank row is last.
    EXPECT_EQ(shown(ordered[2]), head);
    EXPECT_EQ(shown(ordered[7]), blank);
}

// A statement of nothing but line ends is refused; its rows stay open, as a count.
TEST_F(ImportPanelsTest, TheArchivePanelHoldsAStatementOfEmptyLinesInNextToNoRoom)
{
    makeFolder(office.folder() + "/VYPISY");
    addAccount(CsvStatement, office.folder() + "/VYPISY/");
    const QString file = office.folder() + "/VYPISY/VYPIS.CSV";
    const QByteArray head = "\"Datum splatnosti\"\r\n";
    const int lines = 4'000'000;
    writeFile(file, head + QByteArray("\r\n").repeated(lines));

    const Driver archive = workspace.open("ARCHIV");
    Archive& window = static_cast<Archive&>(archive.window());
    prompts.files.push_back(file);
    // The first call only starts a new measuring period, so that writing the file is not counted;
    // the second gives the level to compare the import with.
    peakMemorySinceLastCall();
    const qint64 before = peakMemorySinceLastCall();
    archive.click("cmdImportBanka");
    // A row of its own for each line, in the statement and in the cursor, would take more than a gigabyte.
    EXPECT_LT(peakMemorySinceLastCall() - before, 8 << 20);
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr("nelze načíst jako bankovní výpis (CSV)"));
    EXPECT_TRUE(window.heard.empty());
    const Cursor& read = window.session.cursor("z_banky");
    ASSERT_EQ(read.size(), lines + 1);
    EXPECT_TRUE(read[0].flag("hlavicka"));
    EXPECT_FALSE(read[lines].flag("hlavicka"));
    EXPECT_EQ(read[lines].integer("vs"), 0);
    // The head, and one empty row for each stretch of rows.
    EXPECT_EQ(window.lastStatement()->rows.keptRows(), 1 + (lines + StatementRows::stretch) / StatementRows::stretch);
}

// A folder kept with a trailing backslash, as older settings hold it, is still the account's folder: both dialogs
// open in it, and choosing it again keeps it with this platform's separator.
TEST_F(ImportPanelsTest, AFolderKeptWithATrailingBackslashIsThatFolder)
{
    const QString folder = office.folder() + "/VYPISY";
    makeFolder(folder);
    const Id id = addAccount(CsvStatement, folder + "\\");

    const Driver archive = workspace.open("ARCHIV");
    // No file is queued, so the dialog counts as cancelled, yet prompts still records what it was
    // asked.
    archive.click("cmdImportBanka");
    EXPECT_EQ(prompts.fileAsked.prompt, "Vyberte soubor");
    EXPECT_EQ(prompts.fileAsked.proposal, folder);

    const Driver card = workspace.open(AccountRequest{id});
    // Opening the card shows the stored text untouched; it is only the dialog's proposal that
    // drops the backslash.
    EXPECT_EQ(card.text("txtImpAdr"), folder + "\\");
    // Queued without a closing separator, which the panel then adds. The first test queues a
    // folder that already ends in one, and there it is not doubled.
    prompts.files.push_back(folder);
    card.click("cmdImpAdr");
    EXPECT_EQ(prompts.fileAsked.prompt, "Vyberte adresář");
    EXPECT_EQ(prompts.fileAsked.proposal, folder);
    EXPECT_EQ(card.text("txtImpAdr"), QDir::toNativeSeparators(folder + "/"));

    // The root folder keeps its one separator.
    prompts.files.push_back("/");
    card.click("cmdImpAdr");
    EXPECT_EQ(card.text("txtImpAdr"), QDir::toNativeSeparators("/"));
}

} // namespace
} // namespace kovanta::bank
