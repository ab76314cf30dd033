/*
 * Checks that open lists of orders, issued invoices and received invoices stay equal to lists
 * built anew while the data changes, and that they seldom read everything again to get there. The
 * fixture connects the lists to the events, so an invoice saved through the rules reaches them by
 * itself, while a saved order is passed on by a direct call. A watcher on the SQL statements
 * counts whole readings and is taken off while the fresh lists are built, since those read
 * everything.
 */
#include "invoice_test.h"
#include "invoicing/rules/archive/issued_archive.h"
#include "invoicing/rules/archive/received_archive.h"
#include "invoicing/rules/prij_fa.h"
#include "orders/rules/list/order_list.h"

namespace kovanta {
namespace {

/// Every row, whatever the filter, by key: each cell as it is shown.
QMap<Id, QString> cellsOf(const Cursor& cursor)
{
    // Keyed by id, so two lists with the same rows in another order compare equal here; shownKeys
    // tells the order apart.
    QMap<Id, QString> cells;
    for (const Row row : cursor.all()) {
        // The date and the decimal go in beside the text, so a value that differs in them is found
        // even where its text is the same.
        QStringList values;
        for (const auto& [name, value] : row.values())
            values << name + u'=' + value.text() + value.date().toString(Qt::ISODate)
                          + (value.isNumber() ? value.decimal().toString() : QString());
        cells.insert(row.integer("id"), values.join(u' '));
    }
    return cells;
}

/// The keys of the rows shown, in the order in which they are shown.
QList<Id> shownKeys(const Cursor& cursor)
{
    QList<Id> keys;
    for (int position = 0; position < cursor.size(); ++position)
        keys << cursor[position].integer("id");
    return keys;
}

/// The three lists open, heeding the events as their windows do.
class OpenListsTest : public InvoiceTest
{
protected:
    OpenListsTest()
    {
        // Gives six orders: four with an issued invoice, one with a received invoice and one with
        // neither. The handlers are connected only after these.
        for (int order = 0; order < 4; ++order)
            addInvoice(db, sample.addOrder());
        addReceivedInvoice(db, sample.addOrder());
        sample.addOrder();
        Events& events = context.events;
        QObject::connect(&events, &Events::invoiceSaved, [this](Id, const QList<Id>& invoiced) {
            orders.aktualizujvydanoufakturu(invoiced);
            issued.NactiData();
        });
        QObject::connect(&events, &Events::invoiceCancelled, [this] {
            orders.refresh_p_objedn();
            issued.NactiData();
        });
        QObject::connect(&events, &Events::receivedInvoiceSaved, [this](Id, Id order) {
            orders.aktualizujprijatoufakturu(order);
            received.NactiData();
        });
        // The lists were built as members before these orders existed, so they are brought up to
        // date once here, before the counting starts.
        orderSaved(0);
        countFullReadings();
    }

    // Also called to put the watcher back after a comparison. It does not reset the tally, so
    // fullReadings adds up over a whole test.
    void countFullReadings()
    {
        db.watchStatements([this](const QString& sql) { fullReadings += isFullReading(sql) ? 1 : 0; });
    }

    /// Every list joins; one that reads some rows names their keys.
    static bool isFullReading(const QString& sql) { return sql.contains("left join") && !sql.contains("id in ("); }

    // Stands for the saving of an order, for which no handler is connected: the three lists are
    // refreshed by hand. An id of 0 names no order and only asks for a rebuild.
    void orderSaved(Id order)
    {
        orders.refresh_p_objedn(order);
        issued.NactiData();
        received.NactiData();
    }

    /// Each list shows what a fresh one does.
    void expectListsAsFresh(const char* story)
    {
        db.watchStatements({});
        EXPECT_EQ(cellsOf(orders.cursor()), cellsOf(OrderList(context).cursor())) << story;
        EXPECT_EQ(cellsOf(issued.pom_data), cellsOf(IssuedArchive(context).pom_data)) << story;
        EXPECT_EQ(cellsOf(received.pom_data), cellsOf(ReceivedArchive(context).pom_data)) << story;
        EXPECT_EQ(shownKeys(orders.cursor()), shownKeys(OrderList(context).cursor())) << story;
        EXPECT_EQ(shownKeys(issued.pom_data), shownKeys(IssuedArchive(context).pom_data)) << story;
        EXPECT_EQ(shownKeys(received.pom_data), shownKeys(ReceivedArchive(context).pom_data)) << story;
        countFullReadings();
    }

    OrderList orders{context};
    IssuedArchive issued{context};
    ReceivedArchive received{context};
    int fullReadings = 0;
};

TEST_F(OpenListsTest, AfterEverySaveEachListReadsOnlyWhatChangedAndShowsWhatAFreshOneWould)
{
    const Id fresh = sample.addOrder().id;
    orderSaved(fresh);
    EXPECT_EQ(orders.current(), fresh);
    expectListsAsFresh("a new order");

    ObjednRow copy = *db.find<ObjednRow>(fresh);
    copy.cislo += 1;
    const Id copied = db.insert(copy);
    orderSaved(copied);
    expectListsAsFresh("a copied order");

    db.update<ObjednRow>(copied, {{"datum", QDate(2023, 12, 31)}});
    orderSaved(copied);
    EXPECT_FALSE(orders.cursor().seek("id", copied));
    expectListsAsFresh("an order moved to another year");

    // Only the first key is passed on, yet the next comparison needs all three on the list, so a
    // rebuild must pick up rows that nobody named to it.
    const QList<Id> uninvoiced{sample.addOrder().id, sample.addOrder().id, sample.addOrder().id};
    orderSaved(uninvoiced[0]);
    // No call of orderSaved follows from here on: the lists change only through the connected
    // handlers, for one order here and for two in the collective invoice.
    ASSERT_TRUE(draftOf({uninvoiced[0]})->faktura.Ulozeni());
    expectListsAsFresh("a single invoice");

    const auto collective = draftOf({uninvoiced[1], uninvoiced[2]});
    ASSERT_TRUE(collective->faktura.Ulozeni());
    expectListsAsFresh("a collective invoice");

    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(Faktura(context).Storno(collective->faktura.id));
    expectListsAsFresh("a cancellation");

    PrijFa invoice(context);
    invoice.startNew(uninvoiced[0]);
    ASSERT_TRUE(invoice.Ulozeni());
    expectListsAsFresh("a received invoice");
    EXPECT_EQ(fullReadings, 0);
}

TEST_F(OpenListsTest, ARebuildShowsAnotherWorkstationsChangesAndReadsWholeWhereTheJournalCannotTell)
{
    // The other workstation writes through its own context, so the handlers here hear nothing of
    // it and the lists learn of its changes only at the next rebuild.
    Workstation other(office);
    const Id order = db.first<ObjednRow>()->id;
    other.context.db.update<ObjednRow>(order, {{"popis_nakl", "Kolín"}});
    other.context.db.remove<PrijFaRow>(db.first<PrijFaRow>()->id);
    orderSaved(0);
    EXPECT_EQ(fullReadings, 0);
    expectListsAsFresh("another workstation's save");
    orders.cursor().seek("id", order);
    EXPECT_EQ(orders.cursor().current()->text("popis_nakl"), "Kolín");

    // A partner is only joined, and so is the firm of the archives.
    other.context.db.update<ZakazRow>(sample.customer.id, {{"nazev1", "Pivovar Dolní"}});
    other.context.db.update<DodRow>(sample.firm.id, {{"nazev1", "Nová firma"}});
    orderSaved(0);
    EXPECT_EQ(fullReadings, 3);
    expectListsAsFresh("a partner renamed");

    // A journal cleared past where a list stands cannot tell what it missed.
    other.context.db.update<ObjednRow>(order, {{"popis_nakl", "Nymburk"}});
    other.context.db.update<ObjednRow>(order, {{"popis_vykl", "Louny"}});
    const qint64 last = journalEnd(db);
    // The date of tomorrow takes in today's entries as well, yet the end of the journal must stay.
    // With the end at 12, a list standing at 10 gets unknown and has to read whole, while one at
    // 11 still gets the key of the order.
    clearChangesBefore(db, QDate::currentDate().addDays(1));
    EXPECT_EQ(journalEnd(db), last);
    EXPECT_TRUE(changesSince(db, last - 2).unknown);
    EXPECT_EQ(changesSince(db, last - 1).keys.at("objedn"), QSet<Id>{order});
    orderSaved(0);
    expectListsAsFresh("a cleared journal");
}

TEST_F(OpenListsTest, TheOrderListCountsTheStoredOrdersOfItsYearReadingOnlyWhatWasSavedSince)
{
    int yearsCounted = 0;
    // Watches only while storedCount runs, so the direct count used as the expected value is not
    // tallied. A count limited to named keys reads just some rows and is let through.
    const auto countOf = [&](OrderList& list) {
        db.watchStatements(
            [&](const QString& sql) { yearsCounted += sql.contains("count(") && !sql.contains("id in (") ? 1 : 0; });
        const qint64 count = list.storedCount();
        db.watchStatements({});
        return count;
    };
    const auto expectCountAsFresh = [&](const char* story) {
        const int year = orders.year();
        EXPECT_EQ(countOf(orders),
                  db.count<ObjednRow>(where("datum between ? and ?", QDate(year, 1, 1), QDate(year, 12, 31))))
            << story;
    };
    const Id first = sample.addOrder().id;
    const Id second = sample.addOrder().id;
    orderSaved(0);
    yearsCounted = 0;
    ASSERT_TRUE(draftOf({first})->faktura.Ulozeni());
    expectCountAsFresh("an invoice");

    // Of the 8 orders of the year, the first insert makes 9, the move to 2023 brings it back to 8,
    // and the second insert, itself dated 2023, adds none.
    Workstation other(office);
    ObjednRow added = *other.context.db.find<ObjednRow>(second);
    added.cislo += 10;
    other.context.db.insert(added);
    other.context.db.update<ObjednRow>(db.first<ObjednRow>()->id, {{"datum", QDate(2023, 12, 31)}});
    added.cislo += 1;
    added.datum = QDate(2023, 5, 1);
    other.context.db.insert(added);
    ASSERT_TRUE(draftOf({second})->faktura.Ulozeni());
    EXPECT_EQ(orders.cursor().rowCount(), 8) << "an invoice rebuilds nothing";
    expectCountAsFresh("another workstation's orders added and moved to another year");
    orderSaved(0);
    expectCountAsFresh("a rebuild");
    EXPECT_EQ(yearsCounted, 0);
}

TEST_F(OpenListsTest, ARebuildLosesTheMarksAndAnInvoiceKeepsThem)
{
    const int first = 0;
    ASSERT_EQ(orders.cursor().size(), 6);
    orders.edit(first, "vyber", true);
    orders.edit(1, "vyber", true);
    const Id marked = orders.cursor()[first].integer("id");
    const Id invoiced = sample.addOrder().id;
    // This rebuild drops both marks, and the new order may shift the rows, so the row is found
    // again by its key and marked once more.
    orderSaved(invoiced);
    ASSERT_EQ(orders.cursor().size(), 7);
    ASSERT_TRUE(orders.cursor().seek("id", marked));
    orders.edit(orders.cursor().position(), "vyber", true);
    ASSERT_TRUE(draftOf({invoiced})->faktura.Ulozeni());
    orders.cursor().seek("id", marked);
    EXPECT_TRUE(orders.cursor().current()->flag("vyber"));

    orderSaved(0);
    EXPECT_EQ(orders.cursor().find([](const Row& row) { return row.flag("vyber"); }), -1);
    expectListsAsFresh("a rebuild");
}

} // namespace
} // namespace kovanta
