#pragma once

#include "app/core/tq_proc.h"
#include "data/database.h"
#include "data/record.h"

namespace kovanta {

/// The user of that number, if there is one.
std::optional<UzivatelRow> userNumbered(Database& db, qint64 number);

enum class PasswordChange { Saved = 1, TableClosed = -1, UserMissing = -2, WrongPassword = -3, RepetitionDiffers = -4 };

/// The rules of the users table.
class Users
{
public:
    /// What the users table works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        TqProc& tq;
        const qint64& uz_cislo;  ///< the user's number
        const QString& uz_jmeno; ///< the user's name

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), tq(from.tq), uz_cislo(from.uz_cislo), uz_jmeno(from.uz_jmeno)
        {
        }
    };

    explicit Users(const Uses& uses) : m_uses(uses) {}

    std::optional<UzivatelRow> numbered(qint64 number) const;
    qint64 nextNumber() const;

    /// Number 1, an administrator with every right. Does nothing when somebody else was quicker.
    void createFirst(const QString& name, const QString& password);
    /// A user with nothing but his number. False for 0 and for a number that is taken.
    bool add(qint64 number);
    /// Stores one field. False, after a message, when no administrator would be left who can log in.
    bool change(Id key, const NamedValue& field);
    /// Changes the logged-in user's own password.
    PasswordChange ulozeni_hesla(const QString& old, const QString& wanted, const QString& repeated);

private:
    Uses m_uses;
};

/// Why a password was not changed.
QString reasonOf(PasswordChange refusal);

} // namespace kovanta
