#include "invoicing/rules/export/pohoda_documents.h"

#include "invoicing/rules/export/unexported.h"
#include "orders/rules/order_number.h"
#include "platform/text/czech.h"

#include <map>

namespace kovanta {
namespace {

/// The records that the rows of another table link to, read together: saves wait while an export is reading.
template <RecordType R>
class Linked
{
public:
    /// Only `columns` are read, when they are given.
    template <class From>
    Linked(Database& database, const std::vector<From>& rows, Id From::*link, const QStringList& columns = {})
    {
        QSet<Id> ids;
        for (const From& row : rows)
            ids.insert(row.*link);
        inPortions(ids.values(), [&](const QList<Id>& portion) {
            for (const Row row : database.fetch(Query(R::table().name).columns(columns).filter(whereIn("id", portion))))
                trimTexts(m_records[row.integer("id")] = recordOf<R>(row));
        });
    }

    std::optional<R> find(Id id) const
    {
        const auto found = m_records.find(id);
        return found == m_records.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<Id, R> m_records;
};

AccountParts accountOf(const FakturyRow& invoice, const std::vector<UctyRow>& ownAccounts)
{
    constexpr int bankCodeWidth = 5;
    AccountParts account(invoice.ucet);
    if (!invoice.ucet.contains(u'/')) {
        const auto own = std::ranges::find_if(ownAccounts, [&](const UctyRow& row) {
            return sameText(row.banka, invoice.banka) && sameText(row.ucet, invoice.ucet);
        });
        if (own != ownAccounts.end())
            account.bankCode = own->kod_banka.trimmed();
    }
    account.bankCode = cutTo(account.bankCode, bankCodeWidth);
    return account;
}

/// A row of a received invoice, completed from its order.
struct ReceivedRow
{
    PrijFaRow invoice;
    Id supplier = 0;
    Id branch = 0;
    Decimal vatRate;
    QString orderNumber;

    /// Rows that agree in all this make one document.
    auto document() const
    {
        return std::tuple(invoice.cislo_fa, invoice.dat_prij, invoice.dat_spl, invoice.dat_zp, supplier, branch,
                          invoice.mena, invoice.kurz, vatRate, invoice.ucet);
    }
    /// A document's text names the orders of all rows that agree in this.
    std::pair<QString, Id> suppliersNumber() const { return {invoice.cislo_fa.toUpper(), supplier}; }
};

std::vector<ReceivedRow> completed(Database& database, const DodRow& firm, std::vector<PrijFaRow> invoices)
{
    const Linked<ObjednRow> orders(database, invoices, &PrijFaRow::id_obj,
                                   {"id", "id_firma", "prefix", "cislo", "id_dopr", "id_dopr_p", "dph_dopr"});
    const std::vector<DodRow> firms = database.select<DodRow>();
    const auto numberOf = [&](const ObjednRow& order) {
        const auto own = std::ranges::find(firms, order.id_firma, &DodRow::id);
        return VratCisloObjednavky(own == firms.end() ? firm : *own, order.prefix, order.cislo);
    };

    std::vector<ReceivedRow> rows;
    for (PrijFaRow& invoice : invoices) {
        trimTexts(invoice);
        if (const auto order = orders.find(invoice.id_obj))
            rows.push_back({invoice, order->id_dopr, order->id_dopr_p, order->dph_dopr, numberOf(*order)});
        else
            rows.push_back({invoice, invoice.id_zakaz, 0, 0, numberOf({})});
    }
    return rows;
}

/// The first row of each document, with the amount to pay of all its rows.
std::vector<ReceivedRow> merged(const std::vector<ReceivedRow>& rows)
{
    std::vector<ReceivedRow> documents;
    std::map<decltype(ReceivedRow().document()), size_t> places;
    for (const ReceivedRow& row : rows) {
        if (const auto [place, isFirst] = places.try_emplace(row.document(), documents.size()); isFirst)
            documents.push_back(row);
        else
            documents[place->second].invoice.cast_uhr += row.invoice.cast_uhr;
    }
    return documents;
}

} // namespace

std::vector<PohodaIssued> issuedForPohoda(Database& database, const std::vector<FakturyRow>& invoices)
{
    const Linked<ObjednRow> orders(database, invoices, &FakturyRow::id_obj, {"id", "cislo_obj", "datum"});
    const std::vector<UctyRow> ownAccounts = database.select<UctyRow>();

    std::vector<PohodaIssued> documents;
    for (const FakturyRow& invoice : invoices) {
        if (invoice.je_storno)
            continue;
        documents.push_back({invoice, accountOf(invoice, ownAccounts), std::nullopt});
        if (const auto order = orders.find(invoice.id_obj))
            documents.back().order = {order->cislo_obj, order->datum};
    }
    return documents;
}

std::vector<PohodaReceived> receivedForPohoda(Database& database, const DodRow& firm, std::vector<PrijFaRow> invoices)
{
    const std::vector<ReceivedRow> rows = completed(database, firm, std::move(invoices));
    const Linked<ZakazRow> suppliers(database, rows, &ReceivedRow::supplier);
    const Linked<PobockyRow> branches(database, rows, &ReceivedRow::branch);
    std::map<std::pair<QString, Id>, QStringList> orderNumbers;
    for (const ReceivedRow& row : rows)
        orderNumbers[row.suppliersNumber()].append(row.orderNumber);

    std::vector<PohodaReceived> documents;
    for (const ReceivedRow& row : merged(rows))
        documents.push_back({row.invoice, suppliers.find(row.supplier).value_or(ZakazRow()), branches.find(row.branch),
                             row.vatRate, "Objednávky přepravy č.: " + orderNumbers[row.suppliersNumber()].join(", ")});
    return documents;
}

} // namespace kovanta
