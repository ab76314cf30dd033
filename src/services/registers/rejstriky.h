#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "services/registers/register_service.h"

namespace kovanta {

struct DodRow;
struct ZakazRow;

/// Finds a company by its IČO in the public registers ARES. After a query that answers true it holds the company.
/// A query that fails tells the user why; one that merely finds nothing does not.
class Rejstriky : public RegisterRecord
{
public:
    /// What the look-up in the business registers works with. It is made from anything that has these members, such as
    /// the workstation.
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

    explicit Rejstriky(const Uses& uses) : m_uses(uses) {}

    bool DotazObchodniRejstrik(const QString& ico) { return query(Register::Business, ico); }
    bool DotazZivnostenskyRejstrik(const QString& ico) { return query(Register::Trade, ico); }

    QString lcNazev1; ///< as much of the name as fits a partner's first line
    QString lcNazev2; ///< the rest
    QString lcObec;   ///< the town line
    QString lcUlice;  ///< the street line
    QString Vysledek_XML;

private:
    bool query(Register which, const QString& ico);
    HttpAnswer send(const HttpRequest& request, const QString& status);
    void take(const RegisterRecord& record);

    Uses m_uses;
};

enum class RegisterLookUp {
    Filled,
    NoIco, ///< the window puts the cursor into its IČO box
    NotFound,
};

/// All that a register button does: fills name, street, town and post code of the record by its IČO, from the business
/// register or else the trade register, or tells the user why not and leaves the record as it is. Nothing is stored.
RegisterLookUp fillFromRegisters(const Rejstriky::Uses& uses, ZakazRow& partner);
RegisterLookUp fillFromRegisters(const Rejstriky::Uses& uses, DodRow& ownFirm);

} // namespace kovanta
