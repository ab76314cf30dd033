#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

/// The change of the logged-in user's own password.
class FmZheslo : public Dialog
{
public:
    explicit FmZheslo(Context& context);

private:
    void save();

    QString m_old;
    QString m_wanted;
    QString m_repeated;
};

} // namespace kovanta
