#pragma once

#include "app/core/users/login.h"
#include "ui/base/dialog.h"

namespace kovanta {

/// The log-in dialog. It is accepted when a user has logged in.
class FmLogin : public Dialog
{
public:
    /// With `llhlaseniheslo` a wrong password asks whether to try again, and uses no attempt.
    explicit FmLogin(Context& context, bool llhlaseniheslo = false);

private:
    bool leaveName();
    bool leavePassword();
    bool askAgainUnlessFits();
    void refuse(const QString& reason);
    void start();

    const bool m_llhlaseniheslo;
    Login m_login;
    QDate m_date;
    QString m_name;
    QString m_password;
    QString m_refusal;
    bool m_passed = false;
    Editor& m_nameBox;
};

} // namespace kovanta
