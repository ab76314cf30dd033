#pragma once

#include "data/query.h"

// The parameterised views: `Cursor surcharges(db, p_mytne(order))`, or `db.fetch(p_mytne(order))`.
namespace kovanta {

// Editable: a cursor commits them to their table.

/// The markings that a partner carries, with the empty work columns `ozn`, `popis` and `vyber`.
Query p_zakaz_ozn(Id partner);
/// A partner's vehicles, by description.
Query p_vozidla(Id partner);
/// A partner's branches, by name.
Query p_pobocky(Id partner);
/// A partner's bank accounts.
Query p_ucty_zak(Id partner);
/// An order's tolls and other surcharges.
Query p_mytne(Id order);
/// An order's received invoices, with the work flag `zmena`. Order 0 gives those that belong to no order.
Query p_prij_fa(Id order);

// Read-only: a commit writes nothing.

/// The orders of a year, with names and codes joined in and a list's work columns.
Query p_objedn(int year);
/// The orders in which a partner is the customer or the carrier.
Query p_objedn_zak(Id partner);
/// A customer's issued invoices, by date of issue.
Query p_faktury(Id partner);

} // namespace kovanta
