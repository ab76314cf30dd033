/*
 * Saves, corrects and cancels invoices and checks what is left in the database. Ulozeni stores a
 * new invoice when its id is 0, drawing a number and linking the orders, and otherwise corrects
 * the stored one; Storno adds a credit note and releases the order. Much of the testing concerns
 * changes by others between loading and writing, and failures midway, where neither a number nor a
 * row may be lost or left over. Answers for the prompts are queued before the call that asks.
 */
#include "invoice_test.h"
#include "support/failing_statements.h"

#include <barrier>
#include <thread>

namespace kovanta {
namespace {

using FakturaTest = InvoiceTest;

TEST_F(FakturaTest, FirstSaveDrawsOneNumberAndLinksEveryOrder)
{
    const QList<Id> orders{sample.addOrder().id, sample.addOrder().id, sample.addOrder().id};
    const auto draft = draftOf(orders);
    Faktura& invoice = draft->faktura;
    ASSERT_TRUE(invoice.Ulozeni());
    // The second save already has an id and acts as a correction, so the series moves from 240001
    // to 240002 only once.
    ASSERT_TRUE(invoice.Ulozeni());

    EXPECT_EQ(db.count<FakturyRow>(), 1);
    EXPECT_EQ(stored(invoice.id).cislo, 240001);
    EXPECT_EQ(db.find<CradyRow>(invoice.id_crada)->ncislo, 240002);
    const Faktura loaded(context, invoice.id);
    // The list of orders keeps its sequence after loading, and the first of them is the one held
    // as objednavka.
    EXPECT_EQ(loaded.laObjednavky, orders);
    EXPECT_EQ(loaded.objednavka->id, orders[0]);
}

// The faults are an unknown firm, an unknown number series and a correction of an invoice that
// does not exist. The same dump serves for all cases, so a refused save must leave the whole
// database as it was, the number series included.
TEST_F(FakturaTest, RefusedSaveWritesNothing)
{
    const std::pair<NamedValue, const char*> cases[] = {
        {{"id_firma", 999}, "Nebyla nalezena firma ID = 999"},
        {{"id_crada", 999}, "Zkontrolujte nastavení číselné řady faktur"},
        {{"id", 999}, "Faktura ID = 999 nebyla nalezena v seznamu faktur !!!"},
    };
    const Id order = sample.addOrder().id;
    const QString before = dumpOf(db);
    for (const auto& [fault, message] : cases) {
        const auto draft = draftOf({order});
        // The fault is set after the draft was prepared, so the save itself has to notice it.
        RecordRef(draft->faktura).set(fault.name, fault.value);
        EXPECT_FALSE(draft->faktura.Ulozeni());
        EXPECT_THAT(prompts.takeSaid(), Says(message));
        EXPECT_EQ(draft->faktura.cislo, 0);
        EXPECT_EQ(dumpOf(db), before);
    }
}

TEST_F(FakturaTest, ACustomerDeletedMeanwhileIsRefusedWithoutDrawingANumber)
{
    const ZakazRow gone = addPartner(db, "Zrušený");
    const Id order = sample.addOrder({{"id_zakaz", gone.id}}).id;
    db.remove<ZakazRow>(gone.id);
    const QString before = dumpOf(db);
    const auto draft = draftOf({order});
    // Preparing the draft may already report the missing customer; that is dropped, so that only
    // the save's own message is compared.
    prompts.takeSaid();
    EXPECT_FALSE(draft->faktura.Ulozeni());
    EXPECT_EQ(prompts.takeSaid(), "Zákazník faktury není v seznamu zákazníků, mohl být mezitím vymazán.");
    EXPECT_EQ(dumpOf(db), before) << "no number drawn, no invoice row";

    InvoiceDraft manual(context);
    manual.startManual();
    manual.faktura.id_zakaz = addPartner(db, "Další").id;
    db.remove<ZakazRow>(manual.faktura.id_zakaz);
    EXPECT_FALSE(manual.faktura.Ulozeni());
    // The refused object can be saved again once it is put right. Zero means no customer at all,
    // which differs from an id that no longer finds anyone.
    manual.faktura.id_zakaz = 0;
    EXPECT_TRUE(manual.faktura.Ulozeni()) << "one written by hand may have no customer";

    // An invoice whose customer was deleted long after it was written stays correctable.
    const auto kept = draftOf({sample.addOrder().id});
    ASSERT_TRUE(kept->faktura.Ulozeni());
    db.remove<ZakazRow>(sample.customer.id);
    Faktura correction(context, kept->faktura.id);
    prompts.takeSaid();
    correction.text = "Oprava";
    EXPECT_TRUE(correction.Ulozeni());
    EXPECT_EQ(stored(kept->faktura.id).text, "Oprava");
}

// The save has to check the order again inside its own work, since both drafts were prepared while
// the order was still free. The loser is told the number of the winner's invoice and uses up no
// number itself.
TEST_F(FakturaTest, OfTwoWorkstationsInvoicingOneOrderAtOnceOneSucceeds)
{
    const Id order = sample.addOrder().id;
    std::barrier bothPrepared(2);
    // Starts at zero, as std::atomic is value-initialised by its default constructor since C++20.
    std::atomic<int> successes;
    const auto invoice = [&] {
        Workstation own(office);
        InvoiceDraft draft(own.context);
        draft.startFromOrders({order}, false);
        // Neither thread saves until both drafts are ready; without this the second could see the
        // order as invoiced while still preparing.
        bothPrepared.arrive_and_wait();
        if (draft.faktura.Ulozeni())
            ++successes;
        else
            EXPECT_EQ(own.prompts.takeSaid(),
                      "Objednávka č. OB000012/03/24 již byla vyfakturována fakturou č. 240001.");
    };
    std::thread other(invoice);
    std::thread(invoice).join();
    other.join();

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(db.count<FakturyRow>(), 1);
    EXPECT_EQ(stored(invoiceOf(order)).cislo, 240001);
    EXPECT_EQ(db.find<CradyRow>(sample.firm.id_crady_f)->ncislo, 240002);
}

// The collective invoice covers the links and the rates of two orders, the manual one its lines.
// Saving and cancelling are each tried with failing statements and must in the end succeed.
TEST_F(FakturaTest, FailureAtAnyStatementLeavesNoTrace)
{
    sample.set({{"akt_kurz", true}});
    const auto collective = draftOf({sample.addOrder().id, sample.addOrder().id});
    InvoiceDraft manual(context);
    manual.startManual();
    manual.faktura.pom_telo.append({{"popis", "Skladné"}});

    for (Faktura* invoice : {&collective->faktura, &manual.faktura}) {
        expectNoTraceOfFailures(
            db, [&] { invoice->Ulozeni(); }, [&] { EXPECT_TRUE(invoice->id == 0 && invoice->cislo == 0); });
        ASSERT_NE(invoice->id, 0);
        expectNoTraceOfFailures(db, [&] {
            // Queued inside the action, because it runs repeatedly and each run uses up an answer.
            prompts.answers = {Answer::Yes};
            Faktura(context).Storno(invoice->id);
        });
        EXPECT_TRUE(stored(invoice->id).stornovano);
    }
}

// The payment and export marks set by others survive, but the amounts are written as one set from
// the object. The castka0 of 5 stored meanwhile therefore goes back to 0, or it would not fit the
// new total of 121.
TEST_F(FakturaTest, CorrectionKeepsWhatOthersDidMeanwhile)
{
    const Id id = addInvoice(db, sample.addOrder()).id;
    Faktura invoice(context, id);
    db.update<FakturyRow>(id, {{"uhrazeno", true}, {"export", true}, {"castka0", 5}, {"castka", 12105}});
    invoice.castka2 = 100;
    invoice.dph2 = 21;
    invoice.castka = 121;
    ASSERT_TRUE(invoice.Ulozeni());
    EXPECT_TRUE(stored(id).uhrazeno && stored(id).export_);
    EXPECT_EQ(amountsOf(stored(id)), "0.00 0.00 100.00 0.00 21.00 121.00");

    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(Faktura(context).Storno(id));
    // Loaded before the cancelling, the object still looks valid; the save must go by the stored
    // state, or it would bring the link to the order back.
    EXPECT_FALSE(invoice.Ulozeni());
    EXPECT_TRUE(stored(id).stornovano);
    EXPECT_EQ(invoiceOf(invoice.id_obj), 0);
}

// 400 at 24.5 gives 9800 where the old rate of 25 gave 10000, and provize has to follow, to 1800.
// The carrier's side is in another currency, so kurz_prep stays 1.
TEST_F(FakturaTest, RateIsCarriedIntoTheOrdersAmountsOfThatCurrency)
{
    sample.set({{"akt_kurz", true}});
    const Id order = sample.addOrder({{"cena_zak", 400}, {"mena_zak", "eur"}, {"kurz_zak", 25}}).id;
    const auto draft = draftOf({order});
    // The second pass saves a rate of zero, which must not reach the order: it keeps 24.5.
    for (const Decimal& rate : {24.5_d, 0_d}) {
        draft->faktura.kurs = rate;
        ASSERT_TRUE(draft->faktura.Ulozeni());
        const ObjednRow linked = *db.find<ObjednRow>(order);
        EXPECT_EQ(linked.kurz_zak, 24.5_d);
        EXPECT_EQ(linked.kurz_prep, 1);
        EXPECT_EQ(linked.provize, 1800);
    }
}

TEST_F(FakturaTest, LinesOfAManualInvoiceAreRewrittenOrAdded)
{
    Faktura invoice(context, addManualInvoice(db, sample.firm, sample.customer, {"a", "b"}).id);
    // The row vanishes from the table while the object still holds the line with its old id, so
    // the save has to add it again.
    db.remove<FaktPolRow>(invoice.pom_telo[1].integer("id"));
    invoice.pom_telo.set(0, "popis", "");
    invoice.pom_telo.append({{"popis", " c"}});
    // Saving twice shows that the added lines got their ids; otherwise "b" and "c" would be stored
    // a second time. An emptied line is kept, and " c" is trimmed.
    ASSERT_TRUE(invoice.Ulozeni() && invoice.Ulozeni());

    QStringList lines;
    for (const FaktPolRow& line : db.select<FaktPolRow>(where("id_hl = ?", invoice.id)))
        lines.append(line.popis);
    EXPECT_EQ(lines, QStringList({"", "b", "c"}));
}

// The note takes over the number, the lines and the negated amounts, here -1000, -210 and -1210.
// Payment and export marks start afresh, as they describe what happened to the invoice.
TEST_F(FakturaTest, CreditNoteMirrorsTheInvoiceButStartsUnpaidAndUnexported)
{
    const FakturyRow invoice = addManualInvoice(db, sample.firm, sample.customer, {"Skladné"},
                                                {{"uhrazeno", true},
                                                 {"dat_uhr", QDate(2024, 3, 9)},
                                                 {"castka_uhr", 1210},
                                                 {"export", true},
                                                 {"export1", true}});
    prompts.answers = {Answer::Yes};
    prompts.dates = {QDate(2024, 4, 2)};
    Faktura canceller(context);
    ASSERT_TRUE(canceller.Storno(invoice.id));
    EXPECT_EQ(prompts.takeSaid(), "Opravdu chcete stornovat fakturu č. 240001 ze dne 08.03.2024?");

    // After Storno the object stands for the note, so its id is the note's and not that of the
    // invoice passed in.
    const Faktura note(context, canceller.id);
    EXPECT_TRUE(stored(invoice.id).stornovano && note.je_storno && !note.stornovano);
    EXPECT_EQ(note.cislo, invoice.cislo);
    EXPECT_EQ(note.vystaveno, QDate(2024, 4, 2));
    EXPECT_EQ(amountsOf(note), "0.00 0.00 -1000.00 0.00 -210.00 -1210.00");
    EXPECT_FALSE(note.uhrazeno || note.export_ || note.export1 || note.dat_uhr.isValid() || note.castka_uhr != 0);
    EXPECT_EQ(note.pom_telo[0].text("popis"), "Skladné");
    // The lines are copied, not moved, so the invoice still has its own.
    EXPECT_EQ(db.count<FaktPolRow>(where("id_hl = ?", invoice.id)), 1);
}

TEST_F(FakturaTest, CancellingRechecksAfterItsQuestions)
{
    const ObjednRow order = sample.addOrder();
    const Id invoice = addInvoice(db, order).id;
    // The first attempt ends at the No. The second gets a Yes but then an invalid date, which also
    // counts as giving up. The last Yes is left for the third attempt.
    prompts.answers = {Answer::No, Answer::Yes, Answer::Yes};
    prompts.dates = {QDate()};
    EXPECT_FALSE(Faktura(context).Storno(invoice));
    EXPECT_FALSE(Faktura(context).Storno(invoice));
    EXPECT_EQ(db.count<FakturyRow>(), 1);

    Workstation other(office);
    other.prompts.answers = {Answer::Yes};
    // Another workstation cancels the invoice while the question is still open here. The state
    // must be read again after the answer, or a second credit note would be written; the count of
    // two is the invoice and one note.
    prompts.whileAsking = [&](const Message& message) {
        if (message.buttons == Message::Buttons::YesNo)
            Faktura(other.context).Storno(invoice);
    };
    EXPECT_FALSE(Faktura(context).Storno(invoice));
    EXPECT_EQ(prompts.said.last(), "Faktura již byla stornována.");
    EXPECT_EQ(db.count<FakturyRow>(), 2);
    EXPECT_EQ(invoiceOf(order.id), 0);
}

// The second invoice took over the order. Cancelling the first may release only an order that
// still points to it.
TEST_F(FakturaTest, CancellingLeavesAnOrderThatBelongsToAnotherInvoice)
{
    const ObjednRow order = sample.addOrder();
    const Id first = addInvoice(db, order).id;
    const Id second = addInvoice(db, order).id;
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(Faktura(context).Storno(first));
    EXPECT_EQ(invoiceOf(order.id), second);
}

} // namespace
} // namespace kovanta
