#pragma once

#include "data/query.h"

namespace kovanta {

/// The taxable dates that an export takes: from 1 January to the end of a month of that year.
struct ExportPeriod
{
    /// Of the year that the text starts with; nothing when it starts with no number, or with 0.
    static std::optional<ExportPeriod> ofYear(const QString& answer);
    /// Of "2015/03" or "201503". What names no month has no last day, and holds no date.
    static ExportPeriod upToMonth(const QString& answer);

    Condition issuedInvoices() const;
    Condition receivedInvoices() const;
    /// "01.01.2015 - 31.03.2015".
    QString text() const;

    QDate first;
    QDate last;
};

} // namespace kovanta
