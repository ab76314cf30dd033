/*
 * Stores sample invoices, issued and received. Both kinds of issued invoice go through
 * `addHeader`, which copies the customer's and the bank account's details into the row, takes a
 * number from the firm's invoice series and works out the VAT. A received invoice is built
 * directly from the order's carrier price.
 */
#include "support/sample_invoices.h"

#include "data/numbering.h"

namespace kovanta {
namespace {

constexpr int standardRate = 21;

// Three days after the sample order's date and one day after its unloading. An issued invoice is
// thus due on 22 March, a received one on 7 April.
QDate issueDate()
{
    return {2024, 3, 8};
}

FakturyRow addHeader(Database& db, const DodRow& firm, const ZakazRow& customer, const Decimal& base,
                     NamedValues values, const NamedValues& changes)
{
    // A firm without an account gives a blank row, so the bank details stay at their defaults.
    const UctyRow account = db.first<UctyRow>(where("id_firma = ?", firm.id)).value_or(UctyRow());
    // Rounded before it is added, so the total is exactly the sum of the two stored amounts: 1,000
    // gives 210 and 1,210. Amounts in `changes` replace these one by one, without a new
    // calculation.
    const Decimal vat = base.percent(standardRate).rounded(2);
    // The customer's "nazev1" goes to "nazev1_z" and so on. "cislo_z" is thus the customer's
    // number, while "cislo" is the invoice's.
    for (const QString name : {"cislo", "nazev1", "nazev2", "ulice", "mesto", "psc", "ico", "dic"})
        values.push_back({name + "_z", RecordView(customer).value(name)});
    // clang-format off
    values.insert(values.end(), {
        {"id_firma", firm.id}, {"id_zakaz", customer.id}, {"id_crada", firm.id_crady_f},
        {"cislo", cisluj_doklad(db, firm.id_crady_f)}, {"vystaveno", issueDate()}, {"splatno", issueDate().addDays(14)},
        {"banka", account.banka}, {"ucet", account.ucet}, {"iban", account.iban}, {"swift", account.swift},
        {"castka2", base}, {"dph2", vat}, {"castka", base + vat}, {"zaok_fa", 1},
    });
    // clang-format on
    return addRow<FakturyRow>(db, values, changes);
}

} // namespace

FakturyRow addInvoice(Database& db, const ObjednRow& order, const NamedValues& changes)
{
    // The order's firm and customer must be stored, since both results are used unchecked. The
    // base is quantity times price: one unit at 10,000 gives 2,100 of VAT and 12,100 in total.
    const FakturyRow invoice = addHeader(
        db, *db.find<DodRow>(order.id_firma), *db.find<ZakazRow>(order.id_zakaz), order.mno_prep * order.cena_zak,
        {{"id_obj", order.id}, {"zdan_pln", order.datum}, {"mena", order.mena_zak}, {"kurs", order.kurz_zak}}, changes);
    // Links the order back to its invoice in the database. The caller's `order` is not changed, so
    // read it again to see "id_fa".
    db.update<ObjednRow>(order.id, {{"id_fa", invoice.id}});
    return invoice;
}

FakturyRow addManualInvoice(Database& db, const DodRow& firm, const ZakazRow& customer, const QStringList& lines,
                            const NamedValues& changes)
{
    // With no order to take them from, the tax date is the day of issue and the currency is Kč at
    // rate 1.
    const FakturyRow invoice = addHeader(db, firm, customer, 1000,
                                         {{"typ", 1}, {"zdan_pln", issueDate()}, {"mena", "Kč"}, {"kurs", 1}}, changes);
    // The lines need the id of the stored header. They carry text alone; the amounts are in the
    // header.
    for (const QString& line : lines)
        db.insert(FaktPolRow::table(), {{"id_hl", invoice.id}, {"popis", line}});
    return invoice;
}

// "castka" is the price without VAT and "cast_uhr" the sum to pay: 8,000 and 9,680 for the sample
// order. The order's own row is left as it is.
PrijFaRow addReceivedInvoice(Database& db, const ObjednRow& order, const NamedValues& changes)
{
    // clang-format off
    return addRow<PrijFaRow>(db, {
        {"id_obj", order.id}, {"id_firma", order.id_firma}, {"cislo_fa", "2024-17"}, {"dat_prij", issueDate()},
        {"dat_zp", order.dat_vykl}, {"dat_spl", issueDate().addDays(30)}, {"castka", order.cena_prep},
        {"cast_uhr", order.cena_prep + order.cena_prep.percent(standardRate)}, {"mena", order.mena_prep},
        {"kurz", order.kurz_prep},
    }, changes);
    // clang-format on
}

} // namespace kovanta
