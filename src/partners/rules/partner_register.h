#pragma once

#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/change_journal.h"
#include "data/database.h"

#include <QSet>

// The register of customers and carriers as a whole.
namespace kovanta {

/// What the operations on the partner register work with. It is made from anything that has these members, such as the
/// workstation.
struct PartnerRegisterUses
{
    Database& db;
    Prompts& prompts;
    TqProc& tq;

    template <class From>
    PartnerRegisterUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), prompts(from.prompts), tq(from.tq)
    {
    }
};

/// The partner list, by number, with the country's mark `stat`.
Query partnerList();
/// `POM_UPO`: the partners who carry a warning marking.
QSet<Id> warnedPartners(Database& database);

/// The partner list of a window, kept in step with the register: `reload` reads again only the partners saved since
/// the last reading, and reads whole when a country was saved. Who carries a warning marking is read once, when the
/// list is made: markings changed meanwhile show in a list made after them.
class PartnerRows
{
public:
    explicit PartnerRows(Database& database);

    Cursor& rows() { return m_cursor; }
    void reload() { m_followed.catchUp(m_cursor); }
    bool isWarned(Id partner) const { return m_warned.contains(partner); }

private:
    Database& m_database;
    FollowedRows m_followed;
    Cursor m_cursor;
    const QSet<Id> m_warned;
};

/// Stores a partner with only his number and the home country. Number 0 takes the highest one plus 1.
struct NewPartner
{
    Id id = 0;          ///< 0 when the register could not be locked
    bool isNew = false; ///< false, after a message, when `id` is the partner who has that number already
};
NewPartner createPartner(const PartnerRegisterUses& uses, qint64 number = 0);

/// Asks, then deletes the partner with all that belongs to him. One whom documents name is refused with a message.
bool deletePartner(const PartnerRegisterUses& uses, Id partner);

/// All partners by name, or only those who carry the marking.
void printPartners(const PartnerRegisterUses& uses, Id marking);

} // namespace kovanta
