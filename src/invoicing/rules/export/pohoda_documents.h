#pragma once

#include "data/database.h"
#include "invoicing/rules/export/export_values.h"

namespace kovanta {

/// An issued invoice with what Pohoda wants from other tables.
struct PohodaIssued
{
    struct Order
    {
        QString customersNumber;
        QDate date;
    };

    FakturyRow invoice;
    AccountParts account;
    std::optional<Order> order;
};

/// One invoice of a supplier. The office keeps a row of it for each order that it covers; Pohoda wants it whole.
struct PohodaReceived
{
    PrijFaRow invoice; ///< the first of the rows, with the amount to pay of them all
    ZakazRow supplier;
    std::optional<PobockyRow> branch;
    Decimal vatRate;
    QString description;
};

/// The documents of one data pack, their texts trimmed.
struct PohodaDocuments
{
    std::vector<PohodaIssued> issued;
    std::vector<PohodaReceived> received;
};

/// Credit notes are left out.
std::vector<PohodaIssued> issuedForPohoda(Database& database, const std::vector<FakturyRow>& invoices);

/// In the order of their first rows. `firm` says how to show an order's number where the order names no firm.
std::vector<PohodaReceived> receivedForPohoda(Database& database, const DodRow& firm, std::vector<PrijFaRow> invoices);

} // namespace kovanta
