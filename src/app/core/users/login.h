#pragma once

#include "data/record.h"

namespace kovanta {

struct Context;

/// One log-in: who is meant, whether his password fits, and how many attempts are left.
class Login
{
public:
    /// Proposes the user who last logged in at this workstation.
    explicit Login(Context& context);

    const QString& ujmeno() const { return m_name; }
    qint64 ucislo() const { return m_number; }
    bool attemptsUsedUp() const { return m_attemptsLeft <= 0; }

    /// Finds the user by number, or by name as the first of that name in stored order. A name that nobody has uses
    /// an attempt.
    bool identify(const QString& typed);
    /// A wrong password uses an attempt.
    bool kontrola_hesla(const QString& password);
    /// Whether the password is the identified user's, using no attempt.
    bool fits(const QString& password);
    /// Tests the password once more and makes the identified user the context's.
    bool accept(const QString& password, QDate workingDate);

private:
    std::optional<UzivatelRow> activeUser() const;
    std::optional<UzivatelRow> userNamed(const QString& name) const;
    void rememberUser();

    Context& m_context;
    QString m_name;
    qint64 m_number = 0;
    Id m_user = 0; ///< the key of the identified row: a name may belong to several
    int m_attemptsLeft = 4;
};

} // namespace kovanta
