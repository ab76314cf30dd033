#pragma once

#include "app/core/events.h"
#include "app/core/tq_proc.h"
#include "data/cursor.h"
#include "data/database.h"

namespace kovanta {

/// A partner being edited, with his markings, vehicles, branches and accounts. All of it is stored together.
class PartnerEdit
{
public:
    /// What the partner card works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        TqProc& tq;
        Events& events;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), tq(from.tq), events(from.events)
        {
        }
    };

    /// A partner who does not exist leaves `partner.id` 0.
    PartnerEdit(const Uses& uses, Id id);

    /// What the user is told when the partner is not in the register.
    QString missingMessage() const;
    bool hasChanges() const;
    bool store();

    /// An empty DIČ becomes the country's mark followed by the IČO, when there is one.
    void deriveDic();
    /// Offers a further vehicle row, unless the last one is still blank.
    void addVehicle();

    ZakazRow partner;
    Cursor markings; ///< every marking, with `vyber` for those that he carries
    Cursor vehicles;
    Cursor branches;
    Cursor accounts;

private:
    QList<Id> tickedMarkings() const;
    std::vector<VozidlaRow> filledVehicles() const;
    void storeMarkings();
    void dropBlankVehicles();

    Uses m_uses;
    Id m_id;
    ZakazRow m_loaded;
    QList<Id> m_loadedMarkings;
    std::vector<VozidlaRow> m_loadedVehicles;
};

} // namespace kovanta
