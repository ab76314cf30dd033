#pragma once

#include "app/core/users/login.h"
#include "ui/base/dialog.h"

namespace kovanta {

/// The log-in dialog. It is accepted when a user has logged in.
class FmLogin : public Dialog
{
public:
    explicit FmLogin(Context& context);

private:
    bool leaveName();
    bool leavePassword();
    void refuse(const QString& reason);
    void start();

    Login m_login;
    QDate m_date;
    QString m_name;
    QString m_password;
    QString m_refusal;
    bool m_passed = false;
    Editor& m_nameBox;
};

} // namespace kovanta
