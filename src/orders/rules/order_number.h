#pragma once

#include "data/record.h"

namespace kovanta {

/// The firm numbers its orders "12/24" rather than "000012/03/24".
inline bool numbersOrdersByYear(const DodRow& firm)
{
    return firm.cis_obj == 1;
}

/// The stored form of a number drawn from the series: it ends with the order's year, or with its month and year.
qint64 composeOrderNumber(const DodRow& firm, qint64 drawn, QDate date);

/// The mask under which the firm's order numbers are shown.
QString orderNumberMask(const DodRow& firm);

/// An order number as people read it: "OB000012/03/24". `firm` is the order's own firm.
QString VratCisloObjednavky(const DodRow& firm, const QString& prefix, qint64 number);

} // namespace kovanta
