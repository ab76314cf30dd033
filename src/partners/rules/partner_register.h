#pragma once

#include "app/core/context.h"
#include "data/change_journal.h"

// The register of customers and carriers as a whole.
namespace kovanta {

/// The partner list, by number: with the country's mark `stat` and `problemovy` for a warning marking.
Query partnerList();

/// The partner list of a window, kept in step with the register: `reload` reads again only the partners saved since
/// the last reading, and reads whole when a country or a marking was saved.
class PartnerList
{
public:
    explicit PartnerList(Database& database);

    Cursor& rows() { return m_cursor; }
    void reload() { m_followed.catchUp(m_cursor); }

private:
    Database& m_database;
    FollowedRows m_followed;
    Cursor m_cursor;
};

/// Stores a partner with only his number and the home country. Number 0 takes the highest one plus 1.
struct NewPartner
{
    Id id = 0;          ///< 0 when the register could not be locked
    bool isNew = false; ///< false, after a message, when `id` is the partner who has that number already
};
NewPartner createPartner(Context& context, qint64 number = 0);

/// Asks, then deletes the partner with all that belongs to him. One whom documents name is refused with a message.
bool deletePartner(Context& context, Id partner);

/// All partners by name, or only those who carry the marking.
void printPartners(Context& context, Id marking);

} // namespace kovanta
