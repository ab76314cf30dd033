#include "invoicing/rules/archive/home_amounts.h"

#include "partners/rules/own_firm.h"

#include <map>

namespace kovanta {

void addHomeAmounts(Database& db, Rows& invoices, const QString& column)
{
    std::map<Id, DodRow> firms;
    const auto isAtHome = [&](const Row& invoice) {
        const Id firm = invoice.integer("id_firma");
        if (!firms.contains(firm))
            firms.emplace(firm, firmOf(db, firm));
        return isHomeCurrency(firms.at(firm), invoice.text("mena"));
    };
    const int total = invoices.column("castka");
    const int rate = invoices.column("kurs");
    const Field field = Field::number(column, 16, 2, "Částka v " + firstFirm(db).mena.trimmed());
    invoices.addColumn(field.masked(invoices.field("castka").mask), [&](const Row& invoice) {
        const Decimal stored = invoice.value(rate).decimal();
        return invoice.value(total).decimal() * (stored.isZero() && isAtHome(invoice) ? 1 : stored);
    });
}

} // namespace kovanta
