#pragma once

#include "data/record.h"

namespace kovanta {

struct Context;

enum class PasswordChange { Saved = 1, TableClosed = -1, UserMissing = -2, WrongPassword = -3, RepetitionDiffers = -4 };

/// The rules of the users table.
class Users
{
public:
    explicit Users(Context& context) : m_context(context) {}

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
    Context& m_context;
};

/// Why a password was not changed.
QString reasonOf(PasswordChange refusal);

} // namespace kovanta
