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

/// The different texts that the field holds in the table, first occurrence first: `poznamka` whole, `popis` as a line.
Rows earlierTexts(Database& db, const Table& table, const QString& field, const Condition& condition = {});

} // namespace kovanta
