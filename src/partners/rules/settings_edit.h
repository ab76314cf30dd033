#pragma once

#include "app/core/tq_proc.h"
#include "data/cursor.h"
#include "data/database.h"

namespace kovanta {

/// The settings of all own firms being edited, one of them shown at a time, and the mandatory fields of orders.
class SettingsEdit
{
public:
    /// What the settings window works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        TqProc& tq;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), tq(from.tq)
        {
        }
    };

    /// Without a stored firm it starts with a new one.
    explicit SettingsEdit(const Uses& uses);

    /// The firms as their box lists them: named as they were at opening, the removed ones marked.
    QStringList firmNames() const;
    /// The place in that list of the firm in `firm`; -1 when all have been removed.
    int shownFirm() const { return m_shown; }
    /// The edits of the firm shown so far are kept. A removed firm cannot be shown.
    void showFirm(int place);
    void addFirm();
    void removeFirm();

    /// The preset VAT rate must be 0 or one of the firm's two.
    bool isOwnVatRate(const Decimal& rate) const { return rate.isZero() || rate == firm.dph1 || rate == firm.dph2; }
    /// A reduced rate that equals the standard one is none.
    void dropTwinVatRate();

    bool hasChanges() const;
    bool store();

    DodRow firm;
    Cursor mandatoryFields;

private:
    struct Firm
    {
        QString name;
        DodRow loaded; ///< id 0 for a new one
        DodRow edited;
        bool removed = false;
    };

    const DodRow& editedAt(int place) const { return place == m_shown ? firm : m_firms[place].edited; }
    void completeMandatoryFields();
    bool storeFirms();

    Uses m_uses;
    std::vector<Firm> m_firms;
    int m_shown = -1;
};

} // namespace kovanta
