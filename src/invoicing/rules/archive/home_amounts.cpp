/*
 * Appends to invoices a column of totals, worked out as the stored total times the stored exchange
 * rate. The overload with a database looks up each firm once per call and passes that lookup to
 * the other overload, which does the arithmetic.
 */
#include "invoicing/rules/archive/home_amounts.h"

#include "partners/rules/own_firm.h"

#include <map>

namespace kovanta {

void addHomeAmounts(Database& db, Rows& invoices, const QString& column)
{
    // A std::map keeps its elements in place when others are added, so the references handed out
    // below stay good until the call ends.
    std::map<Id, DodRow> firms;
    addHomeAmounts(invoices, column, [&](Id firm) -> const DodRow& {
        auto known = firms.find(firm);
        if (known == firms.end())
            known = firms.emplace(firm, firm == 0 ? firstFirm(db) : firmOf(db, firm)).first;
        return known->second;
    });
}

void addHomeAmounts(Rows& invoices, const QString& column, const std::function<const DodRow&(Id firm)>& firmOf)
{
    const int total = invoices.column("castka");
    const int rate = invoices.column("kurs");
    const int firm = invoices.column("id_firma");
    const int currency = invoices.column("mena");
    const Field field = Field::number(column, 16, 2, "Částka v " + firmOf(0).mena.trimmed());
    invoices.addColumn(field.masked(invoices.field("castka").mask), [&](const Row& invoice) {
        const Decimal stored = invoice.value(rate).decimal();
        // A zero rate counts as 1 only in the firm's home currency: 1000 at rate 0 stays 1000
        // there but gives 0 in a foreign currency, while 100 at rate 25 gives 2500.
        const bool atHome =
            stored.isZero() && isHomeCurrency(firmOf(invoice.value(firm).integer()), invoice.value(currency).text());
        return invoice.value(total).decimal() * (atHome ? 1 : stored);
    });
}

} // namespace kovanta
