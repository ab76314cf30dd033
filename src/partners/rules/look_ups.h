#pragma once

#include "data/database.h"

// What the boxes and pick lists of the forms look up in the registers.
namespace kovanta {

std::optional<ZakazRow> partnerByNumber(Database& db, qint64 number);
/// The first partner whose whole first name line this is, whatever the letter case.
std::optional<ZakazRow> partnerByName(Database& db, const QString& name);
/// The message that lists the partner's warning markings; empty when he carries none.
QString markingWarning(Database& db, Id partner);

/// The series that a firm may choose from, by description. For invoices these are the invoice series without the
/// other firms' default ones.
Rows offeredSeries(Database& db, bool forInvoices, const DodRow& firm);

/// Every series, by description.
Rows allSeries(Database& db);
/// Just the series of a stored document, which it keeps.
Rows seriesById(Database& db, Id series);

/// The dispatchers by name.
Rows dispatchersByName(Database& db);
/// The drivers that are not retired, by name, and the chosen one even when he is: he stays on the order that has him.
Rows driversOffered(Database& db, Id chosen);
/// The country of that code, if any.
std::optional<StatyRow> countryByCode(Database& db, const QString& code);
/// The markings that partners may carry, by description.
Rows partnerMarkings(Database& db);

} // namespace kovanta
