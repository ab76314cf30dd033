#pragma once

#include "platform/values/decimal.h"

#include <QDate>

#include <vector>

namespace kovanta {

struct Context;

/// One line of the national bank's list: `pocet` units of the currency cost `kurs` crowns.
struct ListedRate
{
    QString zeme;
    QString mena;
    qint64 pocet = 0;
    Decimal kurs;

    Decimal perUnit() const { return kurs.dividedBy(std::max<qint64>(pocet, 1), 3); }
};

/// The reader of the Czech National Bank's daily list of exchange rates.
class KursyCnb
{
public:
    explicit KursyCnb(Context& context) : m_context(context) {}

    /// Fetches the list of the date. False, after a message, when the bank gave no answer; an answer that is no list
    /// just leaves `xMENY` empty.
    bool nacti(QDate date);

    qint64 cislo = 0; ///< the list's serial number
    QDate datum;      ///< the date that was asked for
    std::vector<ListedRate> xMENY;

private:
    Context& m_context;
};

} // namespace kovanta
