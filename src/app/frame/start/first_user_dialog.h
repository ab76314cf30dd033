#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

/// Asks a new installation for its first user, and stores him.
class FirstUserDialog : public Dialog
{
public:
    explicit FirstUserDialog(Context& context);

private:
    void save();

    QString m_name;
    QString m_password;
    QString m_repeated;
};

} // namespace kovanta
