#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "platform/values/decimal.h"

#include <QDate>

#include <vector>

namespace kovanta {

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
    /// What the national bank's list works with. It is made from anything that has these members, such as the
    /// workstation.
    struct Uses
    {
        Prompts& prompts;
        Desktop& desktop;
        const Paths& paths;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : prompts(from.prompts), desktop(from.desktop), paths(from.paths)
        {
        }
    };

    explicit KursyCnb(const Uses& uses) : m_uses(uses) {}

    /// Fetches the list of the date. False, after a message, when the bank gave no answer; an answer that is no list
    /// just leaves `xMENY` empty.
    bool nacti(QDate date);

    qint64 cislo = 0; ///< the list's serial number
    QDate datum;      ///< the date that was asked for
    std::vector<ListedRate> xMENY;

private:
    Uses m_uses;
};

} // namespace kovanta
