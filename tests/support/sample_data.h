#pragma once

#include "data/database.h"

// Rows that most stories start from. Each helper stores one, with `changes` over its sample values, and returns it:
// `addPartner(db, "Alfa", {{"splatnost", 30}})`.
namespace kovanta {

template <RecordType R>
R addRow(Database& db, const NamedValues& sample, const NamedValues& changes = {})
{
    R row = withDefaults<R>();
    RecordRef(row).assign(sample);
    for (const auto& [name, value] : changes)
        RecordRef(row).set(name, value);
    return *db.find<R>(db.insert(row));
}

/// An own firm with VAT 12 and 21 %, due days 14, a bank account, the order series "OB" from 12 and an invoice series
/// from 240001.
DodRow addFirm(Database& db, const NamedValues& changes = {});

/// An active dispatcher with the next free number.
DispRow addDispatcher(Database& db, const QString& name = "Jana Nováková", const NamedValues& changes = {});

/// A partner in Brno with the next free number.
ZakazRow addPartner(Database& db, const QString& name, const NamedValues& changes = {});

/// An order of 5 March 2024 from Praha to Brno, numbered from the firm's series: 10,000 Kč from the customer and
/// 8,000 Kč to the carrier, both with 21 % VAT.
ObjednRow addOrder(Database& db, const DodRow& firm, Id customer, Id carrier, const NamedValues& changes = {});

/// An own firm with a dispatcher, a customer and a carrier. As a fixture's member: `SampleData sample{db};`
struct SampleData
{
    explicit SampleData(Database& database, const NamedValues& settings = {});

    /// An order between these partners, by this dispatcher.
    ObjednRow addOrder(const NamedValues& changes = {}) const;
    /// Changes the firm's settings, as stored and in `firm`.
    void set(const NamedValues& settings);

    Database& db;
    DodRow firm;
    DispRow dispatcher;
    ZakazRow customer; ///< number 1, "Pivovar Hora a.s."
    ZakazRow carrier;  ///< number 2, "Autodoprava Čermák"
};

} // namespace kovanta
