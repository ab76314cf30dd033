/*
 * Stores the sample firm, dispatcher, partners and orders, mostly through `addRow`, which lays the
 * caller's changes over the sample values and returns the row as read back. The firm comes first,
 * because orders take their number from its series. `SampleData` creates one set of these rows and
 * passes their ids to its orders.
 */
#include "support/sample_data.h"

#include "data/numbering.h"
#include "orders/rules/order_number.h"

namespace kovanta {

// The series are stored first because the firm's row holds their ids. `changes` apply to the firm,
// not to the series or the bank account.
DodRow addFirm(Database& db, const NamedValues& changes)
{
    const Id orders =
        db.insert(CradyRow::table(), {{"ozn", "OBJ"}, {"popis", "Objednávky"}, {"prefix", "OB"}, {"ncislo", 12}});
    const Id invoices =
        db.insert(CradyRow::table(), {{"ozn", "FA"}, {"popis", "Faktury"}, {"ncislo", 240001}, {"fakt_rada", true}});
    // clang-format off
    const auto firm = addRow<DodRow>(db, {
        {"nazev1", "Spedice Vltava s.r.o."}, {"ulice", "Přístavní 12"}, {"mesto", "Praha 7"}, {"psc", 17000},
        {"ico", 12345679}, {"dic", "CZ12345679"}, {"tel", "220 111 222"}, {"mail", "spedice@vltava.example"},
        {"id_crady", orders}, {"id_crady_f", invoices}, {"dph1", 12}, {"dph2", 21}, {"std_dph", 21}, {"fa_spl", 14},
    }, changes);
    // Comes after the firm, whose id it needs.
    addRow<UctyRow>(db, {
        {"id_firma", firm.id}, {"banka", "Vzorová banka"}, {"ucet", "19-2000145399/0800"}, {"kod_banka", "0800"},
        {"iban", "CZ6508000000192000145399"}, {"swift", "GIBACZPX"},
    });
    // clang-format on
    return firm;
}

DispRow addDispatcher(Database& db, const QString& name, const NamedValues& changes)
{
    // One above the highest number so far, so the first dispatcher gets 1. A "cislo" in `changes`
    // replaces it.
    const qint64 number = db.max(DispRow::table(), "cislo").integer() + 1;
    return addRow<DispRow>(db, {{"cislo", number}, {"popis", name}, {"tel", "602 100 200"}, {"aktivni", true}},
                           changes);
}

ZakazRow addPartner(Database& db, const QString& name, const NamedValues& changes)
{
    // Customers and carriers share this table and its numbering.
    const qint64 number = db.max(ZakazRow::table(), "cislo").integer() + 1;
    return addRow<ZakazRow>(
        db, {{"cislo", number}, {"nazev1", name}, {"ulice", "Dlouhá 5"}, {"mesto", "Brno"}, {"psc", "602 00"}},
        changes);
}

// The series is asked for a number even when `changes` bring their own "cislo". The commission of
// 2,000 is 10,000 less 8,000 and is not worked out again, so a test that changes a price must
// change "provize" too.
ObjednRow addOrder(Database& db, const DodRow& firm, Id customer, Id carrier, const NamedValues& changes)
{
    // A fixed day keeps results independent of today: loading is on 6 March and unloading on 7
    // March.
    const QDate date(2024, 3, 5);
    // clang-format off
    return addRow<ObjednRow>(db, {
        {"id_firma", firm.id}, {"id_zakaz", customer}, {"id_dopr", carrier}, {"datum", date},
        {"prefix", vrat_prefix(db, firm.id_crady)},
        {"cislo", composeOrderNumber(firm, cisluj_doklad(db, firm.id_crady), date)},
        {"dat_nakl", date.addDays(1)}, {"popis_nakl", "Praha"}, {"dat_vykl", date.addDays(2)}, {"popis_vykl", "Brno"},
        {"cena_zak", 10000}, {"mena_zak", "Kč"}, {"kurz_zak", 1}, {"dph", 21},
        {"cena_prep", 8000}, {"mena_prep", "Kč"}, {"kurz_prep", 1}, {"dph_dopr", 21}, {"provize", 2000},
    }, changes);
    // clang-format on
}

// Members are initialised in the order of their declaration, so the customer gets number 1 and the
// carrier 2.
SampleData::SampleData(Database& database, const NamedValues& settings)
    : db(database), firm(addFirm(db, settings)), dispatcher(addDispatcher(db)),
      customer(addPartner(db, "Pivovar Hora a.s.",
                          {{"ico", "25596641"}, {"dic", "CZ25596641"}, {"mail", "ucty@hora.example"}})),
      carrier(addPartner(db, "Autodoprava Čermák", {{"mail", "doprava@cermak.example"}}))
{
}

ObjednRow SampleData::addOrder(const NamedValues& changes) const
{
    // The dispatcher stands before the caller's changes, which are applied in turn, so another
    // "id_disp" among them wins.
    NamedValues values{{"id_disp", dispatcher.id}};
    values.insert(values.end(), changes.begin(), changes.end());
    // The qualified name is needed because this method hides the free function.
    return kovanta::addOrder(db, firm, customer.id, carrier.id, values);
}

void SampleData::set(const NamedValues& settings)
{
    db.update<DodRow>(firm.id, settings);
    // Reads the firm again because `addOrder` numbers orders from this copy. Copies that a test
    // took earlier keep the old settings.
    firm = *db.find<DodRow>(firm.id);
}

} // namespace kovanta
